#include "mainwindow/HistoryLogReading.h"

#include "platform/text/Strings.h"
#include "settings/FileNameTests.h"
#include "platform/text/TextEncoding.h"

#include <QUtf8StringView>

namespace HistoryLogReading {

std::string DecodeLine(std::string_view bytes) {
  if (QUtf8StringView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8()) return std::string(bytes);
  return Platform::ConvertEncoding(bytes, Platform::TextEncoding::MacRoman(), Platform::TextEncoding::UTF8());
}

std::string EmptyLogExplanation() {
  return "The Log can be populated when you start optimizing and if the option under the Miscellaneous tab in " +
         GlobalThings::Prefs() + " to write data to the History Log has been checked.";
}

std::string FirstCell(std::string_view firstField) {
  std::string cell(firstField);
  for (std::size_t run = 7; run >= 2; --run) cell = Platform::ReplaceAllB(cell, std::string(run, ' '), "");
  cell = Platform::ReplaceAllB(cell, "Total Bytes Saved", "  Total Bytes Saved");
  return Platform::ReplaceAllB(cell, "LOG", "LOG  ");
}

}  // namespace HistoryLogReading
