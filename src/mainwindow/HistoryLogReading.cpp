/*
 * Stateless helpers the History Log viewer calls on each line it reads, so lines can be handled in
 * any order.
 */
#include "mainwindow/HistoryLogReading.h"

#include "platform/text/Strings.h"
#include "platform/text/TextEncoding.h"
#include "settings/FileNameTests.h"

#include <QUtf8StringView>

namespace HistoryLogReading {

std::string DecodeLine(std::string_view bytes) {
  // ASCII-only lines pass this test too, so only lines with non-UTF-8 high bytes are converted.
  if (QUtf8StringView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8()) return std::string(bytes);
  return Platform::ConvertEncoding(bytes, Platform::TextEncoding::MacRoman(), Platform::TextEncoding::UTF8());
}

std::string EmptyLogExplanation() {
  return "The Log can be populated when you start optimizing and if the option under the Miscellaneous tab in " +
         GlobalThings::Prefs() + " to write data to the History Log has been checked.";
}

std::string FirstCell(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return std::string(line);
  const std::string_view padded = line.substr(0, tab);
  // For "index.html   \t12 KB" the padded field ends at offset 9, giving "index.html"; a field of
  // only blanks finds none and yields an empty string.
  const std::size_t end = padded.find_last_not_of(' ');
  return std::string(padded.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace HistoryLogReading
