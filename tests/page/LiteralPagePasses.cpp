#include "LiteralPagePasses.h"

#include "page/DelimiterSpacing.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace LiteralPagePasses {
namespace {

using Platform::InStr;
using Platform::InStrB;
using Platform::Left;
using Platform::Len;
using Platform::Mid;
using Platform::Replace;
using Platform::ReplaceAll;
using Platform::ReplaceAllB;
using Platform::Right;

const std::string VT = "\x0b";
const std::string CR = "\r";

bool Has(const std::string& text, const std::string& part) { return InStrB(text, part) > 0; }

struct Scan {
  std::string start;
  bool exact;
  std::string end;
  std::int64_t endFrom;
  bool takesEnd;
  std::string mark;
  std::function<bool(const std::string& item, int before)> removes;
  std::string alsoRemove;
};

std::string RunScan(std::string text, const Scan& scan) {
  const std::string marked = VT + scan.mark.substr(1);
  for (;;) {
    const std::int64_t p = scan.exact ? InStrB(text, scan.start) : InStr(text, scan.start);
    if (p == 0) break;
    const std::int64_t e =
        scan.exact ? InStrB(p + scan.endFrom, text, scan.end) : InStr(p + scan.endFrom, text, scan.end);
    if (e > 0) {
      const std::int64_t last = scan.takesEnd ? e + Len(scan.end) - 1 : e - 1;
      const std::string item = Mid(text, p, last - p + 1);
      const int before = p == 1 ? -1 : static_cast<unsigned char>(text[p - 2]);
      if (scan.removes(item, before)) {
        text = Left(text, p - 1) + Mid(text, last + 1);
        if (!scan.alsoRemove.empty()) text = Replace(text, scan.alsoRemove, "");
        continue;
      }
    }
    text = Replace(text, scan.mark, marked);
  }
  return ReplaceAllB(text, VT, scan.mark.substr(0, 1));
}

// What stands for text set apart from the markup, or for hidden code.
const std::string kStandIn = "\x01";

bool NoKeptText(const std::string& item, int) { return !Has(item, "<^7@q3") && !Has(item, kStandIn); }
bool NoKeepWord(const std::string& item, int before) { return !Has(item, "script ") && NoKeptText(item, before); }

}  // namespace

std::string RemoveEditorElements(std::string text) {
  text = ReplaceAllB(text, "<csactions>", "");
  text = ReplaceAllB(text, "</csactions>", "");
  text = RunScan(text, {"<csactionitem", true, "/csactionitem>", 0, true, "<csactionitem", NoKeepWord, ""});
  text = RunScan(text, {"<csaction", true, "/csaction>", 0, true, "<csaction", NoKeepWord, ""});
  text = RunScan(text, {"<csscriptdict", true, ">", 0, true, "<csscriptdict", NoKeepWord, "</csscriptdict>"});
  text = ReplaceAllB(text, "<csactiondict>", "");
  text = ReplaceAllB(text, "</csactiondict>", "");
  text =
      RunScan(text, {"<cssequencer ", true, "</cssequencer>", 0, true, "<cssequencer", NoKeepWord, "</cssequencer>"});
  text = ReplaceAllB(text, CR + CR, CR);
  text = RunScan(
      text,
      {"<X-CLARIS", false, ">", 1, true, "<X-CLARIS",
       [](const std::string& item, int) { return !Has(item, CR) && !Has(item, kStandIn) && Len(item) < 400; }, ""});
  return RunScan(text, {"<!-- Instance", true, "-->", 0, true, "<!-- Instance", NoKeptText, ""});
}

