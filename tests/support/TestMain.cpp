// Shared test entry point. Test discovery runs each test binary while the
// project builds, where ctest's environment does not apply, so the
// headless platform and a private runtime folder are set here.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void useHeadlessDisplayUnlessOneIsChosen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

void usePrivateRuntimeFolderUnlessSet() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const QByteArray folder = QDir::tempPath().toUtf8() + "/quillmere-test-runtime-" + QByteArray::number(getuid());
  ::mkdir(folder.constData(), 0700);
  ::chmod(folder.constData(), 0700);
  qputenv("XDG_RUNTIME_DIR", folder);
}

void quietHarmlessPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("propagateSizeHints")) return;
  qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  useHeadlessDisplayUnlessOneIsChosen();
  usePrivateRuntimeFolderUnlessSet();
  qInstallMessageHandler(quietHarmlessPlatformNotices);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
