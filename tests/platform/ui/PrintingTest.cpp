// Page setup and print dialogs answered by the responder, a setup string
// that carries a setup from one dialog to the next, and a styled field's
// text paginated into a PDF.
#include "PdfPages.h"
#include "StyledFieldWindow.h"

#include "platform/ui/PrintDialogs.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/PrinterSetup.h"
#include "platform/ui/StyledTextPrinter.h"

#include <gtest/gtest.h>
#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>
#include <string>

using namespace StyledFieldTest;
using TestSupport::PdfPageCount;

namespace {

// Letter landscape is 792 by 612 points; 18-point side and 24-point top and bottom margins leave
// 756 by 564, the sizes checked after the setup dialog.
void ChooseLetterLandscape(QPrinter& printer) {
  printer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(18, 24, 18, 24), QPageLayout::Point));
}


// The print loop for a styled field: blocks at (36, 36) of `height`, a new
// page between them.
int PrintField(const EditField& field, PrintJob& job, int width, int height) {
  StyledTextPrinter printer(field, job, width);
  int blocks = 0;
  while (!printer.AtEnd()) {
    printer.DrawBlock(36, 36, height);
    ++blocks;
    // The next page is started only between blocks, so no empty page follows the last one and the
    // block count equals the page count.
    if (!printer.AtEnd()) job.NextPage();
  }
  return blocks;
}

std::string NumberedLines(int count) {
  std::string text;
  // Lines end with "\r", the paragraph break the field's texts use.
  for (int i = 1; i <= count; ++i) text += "Line " + std::to_string(i) + " of the printed text\r";
  return text;
}

class Printing : public ::testing::Test {
 protected:
  QString PdfPath() const { return folder.filePath(QStringLiteral("printed.pdf")); }
  ScopedPrintDialogResponder::Choices PrintToPdf() const {
    // Sends the printed pages to a PDF in the temporary folder so they can be counted.
    return [path = PdfPath()](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
    };
  }

  QTemporaryDir folder;
  // Confirm and Cancel decide how the next page setup or print dialog is answered, and Requests
  // records which kinds were shown.
  ScopedPrintDialogResponder dialogs;
  StyledFieldWindow window;
};

}  // namespace

TEST_F(Printing, ConfirmedPageSetupSurvivesAsSetupStringIntoTheNextDialog) {
  PrinterSetup first;
  dialogs.Confirm(ChooseLetterLandscape);
  ASSERT_TRUE(first.PageSetupDialog());
  EXPECT_EQ(first.Width(), 792 - 36);
  EXPECT_EQ(first.Height(), 612 - 48);
  const std::string saved = first.SetupString();

  PrinterSetup second;
  // The saved string restores the same size in a fresh setup and the same page layout in its next
  // dialog.
  second.SetSetupString(saved);
  EXPECT_EQ(second.SetupString(), saved);
  EXPECT_EQ(second.Width(), first.Width());
  EXPECT_EQ(second.Height(), first.Height());
  QPageLayout shown;
  dialogs.Confirm([&shown](QPrinter& printer) { shown = printer.pageLayout(); });
  ASSERT_TRUE(second.PageSetupDialog());
  EXPECT_EQ(shown.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(shown.pageSize().id(), QPageSize::Letter);
}

TEST_F(Printing, CancelledPageSetupAndStrangeSetupStringsChangeNothing) {
  PrinterSetup setup;
  const std::string before = setup.SetupString();
  dialogs.Cancel();
  EXPECT_FALSE(setup.PageSetupDialog());
  // None of these strings changes the setup, and only one dialog was shown in the whole test.
  for (const char* strange : {"", "paper=0x0;orientation=portrait;margins=0,0,0,0", "paper=A4", "garbage"}) {
    setup.SetSetupString(strange);
    EXPECT_EQ(setup.SetupString(), before) << strange;
  }
  EXPECT_EQ(dialogs.Requests(), std::vector<PrintDialogKind>{PrintDialogKind::PageSetup});
}

TEST_F(Printing, CancelledPrintDialogGivesNoJob) {
  dialogs.Cancel();
  EXPECT_EQ(OpenPrinterDialog(nullptr), nullptr);
  EXPECT_EQ(dialogs.Requests(), std::vector<PrintDialogKind>{PrintDialogKind::Print});
}

TEST_F(Printing, LongStyledTextFillsAsManyPagesAsItsLinesNeed) {
  constexpr int kLines = 300;
  window.Manual.SetText(NumberedLines(kLines));
  window.Manual.StyledText().SetBold(0, 20, true);
  PrinterSetup setup;
  dialogs.Confirm(ChooseLetterLandscape);
  ASSERT_TRUE(setup.PageSetupDialog());
  // The block starts 36 points in, and 48 more points are kept clear on each axis.
  const int width = setup.Width() - 36 - 48;
  const int height = setup.Height() - 36 - 48;

  // Every line of the 12-point text is as high as one laid out alone.
  QTextDocument probe;
  QFont font = window.Manual.QtArea()->font();
  probe.setDefaultFont(font);
  probe.setDocumentMargin(0);
  probe.setPlainText(QStringLiteral("Line"));
  const double lineHeight = probe.documentLayout()->documentSize().height();
  // Pages are lines per page rounded down, then a rounding-up division; if 40 lines fit, 300 lines
  // need 8 pages.
  const int linesPerPage = static_cast<int>(height / lineHeight);
  const int expectedPages = (kLines + linesPerPage - 1) / linesPerPage;
  ASSERT_GT(expectedPages, 3);

  dialogs.Confirm(PrintToPdf());
  {
    std::unique_ptr<PrintJob> job = OpenPrinterDialog(&setup);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->Width(), setup.Width());
    EXPECT_EQ(PrintField(window.Manual, *job, width, height), expectedPages);
  }
  EXPECT_EQ(PdfPageCount(PdfPath()), expectedPages);
  EXPECT_EQ(window.Manual.Text(), NumberedLines(kLines)) << "printing leaves the field as it was";
}

TEST_F(Printing, TextThatFitsGivesExactlyOnePage) {
  window.Manual.SetText("QUILLMERE MANUAL\r\rOne short paragraph.");
  dialogs.Confirm(PrintToPdf());
  {
    std::unique_ptr<PrintJob> job = OpenPrinterDialog(nullptr);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PrintField(window.Manual, *job, 540 - 48, 648 - 48), 1);
  }
  EXPECT_EQ(PdfPageCount(PdfPath()), 1);
}

TEST_F(Printing, LineTallerThanABlockIsPrintedAloneAndPrintingEnds) {
  window.Manual.SetText("small\rHI\rsmall");
  // Offset 6, length 2 is "HI", after the five letters of "small" and its "\r"; at 200 points it
  // is taller than the 100-point block, yet it is printed on a page of its own and printing still
  // ends.
  window.Manual.StyledText().SetTextSize(6, 2, 200);
  dialogs.Confirm(PrintToPdf());
  {
    std::unique_ptr<PrintJob> job = OpenPrinterDialog(nullptr);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PrintField(window.Manual, *job, 400, 100), 3);
  }
  EXPECT_EQ(PdfPageCount(PdfPath()), 3);
}

TEST_F(Printing, PrinterThatCannotStartIsAnError) {
  dialogs.Confirm([this](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("no-such-folder/printed.pdf")));
  });
  // With the output in a folder that does not exist, OpenPrinterDialog throws runtime_error
  // instead of returning a job.
  EXPECT_THROW(OpenPrinterDialog(nullptr), std::runtime_error);
}