std::string StripHTMLComments(std::string text, bool templatePage, bool removeIncludes) {
  const auto stays = [&](const std::string& c, int before) {
    if (c == "<!-->") return true;
    if (Has(c, "<?") || Has(c, "<%")) return true;
    // A template page's tags, cut out as PHP code, keep their comments.
    if (templatePage) return Platform::InStr(c, "<^7@q3pqrefg") > 0;
    if (Has(c, "#") && !removeIncludes) return true;
    if (Has(c, "[") && !Has(c, "#")) return true;
    for (const char* word : {"<^7@q3", "Instance", "Template"})
      if (Has(c, word)) return true;
    if (InStr(c, "Copyright") > 0) return true;
    for (const std::string& word : {std::string("{"), ";" + CR, std::string("FIELDVALUE:"), std::string("ERRORMSG:"),
                                    std::string("VALIDATIONERROR")})
      if (Has(c, word)) return true;
    return before != -1 && before != ' ' && before != '\t' && before != '\r' && before != '<' && before != '>';
  };
  // A comment inside one that stayed stays with it.
  std::string stayed;
  text = RunScan(text, {"<!--", true, "-->", 0, true, "<!--",
                        [&](const std::string& c, int before) {
                          const bool inside = Len(stayed) > Len(c) && Right(stayed, Len(c)) == c;
                          stayed = inside || stays(c, before) ? c : std::string();
                          return stayed.empty();
                        },
                        ""});
  return ReplaceAllB(text, CR + CR, CR);
}

std::string CompactStyleAttributes(std::string text) {
  for (const std::string& literal : {std::string("<div style="), std::string("<span style=")}) {
    std::int64_t p;
    while ((p = InStr(text, literal + "\"")) > 0) {
      const std::int64_t q = InStrB(p, text, ">");
      if (q > 0) {
        const std::string tag = Mid(text, p, q - p + 1);
        if (Len(tag) < 300) {
          const std::int64_t valueStart = Len(literal) + 2;
          std::int64_t valueEnd = InStrB(valueStart, tag, "\"");
          if (valueEnd == 0) valueEnd = Len(tag);
          std::string value = Mid(tag, valueStart, valueEnd - valueStart);
          value = ReplaceAllB(ReplaceAllB(value, ": ", ":"), "; ", ";");
          text = Replace(text, tag, Left(tag, valueStart - 1) + value + Mid(tag, valueEnd));
        }
      }
      text = Replace(text, literal, VT);
    }
    text = ReplaceAllB(text, VT, literal);
  }
  return text;
}

namespace {

// A value that a browser reads the same without its quotes.
bool Plain(const std::string& value, const std::string& after) {
  if (value.empty()) return false;
  for (char c : std::string(" \t\r\n\f\"'=<>`", 12))
    if (value.find(c) != std::string::npos) return false;
  return after == " " || after == "\t" || after == "\r" || after == "\n" || after == "\f" || after == ">";
}

bool HasAnyOf(const std::string& text, const std::string& bytes) {
  for (char c : bytes)
    if (text.find(c) != std::string::npos) return true;
  return false;
}

}  // namespace

std::string RemoveUnneededQuotes(std::string text) {
  std::int64_t p;
  while ((p = InStr(text, "<a href=")) > 0) {
    const std::int64_t q = InStrB(p + 9, text, "\"");
    if (q > 0) {
      const std::string candidate = Mid(text, p, q - p + 1);
      if (Len(candidate) < 300 && !Has(Mid(candidate, 6), " ") && !HasAnyOf(candidate, "%#@?&~{}!/") &&
          !Has(candidate, "void") && !Has(candidate, "javascript") && Mid(text, p + 8, 1) == "\"" &&
          Plain(Mid(text, p + 9, q - p - 9), Mid(text, q + 1, 1)))
        text = Replace(text, candidate, ReplaceAllB(candidate, "\"", ""));
    }
    text = Replace(text, "<a href=", VT);
  }
  text = ReplaceAllB(text, VT, "<a href=");
  while ((p = InStr(text, "<img src=")) > 0) {
    const std::int64_t q = InStrB(p + 10, text, "\"");
    const std::int64_t g = InStrB(p + 10, text, ">");
    if (q > 0 && g > 0) {
      const std::string candidate = Mid(text, p, q - p + 1);
      std::string tag = Mid(text, p, g - p + 1);
      for (const char* attributeBytes : {"height=\"", "width=\"", "border=\"", "vspace=\"", "hspace=\""}) {
        const std::string attribute = attributeBytes;
        // The first occurrence that opens a value of the tag.
        const auto values = OptimizeModule::QuotedAttributeValues(tag);
        const auto opensValue = [&](std::int64_t at) {
          for (const OptimizeModule::ValueStretch& value : values)
            if (static_cast<std::int64_t>(value.begin) == at - 1 + Len(attribute)) return true;
          return false;
        };
        std::int64_t a = InStr(tag, attribute);
        while (a != 0 && !opensValue(a)) a = InStr(a + 1, tag, attribute);
        if (a == 0) continue;
        const std::int64_t c = InStrB(a + Len(attribute), tag, "\"");
        if (c == 0) continue;
        const std::string attributeText = Mid(tag, a, c - a + 1);
        if (HasAnyOf(attributeText, "%#") ||
            !Plain(Mid(tag, a + Len(attribute), c - a - Len(attribute)), Mid(tag, c + 1, 1)))
          continue;
        // In place: the same text may stand earlier inside another value.
        const std::string newTag = Left(tag, a - 1) + ReplaceAllB(attributeText, "\"", "") + Mid(tag, c + 1);
        text = Replace(text, tag, newTag);
        tag = newTag;
      }
      if (Len(candidate) < 300 && !Has(Mid(candidate, 6), " ") && !HasAnyOf(candidate, "%#@?&~{}!/") &&
          Mid(text, p + 9, 1) == "\"" && Plain(Mid(text, p + 10, q - p - 10), Mid(text, q + 1, 1)))
        text = Replace(text, candidate, ReplaceAllB(candidate, "\"", ""));
    }
    text = Replace(text, "<img src=", VT);
  }
  return ReplaceAllB(text, VT, "<img src=");
}

