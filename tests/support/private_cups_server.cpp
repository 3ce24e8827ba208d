/*
 * Runs a private cupsd from a temporary folder. The constructor writes cupsd's and cups-pdf's
 * configuration into the folder, then starts the daemon under unshare so that the private
 * cups-pdf.conf is bind-mounted over the system's. Any failure leaves its reason in error_. The
 * CUPS tools reach the daemon through run_tool, which sets CUPS_SERVER to the folder's socket, and
 * finished jobs are found by polling the queue and the pdf folder. The destructor calls stop,
 * which thaws a frozen daemon before ending it.
 */
#include "support/private_cups_server.h"

#include <cups/cups.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/types.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace wulff {
namespace {

constexpr char kSystemCupsPdfConf[] = "/etc/cups/cups-pdf.conf";
constexpr char kCupsPdfPpd[] = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

bool write_text(const QString& file_path, const QString& text) {
  QFile file(file_path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

// The steps run in order and stop at the first failure, leaving error_ set and no daemon; start
// needs the files already written.
PrivateCupsServer::PrivateCupsServer() : folder_(QDir::temp().filePath("wulffnet-cups-XXXXXX")) {
  if (!folder_.isValid()) {
    error_ = QStringLiteral("no temporary folder: ") + folder_.errorString();
  } else if (!write_configuration()) {
    error_ = QStringLiteral("cannot write the configuration into ") + folder_.path();
  } else {
    start();
  }
}

PrivateCupsServer::~PrivateCupsServer() { stop(); }

void PrivateCupsServer::stop() {
  // Returns at once when no daemon runs, so a second call, or one after a failed start, does
  // nothing. A polite end gets 10 s before the kill.
  if (cupsd_.state() == QProcess::NotRunning) return;
  thaw();  // a stopped process would not see the request to end
  cupsd_.terminate();
  if (!cupsd_.waitForFinished(10000)) {
    cupsd_.kill();
    cupsd_.waitForFinished();
  }
}

void PrivateCupsServer::freeze() {
  if (cupsd_.state() != QProcess::NotRunning)
    ::kill(static_cast<pid_t>(cupsd_.processId()), SIGSTOP);
}

void PrivateCupsServer::thaw() {
  if (cupsd_.state() != QProcess::NotRunning)
    ::kill(static_cast<pid_t>(cupsd_.processId()), SIGCONT);
}

QString PrivateCupsServer::socket_path() const { return path(QStringLiteral("cups.sock")); }

bool PrivateCupsServer::write_configuration() {
  // The filters run as the lp user and must reach the spool inside this folder.
  QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
  // Every path the configuration names must exist before cupsd starts.
  for (const char* sub : {"etc", "spool", "cache", "state", "log", "tmp", "pdf", "pdf-spool"}) {
    if (!QDir(folder_.path()).mkpath(QString::fromLatin1(sub))) return false;
  }
  // The filters keep their temporary files here, as in the system's /var/spool/cups/tmp.
  std::error_code error;
  // Mode 1777, as a system temporary folder has: anyone may create files there, and only their
  // owners may remove them.
  std::filesystem::permissions(path("tmp").toStdString(),
                               std::filesystem::perms::all | std::filesystem::perms::sticky_bit,
                               error);
  if (error) return false;
  // A Listen with an absolute path makes cupsd take connections on that Unix socket; every
  // location and operation is open without authentication.
  const QString cupsd_conf = QStringLiteral(
                                 "Listen %1\n"
                                 "LogLevel info\n"
                                 "Browsing Off\n"
                                 "WebInterface No\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                 "    Allow all\n  </Limit>\n</Policy>\n")
                                 .arg(socket_path());
  // Each %1 becomes the folder, so all of cupsd's files stay inside it.
  const QString files_conf = QStringLiteral(
                                 "ServerRoot %1/etc\n"
                                 "RequestRoot %1/spool\n"
                                 "CacheDir %1/cache\n"
                                 "StateDir %1/state\n"
                                 "TempDir %1/tmp\n"
                                 "ErrorLog %1/log/error_log\n"
                                 "AccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\n")
                                 .arg(folder_.path());
  const QString cups_pdf_conf = QStringLiteral(
                                    "Out %1/pdf\n"
                                    "AnonDirName %1/pdf\n"
                                    "Spool %1/pdf-spool\n"
                                    "Log %1/log\n"
                                    "Grp root\n")
                                    .arg(folder_.path());
  // cups-pdf.conf lies at the top of the folder, apart from cupsd's own etc; it is the file
  // mounted over the system's one.
  return write_text(path("etc/cupsd.conf"), cupsd_conf) &&
         write_text(path("etc/cups-files.conf"), files_conf) &&
         write_text(path("cups-pdf.conf"), cups_pdf_conf);
}

void PrivateCupsServer::start() {
  // The bind mount needs an existing file to lie over.
  if (!QFileInfo::exists(kSystemCupsPdfConf)) {
    error_ = QStringLiteral("%1 is missing: is printer-driver-cups-pdf installed?")
                 .arg(kSystemCupsPdfConf);
    return;
  }
  cupsd_.setProcessChannelMode(QProcess::MergedChannels);
  // The paths reach sh as $1 to $4 after a $0 of "sh", so the shell never parses them. exec makes
  // cupsd the very process this object holds, so terminate, SIGSTOP and SIGCONT reach the daemon,
  // and -f keeps it in the foreground.
  cupsd_.start(QStringLiteral("unshare"),
               {"--mount", "--propagation", "private", "sh", "-c",
                "mount --bind \"$1\" \"$2\" && exec /usr/sbin/cupsd -f -c \"$3\" -s \"$4\"", "sh",
                path("cups-pdf.conf"), kSystemCupsPdfConf, path("etc/cupsd.conf"),
                path("etc/cups-files.conf")});
  if (!cupsd_.waitForStarted()) {
    error_ = QStringLiteral("cannot run unshare: ") + cupsd_.errorString();
    return;
  }
  // Polls every 100 ms. The daemon counts as ready once its socket exists and lpstat -r exits with
  // success.
  const QDeadlineTimer deadline(30000);
  while (!deadline.hasExpired()) {
    // A daemon that has ended reports its exit status, its merged output and the log tail.
    if (cupsd_.state() == QProcess::NotRunning) {
      error_ = QStringLiteral("cupsd ended at once (status %1): %2\n%3")
                   .arg(cupsd_.exitCode())
                   .arg(QString::fromLocal8Bit(cupsd_.readAll()), log_tail());
      return;
    }
    if (QFileInfo::exists(socket_path()) &&
        run_tool(QStringLiteral("lpstat"), {QStringLiteral("-r")}).isEmpty()) {
      return;
    }
    QThread::msleep(100);
  }
  error_ = QStringLiteral("cupsd did not answer within 30 s\n") + log_tail();
}

QString PrivateCupsServer::run_tool(const QString& program, const QStringList& arguments) const {
  QProcess tool;
  // Only the child's environment carries CUPS_SERVER, so the tool and any CUPS client it runs talk
  // to this daemon.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("CUPS_SERVER"), socket_path());
  tool.setProcessEnvironment(env);
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(program, arguments);
  // A tool that cannot start or runs past 30 s gives Qt's error string; a non-zero exit gives the
  // tool's merged output.
  if (!tool.waitForFinished(30000)) return program + QStringLiteral(": ") + tool.errorString();
  if (tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0) return {};
  return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(tool.readAll());
}

QString PrivateCupsServer::add_pdf_queue(const QString& name, const QString& ppd,
                                         const QStringList& default_options) {
  // -v cups-pdf:/ sends jobs to the cups-pdf backend, and -E enables the queue so it accepts jobs;
  // each default option gets its own -o.
  const QString driver = ppd.isEmpty() ? QString::fromLatin1(kCupsPdfPpd) : ppd;
  QStringList arguments{"-p", name, "-v", "cups-pdf:/", "-P", driver, "-E"};
  for (const QString& option : default_options) arguments << QStringLiteral("-o") << option;
  return run_tool(QStringLiteral("/usr/sbin/lpadmin"), arguments);
}

// cups-pdf declares every paper printable from edge to edge ("0 0 width height", in points from
// the lower left corner); each area is moved in from all four edges.
QString PrivateCupsServer::write_ppd_with_margins(double margin_points) {
  QFile original(QString::fromLatin1(kCupsPdfPpd));
  if (!original.open(QIODevice::ReadOnly)) return {};
  // Reading and writing in Latin-1 keeps every byte as it was.
  const QString text = QString::fromLatin1(original.readAll());
  // Matches only areas starting at 0 0, keeping the keyword and option in the first capture. A
  // margin of 18 turns "0 0 595 842" into "18 18 577 824".
  static const QRegularExpression edge_to_edge(
      QStringLiteral(R"re(^(\*ImageableArea [^:]+: )"0 0 ([0-9.]+) ([0-9.]+)"$)re"),
      QRegularExpression::MultilineOption);
  const QString margin = QString::number(margin_points);
  QString with_margins;
  qsizetype copied = 0;
  for (const QRegularExpressionMatch& area : edge_to_edge.globalMatch(text)) {
    with_margins += text.mid(copied, area.capturedStart() - copied);
    with_margins += QStringLiteral(R"(%1"%2 %2 %3 %4")")
                        .arg(area.captured(1), margin,
                             QString::number(area.captured(2).toDouble() - margin_points),
                             QString::number(area.captured(3).toDouble() - margin_points));
    copied = area.capturedEnd();
  }
  // No edge-to-edge area means there is nothing to change, so no PPD is written.
  if (copied == 0) return {};
  with_margins += text.mid(copied);
  with_margins.replace(QStringLiteral("*HWMargins: 0 0 0 0"),
                       QStringLiteral("*HWMargins: %1 %1 %1 %1").arg(margin));
  const QString ppd = path(QStringLiteral("margins.ppd"));
  QFile file(ppd);
  const QByteArray bytes = with_margins.toLatin1();  // the PPD's LanguageEncoding
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? ppd : QString();
}

QStringList PrivateCupsServer::written_pdfs() const {
  QStringList files;
  for (const QFileInfo& info :
       QDir(path("pdf")).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
    files.push_back(info.filePath());
  }
  return files;
}

// cups-pdf lets Ghostscript write the file in place, so a file is complete once the job that
// made it has left the queue. A queue that is empty for a while without a new file has failed
// the job.
QString PrivateCupsServer::wait_for_new_pdf(const QStringList& before, int timeout_ms) const {
  // Each round first asks whether the queue is empty: the sh test succeeds when lpstat -o prints
  // nothing. Only then does it accept a file absent from before. Ten empty rounds in a row, about
  // 2 s at 200 ms each plus the tools' own time, end the wait as a failed job; a busy queue resets
  // the count.
  const QDeadlineTimer deadline(timeout_ms);
  int idle_checks = 0;
  while (!deadline.hasExpired() && idle_checks < 10) {
    const bool queue_empty =
        run_tool(QStringLiteral("sh"), {"-c", "[ -z \"$(lpstat -o)\" ]"}).isEmpty();
    for (const QString& file : written_pdfs()) {
      if (queue_empty && !before.contains(file)) return file;
    }
    idle_checks = queue_empty ? idle_checks + 1 : 0;
    QThread::msleep(200);
  }
  return {};
}

QStringList PrivateCupsServer::job_names() const {
  // Connects over the Unix socket, blocking, with a 30 s timeout.
  http_t* http = httpConnect2(socket_path().toLocal8Bit().constData(), ippPort(), nullptr, AF_LOCAL,
                              HTTP_ENCRYPTION_NEVER, 1, 30000, nullptr);
  if (http == nullptr) return {};
  cups_job_t* jobs = nullptr;
  // A null destination and 0 for my-jobs ask for every queue and user; CUPS_WHICHJOBS_ALL includes
  // finished jobs.
  const int count = cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  // Job ids grow as jobs arrive, so sorting by id puts the oldest first; a negative count is taken
  // as none.
  std::vector<cups_job_t> taken(jobs, jobs + std::max(count, 0));
  std::sort(taken.begin(), taken.end(),
            [](const cups_job_t& a, const cups_job_t& b) { return a.id < b.id; });
  QStringList names;
  // The copied records still point into the list's strings, so the titles are read before
  // cupsFreeJobs.
  for (const cups_job_t& job : taken) names.push_back(QString::fromUtf8(job.title));
  cupsFreeJobs(count, jobs);
  httpClose(http);
  return names;
}

QString PrivateCupsServer::log_tail() const {
  QFile log(path("log/error_log"));
  if (!log.open(QIODevice::ReadOnly)) return QStringLiteral("(no error log)");
  const QByteArray text = log.readAll();
  return QString::fromLocal8Bit(text.right(3000));
}

QString PrivateCupsServer::page_log() const {
  QFile log(path("log/page_log"));
  return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

}  // namespace wulff
