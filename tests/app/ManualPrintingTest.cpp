// File > Print Manual... into a PDF through scripted page setup and print
// dialogs: page counts, the kept page setup, cancelling, and the manual
// window that stays hidden.
#include "AppFixture.h"
#include "PdfPages.h"

#include "helpwindows/ManualWindow.h"
#include "platform/ui/PrintDialogs.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Prints the manual into PDF files in a temporary folder; each queued Confirm or Cancel answers
// the next dialog in order, page setup first and then print.
class ManualPrinting : public AppFixture {
 protected:
  void TearDown() override {
    // The print action builds the manual window when it is missing; deleting it here lets the next
    // test start with exists() false.
    if (ManualWindow::exists()) delete &ManualWindow::built();
    AppFixture::TearDown();
  }
  QString Pdf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  // Turns the print dialog's printer into a PDF writer at path, so no real printer is used.
  static Platform::ScopedPrintDialogResponder::Choices IntoPdf(const QString& path) {
    return [path](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
    };
  }
  // Letter, portrait, 18-point margins, given as the page setup choice so later dialogs can be
  // seen to open with it.
  static void Letter(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                      QPageLayout::Point));
  }

  QTemporaryDir folder;
  Platform::ScopedPrintDialogResponder dialogs;
};

}  // namespace

TEST_F(ManualPrinting, ShortAndLongTextsFillTheirPagesAndTheWindowStaysHidden) {
  ManualWindow& window = ManualWindow::instance();
  window.Manual.SetText("One line\nof the manual\nonly");
  dialogs.Confirm(Letter);
  dialogs.Confirm(IntoPdf(Pdf("short.pdf")));
  EXPECT_FALSE(app->_FilePrintManual_Action());
  EXPECT_EQ(TestSupport::PdfPageCount(Pdf("short.pdf")), 1) << "no page after the last block";
  // Line ends set as "\n" are read back as CR.
  EXPECT_EQ(window.Manual.Text(), "One line\rof the manual\ronly");
  EXPECT_FALSE(window.Visible());

  std::string lines;
  // 400 lines, checked only against a range of pages, so a layout change need not alter the test.
  for (int i = 0; i < 400; ++i) lines += "A line of the manual\r";
  window.Manual.SetText(lines);
  // Confirm with no choice accepts the page setup as shown.
  dialogs.Confirm();
  dialogs.Confirm(IntoPdf(Pdf("long.pdf")));
  app->_FilePrintManual_Action();
  const int pages = TestSupport::PdfPageCount(Pdf("long.pdf"));
  EXPECT_GT(pages, 5);
  EXPECT_LT(pages, 40);
}

TEST_F(ManualPrinting, TheManualWindowIsBuiltForPrintingWhenNobodyOpenedIt) {
  ASSERT_FALSE(ManualWindow::exists());
  dialogs.Confirm();
  dialogs.Confirm(IntoPdf(Pdf("manual.pdf")));
  app->_FilePrintManual_Action();
  ASSERT_TRUE(ManualWindow::exists());
  EXPECT_FALSE(ManualWindow::built().Visible());
  EXPECT_GT(TestSupport::PdfPageCount(Pdf("manual.pdf")), 1);
  // A window built only for printing also holds its text with CR line ends.
  EXPECT_EQ(ManualWindow::built().Manual.Text().find('\n'), std::string::npos);
}

// Cancelling page setup shows no print dialog; a confirmed page setup is kept even when printing
// is cancelled, and the next page setup dialog opens with it.
TEST_F(ManualPrinting, CancellingPrintsNothingAndTheConfirmedSetupOpensTheNextDialog) {
  ManualWindow::instance().Manual.SetText("Short");
  dialogs.Cancel();
  app->_FilePrintManual_Action();
  EXPECT_TRUE(app->PageSetup.empty());
  EXPECT_EQ(dialogs.Requests(), std::vector<Platform::PrintDialogKind>{Platform::PrintDialogKind::PageSetup});

  dialogs.Confirm(Letter);
  dialogs.Cancel();
  app->_FilePrintManual_Action();
  const std::string confirmed = app->PageSetup;
  EXPECT_FALSE(confirmed.empty()) << "kept although the print dialog was cancelled";
  EXPECT_FALSE(QFile::exists(Pdf("none.pdf")));

  QPageSize shown;
  // This choice only reads the page size the dialog opens with.
  dialogs.Confirm([&shown](QPrinter& printer) { shown = printer.pageLayout().pageSize(); });
  dialogs.Cancel();
  app->_FilePrintManual_Action();
  EXPECT_EQ(shown.id(), QPageSize::Letter);
  // With a single Cancel queued, page setup is cancelled and no print dialog follows, so PageSetup
  // must keep the Letter setup from before.
  dialogs.Cancel();
  app->_FilePrintManual_Action();
  EXPECT_EQ(app->PageSetup, confirmed) << "a cancelled page setup keeps the last one";
}
