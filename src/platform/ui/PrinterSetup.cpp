/*
 * Holds a page setup in a high-resolution QPrinter and turns its layout into a setup string and
 * back. SetupString writes paper size, orientation and margins in points. SetSetupString parses
 * the same form and applies it only on a full match with a non-empty paper. The page setup dialog
 * edits this same printer, which QtPrinter lends to the print dialog.
 */
#include "platform/ui/PrinterSetup.h"

#include "platform/ui/PrintDialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>

namespace Platform {

namespace {

// "paper=<width>x<height>;orientation=portrait|landscape;margins=<left>,<top>,<right>,<bottom>",
// in points, the paper's size as it stands upright.
const QRegularExpression kSetupPattern(
    QStringLiteral("^paper=([0-9.]+)x([0-9.]+);orientation=(portrait|landscape);"
                   "margins=([0-9.]+),([0-9.]+),([0-9.]+),([0-9.]+)$"));

}  // namespace

PrinterSetup::PrinterSetup() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrinterSetup::~PrinterSetup() = default;

std::string PrinterSetup::SetupString() const {
  const QPageLayout layout = printer_->pageLayout();
  // The paper size is the upright page, whatever the orientation; the orientation is written
  // separately.
  const QSizeF paper = layout.pageSize().size(QPageSize::Point);
  const QMarginsF margins = layout.margins(QPageLayout::Point);
  return QStringLiteral("paper=%1x%2;orientation=%3;margins=%4,%5,%6,%7")
      .arg(paper.width())
      .arg(paper.height())
      .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
      .arg(margins.left())
      .arg(margins.top())
      .arg(margins.right())
      .arg(margins.bottom())
      .toStdString();
}

void PrinterSetup::SetSetupString(const std::string& setup) {
  const QRegularExpressionMatch match = kSetupPattern.match(QString::fromStdString(setup));
  // A string not in the exact form is ignored; the pattern takes only unsigned decimals, so no
  // size or margin can be negative.
  if (!match.hasMatch()) return;
  const auto number = [&match](int group) { return match.captured(group).toDouble(); };
  const QSizeF paper(number(1), number(2));
  // A zero width or height, e.g. "paper=0x792", leaves the setup unchanged.
  if (paper.isEmpty()) return;
  const QPageLayout layout(
      QPageSize(paper, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
      match.captured(3) == QStringLiteral("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(number(4), number(5), number(6), number(7)), QPageLayout::Point);
  printer_->setPageLayout(layout);
}

int PrinterSetup::Width() const {
  // The paint rect is the paper less margins, turned by orientation; e.g. 612x792 portrait with
  // 72-point margins gives 468.
  return static_cast<int>(printer_->pageLayout().paintRect(QPageLayout::Point).width());
}

int PrinterSetup::Height() const {
  return static_cast<int>(printer_->pageLayout().paintRect(QPageLayout::Point).height());
}

bool PrinterSetup::PageSetupDialog() { return ShowPrintDialog(PrintDialogKind::PageSetup, *printer_); }

}  // namespace Platform
