// The built program starts headless in a home folder of its own, keeps
// running, and ends with status 0 when the desktop asks it to quit, also
// in the middle of a run. A second start on the same preferences hands
// over to it and ends.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <string>

namespace {

// True once the process has installed its own SIGTERM handler, read from
// the caught-signals mask the kernel publishes.
bool catchesTerminationSignal(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("SigCgt:")) continue;
    const qulonglong mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
    return (mask >> (SIGTERM - 1)) & 1;
  }
  return false;
}

// The program as the desktop starts it, in `home`.
void StartProgram(QProcess& program, const QTemporaryDir& home, const QStringList& arguments = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("HOME", home.path());
  environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
  environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
  program.setProcessEnvironment(environment);
  program.start(QUILLMERE_PROGRAM, arguments);
}

bool WaitUntilRunning(const QProcess& program) {
  QDeadlineTimer deadline(20000);
  while (!catchesTerminationSignal(program.processId()) && !deadline.hasExpired()) {
    if (program.state() != QProcess::Running) return false;
    QThread::msleep(5);
  }
  return catchesTerminationSignal(program.processId());
}

}  // namespace

TEST(Program, ASecondStartHandsOverToTheRunningProgramAndEnds) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  ASSERT_TRUE(QDir(home.path()).mkdir("runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  QProcess first;
  StartProgram(first, home);
  ASSERT_TRUE(first.waitForStarted(10000));
  ASSERT_TRUE(WaitUntilRunning(first)) << first.readAllStandardError().toStdString();
  const QString preferences = home.filePath("config/Quillmere Preferences");
  QDeadlineTimer deadline(20000);
  while (!QFile::exists(preferences) && !deadline.hasExpired()) QThread::msleep(5);
  ASSERT_TRUE(QFile::exists(preferences));
  // The first program may write its preferences more than once while it
  // starts: wait until they have rested a while.
  QDateTime written = QFileInfo(preferences).lastModified();
  for (QDeadlineTimer quiet(500); !quiet.hasExpired() && !deadline.hasExpired(); QThread::msleep(20)) {
    const QDateTime now = QFileInfo(preferences).lastModified();
    if (now != written) {
      written = now;
      quiet.setRemainingTime(500);
    }
  }

  QProcess second;
  StartProgram(second, home);
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(QFileInfo(preferences).lastModified(), written);

  first.terminate();
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_EQ(first.exitCode(), 0);
}

TEST(Program, StartsHeadlessAndQuitsCleanlyWhenAskedTo) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString configHome = home.filePath("config");
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("HOME", home.path());
  environment.insert("XDG_CONFIG_HOME", configHome);
  program.setProcessEnvironment(environment);
  program.start(QUILLMERE_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted(10000));

  QDeadlineTimer deadline(20000);
  while (!catchesTerminationSignal(program.processId()) && !deadline.hasExpired()) {
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    QThread::msleep(5);
  }
  ASSERT_TRUE(catchesTerminationSignal(program.processId()));

  program.terminate();
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(QFile::exists(configHome + "/Quillmere Preferences"));
  EXPECT_TRUE(QFile::exists(configHome + "/Quillmere Logs"));
}

// The desktop's request to end comes in the middle of a run over pages
// handed over as documents: nobody is asked whether to quit while the
// program is busy, the run stops and the program ends with status 0.
TEST(Program, EndsInTheMiddleOfARunWhenTheDesktopAsks) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QDir folder(home.path());
  ASSERT_TRUE(folder.mkdir("runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  ASSERT_TRUE(folder.mkpath("config") && folder.mkpath("Optimizer Output") && folder.mkpath("sites/web-folder"));
  const QString webFolder = home.filePath("sites/web-folder");
  // Pages that every run shortens, enough of them that the run is still
  // going when the request comes.
  const QByteArray page = "<html>\n<body>\n\n    <p>   Some    text   </p>\n\n</body>\n</html>\n";
  QStringList pages;
  for (int number = 0; number < 600; ++number) {
    pages << webFolder + QStringLiteral("/page%1.html").arg(number);
    QFile file(pages.back());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(page) == page.size());
  }
  QFile preferences(home.filePath("config/Quillmere Preferences"));
  ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
  const std::string lines =
      "This file has been created by Quillmere from Velmorra Software.\r \r"
      "[General Preferences]\rCurrent Web Folder Path=" +
      webFolder.toStdString() + "/\rOptimizer Output Path=" + home.filePath("Optimizer Output").toStdString() +
      "/\rCurrent Web Folder Name=web-folder\r\r";
  preferences.write(lines.c_str());
  preferences.close();

  QProcess program;
  StartProgram(program, home, pages);
  ASSERT_TRUE(program.waitForStarted(10000));
  ASSERT_TRUE(WaitUntilRunning(program)) << program.readAllStandardError().toStdString();
  // The run has begun once the first page's output is shorter than the page.
  const auto outputSize = [&home](int number) {
    return QFileInfo(home.filePath(QStringLiteral("Optimizer Output/web-folder/page%1.html").arg(number))).size();
  };
  QDeadlineTimer deadline(60000);
  while (!(outputSize(0) > 0 && outputSize(0) < page.size()) && !deadline.hasExpired()) {
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    QThread::msleep(2);
  }
  ASSERT_LT(outputSize(0), page.size());

  program.terminate();
  ASSERT_TRUE(program.waitForFinished(10000)) << "still running after the request to end";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  // The run had not come to its last page, and the pages it handled are in
  // the History Log, before the abort line.
  EXPECT_EQ(outputSize(599), page.size());
  QFile historyLog(home.filePath("config/Quillmere Logs/OptimizerLog"));
  ASSERT_TRUE(historyLog.open(QIODevice::ReadOnly));
  const QByteArray history = historyLog.readAll();
  EXPECT_TRUE(history.contains("page0.html")) << history.left(400).toStdString();
  EXPECT_TRUE(history.contains("- Aborted by user -")) << history.right(400).toStdString();
}
