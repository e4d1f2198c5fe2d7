// A page setup: paper, orientation and margins, which the page setup dialog
// lets the user choose. Its setup string holds them as text, so a setup
// confirmed once can be given to a later dialog. Sizes are points (1/72
// inch), the unit of a print job's drawing surface.
#pragma once

#include <memory>
#include <string>

class QPrinter;

namespace Platform {

class PrinterSetup {
 public:
  PrinterSetup();
  ~PrinterSetup();
  PrinterSetup(const PrinterSetup&) = delete;
  PrinterSetup& operator=(const PrinterSetup&) = delete;

  std::string SetupString() const;
  // A string that is not a setup string leaves the setup as it is.
  void SetSetupString(const std::string& setup);

  // The printable area: the paper less its margins.
  int Width() const;
  int Height() const;

  // Shows the page setup dialog with this setup; true when the user
  // confirmed it, and the setup then holds the choices.
  bool PageSetupDialog();

  QPrinter& QtPrinter() const { return *printer_; }

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace Platform
