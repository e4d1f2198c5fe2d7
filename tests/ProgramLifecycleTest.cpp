// The built program starts headless in a home folder of its own, keeps
// running, and ends with status 0 when the desktop asks it to quit.
#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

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

}  // namespace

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
