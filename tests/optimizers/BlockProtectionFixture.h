#pragma once

// Start-up state for the block protection tests, and the mark characters
// their expected texts are written with. Block protection shows its step
// in the main window's status line, so every test has a stand-in for it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MainWindowStandIn.h"
#include "core/GlobalThings.h"

namespace BlockProtectionTesting {

const std::string CR = "\r";
const std::string C5 = "\x05";
const std::string C6 = "\x06";
const std::string C7 = "\x07";
const std::string VT = "\x0B";

class BlockProtection : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalThings::brk = "\r";
    GlobalThings::sep = "/";
    GlobalThings::isCorrupt = false;
    mainWindow = std::make_unique<OptimizerTesting::MainWindowStandIn>();
  }
  void TearDown() override { mainWindow.reset(); }

  std::unique_ptr<OptimizerTesting::MainWindowStandIn> mainWindow;
};

}  // namespace BlockProtectionTesting
