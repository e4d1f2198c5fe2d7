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

// At the highest level, the best stream of each other form, when it is
// close behind the best (within this fraction of its cost), is also run
// through zopfli, up to this many streams in all, when the stream is small
// enough for zopfli to be quick. zlib's ranking of forms is least reliable
// there: a form without a palette often gains more from zopfli than the
// palette form that zlib ranked first.
constexpr double kCloseBehind = 0.10;
constexpr std::size_t kMostStreamsThroughZopfli = 4;
constexpr std::size_t kQuickZopfliStream = 200'000;

// Large images are screened on an even sample of their bands of rows (one
// in this many), which ranks the forms and filters as the whole image does
// at a fraction of the cost.
std::uint32_t ScreeningBandStep(std::size_t bytes) {
  if (bytes > 4'000'000) return 4;
  if (bytes > 1'000'000) return 2;
  return 1;
}

struct Input {
  DecodedPng pixels;
  std::vector<std::pair<std::string, Bytes>> keptChunks;
  ReductionRules rules;
};

// The colour chunks a decoder honours: the first of each kind, and only
// before the image data (decoders ignore a later one, so moving it in
// front would change the look).
std::vector<std::pair<std::string, Bytes>> EffectiveColourChunks(const std::vector<PngChunk>& chunks,
                                                                 bool profileAccepted) {
  std::vector<std::pair<std::string, Bytes>> kept;
  for (const PngChunk& chunk : chunks) {
    if (chunk.type == "IDAT") break;
    if (!chunk.crcMatches || !KeptForDisplay(chunk.type)) continue;
    // A profile libpng rejected does not decode: browsers ignore it too.
    if (chunk.type == "iCCP" && !profileAccepted) continue;
    const bool seen =
        std::any_of(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == chunk.type; });
    if (!seen) kept.emplace_back(chunk.type, PayloadOf(chunk));
  }
  return kept;
}

std::optional<Input> ReadInput(const Bytes& file, const PngOptimizationReport& report) {
  const auto chunks = ListPngChunks(file);
  if (!chunks) return std::nullopt;
  Input input;
  for (const PngChunk& chunk : *chunks) {
    if (chunk.type == "acTL") {
      // Re-encoding the first frame would leave the animation's frames
      // pointing at a different colour layout.
      if (report.log) report.log("animated PNG left as it is");
      return std::nullopt;
    }
    if (!chunk.crcMatches) continue;
    if (chunk.type == "PLTE") input.rules.inputPalette = PayloadOf(chunk);
    if (chunk.type == "tRNS") input.rules.inputTransparency = PayloadOf(chunk);
  }
  auto decoded = DecodePng(file, PngSamples::IndexedWhereTheyFit);
  if (!decoded) return std::nullopt;
  input.pixels = std::move(*decoded);
  const bool profile = !input.pixels.iccProfile.empty();
  input.keptChunks = EffectiveColourChunks(*chunks, profile);
  input.pixels.iccProfile.clear();
  input.pixels.exif.clear();
  input.rules.inputColorType = input.pixels.colorType;
  input.rules.inputBitDepth = input.pixels.bitDepth;
  const bool colourInput = (input.pixels.colorType & 2) != 0;
  input.rules.gray = !(profile && colourInput);
  input.rules.colour = !(profile && !colourInput);
  return input;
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
  // Every band of rows, or (when screening) one band in this many; only a
  // trial of every band gives a stream that can be written.
  std::uint32_t bandStep = 1;
  std::size_t cost = std::numeric_limits<std::size_t>::max();
  // Its place among the trials run with it: of two streams of one cost the
  // earlier trial's is kept, whichever ends first, so that an image always
  // comes out the same.
  std::size_t place = 0;
};

// Rows filtered at a time on their way into zlib: a band.
constexpr std::uint32_t kRowsPerBand = 32;

