#pragma once

#include <QByteArray>
#include <QFuture>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <optional>

#include "qt/files/file_save.h"
#include "qt/pages/page_painting.h"

class QThreadPool;

namespace wulff {

enum class ExportFormat { pdf, svg, png };

inline constexpr int kDefaultPngDpi = 300;
// The longest side a page image may have, in pixels: that of an A4 page at 1200 dpi, which print
// shops ask for (an A3 page fits up to 848 dpi). The image is drawn and written in bands, so the
// limit bounds the file and the time rather than memory.
inline constexpr int kMaxImageSide = 14031;

// The format named by the file's extension (.pdf, .svg, .png, in any case); nothing for others.
std::optional<ExportFormat> export_format_of(const QString& path);

// The extension of a format, without the dot.
QString export_extension(ExportFormat format);

// The resolution in dpi a page in the format is drawn at: PNG's is its own dpi.
int page_resolution(ExportFormat format, int png_dpi);

// The page image's size in pixels at dpi; the highest dpi whose image stays within
// kMaxImageSide on both sides.
QSize page_image_size(const QPageLayout& layout, int dpi);
int max_page_image_dpi(const QPageLayout& layout);

// The whole file of the page in the format: PDF, a vector page like the printed one; SVG, the
// sheet at its size in millimetres with the lines as vector paths; PNG, the sheet at dpi (which
// must be within max_page_image_dpi). A PDF or SVG carries the title. Nothing when the page could
// not be drawn. Safe on any thread when the drawer owns what it draws.
std::optional<QByteArray> render_page(ExportFormat format, const QPageLayout& layout, int dpi,
                                      const PageDrawer& page, const QString& title);

// The largest file an export in the format writes (for PDF and SVG, with a start-up picture in
// full colour); a larger file is none of its own.
qint64 largest_export_size(ExportFormat format);

// Saves the page at path through a temporary file and a rename, so a failure leaves no partial
// file and an old file stays whole. A PNG is drawn and written band by band as it goes, so memory
// stays nearly the same at any resolution. Temporary files of the format that an earlier export
// to path, killed midway, left beside it are removed first. A page that could not be drawn is
// reported as such and nothing is written.
FileSave export_page(const QString& path, ExportFormat format, const QPageLayout& layout, int dpi,
                     const PageDrawer& page, const QString& title);

// export_page on a thread of the pool, so that a large page does not hold up the thread that
// waits for it. The drawer must own what it draws. Cancelling the future drops the export: a PNG
// is given up before its next band, and no page replaces the file once dropped.
QFuture<FileSave> export_page_on(QThreadPool& pool, const QString& path, ExportFormat format,
                                 const QPageLayout& layout, int dpi, PageDrawer page,
                                 const QString& title);

}  // namespace wulff
