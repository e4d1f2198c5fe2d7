/*
 * Derives, from a decoded image and the reduction rules, the candidate PNG forms that keep every
 * pixel exactly, and packs the pixels into the scanlines of a chosen form. For 8-bit images, a
 * survey of the pixels decides the single direct form and whether palette forms are built. The
 * survey records whether the image is gray and opaque, whether one colour can serve as a
 * transparency key, the smallest gray depth, and a colour count up to 256. 16-bit images take a
 * shorter path with no survey and no palette. PackScanlines maps each pixel through the form's
 * channels or palette, packing depths below 8 bits most significant bit first.
 */
#include "platform/images/PngRepresentation.h"

#include "platform/images/ColourTable.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Platform {
namespace {

// Bit 2 of a colour type marks colour and bit 4 an alpha channel; the palette type carries the
// colour bit, so the colour rule governs it.
constexpr int kGray = 0, kRgb = 2, kPalette = 3, kGrayAlpha = 4, kRgba = 6;

using Colour = ColourTable::Colour;  // R, G, B, A from the high byte down

// Reads pixel `pixel` of 8-bit RGBA samples, four bytes each, as one Colour.
Colour ColourAt(const std::uint8_t* rgba, std::size_t pixel) {
  const std::uint8_t* p = rgba + pixel * 4;
  return (Colour{p[0]} << 24) | (Colour{p[1]} << 16) | (Colour{p[2]} << 8) | Colour{p[3]};
}

// Calls visit(colour, pixels) for every pixel of an 8-bit image, or, for an
// indexed one, once for each index in use with the number of its pixels.
template <typename Visit>
void ForEachColour(const DecodedPng& image, Visit visit) {
  // An indexed image is counted per index in one pass, so the visit sees each used colour once
  // rather than once per pixel.
  if (image.Indexed()) {
    std::array<std::uint64_t, 256> pixels{};
    for (std::uint8_t index : image.indices) ++pixels[index];
    for (std::size_t index = 0; index < pixels.size(); ++index)
      if (pixels[index] != 0) visit(image.colours[index], pixels[index]);
    return;
  }
  // The product is taken in size_t so that width times height cannot wrap in a narrower type.
  const std::size_t count = std::size_t{image.width} * image.height;
  for (std::size_t i = 0; i < count; ++i) visit(ColourAt(image.rgba.data(), i), 1);
}

// Channel readers matching ColourAt's packing, with red in the high byte.
std::uint8_t Red(Colour c) { return static_cast<std::uint8_t>(c >> 24); }
std::uint8_t Green(Colour c) { return static_cast<std::uint8_t>(c >> 16); }
std::uint8_t Blue(Colour c) { return static_cast<std::uint8_t>(c >> 8); }
std::uint8_t Alpha(Colour c) { return static_cast<std::uint8_t>(c); }

// What the 8-bit pixels of an image allow.
struct Survey {
  bool gray = true;
  bool opaque = true;
  // The only transparency is one fully transparent colour that no opaque
  // pixel has, so a tRNS colour key can stand for the alpha channel.
  bool keyable = true;
  // The latest non-opaque colour seen; it means something only while keyable holds.
  Colour key = 0;
  // Smallest gray depth (1, 2, 4 or 8) that holds every gray value seen; it only grows.
  int grayDepth = 1;
  // Empty when there are more colours than a palette holds.
  std::unique_ptr<ColourTable> counts = std::make_unique<ColourTable>();
  // Set when a 257th distinct colour appears.
  bool tooManyColours = false;
};

// A value fits n bits when it is a multiple of 255/(2^n - 1): 17 for 4 bits, 85 for 2, 255 for 1.
// For example, 136 = 8 × 17 gives 4, 170 = 2 × 85 gives 2, and 0 or 255 give 1.
int DepthForGray(std::uint8_t value) {
  if (value % 17 != 0) return 8;
  if (value % 85 != 0) return 4;
  if (value % 255 != 0) return 2;
  return 1;
}

Survey SurveyOf(const DecodedPng& image) {
  Survey survey;
  bool keySeen = false;
  ForEachColour(image, [&](Colour c, std::uint64_t pixels) {
    if (Red(c) != Green(c) || Green(c) != Blue(c)) survey.gray = false;
    // The depth is only tracked while the image is still gray and below 8 bits; once either fails,
    // it no longer matters.
    if (survey.gray && survey.grayDepth < 8) survey.grayDepth = std::max(survey.grayDepth, DepthForGray(Red(c)));
    if (Alpha(c) != 255) {
      survey.opaque = false;
      // Any partial alpha, or a second transparent colour unlike the first, rules out a colour
      // key.
      if (Alpha(c) != 0 || (keySeen && c != survey.key)) survey.keyable = false;
      survey.key = c;
      keySeen = true;
    }
    // Past 256 colours no palette is possible, so the table is no longer filled.
    if (survey.tooManyColours) return;
    std::uint64_t& count = (*survey.counts)[c];
    count += pixels;
    // A count equal to `pixels` means the colour was just added, which is the only moment the
    // table grows. At 257 entries the table is swapped for an empty one, which frees its memory.
    if (count == pixels && survey.counts->size() > 256) {
      survey.tooManyColours = true;
      survey.counts = std::make_unique<ColourTable>();
    }
  });
  // An opaque image has nothing to key.
  if (survey.opaque) survey.keyable = false;
  if (survey.keyable) {
    // This is the key with full alpha. If any pixel already has that exact opaque colour, a tRNS
    // key would make it transparent too, so a second pass checks that none does.
    const Colour opaqueKey = survey.key | 0xFF;
    ForEachColour(image, [&](Colour c, std::uint64_t) { survey.keyable = survey.keyable && c != opaqueKey; });
  }
  return survey;
}

// Bit depth for a palette of this many entries: 3 entries need 2 bits, 17 need 8.
int DepthForEntries(std::size_t entries) {
  if (entries <= 2) return 1;
  if (entries <= 4) return 2;
  if (entries <= 16) return 4;
  return 8;
}

// Appends a big-endian 16-bit sample, the layout tRNS uses for gray and RGB keys.
void AppendSample16(Bytes& bytes, unsigned value) {
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  bytes.push_back(static_cast<std::uint8_t>(value));
}

// Builds PLTE from the entries' RGB triples. tRNS lists alpha only up to the last non-opaque
// entry, because entries beyond it default to opaque.
PngRepresentation PaletteForm(const std::vector<Colour>& entries, int depth) {
  PngRepresentation form;
  form.colorType = kPalette;
  form.bitDepth = depth;
  std::size_t transparent = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    form.palette.insert(form.palette.end(), {Red(entries[i]), Green(entries[i]), Blue(entries[i])});
    if (Alpha(entries[i]) != 255) transparent = i + 1;
  }
  for (std::size_t i = 0; i < transparent; ++i) form.transparency.push_back(Alpha(entries[i]));
  return form;
}

