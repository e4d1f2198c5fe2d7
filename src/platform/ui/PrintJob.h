// A print job and its drawing surface, from the print dialog. The surface's
// unit is the point (1/72 inch) and (0, 0) is the top-left corner of the
// printable area. The job is sent when the object is destroyed.
#pragma once

#include <QPainter>
#include <memory>

class QPrinter;

namespace Platform {

class PrinterSetup;

class PrintJob {
 public:
  // Starts printing on `printer`; std::runtime_error when it cannot.
  explicit PrintJob(std::unique_ptr<QPrinter> printer);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // The printable area.
  int Width() const;
  int Height() const;
  // Ends the page and starts the next; std::runtime_error when it cannot.
  void NextPage();

  QPainter& Painter() { return painter_; }

 private:
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
};

// Shows the print dialog, opening with `setup`'s paper and margins (none:
// the printer's own). Null when the user cancelled.
std::unique_ptr<PrintJob> OpenPrinterDialog(const PrinterSetup* setup);

}  // namespace Platform
