#pragma once

#include <QString>

namespace wulff {

// A file the window writes (an export, a page printed to PDF) is suggested in the user's
// Documents folder, under the given name.
QString in_documents(const QString& file_name);

// The net page's file name, with the diameter: ウルフネット-20cm.pdf.
QString net_page_file_name(double map_diameter_cm, const QString& extension);

}  // namespace wulff