class TrialRunner {
 public:
  // Takes the image's samples over: the forms' scanlines are all that is
  // kept of them, so that the pixels are held once.
  TrialRunner(DecodedPng& image, std::vector<PngRepresentation> forms, const PngOptimizationReport& report,
              std::stop_token stop)
      : forms_(std::move(forms)), report_(report), stop_(std::move(stop)) {
    scanlines_.resize(forms_.size());
    std::optional<std::size_t> decodedLayout;
    for (std::size_t i = 0; i < forms_.size(); ++i) {
      if (IsDecodedLayout(image, forms_[i]) && !decodedLayout) {
        decodedLayout = i;
        continue;
      }
      scanlines_[i] = PackScanlines(image, forms_[i]);
    }
    if (decodedLayout) {
      scanlines_[*decodedLayout] = TakeDecodedScanlines(image);
    } else {
      image.rgba = Bytes();
      image.indices = Bytes();
    }
  }

  const std::vector<PngRepresentation>& forms() const { return forms_; }
  // The unfiltered scanlines of a form, in bytes.
  std::size_t StreamBytes(std::size_t form) const { return scanlines_[form].rows.size(); }

  // Runs the trials in parallel, in their order, noting their costs; only
  // the smallest stream so far is kept. Only the `contenders` smallest
  // costs need to be exact: a trial whose stream grows past all of them
  // is given up and keeps no cost.
  void Run(std::vector<Trial>& trials, std::size_t contenders) {
    total_ += static_cast<int>(trials.size());
    {
      std::lock_guard lock(bestMutex_);
      contenders_ = std::max<std::size_t>(1, contenders);
      finishedCosts_.clear();
      if (!bestIdat_.empty()) finishedCosts_.push_back(best_.cost);
      UpdateLimit();
      bestRanWithThese_ = false;
    }
    std::vector<std::function<void()>> tasks;
    for (std::size_t place = 0; place < trials.size(); ++place) {
      trials[place].place = place;
      tasks.emplace_back([this, &trial = trials[place]] { RunOne(trial); });
    }
    RunInParallel(tasks);
  }

  // The smallest trial so far and its stream.
  const Trial& best() const { return best_; }
  const Bytes& bestIdat() const { return bestIdat_; }

 private:
  // The bytes the trial's form adds to the file with a stream of
  // `compressed` bytes; for a sample of the rows, as much as the whole
  // image would add at the same rate.
  std::size_t CostOf(const Trial& trial, std::size_t compressed) const {
    const PngRepresentation& form = forms_[trial.form];
    return compressed * trial.bandStep + form.palette.size() + form.transparency.size() +
           (form.palette.empty() ? 0 : 12) + (form.transparency.empty() ? 0 : 12);
  }

  Bytes Compress(const Trial& trial) const {
    const PngScanlines& lines = scanlines_[trial.form];
    if (trial.zopfliIterations > 0) return ZopfliCompress(FilterScanlines(lines, trial.filter), trial.zopfliIterations);
    std::uint32_t next = 0;
    auto compressed = ZlibCompressPieces(
        trial.zlib,
        [&](Bytes& piece) {
          FilterRows(lines, trial.filter, next, kRowsPerBand, piece);
          next += kRowsPerBand * trial.bandStep;
          return next < lines.height;
        },
        [&](std::size_t compressedSoFar) {
          return stop_.stop_requested() || CostOf(trial, compressedSoFar) > limit_.load();
        });
    return compressed ? std::move(*compressed) : Bytes();
  }

  void RunOne(Trial& trial) {
    Bytes idat = stop_.stop_requested() ? Bytes() : Compress(trial);
    if (!idat.empty()) {
      trial.cost = CostOf(trial, idat.size());
      std::lock_guard lock(bestMutex_);
      finishedCosts_.insert(std::upper_bound(finishedCosts_.begin(), finishedCosts_.end(), trial.cost), trial.cost);
      UpdateLimit();
      const bool earlierOfOneCost = bestRanWithThese_ && trial.cost == best_.cost && trial.place < best_.place;
      if (trial.bandStep == 1 && (trial.cost < best_.cost || earlierOfOneCost)) {
        best_ = trial;
        bestIdat_ = std::move(idat);
        bestRanWithThese_ = true;
      }
    }
    const int done = ++done_;
    if (report_.progress) report_.progress(done, total_);
  }

  // The largest cost a running trial may still reach and matter.
  void UpdateLimit() {
    limit_ = finishedCosts_.size() >= contenders_ ? finishedCosts_[contenders_ - 1]
                                                  : std::numeric_limits<std::size_t>::max();
  }

