/*
 * Checks Platform::PNGOptimizerMBS against PNGs built in memory by the ImageFixtures helpers. Each
 * test writes a planned PNG into a temporary Folder, runs the optimizer on it, then inspects the
 * written header, the chunk list, the size and the pixels. Pixels are compared through Qt's reader
 * after conversion to one 16-bit RGBA format, so a palette, gray or reduced-depth output can equal
 * its input. Further tests cover failing inputs that must leave the output file as it was, a
 * subclass that records progress callbacks and the thread they come on, and a stop requested
 * before the run.
 */
#include "ImageFixtures.h"

#include "platform/images/PNGOptimizerMBS.h"

#include <gtest/gtest.h>
#include <QImage>

#include <thread>

namespace {

using namespace ImageFixtures;

// Options for the Optimize helper below: all reductions allowed, level 1. Tests brace-initialise
// the fields in declaration order, so {false, true} turns off only bit depth reduction and {false,
// false, false, 2} only raises the level.
struct Flags {
  bool noColorType = false;
  bool noBitDepth = false;
  bool noPalette = false;
  int level = 1;
};

// A fresh optimizer is built on every call, so no setting carries over from one case to the next;
// the answer of Optimize() is passed back unchanged.
bool Optimize(const std::string& input, const std::string& output, const Flags& flags = {}) {
  Platform::PNGOptimizerMBS optimizer;
  optimizer.InputFile = input;
  optimizer.OutputFile = output;
  optimizer.OptimizationLevel = flags.level;
  optimizer.NoColorTypeReduction = flags.noColorType;
  optimizer.NoBitDepthReduction = flags.noBitDepth;
  optimizer.NoPaletteReduction = flags.noPalette;
  return optimizer.Optimize();
}

// Converting both sides to Format_RGBA64 lets outputs with another colour type or bit depth
// compare equal to an input holding the same pixel values.
QImage Pixels(const std::string& path) {
  return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGBA64);
}

// Padding that editors add and browsers ignore, so that every fixture has
// bytes to lose.
std::vector<std::pair<std::string, Platform::Bytes>> EditorChunks() {
  // 1200 bytes of chunk data in all (300 + 900), on top of the image data, which the size checks
  // below expect the output to be smaller than.
  return {{"tEXt", Platform::Bytes(300, 'a')}, {"prVW", Platform::Bytes(900, 7)}};
}

// An 8-bit RGBA image as an editor saves it, with the padding chunks.
template <typename Sample>
PngPlan EditorRgbaPng(int width, int height, Sample sample) {
  // The plan's chunk list is replaced by the padding, not appended to.
  PngPlan plan = RgbaPng(width, height, sample);
  plan.chunks = EditorChunks();
  return plan;
}

// The colour index changes every 4 pixels along both axes and (x/4 + y/4) % colours picks one of
// `colours` values; each colour channel is index*13 + c and alpha is 255. With 16 colours the
// largest sample is 15*13 + 2 = 197, and the image holds exactly 16 distinct opaque pixels.
PngPlan FewColours(int colours) {
  return EditorRgbaPng(64, 64,
                       [colours](int x, int y, int c) { return c == 3 ? 255 : ((x / 4 + y / 4) % colours) * 13 + c; });
}

// Each row repeats four gray values (x % 4) * step in all three colour channels; with step 85 they
// are 0, 85, 170 and 255, which 2-bit gray holds exactly.
PngPlan GrayLevels(int step) {
  return EditorRgbaPng(64, 64, [step](int x, int, int c) { return c == 3 ? 255 : (x % 4) * step; });
}

// A 32x32 RGB (colour type 2) image at 16 bits, each sample written as its high byte then its low
// byte, 96 samples per row. When reducible the low byte repeats the high byte, so every sample is
// a multiple of 257 and fits 8 bits exactly; otherwise the low byte comes from Noise and the case
// expects 16 bits to stay.
PngPlan Opaque16Bit(bool reducible) {
  PngPlan plan;
  plan.width = plan.height = 32;
  plan.colorType = 2;
  plan.bitDepth = 16;
  for (int y = 0; y < 32; ++y) {
    Platform::Bytes row;
    for (int x = 0; x < 32 * 3; ++x) {
      const auto high = static_cast<std::uint8_t>(x * 2 + y);
      row.insert(row.end(), {high, reducible ? high : Noise(x, y, 0)});
    }
    plan.rows.push_back(row);
  }
  plan.chunks = EditorChunks();
  return plan;
}

