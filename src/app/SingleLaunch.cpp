#include "app/SingleLaunch.h"

#include "app/App.h"
#include "platform/files/SpecialFolder.h"
#include "platform/runtime/SingleInstance.h"
#include "platform/system/BringToFront.h"
#include "platform/ui/Alert.h"

#include <QCoreApplication>

#include <memory>

namespace {

// Lives as long as the program: it holds the lock and the socket.
std::unique_ptr<Platform::SingleInstance> instance;

}  // namespace

namespace SingleLaunch {

std::optional<int> HandOverToRunningProgram(const std::vector<std::string>& documents) {
  const Platform::FolderItemPtr privateFolder = Platform::SpecialFolder::Temporary();
  const Platform::FolderItemPtr preferences = Platform::SpecialFolder::Preferences();
  // Without a private folder there is no safe place to meet: the program
  // runs on its own.
  if (!privateFolder || !preferences) return std::nullopt;
  instance = std::make_unique<Platform::SingleInstance>(privateFolder->NativePath(), preferences->NativePath());
  switch (instance->ClaimOrHandOver(documents)) {
    case Platform::SingleInstance::Claim::First:
      return std::nullopt;
    case Platform::SingleInstance::Claim::HandedOver:
      return 0;
    case Platform::SingleInstance::Claim::NoAnswer:
      break;
  }
  Platform::MsgBox("Quillmere is already running, but it did not answer. Please try again in a moment.");
  return 1;
}

void ListenForLaterLaunches(App& app) {
  if (!instance) return;
  // The socket goes while the event loop that serves it still exists.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { instance.reset(); });
  instance->SetRequestHandler([&app](const std::vector<std::string>& documents) {
    app.HandOver(documents);
    Platform::BringToFront();
  });
}

}  // namespace SingleLaunch
