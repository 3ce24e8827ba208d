#pragma once

#include <QDir>
#include <QString>

namespace wulff {

// The PDF file a print dialog offers for a page whose own file name is page_file_name (e.g.
// ウルフネット-20cm.pdf): the file the user last printed such a page to, kept per user, while
// its folder takes files; else the page's own name in the folder last printed to, or where
// suggested_path puts it.
QString pdf_file_to_offer(const QString& page_file_name, const QDir& working_folder);

// Remembers the file a page whose own name is page_file_name was printed to.
void remember_pdf_file(const QString& path, const QString& page_file_name);

}  // namespace wulff