// Transparent entries lead so that the tRNS chunk stays short.
std::vector<Colour> OrderedEntries(const Survey& survey, bool byLuminance) {
  std::vector<std::pair<Colour, std::uint64_t>> entries = survey.counts->Entries();
  auto luminance = [](Colour c) { return 299 * Red(c) + 587 * Green(c) + 114 * Blue(c); };
  // Non-opaque entries sort first. Then entries order either by rising luminance or by falling
  // pixel count, and the colour value breaks ties so the order is fully fixed.
  std::sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
    const bool aOpaque = Alpha(a.first) == 255, bOpaque = Alpha(b.first) == 255;
    if (aOpaque != bOpaque) return !aOpaque;
    if (byLuminance) {
      if (luminance(a.first) != luminance(b.first)) return luminance(a.first) < luminance(b.first);
    } else if (a.second != b.second) {
      return a.second > b.second;
    }
    return a.first < b.first;
  });
  std::vector<Colour> colours;
  for (const auto& entry : entries) colours.push_back(entry.first);
  return colours;
}

std::vector<Colour> InputPaletteEntries(const ReductionRules& rules) {
  std::vector<Colour> entries;
  // Rebuilds each PLTE triple as a Colour, taking alpha from the matching tRNS byte or 255 past
  // its end; a trailing partial triple is ignored.
  for (std::size_t i = 0; i + 2 < rules.inputPalette.size(); i += 3) {
    const Colour alpha = i / 3 < rules.inputTransparency.size() ? rules.inputTransparency[i / 3] : 255;
    entries.push_back((Colour{rules.inputPalette[i]} << 24) | (Colour{rules.inputPalette[i + 1]} << 16) |
                      (Colour{rules.inputPalette[i + 2]} << 8) | alpha);
  }
  return entries;
}

