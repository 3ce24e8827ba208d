#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace wulff {

// A cupsd of its own: configuration, spool, logs and the PDFs of its cups-pdf queues all live in
// one temporary folder, clients reach it through a socket in that folder (CUPS_SERVER), and it
// ends with this object, taking its queues with it. cups-pdf reads its settings only from
// /etc/cups, so the daemon runs in a mount namespace of its own where a private cups-pdf.conf
// lies over the system's one; nothing outside the namespace sees it. Needs root, as cups-pdf
// does.
class PrivateCupsServer {
 public:
  PrivateCupsServer();
  ~PrivateCupsServer();
  PrivateCupsServer(const PrivateCupsServer&) = delete;
  PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

  // Ends the daemon, as a server that stops under a running program does.
  void stop();
  // Stops the daemon without ending it: it still takes connections but never answers, as a print
  // server that hangs. thaw() lets it go on.
  void freeze();
  void thaw();

  // Empty when the daemon is running; otherwise why it is not, with its log.
  const QString& error() const { return error_; }
  // The value of CUPS_SERVER for clients of this daemon.
  QString socket_path() const;

  // Adds an enabled queue that writes each job as a PDF into the output folder; the error text
  // of lpadmin, or empty. The queue takes its paper sizes and printable areas from the given PPD
  // (cups-pdf's own by default) and its job defaults from lpadmin's -o options, such as
  // "print-scaling-default=fit".
  QString add_pdf_queue(const QString& name, const QString& ppd = {},
                        const QStringList& default_options = {});
  // Writes cups-pdf's PPD with a margin of the given points on each side of every paper size, as
  // a printer that cannot print up to the edge declares; its path, or empty.
  QString write_ppd_with_margins(double margin_points);
  // Runs a CUPS command-line tool against this daemon; its error text, or empty.
  QString run_tool(const QString& program, const QStringList& arguments) const;

  // The PDF files the queues have written so far.
  QStringList written_pdfs() const;
  // Waits until a PDF that is not among `before` has been written completely; its path, or
  // empty after the timeout.
  QString wait_for_new_pdf(const QStringList& before, int timeout_ms) const;

  // The names of the jobs the daemon has taken, finished or not, oldest first, as its job
  // attributes hold them; empty when it could not be asked.
  QStringList job_names() const;

  // The tail of the daemon's error log, for failure messages.
  QString log_tail() const;
  // The page log: one line for each finished job, with its billing information.
  QString page_log() const;

 private:
  QString path(const QString& name) const { return folder_.filePath(name); }
  bool write_configuration();
  void start();

  QTemporaryDir folder_;
  QProcess cupsd_;
  QString error_;
};

}  // namespace wulff
