#include "platform/images/PngOptimization.h"

#include "platform/images/PngChunks.h"
#include "platform/images/PngDecoder.h"
#include "platform/images/PngDeflate.h"
#include "platform/images/PngFilters.h"
#include "platform/images/PngRepresentation.h"
#include "platform/images/WorkerPool.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>

namespace Platform {
namespace {

// Chunks that change how a browser shows the image; every other ancillary
// chunk (text, time, physical size, editors' private data and previews)
// is dropped. PLTE and tRNS are written anew for the chosen form.
bool KeptForDisplay(const std::string& type) {
  return type == "gAMA" || type == "cHRM" || type == "sRGB" || type == "iCCP";
}

// zopfli's passes over a large image take long for little gain.
int ZopfliIterationsFor(std::size_t bytes) {
  if (bytes > 2'000'000) return 3;
  if (bytes > 200'000) return 6;
  return 15;
}

// Large images refine only their best screened stream.
std::size_t StreamsToRefine(std::size_t bytes) { return bytes > 1'000'000 ? 1 : 2; }

struct Input {
  DecodedPng pixels;
  std::vector<std::pair<std::string, Bytes>> keptChunks;
  ReductionRules rules;
};

std::optional<Input> ReadInput(const Bytes& file, const PngOptimizationReport& report) {
  const auto chunks = ListPngChunks(file);
  if (!chunks) return std::nullopt;
  Input input;
  bool colourProfile = false;
  for (const PngChunk& chunk : *chunks) {
    if (chunk.type == "acTL") {
      // Re-encoding the first frame would leave the animation's frames
      // pointing at a different colour layout.
      if (report.log) report.log("animated PNG left as it is");
      return std::nullopt;
    }
    if (!chunk.crcMatches) continue;
    const Bytes data(chunk.data, chunk.data + chunk.length);
    if (KeptForDisplay(chunk.type)) input.keptChunks.emplace_back(chunk.type, data);
    if (chunk.type == "iCCP") colourProfile = true;
    if (chunk.type == "PLTE") input.rules.inputPalette = data;
    if (chunk.type == "tRNS") input.rules.inputTransparency = data;
  }
  auto decoded = DecodePng(file, PngSamples::Keep16Bits);
  if (!decoded) return std::nullopt;
  input.pixels = std::move(*decoded);
  input.rules.inputColorType = input.pixels.colorType;
  input.rules.inputBitDepth = input.pixels.bitDepth;
  input.rules.gray = !(colourProfile && (input.pixels.colorType & 2) != 0);
  return input;
}

bool SamePixels(const DecodedPng& original, const DecodedPng& written) {
  if (original.width != written.width || original.height != written.height) return false;
  if (original.sampleDepth == written.sampleDepth) return original.rgba == written.rgba;
  if (original.sampleDepth != 16 || written.sampleDepth != 8 || original.rgba.size() != 2 * written.rgba.size())
    return false;
  for (std::size_t i = 0; i < written.rgba.size(); ++i)
    if (original.rgba[2 * i] != written.rgba[i] || original.rgba[2 * i + 1] != written.rgba[i]) return false;
  return true;
}

Bytes AssemblePng(const Input& input, const PngRepresentation& form, const Bytes& idat) {
  Bytes file(std::begin(kPngSignature), std::end(kPngSignature));
  Bytes header;
  for (std::uint32_t value : {input.pixels.width, input.pixels.height})
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<std::uint8_t>(value >> shift));
  header.insert(header.end(),
                {static_cast<std::uint8_t>(form.bitDepth), static_cast<std::uint8_t>(form.colorType), 0, 0, 0});
  AppendPngChunk(file, "IHDR", header);
  for (const auto& [type, data] : input.keptChunks) {
    const char name[5] = {type[0], type[1], type[2], type[3], '\0'};
    AppendPngChunk(file, name, data);
  }
  if (!form.palette.empty()) AppendPngChunk(file, "PLTE", form.palette);
  if (!form.transparency.empty()) AppendPngChunk(file, "tRNS", form.transparency);
  AppendPngChunk(file, "IDAT", idat);
  AppendPngChunk(file, "IEND", nullptr, 0);
  return file;
}

// One way of writing the image data: a form, a filter strategy, a
// compressor. Trials are compared by the bytes they add to the file.
struct Trial {
  std::size_t form = 0;
  FilterStrategy filter = FilterStrategy::None;
  ZlibSettings zlib;
  int zopfliIterations = 0;
  Bytes idat;
  std::size_t cost = std::numeric_limits<std::size_t>::max();
};

class TrialRunner {
 public:
  TrialRunner(const Input& input, std::vector<PngRepresentation> forms, const PngOptimizationReport& report)
      : input_(input), forms_(std::move(forms)), report_(report) {
    for (const auto& form : forms_) scanlines_.push_back(PackScanlines(input_.pixels, form));
  }

  const std::vector<PngRepresentation>& forms() const { return forms_; }
  const PngScanlines& scanlines(std::size_t form) const { return scanlines_[form]; }

  // Runs the trials in parallel; each keeps its compressed data.
  void Run(std::vector<Trial>& trials) {
    total_ += static_cast<int>(trials.size());
    std::vector<std::function<void()>> tasks;
    for (Trial& trial : trials) tasks.emplace_back([this, &trial] { RunOne(trial); });
    RunInParallel(tasks);
  }