// Works on 16-bit RGBA at 8 bytes a pixel and yields at most one form. The form is gray only when
// the rules allow gray and both bytes of red, green and blue agree in every pixel. It drops alpha
// only when every alpha is 0xFFFF.
std::vector<PngRepresentation> SixteenBitForms(const DecodedPng& image, const ReductionRules& rules) {
  bool gray = rules.gray, opaque = true;
  const std::size_t pixels = std::size_t{image.width} * image.height;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* p = &image.rgba[i * 8];
    if (p[0] != p[2] || p[1] != p[3] || p[0] != p[4] || p[1] != p[5]) gray = false;
    if (p[6] != 0xFF || p[7] != 0xFF) opaque = false;
  }
  PngRepresentation form;
  form.colorType = gray ? (opaque ? kGray : kGrayAlpha) : (opaque ? kRgb : kRgba);
  form.bitDepth = 16;
  // Without colour type reduction, a non-opaque image whose input type lacks an alpha channel gets
  // no form at all.
  if (!rules.colorType) {
    // The input's own type; a colour key it used is not rebuilt at 16 bits.
    if (!opaque && (rules.inputColorType & 4) == 0) return {};
    form.colorType = rules.inputColorType;
  }
  return {form};
}

}  // namespace

// A summary for logs, such as "colour type 3, 4 bits, 12 palette entries, tRNS" for a 36-byte
// palette.
std::string PngRepresentation::Describe() const {
  std::string text = "colour type " + std::to_string(colorType) + ", " + std::to_string(bitDepth) + " bits";
  if (!palette.empty()) text += ", " + std::to_string(palette.size() / 3) + " palette entries";
  if (!transparency.empty()) text += ", tRNS";
  return text;
}

// Each 16-bit sample must be v × 257, with equal high and low bytes (0x8080 for 0x80), so keeping
// one byte loses nothing.
bool FitsInEightBits(const DecodedPng& image) {
  if (image.sampleDepth != 16) return false;
  for (std::size_t i = 0; i + 1 < image.rgba.size(); i += 2)
    if (image.rgba[i] != image.rgba[i + 1]) return false;
  return true;
}

void ReduceToEightBits(DecodedPng& image) {
  const std::size_t samples = image.rgba.size() / 2;
  // Sample i is read from byte 2i, which is never behind i, so no byte is overwritten before it is
  // read.
  for (std::size_t i = 0; i < samples; ++i) image.rgba[i] = image.rgba[2 * i];
  image.rgba.resize(samples);
  // Asks the vector to release the half no longer used.
  image.rgba.shrink_to_fit();
  image.sampleDepth = 8;
}