  std::vector<PngRepresentation> forms_;
  std::vector<PngScanlines> scanlines_;
  const PngOptimizationReport& report_;
  const std::stop_token stop_;
  std::atomic<int> done_{0};
  std::atomic<int> total_{0};
  std::mutex bestMutex_;
  Trial best_;
  Bytes bestIdat_;
  bool bestRanWithThese_ = false;  // the best trial is one of those running now
  std::size_t contenders_ = 1;
  std::vector<std::size_t> finishedCosts_;  // sorted
  std::atomic<std::size_t> limit_{std::numeric_limits<std::size_t>::max()};
};

double BitsPerPixel(const PngRepresentation& form) {
  const int channels = form.colorType == 6 ? 4 : form.colorType == 2 ? 3 : form.colorType == 4 ? 2 : 1;
  return channels * form.bitDepth + (form.palette.empty() ? 0.0 : 0.5);
}

// The forms worth packing and trying. Level 0 takes the most compact one
// alone. A large image that a palette holds is tried in its palette forms
// only: the palette's few hundred bytes no longer count, and its packed
// samples are a third or a quarter of the direct form's, so that form is
// never smaller in practice and would cost as much as all the rest.
std::vector<PngRepresentation> FormsToTry(std::vector<PngRepresentation> forms, int level, std::size_t rawBytes) {
  if (forms.empty()) return forms;
  if (level == 0) {
    auto compact = std::min_element(forms.begin(), forms.end(),
                                    [](const auto& a, const auto& b) { return BitsPerPixel(a) < BitsPerPixel(b); });
    return {std::move(*compact)};
  }
  const bool palette = std::any_of(forms.begin(), forms.end(), [](const auto& form) { return form.colorType == 3; });
  if (palette && ScreeningBandStep(rawBytes) > 1)
    std::erase_if(forms, [](const PngRepresentation& form) { return form.colorType != 3; });
  return forms;
}

// Every form with the filters worth trying on it, compressed at a quick
// zlib level whose ranking mostly agrees with the slow ones'. Level 0
// tries two filters and stops there; the highest level adds the fixed
// filters left (one of them now and then beats every adaptive choice by a
// few percent, as Sub does on smooth gradients). The most compact forms
// come first: their costs, known early, let the trials of bulkier forms be
// given up soon.
std::vector<Trial> ScreeningTrials(const std::vector<PngRepresentation>& forms, int level, std::size_t rawBytes) {
  std::vector<FilterStrategy> filters = {FilterStrategy::None, FilterStrategy::Entropy};
  if (level > 0) filters.insert(filters.end(), {FilterStrategy::MinimumSum, FilterStrategy::Paeth});
  if (level > 1) filters.insert(filters.end(), {FilterStrategy::Sub, FilterStrategy::Up, FilterStrategy::Average});
  std::vector<Trial> trials;
  for (std::size_t form = 0; form < forms.size(); ++form) {
    for (FilterStrategy filter : filters) {
      Trial trial;
      trial.form = form;
      trial.filter = filter;
      trial.zlib.level = 6;
      if (level > 0) trial.bandStep = ScreeningBandStep(rawBytes);
      trials.push_back(trial);
    }
  }
  std::stable_sort(trials.begin(), trials.end(), [&](const Trial& a, const Trial& b) {
    return BitsPerPixel(forms[a.form]) < BitsPerPixel(forms[b.form]);
  });
  return trials;
}

// zlib strategies and hash sizes for the last trials: which of them wins
// varies from image to image by about half a percent.
constexpr std::pair<int, int> kRefiningSettings[] = {{Z_DEFAULT_STRATEGY, 9}, {Z_DEFAULT_STRATEGY, 8}, {Z_FILTERED, 9}};

// How many of the smallest screening costs must be exact: as many as the
// streams that may be refined.
std::size_t ScreenedCostsNeeded(int level, std::size_t rawBytes) {
  if (level == 0) return 1;
  return level == 1 ? StreamsToRefine(rawBytes) : std::max(StreamsToRefine(rawBytes), kMostStreamsThroughZopfli);
}