TEST(PNGOptimizerMBS, ReducesAsTheFlagsAllowAndKeepsThePixels) {
  struct Case {
    const char* name;
    PngPlan input;
    Flags flags;
    int colorType;  // -1: whichever compresses best
    int bitDepth;
  };
  // Alpha is 255 everywhere while the colours come from Noise, so the alpha channel carries
  // nothing and only colour type reduction can remove it.
  const auto opaqueRgba =
      EditorRgbaPng(64, 64, [](int x, int y, int c) { return c == 3 ? 255 : Noise(x, y, c) % 200; });
  // Expected colour types follow PNG: 0 gray, 2 RGB, 3 palette, 6 RGBA. With bit depth reduction
  // off, the choice between palette and RGB is left open (-1) but samples must stay 8-bit.
  const std::vector<Case> cases = {
      {"opaque alpha dropped", opaqueRgba, {}, 2, 8},
      {"opaque alpha kept without colour type reduction", opaqueRgba, {true}, 6, 8},
      {"sixteen colours become a 4-bit palette", FewColours(16), {}, 3, 4},
      {"no bit depth reduction keeps 8-bit samples", FewColours(16), {false, true}, -1, 8},
      {"no palette reduction builds no palette", FewColours(16), {false, false, true}, 2, 8},
      {"gray in steps of 85 becomes 2-bit gray", GrayLevels(85), {}, 0, 2},
      {"16-bit samples with equal bytes become 8-bit", Opaque16Bit(true), {}, 2, 8},
      {"true 16-bit samples stay", Opaque16Bit(false), {}, 2, 16},
      {"level 0", FewColours(16), {false, false, false, 0}, 3, 4},
      {"level 2", FewColours(16), {false, false, false, 2}, 3, 4},
  };
  Folder folder;
  for (const auto& c : cases) {
    // in.png and out.png are reused by every case; the input is rewritten each time, so each case
    // starts from its own image.
    const std::string input = folder.Write("in.png", WritePng(c.input));
    const std::string output = folder.Path("out.png");
    ASSERT_TRUE(Optimize(input, output, c.flags)) << c.name;
    const Platform::Bytes written = folder.Read("out.png");
    const PngHeader header = ReadHeader(written);
    if (c.colorType >= 0) {
      EXPECT_EQ(header.colorType, c.colorType) << c.name;
    }
    EXPECT_EQ(header.bitDepth, c.bitDepth) << c.name;
    // The output must be strictly smaller than the input as well as keep every pixel.
    EXPECT_LT(written.size(), folder.Read("in.png").size()) << c.name;
    EXPECT_EQ(Pixels(output), Pixels(input)) << c.name;
  }
}

TEST(PNGOptimizerMBS, KeepsTheChunksThatChangeTheLookAndDropsTheRest) {
  Folder folder;
  auto plan = RgbaPng(40, 40, [](int x, int y, int c) { return (x * 7 + y * 3 + c * 40) % 256; });
  // gAMA, sRGB and cHRM change how colours are shown and are expected to survive; the text, time,
  // physical size and private chunks are expected to go.
  plan.chunks = {{"gAMA", {0, 0, 0xB1, 0x8F}},       {"sRGB", {0}},
                 {"cHRM", Platform::Bytes(32, 1)},   {"tEXt", Platform::Bytes(200, 'x')},
                 {"tIME", {7, 0xD0, 1, 1, 0, 0, 0}}, {"pHYs", {0, 0, 0x0B, 0x13, 0, 0, 0x0B, 0x13, 1}},
                 {"mkBT", Platform::Bytes(500, 3)}};
  const std::string input = folder.Write("in.png", WritePng(plan));
  ASSERT_TRUE(Optimize(input, folder.Path("out.png")));
  const auto types = ReadHeader(folder.Read("out.png")).chunkTypes;
  for (const char* kept : {"gAMA", "sRGB", "cHRM", "IDAT", "IEND"})
    EXPECT_NE(std::find(types.begin(), types.end(), kept), types.end()) << kept;
  for (const char* dropped : {"tEXt", "tIME", "pHYs", "mkBT"})
    EXPECT_EQ(std::find(types.begin(), types.end(), dropped), types.end()) << dropped;
}

TEST(PNGOptimizerMBS, MayWriteOverItsOwnInput) {
  Folder folder;
  const std::string path = folder.Write("same.png", WritePng(FewColours(5)));
  // Read before optimizing, since the same path is overwritten by the run.
  const QImage before = Pixels(path);
  ASSERT_TRUE(Optimize(path, path));
  EXPECT_EQ(Pixels(path), before);
}

