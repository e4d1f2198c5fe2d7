// The lossless PNG optimizer: rewrites InputFile into OutputFile with the
// same pixels in fewer bytes. The work runs on worker OS threads; the
// calling thread waits, delivers the events, and every YieldTicks
// sixtieths of a second calls YieldHook so that a cooperative thread can
// let the event loop run meanwhile. The events are virtual and do nothing
// here; a subclass may override them, and they are always called on the
// thread that called Optimize.
#pragma once

#include <functional>
#include <stop_token>
#include <string>

namespace Platform {

class PNGOptimizerMBS {
 public:
  virtual ~PNGOptimizerMBS() = default;

  // Absolute paths; they may name the same file.
  std::string InputFile;
  std::string OutputFile;
  // 0 fast, 1 thorough (filter and zlib strategy trials), 2 also zopfli.
  int OptimizationLevel = 1;
  // Keep the input's colour type (an unused alpha channel stays, say).
  bool NoColorTypeReduction = false;
  // Never store samples in fewer bits than the input does.
  bool NoBitDepthReduction = false;
  // Build no palette, and keep an input palette as it is.
  bool NoPaletteReduction = false;
  // How often the waiting caller yields, in 1/60 s; 0 or less never.
  int YieldTicks = 0;
  std::function<void()> YieldHook;
  // Once a stop is requested (from any OS thread), the work ends at its
  // next trial or band of rows and Optimize answers false.
  std::stop_token StopToken;

  // True only when OutputFile now holds a valid PNG whose pixels equal the
  // input's and which is smaller than the input. Otherwise OutputFile is
  // left as it was.
  bool Optimize();

 protected:
  virtual void Progress(int /*done*/, int /*total*/) {}
  virtual void ProgressBegin() {}
  virtual void ProgressEnd() {}
  virtual void Log(const std::string& /*message*/) {}
};

}  // namespace Platform
