/*
 * The constructor wires five labels and the change field to take text size 13 when they open, and
 * binds the buttons' actions and the download button's pointer entry. Download asks for
 * confirmation first. A refusal only closes the window; an acceptance hides it, opens NewLink if
 * it still passes IsDownloadLink, sets isQuitting and quits the application.
 */
#include "update/VersionWindow.h"

#include "update/VersionWindowLayout.h"

#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "platform/runtime/Application.h"
#include "platform/system/OpenURL.h"

#include <QString>
#include <QUrl>

namespace {

constexpr int kNoteIcon = 0;
constexpr int kShownTextSize = 13;

}  // namespace

VersionWindow::VersionWindow() : SingleWindow(VersionWindowLayout::Settings(), VersionWindowLayout::Controls()) {
  for (Platform::Control* control :
       {static_cast<Platform::Control*>(&StaticText1), static_cast<Platform::Control*>(&StaticText2),
        static_cast<Platform::Control*>(&VersionText), static_cast<Platform::Control*>(&StaticText3),
        static_cast<Platform::Control*>(&ChangeField)})
    control->Open = [control] { control->SetTextSize(kShownTextSize); };
  DownloadVers.MouseEnter = [this] { DownloadVers_MouseEnter(); };
  DownloadVers.Action = [this] { DownloadVers_Action(); };
  CancelVers.Action = [this] { CancelVers_Action(); };
}

bool VersionWindow::IsDownloadLink(const std::string& link) {
  const QUrl url(QString::fromStdString(link), QUrl::StrictMode);
  return url.isValid() && !url.isRelative() && (url.scheme() == "http" || url.scheme() == "https") &&
         !url.host().isEmpty();
}

void VersionWindow::DownloadVers_MouseEnter() {
  DownloadVers.SetHelpTag(DownloadVers.Enabled() ? "" : "Currently disabled because no download link is available.");
}

void VersionWindow::DownloadVers_Action() {
  if (!ConfirmModule::Confirm("Quillmere will now quit because it's going to be replaced by a newer version.", "", "",
                              "", kNoteIcon)) {
    Close();
    return;
  }
  Hide();
  // NewLink is a public field, so it is checked again before it is opened.
  if (IsDownloadLink(NewLink)) Platform::OpenURL(NewLink);
  GlobalThings::isQuitting = true;
  if (Platform::Application* application = Platform::Application::Instance()) application->Quit(0);
}

void VersionWindow::CancelVers_Action() { Close(); }