std::vector<PngRepresentation> LosslessRepresentations(const DecodedPng& image, const ReductionRules& rules,
                                                       bool paletteOrders) {
  // 16-bit images skip the survey and get no palette forms.
  if (image.sampleDepth == 16) return SixteenBitForms(image, rules);
  const Survey survey = SurveyOf(image);
  // A form is allowed when its kind (colour or gray, by bit 2) is allowed and, if colour types may
  // not change, it is the input's own type.
  auto allowed = [&](int type) {
    if ((type & 2) != 0 ? !rules.colour : !rules.gray) return false;
    return rules.colorType || type == rules.inputColorType;
  };
  // Without bit-depth reduction a form never drops below the input's depth.
  auto depth = [&](int needed) { return rules.bitDepth ? needed : std::max(needed, rules.inputBitDepth); };

  std::vector<PngRepresentation> forms;
  // Of the forms without a palette only the most compact one that the
  // pixels and the rules allow is worth a trial.
  const bool gray = survey.gray && rules.gray;
  const bool keyed = !survey.opaque && survey.keyable;
  PngRepresentation direct;
  if (gray && (survey.opaque || keyed) && allowed(kGray)) {
    direct.colorType = kGray;
    direct.bitDepth = depth(survey.grayDepth);
    // Gray values shrink by the same 255/(2^depth - 1) factor that DepthForGray tested: at 4 bits
    // a key red of 34 becomes 34 / 17 = 2.
    const unsigned scale = 255u / ((1u << direct.bitDepth) - 1);
    if (keyed) AppendSample16(direct.transparency, Red(survey.key) / scale);
  } else if (gray && allowed(kGrayAlpha)) {
    direct.colorType = kGrayAlpha;
  } else if ((survey.opaque || keyed) && allowed(kRgb)) {
    direct.colorType = kRgb;
    if (keyed) {
      for (std::uint8_t sample : {Red(survey.key), Green(survey.key), Blue(survey.key)})
        AppendSample16(direct.transparency, sample);
    }
  } else if (allowed(kRgba)) {
    direct.colorType = kRgba;
  } else {
    // The rules allow no direct form, so only a palette form may follow.
    direct.colorType = -1;
  }
  if (direct.colorType >= 0) forms.push_back(direct);

  if (!allowed(kPalette)) return forms;
  // With palette reduction off, only an input palette survives, and the input's own tRNS replaces
  // the trimmed one that PaletteForm built.
  if (!rules.palette) {
    if (rules.inputColorType != kPalette) return forms;
    const auto entries = InputPaletteEntries(rules);
    PngRepresentation verbatim = PaletteForm(entries, depth(DepthForEntries(entries.size())));
    verbatim.transparency = rules.inputTransparency;
    forms.push_back(verbatim);
    return forms;
  }
  if (survey.tooManyColours) return forms;
  // Both orderings share one depth, set by the number of distinct colours.
  const int paletteDepth = depth(DepthForEntries(survey.counts->size()));
  forms.push_back(PaletteForm(OrderedEntries(survey, false), paletteDepth));
  // A luminance-sorted palette is added only when asked and when there are more than two colours.
  if (paletteOrders && survey.counts->size() > 2)
    forms.push_back(PaletteForm(OrderedEntries(survey, true), paletteDepth));
  return forms;
}

bool IsDecodedLayout(const DecodedPng& image, const PngRepresentation& form) {
  return !image.Indexed() && form.colorType == kRgba && form.bitDepth == image.sampleDepth;
}

// Moves the samples into the scanlines, then resets rgba to a defined empty vector, since a
// moved-from vector's contents are unspecified.
PngScanlines TakeDecodedScanlines(DecodedPng& image) {
  PngScanlines lines;
  lines.height = image.height;
  lines.rowBytes = image.width * image.BytesPerPixel();
  lines.filterUnit = image.BytesPerPixel();
  lines.rows = std::move(image.rgba);
  image.rgba = Bytes();
  return lines;
}

