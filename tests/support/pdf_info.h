#pragma once

#include <QMap>
#include <QString>

namespace wulff {

// The document information of a PDF as pdfinfo reads it ("Title", "Creator", "Pages", ...), by
// field name; empty when pdfinfo could not read the file.
QMap<QString, QString> pdf_info(const QString& pdf);

}  // namespace wulff