// The screened trials worth refining, best first: the best few, and at
// the highest level the best small stream of each other form close behind
// them.
std::vector<Trial> TrialsToRefine(std::vector<Trial> screened, int level, std::size_t rawBytes,
                                  const TrialRunner& runner) {
  std::sort(screened.begin(), screened.end(), [](const Trial& a, const Trial& b) { return a.cost < b.cost; });
  const auto finished = std::find_if(screened.begin(), screened.end(), [](const Trial& trial) {
    return trial.cost == std::numeric_limits<std::size_t>::max();
  });
  const std::size_t best = std::min<std::size_t>(StreamsToRefine(rawBytes), finished - screened.begin());
  std::vector<Trial> chosen(screened.begin(), screened.begin() + best);
  if (level < 2 || best == 0) return chosen;
  const double closeBehind = static_cast<double>(screened.front().cost) * (1 + kCloseBehind);
  for (auto trial = screened.begin() + best; trial != finished && chosen.size() < kMostStreamsThroughZopfli; ++trial) {
    const bool newForm =
        std::none_of(chosen.begin(), chosen.end(), [&](const Trial& other) { return other.form == trial->form; });
    if (newForm && static_cast<double>(trial->cost) <= closeBehind &&
        runner.StreamBytes(trial->form) <= kQuickZopfliStream)
      chosen.push_back(*trial);
  }
  return chosen;
}

// The chosen screened streams again at full zlib effort, or with zopfli at
// the highest level.
std::vector<Trial> RefiningTrials(const std::vector<Trial>& chosen, int level, std::size_t rawBytes) {
  std::vector<Trial> trials;
  for (const Trial& screened : chosen) {
    Trial base = screened;
    base.cost = std::numeric_limits<std::size_t>::max();
    base.bandStep = 1;
    base.zlib.level = 9;
    if (level >= 2) {
      base.zopfliIterations = ZopfliIterationsFor(rawBytes);
      trials.push_back(base);
      continue;
    }
    for (const auto& [strategy, memoryLevel] : kRefiningSettings) {
      Trial trial = base;
      trial.zlib.strategy = strategy;
      trial.zlib.memoryLevel = memoryLevel;
      trials.push_back(trial);
    }
  }
  return trials;
}

}  // namespace

std::optional<Bytes> OptimizePng(const Bytes& file, const PngOptimizationSettings& settings,
                                 const PngOptimizationReport& report, std::stop_token stop) {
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

  // Reducing 16-bit samples that fit in 8 bits loses nothing, so the
  // written file is checked against the reduced samples.
  DecodedPng& pixels = input->pixels;
  if (input->rules.bitDepth && FitsInEightBits(pixels)) ReduceToEightBits(pixels);
  const PixelDigest expected = DigestOfPixels(pixels);
  // The size of the RGBA samples, which the trials' effort is scaled to.
  const std::size_t rawBytes = std::size_t{pixels.width} * pixels.height * pixels.BytesPerPixel();
  const int level = std::clamp(settings.level, 0, 2);
  TrialRunner runner(pixels, FormsToTry(LosslessRepresentations(pixels, input->rules, level >= 1), level, rawBytes),
                     report, stop);
  if (runner.forms().empty()) {
    log("no lossless form allowed");
    return std::nullopt;
  }

  std::vector<Trial> trials = ScreeningTrials(runner.forms(), level, rawBytes);
  runner.Run(trials, ScreenedCostsNeeded(level, rawBytes));
  if (level > 0) {
    std::vector<Trial> refined =
        RefiningTrials(TrialsToRefine(std::move(trials), level, rawBytes, runner), level, rawBytes);
    runner.Run(refined, 1);
  }
  if (stop.stop_requested()) {
    log("stopped");
    return std::nullopt;
  }
  if (runner.bestIdat().empty()) return std::nullopt;

  const PngRepresentation& form = runner.forms()[runner.best().form];
  Bytes written = AssemblePng(*input, form, runner.bestIdat());
  log(form.Describe() + ", filter " + NameOf(runner.best().filter) + ": " + std::to_string(written.size()) + " bytes");
  if (written.size() >= file.size()) {
    log("no smaller than the input");
    return std::nullopt;
  }
  if (DigestOfPngPixels(written) != expected) {
    log("rewritten image differs from the input");
    return std::nullopt;
  }
  return written;
}

}  // namespace Platform
