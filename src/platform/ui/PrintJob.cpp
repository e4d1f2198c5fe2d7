/*
 * Opens print jobs. OpenPrinterDialog prepares a high-resolution printer, seeded with a page
 * setup's layout when one is given, and asks through ShowPrintDialog. On confirmation it hands the
 * printer to a PrintJob, whose painter ends, sending the job, on destruction.
 */
#include "platform/ui/PrintJob.h"

#include "platform/ui/PrintDialogs.h"
#include "platform/ui/PrinterSetup.h"

#include <QPageLayout>
#include <QPrinter>
#include <stdexcept>

namespace Platform {

namespace {

constexpr double kPointsPerInch = 72.0;

}  // namespace

PrintJob::PrintJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
  if (!painter_.begin(printer_.get())) throw std::runtime_error("the printer could not start the print job");
  // The scale makes one painter unit one point; e.g. a 600 dpi printer gives 600 / 72 ≈ 8.33
  // device pixels per point.
  const double scale = printer_->resolution() / kPointsPerInch;
  painter_.scale(scale, scale);
}

PrintJob::~PrintJob() { painter_.end(); }

int PrintJob::Width() const { return static_cast<int>(printer_->pageLayout().paintRect(QPageLayout::Point).width()); }

int PrintJob::Height() const { return static_cast<int>(printer_->pageLayout().paintRect(QPageLayout::Point).height()); }

void PrintJob::NextPage() {
  if (!printer_->newPage()) throw std::runtime_error("the printer could not start a new page");
}

std::unique_ptr<PrintJob> OpenPrinterDialog(const PrinterSetup* setup) {
  // Nothing is printed on a cancel: the printer is dropped and null returned.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (setup != nullptr) printer->setPageLayout(setup->QtPrinter().pageLayout());
  if (!ShowPrintDialog(PrintDialogKind::Print, *printer)) return nullptr;
  return std::make_unique<PrintJob>(std::move(printer));
}

}  // namespace Platform