PngScanlines PackScanlines(const DecodedPng& image, const PngRepresentation& form) {
  PngScanlines lines;
  lines.height = image.height;
  const std::size_t width = image.width;
  const int channels = form.colorType == kRgba ? 4 : form.colorType == kRgb ? 3 : form.colorType == kGrayAlpha ? 2 : 1;
  const std::size_t bitsPerPixel = static_cast<std::size_t>(channels) * form.bitDepth;
  // Rows round up to whole bytes: 5 pixels at 2 bits take (10 + 7) / 8 = 2 bytes.
  lines.rowBytes = (width * bitsPerPixel + 7) / 8;
  // Below 8 bits per pixel the filter unit is 1 byte.
  lines.filterUnit = std::max<std::size_t>(1, bitsPerPixel / 8);
  // Rows start zeroed because sub-byte values are OR-ed in, and a row's unused trailing bits must
  // stay zero.
  lines.rows.assign(lines.rowBytes * image.height, 0);

  const std::size_t sampleBytes = image.sampleDepth / 8;
  const std::size_t pixelBytes = 4 * sampleBytes;
  // Where each byte of a packed pixel comes from in an RGBA pixel.
  static constexpr int kChannelsOf[7][4] = {{0}, {}, {0, 1, 2}, {}, {0, 3}, {}, {0, 1, 2, 3}};
  // Byte offsets to copy from one decoded pixel, in order. For 16-bit gray-alpha, channels 0 and 3
  // at 2 bytes each give 0, 1, 6, 7.
  std::vector<std::size_t> sourceBytes;
  for (int c = 0; c < channels; ++c)
    for (std::size_t b = 0; b < sampleBytes; ++b)
      sourceBytes.push_back(kChannelsOf[form.colorType][c] * sampleBytes + b);

  auto indexOf = std::make_unique<ColourTable>();
  if (form.colorType == kPalette) {
    // Entries are filled from the last down, so a colour listed twice maps to its lowest index.
    for (std::size_t i = form.palette.size() / 3; i-- > 0;) {
      const Colour alpha = i < form.transparency.size() ? form.transparency[i] : 255;
      (*indexOf)[(Colour{form.palette[3 * i]} << 24) | (Colour{form.palette[3 * i + 1]} << 16) |
                 (Colour{form.palette[3 * i + 2]} << 8) | alpha] = i;
    }
  }
  // An indexed image finds its palette entries through its indices.
  const bool byIndex = form.colorType == kPalette && image.Indexed();
  // Each of the 256 indices is translated to a palette entry once, so each pixel costs one table
  // read.
  std::array<std::uint8_t, 256> entryOfIndex{};
  if (byIndex) {
    for (std::size_t index = 0; index < entryOfIndex.size(); ++index)
      entryOfIndex[index] = static_cast<std::uint8_t>((*indexOf)[image.colours[index]]);
  }
  // Divisor from an 8-bit gray sample to a sub-byte one; unused at 8 bits and above.
  const unsigned grayScale = form.bitDepth < 8 ? 255u / ((1u << form.bitDepth) - 1) : 1;

  // Declared once outside the loop and handed to RgbaRow for every row.
  Bytes expanded;
  for (std::uint32_t y = 0; y < image.height; ++y) {
    const std::uint8_t* indices = byIndex ? &image.indices[y * width] : nullptr;
    const std::uint8_t* row = byIndex ? nullptr : image.RgbaRow(y, expanded);
    auto entryAt = [&](std::size_t x) {
      return byIndex ? entryOfIndex[indices[x]] : static_cast<std::uint8_t>((*indexOf)[ColourAt(row, x)]);
    };
    std::uint8_t* target = &lines.rows[y * lines.rowBytes];
    // At 8 bits and above each pixel fills whole bytes: one palette index, three RGB bytes, or the
    // bytes sourceBytes lists.
    if (form.bitDepth >= 8) {
      const std::uint8_t* source = row;
      for (std::size_t x = 0; x < width; ++x, source += pixelBytes) {
        if (form.colorType == kPalette) {
          *target++ = entryAt(x);
          continue;
        }
        if (form.colorType == kRgb && sampleBytes == 1) {
          // The common case, spelled out: much quicker than the general one.
          target[0] = source[0], target[1] = source[1], target[2] = source[2];
          target += 3;
          continue;
        }
        for (std::size_t from : sourceBytes) *target++ = source[from];
      }
      continue;
    }
    for (std::size_t x = 0; x < width; ++x) {
      // Sub-byte values go most significant bits first. At 2 bits, pixel 5 starts at bit 10, so it
      // lands in byte 1 shifted left by 8 - 2 - 2 = 4.
      const unsigned value = form.colorType == kPalette ? entryAt(x) : row[x * pixelBytes] / grayScale;
      const std::size_t bit = x * form.bitDepth;
      target[bit / 8] |= static_cast<std::uint8_t>(value << (8 - form.bitDepth - bit % 8));
    }
  }
  return lines;
}

}  // namespace Platform
