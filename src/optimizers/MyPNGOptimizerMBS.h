#pragma once

// The program's own PNG optimizer object. The image optimizer shows no
// progress of its own for one image, so the optimizer's events are answered
// and ignored (on the worker OS thread the optimizer is run on).

#include "platform/images/PNGOptimizerMBS.h"

#include <string>

class MyPNGOptimizerMBS : public Platform::PNGOptimizerMBS {
 protected:
  void Progress(int /*done*/, int /*total*/) override {}
  void ProgressBegin() override {}
  void ProgressEnd() override {}
  void Log(const std::string& /*message*/) override {}
};