// The blanks beside braces are the tags' business (TemplateTags.h).
std::string RemoveTemplateComments(std::string text) {
  text = RunScan(text, {"{*", true, "*}", 0, true, "{*", [](const std::string&, int) { return true; }, ""});
  return ReplaceAllB(text, CR + CR, CR);
}

// "?> " + CR becomes "?>" + CR, but not where the last "<?" before it opens
// PHP code ("<?php" in any letter case, "<?=", "<?" and white space).
std::string SettleInstructionEnds(std::string text) {
  for (std::int64_t at = InStrB(text, "?> \r"); at != 0; at = InStrB(at + 1, text, "?> \r")) {
    const std::size_t open = Left(text, at).rfind("<?");
    const std::string after = open == std::string::npos ? "" : text.substr(open + 2, 3);
    const bool closesPhp = open != std::string::npos &&
                           (Platform::SameText(after, "php") || Left(after, 1) == "=" ||
                            (!after.empty() && std::string_view(" \t\r\n\f").find(after[0]) != std::string_view::npos));
    if (!closesPhp) text = Left(text, at + 1) + Mid(text, at + 3);
  }
  return text;
}

std::string PrepareCodeDelimiters(const std::string& textAsPassed, const std::string& name) {
  // What code says waits behind stand-ins as the pass hides it.
  const SqueezerPasses::ProtectedCode hidden = OptimizeModule::HideCodeData(textAsPassed, name);
  std::string text = hidden.code;
  const bool scriptFile = InStr(name, ".js") != 0;
  if (InStr(text, "<?php") != 0) text = ReplaceAll(ReplaceAll(text, "<?php\t", "<?php\r"), "<?php \r", "<?php\r");
  text = SettleInstructionEnds(text);
  text = ReplaceAllB(text, "//\t", "// ");
  text = ReplaceAllB(text, "#\t", "# ");
  text = ReplaceAllB(text, "%> \r", "%>\r");
  text = ReplaceAllB(ReplaceAllB(text, "\t<script", "\r<script"), "\t<SCRIPT", "\r<SCRIPT");
  if (!scriptFile) text = ReplaceAllB(ReplaceAllB(text, " <script", "\r<script"), " <SCRIPT", "\r<SCRIPT");
  text = ReplaceAllB(ReplaceAllB(text, "><script", ">\r<script"), "><SCRIPT", ">\r<SCRIPT");
  for (std::string_view tag : {"<script", "<SCRIPT"})
    if (Platform::SameText(Left(text, Len(tag)), tag)) text = Platform::ReplaceB(text, tag, CR + std::string(tag));
  if (scriptFile) text = ReplaceAllB(text, "var\t", "var ");
  return SqueezerPasses::RestoreLiterals(text, hidden.literals);
}

}  // namespace LiteralPagePasses