 private:
  void RunOne(Trial& trial) {
    const Bytes filtered = FilterScanlines(scanlines_[trial.form], trial.filter);
    if (trial.zopfliIterations > 0) {
      trial.idat = ZopfliCompress(filtered, trial.zopfliIterations);
    } else if (auto compressed = ZlibCompress(filtered, trial.zlib)) {
      trial.idat = std::move(*compressed);
    }
    if (!trial.idat.empty()) {
      const PngRepresentation& form = forms_[trial.form];
      trial.cost = trial.idat.size() + form.palette.size() + form.transparency.size() +
                   (form.palette.empty() ? 0 : 12) + (form.transparency.empty() ? 0 : 12);
    }
    const int done = ++done_;
    if (report_.progress) report_.progress(done, total_);
  }

  const Input& input_;
  std::vector<PngRepresentation> forms_;
  std::vector<PngScanlines> scanlines_;
  const PngOptimizationReport& report_;
  std::atomic<int> done_{0};
  std::atomic<int> total_{0};
};

double BitsPerPixel(const PngRepresentation& form) {
  const int channels = form.colorType == 6 ? 4 : form.colorType == 2 ? 3 : form.colorType == 4 ? 2 : 1;
  return channels * form.bitDepth + (form.palette.empty() ? 0.0 : 0.5);
}

// Every form worth a trial with the filters worth trying on it, compressed
// at a quick zlib level whose ranking mostly agrees with the slow ones'.
// Level 0 keeps the most compact form and two filters, and stops there.
std::vector<Trial> ScreeningTrials(const std::vector<PngRepresentation>& forms, int level) {
  std::vector<std::size_t> chosen(forms.size());
  for (std::size_t i = 0; i < forms.size(); ++i) chosen[i] = i;
  std::vector<FilterStrategy> filters = {FilterStrategy::None, FilterStrategy::Entropy};
  if (level == 0) {
    chosen = {static_cast<std::size_t>(
        std::min_element(forms.begin(), forms.end(),
                         [](const auto& a, const auto& b) { return BitsPerPixel(a) < BitsPerPixel(b); }) -
        forms.begin())};
  } else {
    filters.insert(filters.end(), {FilterStrategy::MinimumSum, FilterStrategy::Paeth});
  }
  std::vector<Trial> trials;
  for (std::size_t form : chosen) {
    for (FilterStrategy filter : filters) {
      Trial trial;
      trial.form = form;
      trial.filter = filter;
      trial.zlib.level = 6;
      trials.push_back(trial);
    }
  }
  return trials;
}

// The best screened streams again at full zlib effort with two strategies,
// or with zopfli at the highest level.
std::vector<Trial> RefiningTrials(std::vector<Trial> screened, int level, std::size_t rawBytes) {
  std::sort(screened.begin(), screened.end(), [](const Trial& a, const Trial& b) { return a.cost < b.cost; });
  const std::size_t keep = std::min(StreamsToRefine(rawBytes), screened.size());
  std::vector<Trial> trials;
  for (std::size_t i = 0; i < keep; ++i) {
    Trial base = screened[i];
    base.idat.clear();
    base.cost = std::numeric_limits<std::size_t>::max();
    base.zlib.level = 9;
    if (level >= 2) {
      base.zopfliIterations = ZopfliIterationsFor(rawBytes);
      trials.push_back(base);
      continue;
    }
    for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
      Trial trial = base;
      trial.zlib.strategy = strategy;
      trials.push_back(trial);
    }
  }
  return trials;
}

Trial Smallest(std::vector<Trial>& trials) {
  auto best =
      std::min_element(trials.begin(), trials.end(), [](const Trial& a, const Trial& b) { return a.cost < b.cost; });
  return std::move(*best);
}

}  // namespace

std::optional<Bytes> OptimizePng(const Bytes& file, const PngOptimizationSettings& settings,
                                 const PngOptimizationReport& report) {
  auto log = [&](const std::string& text) {
    if (report.log) report.log(text);
  };
  auto input = ReadInput(file, report);
  if (!input) {
    log("not a readable PNG");
    return std::nullopt;
  }
  input->rules.colorType = !settings.noColorTypeReduction;
  input->rules.bitDepth = !settings.noBitDepthReduction;
  input->rules.palette = !settings.noPaletteReduction;

  Input working{input->rules.bitDepth && FitsInEightBits(input->pixels) ? ToEightBits(input->pixels) : input->pixels,
                input->keptChunks, input->rules};
  const int level = std::clamp(settings.level, 0, 2);
  TrialRunner runner(working, LosslessRepresentations(working.pixels, working.rules, level >= 1), report);
  if (runner.forms().empty()) {
    log("no lossless form allowed");
    return std::nullopt;
  }

  std::vector<Trial> trials = ScreeningTrials(runner.forms(), level);
  runner.Run(trials);
  Trial best = Smallest(trials);
  if (level > 0) {
    std::vector<Trial> refined = RefiningTrials(std::move(trials), level, working.pixels.rgba.size());
    runner.Run(refined);
    Trial candidate = Smallest(refined);
    if (candidate.cost < best.cost) best = std::move(candidate);
  }
  if (best.idat.empty()) return std::nullopt;

  const PngRepresentation& form = runner.forms()[best.form];
  Bytes written = AssemblePng(working, form, best.idat);
  log(form.Describe() + ", filter " + NameOf(best.filter) + ": " + std::to_string(written.size()) + " bytes");
  if (written.size() >= file.size()) {
    log("no smaller than the input");
    return std::nullopt;
  }
  const auto check = DecodePng(written, PngSamples::Keep16Bits);
  if (!check || !SamePixels(input->pixels, *check)) {
    log("rewritten image differs from the input");
    return std::nullopt;
  }
  return written;
}

}  // namespace Platform
