// File > Print Manual...: the page setup the user confirms is kept for the
// rest of the run; the manual prints from its window, which is built hidden
// when nobody opened it and is not shown.
#include "app/App.h"

#include "helpwindows/ManualWindow.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/PrinterSetup.h"
#include "platform/ui/StyledTextPrinter.h"

#include <exception>

namespace {

// Without a page setup the manual prints on a 540 x 648 point area.
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 648;
// The text stands this far from the printable area's left and top edges,
// and ends 48 points before its right and bottom edges.
constexpr int kInset = 36;
constexpr int kSetupShrink = 36;
constexpr int kBlockShrink = 48;

}  // namespace

bool App::_FilePrintManual_Action() {
  Platform::PrinterSetup setup;
  if (!PageSetup.empty()) setup.SetSetupString(PageSetup);
  if (!setup.PageSetupDialog()) return false;
  PageSetup = setup.SetupString();
  PrintManual();
  return false;
}

void App::PrintManual() {
  try {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    std::unique_ptr<Platform::PrintJob> job;
    if (!PageSetup.empty()) {
      Platform::PrinterSetup setup;
      setup.SetSetupString(PageSetup);
      width = setup.Width() - kSetupShrink;
      height = setup.Height() - kSetupShrink;
      job = Platform::OpenPrinterDialog(&setup);
    } else {
      job = Platform::OpenPrinterDialog(nullptr);
    }
    if (!job) return;

    Platform::EditField& manual = ManualWindow::instance().Manual;
    manual.SetText(Platform::ReplaceLineEndings(manual.Text(), "\r"));
    Platform::StyledTextPrinter printer(manual, *job, width - kBlockShrink);
    while (!printer.AtEnd()) {
      printer.DrawBlock(kInset, kInset, height - kBlockShrink);
      if (!printer.AtEnd()) job->NextPage();
      // Workers go on while the pages are made.
      Platform::Application::DoEvents();
    }
  } catch (const std::exception&) {
    Platform::MsgBox("An error occurred while printing the manual.");
  }
}