TEST(PNGOptimizerMBS, AnswersFalseAndWritesNothingForBadOrUnshrinkableInput) {
  Folder folder;
  const Platform::Bytes good = WritePng(RgbaPng(32, 32, Noise));
  const std::size_t idat = ChunkOffset(good, "IDAT"), ihdr = ChunkOffset(good, "IHDR");
  Platform::Bytes badCrc = good;
  // Inverting one byte inside the IDAT chunk leaves its length as it was but makes the stored CRC
  // disagree with the contents.
  badCrc[idat + 10] ^= 0xFF;
  PngPlan animated = FewColours(4);
  // An acTL chunk marks the file as an animated PNG; the test expects the optimizer to refuse it.
  animated.chunks.push_back({"acTL", {0, 0, 0, 1, 0, 0, 0, 0}});
  const std::vector<std::pair<std::string, Platform::Bytes>> cases = {
      {"zero bytes", {}},
      {"text named .png", Platform::Bytes{'t', 'e', 'x', 't', '\n'}},
      {"bad CRC", badCrc},
      {"huge header", WithCrcFixed(Patched(good, ihdr + 8, {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20}), ihdr)},
      {"animated", WritePng(animated)},
      // Noise written tightly leaves nothing to gain.
      {"already optimal",
       [&] {
         // The noise image is first optimized at level 2; if that succeeds its output becomes this
         // case's input, otherwise the noise image is used as written. Either way the level-1 run
         // below must find nothing to gain.
         const std::string tight = folder.Write("tight.png", good);
         return Optimize(tight, folder.Path("tight-out.png"), {false, false, false, 2}) ? folder.Read("tight-out.png")
                                                                                        : good;
       }()},
  };
  for (const auto& [name, bytes] : cases) {
    const std::string input = folder.Write("bad.png", bytes);
    // The output path already holds three known bytes, so any failing run that changes that file
    // shows up in the comparison below.
    const std::string output = folder.Write("untouched.png", {'o', 'l', 'd'});
    EXPECT_FALSE(Optimize(input, output)) << name;
    EXPECT_EQ(folder.Read("untouched.png"), (Platform::Bytes{'o', 'l', 'd'})) << name;
  }
  // A missing input path answers false too; the output path is not checked here.
  EXPECT_FALSE(Optimize(folder.Path("missing.png"), folder.Path("out.png")));
}

// Overrides the four callbacks to record each event's name and whether every callback ran on the
// thread that built the object.
class RecordingOptimizer : public Platform::PNGOptimizerMBS {
 public:
  std::vector<std::string> events;
  bool allOnCallingThread = true;

 protected:
  void Progress(int, int) override { Note("progress"); }
  void ProgressBegin() override { Note("begin"); }
  void ProgressEnd() override { Note("end"); }
  void Log(const std::string&) override { Note("log"); }

 private:
  void Note(const std::string& event) {
    if (std::this_thread::get_id() != caller_) allOnCallingThread = false;
    // Only consecutive repeats are collapsed: begin, progress, progress, log, progress, end is
    // recorded as begin, progress, log, progress, end.
    if (events.empty() || events.back() != event) events.push_back(event);
  }
  // Set at construction, so the check is against the thread that built the optimizer, which in the
  // test is also the one calling Optimize.
  std::thread::id caller_ = std::this_thread::get_id();
};

TEST(PNGOptimizerMBS, DeliversEventsAndYieldsOnTheCallingThread) {
  Folder folder;
  // Zopfli over a large noisy image takes far longer than one tick.
  const auto plan = EditorRgbaPng(400, 400, [](int x, int y, int c) { return c == 3 ? 255 : Noise(x / 2, y, c) % 64; });
  RecordingOptimizer optimizer;
  optimizer.InputFile = folder.Write("in.png", WritePng(plan));
  optimizer.OutputFile = folder.Path("out.png");
  optimizer.OptimizationLevel = 2;
  // A yield is asked for every tick; the level-2 run over this image lasts longer than one, so the
  // hook must run at least once, and every call must come on the calling thread.
  optimizer.YieldTicks = 1;
  int yields = 0;
  bool yieldsOnCallingThread = true;
  const auto caller = std::this_thread::get_id();
  optimizer.YieldHook = [&] {
    ++yields;
    yieldsOnCallingThread = yieldsOnCallingThread && std::this_thread::get_id() == caller;
  };
  EXPECT_TRUE(optimizer.Optimize());
  EXPECT_GT(yields, 0);
  EXPECT_TRUE(yieldsOnCallingThread);
  EXPECT_TRUE(optimizer.allOnCallingThread);
  // At least begin, one progress and end, since repeats are collapsed.
  ASSERT_GE(optimizer.events.size(), 3u);
  EXPECT_EQ(optimizer.events.front(), "begin");
  EXPECT_EQ(optimizer.events.back(), "end");
  EXPECT_NE(std::find(optimizer.events.begin(), optimizer.events.end(), "progress"), optimizer.events.end());
}

TEST(PNGOptimizerMBS, AStoppedOptimizationAnswersFalseAndLeavesTheOutputAsItWas) {
  Folder folder;
  const std::string input = folder.Write("in.png", WritePng(FewColours(5)));
  // The same input optimizes when no stop is requested, so the false answer below comes from the
  // stop and not from the image.
  ASSERT_TRUE(Optimize(input, folder.Path("whole.png")));

  const std::string output = folder.Write("out.png", {'o', 'l', 'd'});
  std::stop_source stop;
  // The stop is requested before Optimize is called.
  stop.request_stop();
  Platform::PNGOptimizerMBS optimizer;
  optimizer.InputFile = input;
  optimizer.OutputFile = output;
  optimizer.StopToken = stop.get_token();
  EXPECT_FALSE(optimizer.Optimize());
  EXPECT_EQ(folder.Read("out.png"), (Platform::Bytes{'o', 'l', 'd'}));
}

}  // namespace
