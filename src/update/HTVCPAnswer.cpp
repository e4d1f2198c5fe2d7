/*
 * Parses the version server's HTTP answer in the stages the socket uses. Check decides from the
 * header and the byte count whether the whole answer has arrived, and Body cuts out the text
 * between the first two empty lines. ChooseRecord scans that text's tags for the last record of
 * the given object and author, and CheckResult compares that record's version with the running
 * one. Each record is read word by word into a fixed array of five attributes, and each attribute
 * is decoded according to its kind. The views Body returns point into the caller's answer, which
 * must outlive them.
 */
#include "update/HTVCPAnswer.h"

#include "update/HTVCPText.h"

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <array>

namespace HTVCPAnswer {

namespace {

constexpr std::string_view kEmptyLine = "\r\n\r\n";
constexpr std::string_view kContentLength = "Content-Length: ";

// The announced length, read from the header block alone.
double AnnouncedLength(std::string_view header) {
  // InStr gives a 1-based position, or 0 when absent, hence found - 1 to index the view.
  const std::int64_t found = Platform::InStr(header, kContentLength);
  if (found == 0) return 0;
  std::string_view value = header.substr(static_cast<std::size_t>(found - 1) + kContentLength.size());
  value = value.substr(0, value.find("\r\n"));
  return Platform::Val(value);
}

enum Attribute { Object, Author, Version, Link, Changed, AttributeCount };

struct Record {
  std::array<std::string, AttributeCount> values{};
};

constexpr std::array<std::string_view, AttributeCount> kAttributeNames = {
    "X-HTVCP-OBJECT", "X-HTVCP-AUTHOR", "X-HTVCP-VERSION", "X-HTVCP-LINK", "X-HTVCP-CHANGED"};

std::string DecodedValue(Attribute attribute, std::string_view value) {
  if (attribute == Link) {
    std::string link(value);
    // Links keep their "+" and "&" as written and only lose quotes; change notes get full
    // reference decoding, and the other attributes get only the plus and quote rules.
    std::erase(link, '"');
    return link;
  }
  return HTVCPText::decodeString(value, attribute == Changed);
}

// A word is a name, "=" and a value that ends at the next "=".
void ReadWord(std::string_view word, Record& record) {
  const std::size_t equals = word.find('=');
  const std::string_view name = word.substr(0, equals);
  for (int attribute = 0; attribute < AttributeCount; ++attribute) {
    if (Platform::StrComp(name, kAttributeNames[attribute]) != 0) continue;
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = word.substr(equals + 1);
      // The value stops at the next "=", so "X-HTVCP-LINK=a=b" keeps only "a"; a word without "="
      // gives an empty value.
      value = value.substr(0, value.find('='));
    }
    record.values[attribute] = DecodedValue(static_cast<Attribute>(attribute), value);
    return;
  }
}

// The tag text of one piece is what follows its last "<"; only blanks
// separate its words.
Record ReadRecord(std::string_view piece) {
  const std::size_t open = piece.rfind('<');
  std::string_view tag = open == std::string_view::npos ? piece : piece.substr(open + 1);
  Record record;
  for (;;) {
    const std::size_t blank = tag.find(' ');
    // Two blanks in a row give an empty word, which matches no attribute and is skipped.
    ReadWord(tag.substr(0, blank), record);
    if (blank == std::string_view::npos) break;
    tag.remove_prefix(blank + 1);
  }
  return record;
}

}  // namespace

Completion Check(std::string_view answer) {
  if (answer.size() > kMaximumAnswer) return Completion::TooLarge;
  const std::size_t headerEnd = answer.find(kEmptyLine);
  if (headerEnd == std::string_view::npos) return Completion::Waiting;
  // headerEnd + 2 keeps the CR LF that ends the last header line, so a Content-Length there is
  // still cut at its own line end.
  const double announced = AnnouncedLength(answer.substr(0, headerEnd + 2));
  if (announced > static_cast<double>(kMaximumAnswer)) return Completion::TooLarge;
  // Example: an empty line at index 36 of a 45-byte answer leaves 45 - 36 - 4 = 5 body bytes,
  // which is Complete when 5 or fewer are announced.
  const double received = static_cast<double>(answer.size() - headerEnd - kEmptyLine.size());
  return received >= announced ? Completion::Complete : Completion::Waiting;
}

std::string_view Body(std::string_view answer) {
  const std::size_t headerEnd = answer.find(kEmptyLine);
  if (headerEnd == std::string_view::npos) return {};
  const std::string_view body = answer.substr(headerEnd + kEmptyLine.size());
  return body.substr(0, body.find(kEmptyLine));
}

Choice ChooseRecord(std::string_view body, std::string_view object, std::string_view author) {
  if (std::count(body.begin(), body.end(), '<') != std::count(body.begin(), body.end(), '>'))
    return {Outcome::Unbalanced};
  const Record* chosen = nullptr;
  Record last;
  for (;;) {
    const std::size_t close = body.find('>');
    // The text after the last ">" is also read, as a final piece with no closing bracket.
    Record record = ReadRecord(body.substr(0, close));
    if (Platform::StrComp(record.values[Object], object) == 0 &&
        Platform::StrComp(record.values[Author], author) == 0) {
      // A later match replaces an earlier one entirely, so the last match wins even when its
      // version is empty, and then the result is NoneFound.
      last = std::move(record);
      chosen = &last;
    }
    if (close == std::string_view::npos) break;
    body.remove_prefix(close + 1);
  }
  if (chosen == nullptr || chosen->values[Version].empty()) return {Outcome::NoneFound};
  return {Outcome::Found, chosen->values[Version] + "\r" + chosen->values[Link] + "\r" + chosen->values[Changed]};
}

std::string CheckResult(std::string_view currentVersion, std::string_view found) {
  const std::size_t firstCR = found.find('\r');
  const std::string_view version = found.substr(0, firstCR);
  std::string_view link, changes;
  if (firstCR != std::string_view::npos) {
    const std::string_view rest = found.substr(firstCR + 1);
    const std::size_t secondCR = rest.find('\r');
    link = rest.substr(0, secondCR);
    if (secondCR != std::string_view::npos) changes = rest.substr(secondCR + 1);
  }
  // Versions compare as numbers: codes "01008.009000" and "01008.019000" read as 1008.009 and
  // 1008.019, so the second is newer; an equal version gives "0".
  if (!(Platform::Val(currentVersion) < Platform::Val(version))) return "0";
  std::string result = "1\r" + HTVCPText::convertVersion(version);
  // Nonempty changes force the link line even when the link is empty, which keeps the changes on
  // the third line.
  if (!link.empty() || !changes.empty()) result += "\r" + std::string(link);
  if (!changes.empty()) result += "\r" + std::string(changes);
  return result;
}

}  // namespace HTVCPAnswer
