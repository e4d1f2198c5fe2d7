#include "optimizers/CodeReading.h"

#include <algorithm>

#include "optimizers/BlockKinds.h"
#include "optimizers/BlockLiterals.h"
#include "optimizers/ByteSearch.h"
#include "optimizers/CfmlStrings.h"
#include "optimizers/LassoStrings.h"
#include "optimizers/ServerCodeStrings.h"
#include "optimizers/ServerPageStrings.h"
#include "optimizers/VBScriptLiterals.h"
#include "platform/text/TextFinder.h"

namespace SqueezerPasses {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// The stand-ins of marks that open nothing, a digit for each byte, so a
// comment removed with the marks in it takes nothing from a list.
constexpr char kSlashDigit = '5', kHashDigit = '6', kApostropheDigit = '7', kTagDigit = '8';

std::string_view MarkedByte(char digit) {
  switch (digit) {
    case kSlashDigit:
      return "/";
    case kHashDigit:
      return "#";
    case kApostropheDigit:
      return "'";
    case kTagDigit:
      return "<";
    default:
      return {};
  }
}

char DigitFor(char byte) {
  switch (byte) {
    case '/':
      return kSlashDigit;
    case '#':
      return kHashDigit;
    case '\'':
      return kApostropheDigit;
    default:
      return kTagDigit;
  }
}

// A stretch of the code in one language, with its literals and comments
// (offsets in the whole code).
struct Region {
  std::size_t begin, end;
  CommentForms forms;
  std::vector<LiteralDelimiters> literals;
  std::vector<CommentSpan> comments;
};

// Whether the byte at `at` would open a comment of one of `forms`.
bool OpensForm(std::string_view code, std::size_t at, const CommentForms& forms) {
  switch (code[at]) {
    case '/': {
      const char next = at + 1 < code.size() ? code[at + 1] : '\0';
      return (forms.slash && next == '/') || (forms.block && next == '*');
    }
    case '#':
      return forms.hash;
    case '\'':
      return forms.apostrophe;
    default:
      return false;
  }
}

// Adds to `marks` the bytes of code[from, to) that would open a comment of
// one of `forms`.
void MarkOpenings(std::string_view code, std::size_t from, std::size_t to, const CommentForms& forms,
                  std::vector<std::size_t>& marks) {
  const std::string_view stretch = code.substr(0, to);
  for (std::size_t at = NextOf(stretch, from, '/', '#', '\''); at < to; at = NextOf(stretch, at + 1, '/', '#', '\''))
    if (OpensForm(code, at, forms)) marks.push_back(at);
}

// What a comment's text holds opens nothing, and a script's closing tag
// there ends nothing: a line comment of markup's script ends at the tag
// (CommentPasses.h), one of code read in its language at its line end.
void MarkCommentText(std::string_view code, const CommentSpan& comment, const CommentForms& forms,
                     std::vector<std::size_t>& marks) {
  static const Platform::TextFinder closingTag("</script", Platform::CaseMode::IgnoreCase);
  MarkOpenings(code, comment.textBegin, comment.textEnd, forms, marks);
  const std::string_view text = code.substr(0, comment.textEnd);
  for (std::size_t at = closingTag.FindIn(text, comment.textBegin); at != npos; at = closingTag.FindIn(text, at + 1))
    marks.push_back(at);
}

// What a comment's text holds opens nothing; nor does, in the code of a
// region, a mark of a form the region's language does not have.
CodeReading Finish(std::string_view code, std::vector<Region> regions) {
  CodeReading reading;
  for (const Region& region : regions) reading.forms |= region.forms;
  for (Region& region : regions) {
    for (const CommentSpan& comment : region.comments) MarkCommentText(code, comment, reading.forms, reading.marks);
    const CommentForms foreign{reading.forms.slash && !region.forms.slash, reading.forms.block && !region.forms.block,
                               reading.forms.hash && !region.forms.hash,
                               reading.forms.apostrophe && !region.forms.apostrophe};
    if (foreign.slash || foreign.block || foreign.hash || foreign.apostrophe) {
      // The code between the literals' insides and the comments; a
      // literal's delimiters are code.
      std::vector<std::pair<std::size_t, std::size_t>> skipped;
      for (const LiteralDelimiters& literal : region.literals)
        skipped.push_back({literal.opening + 1, literal.closing});
      for (const CommentSpan& comment : region.comments) skipped.push_back({comment.opening, comment.end});
      std::sort(skipped.begin(), skipped.end());
      std::size_t from = region.begin;
      for (const auto& [skipFrom, skipTo] : skipped) {
        if (skipFrom > from) MarkOpenings(code, from, skipFrom, foreign, reading.marks);
        from = std::max(from, skipTo);
      }
      if (from < region.end) MarkOpenings(code, from, region.end, foreign, reading.marks);
    }
    reading.literals.insert(reading.literals.end(), region.literals.begin(), region.literals.end());
  }
  std::sort(reading.marks.begin(), reading.marks.end());
  reading.marks.erase(std::unique(reading.marks.begin(), reading.marks.end()), reading.marks.end());
  return reading;
}

Region ScriptRegion(std::string_view code) {
  Region region{0, code.size(), {.slash = true, .block = true}, {}, {}};
  region.literals = FindScriptLiterals(code, &region.comments);
  return region;
}

Region CfscriptRegion(std::string_view code) {
  Region region{0, code.size(), {.slash = true, .block = true}, {}, {}};
  region.literals = FindCfscriptStrings(code, &region.comments);
  return region;
}

Region JavaRegion(std::string_view code) {
  Region region{0, code.size(), {.slash = true, .block = true}, {}, {}};
  region.literals = FindJavaStrings(code, &region.comments);
  return region;
}

Region LassoRegion(std::string_view code) {
  Region region{0, code.size(), {.slash = true, .block = true}, {}, {}};
  region.literals = FindLassoStrings(code, &region.comments);
  return region;
}

Region PhpCodeRegion(std::string_view code, ServerCodeStart start) {
  ServerCodeLayout layout = ScanServerCode(code, start);
  return {0,
          code.size(),
          {.slash = true, .block = true, .hash = true},
          std::move(layout.strings),
          std::move(layout.comments)};
}

Region VBScriptRegion(std::string_view code) {
  Region region{0, code.size(), {.apostrophe = true}, {}, {}};
  region.literals = FindVBScriptStrings(code, &region.comments);
  return region;
}

// The region of code[begin, end) read alone, its offsets made the code's.
Region Shifted(Region region, std::size_t offset) {
  region.begin += offset;
  region.end += offset;
  for (LiteralDelimiters& literal : region.literals) {
    literal.opening += offset;
    literal.closing += offset;
  }
  for (CommentSpan& comment : region.comments) {
    comment.opening += offset;
    comment.textBegin += offset;
    comment.textEnd += offset;
    comment.end += offset;
  }
  return region;
}

}  // namespace

bool NamesLanguageOtherThanVBScript(std::string_view text) {
  // In the store, the first block's mark stands between "%" and "@".
  static const Platform::TextFinder directive("%@", Platform::CaseMode::Exact),
      storeDirective(std::string("%") + PrepareHandling::kAspMark + "@", Platform::CaseMode::Exact);
  static const Platform::TextFinder language("language", Platform::CaseMode::IgnoreCase);
  static const Platform::TextFinder vb("vb", Platform::CaseMode::IgnoreCase);
  const std::size_t at = std::min(directive.FindIn(text), storeDirective.FindIn(text));
  if (at == npos) return false;
  const std::size_t end = text.find("%>", at);
  const std::string_view head = text.substr(at, end == npos ? npos : end - at);
  const std::size_t named = language.FindIn(head);
  return named != npos && vb.FindIn(head.substr(named)) == npos;
}

CommentForms& CommentForms::operator|=(const CommentForms& other) {
  slash = slash || other.slash;
  block = block || other.block;
  hash = hash || other.hash;
  apostrophe = apostrophe || other.apostrophe;
  return *this;
}

CodeReading ReadScript(std::string_view code) { return Finish(code, {ScriptRegion(code)}); }

CodeReading ReadCfscript(std::string_view code) { return Finish(code, {CfscriptRegion(code)}); }

CodeReading ReadJava(std::string_view code) { return Finish(code, {JavaRegion(code)}); }

CodeReading ReadStyleSheet(std::string_view code) {
  Region region{0, code.size(), {.block = true}, {}, {}};
  region.literals = FindStyleSheetStrings(code, &region.comments);
  return Finish(code, {std::move(region)});
}

CodeReading ReadPhpCode(std::string_view code) { return Finish(code, {PhpCodeRegion(code, ServerCodeStart::InCode)}); }

// The markup keeps every form, as the passes always read it there: its
// scripts and style sheets are not read apart.
CodeReading ReadPhpFile(std::string_view text) {
  return Finish(text, {PhpCodeRegion(text, ServerCodeStart::InMarkup)});
}

CodeReading ReadVBScript(std::string_view code) { return Finish(code, {VBScriptRegion(code)}); }

CodeReading ReadLassoCode(std::string_view code) { return Finish(code, {LassoRegion(code)}); }

CodeReading ReadPhpStoreBlock(std::string_view block) {
  return IsLassoStoreBlock(block, false) ? ReadLassoCode(block) : ReadPhpCode(block);
}

namespace {

// The markup of a page with server code keeps the forms it always had but
// the apostrophe, which is VBScript's alone.
constexpr CommentForms kServerPageMarkup{.slash = true, .block = true, .hash = true};

// Markup with "<% %>" blocks of code in `language`.
CodeReading ReadServerPage(std::string_view text, Region (*language)(std::string_view code)) {
  const CommentForms& markup = kServerPageMarkup;
  std::vector<Region> regions;
  std::size_t done = 0;
  // A block ends at the first "%>", in a string too, as the server reads it.
  for (std::size_t opening = text.find("<%"); opening != npos; opening = text.find("<%", done)) {
    regions.push_back({done, opening + 2, markup, {}, {}});
    const std::size_t close = text.find("%>", opening + 2);
    const std::size_t end = close == npos ? text.size() : close;
    const std::string_view code = text.substr(opening + 2, end - opening - 2);
    // "<%-- --%>" is a comment of the page, not code.
    if (!code.starts_with("--")) regions.push_back(Shifted(language(code), opening + 2));
    done = end;
  }
  regions.push_back({done, text.size(), markup, {}, {}});
  return Finish(text, std::move(regions));
}

}  // namespace

CodeReading ReadAspFile(std::string_view text) {
  return ReadServerPage(text, NamesLanguageOtherThanVBScript(text) ? ScriptRegion : VBScriptRegion);
}

CodeReading ReadJspFile(std::string_view text) { return ReadServerPage(text, JavaRegion); }

CodeReading ReadLassoFile(std::string_view text) {
  const LassoPageReading lasso = ReadLassoPage(text);
  std::vector<Region> regions;
  auto string = lasso.strings.begin();
  auto comment = lasso.comments.begin();
  std::size_t done = 0;
  for (const LassoPageReading::Code& code : lasso.code) {
    regions.push_back({done, code.begin, kServerPageMarkup, {}, {}});
    Region region{code.begin, code.end, {.slash = true, .block = true}, {}, {}};
    for (; string != lasso.strings.end() && string->opening < code.end; ++string) region.literals.push_back(*string);
    for (; comment != lasso.comments.end() && comment->opening < code.end; ++comment)
      region.comments.push_back(*comment);
    regions.push_back(std::move(region));
    done = code.end;
  }
  regions.push_back({done, text.size(), kServerPageMarkup, {}, {}});
  return Finish(text, std::move(regions));
}

CodeReading ReadBlocksApart(std::string_view store, CodeReader read, StoreBlocks blocks) {
  CodeReading reading;
  PrepareHandling::ForEachStoreBlock(store, [&](std::size_t blockStart, std::size_t blockEnd) {
    std::size_t codeStart = blockStart;
    if (blocks == StoreBlocks::Elements) {
      std::size_t tagEnd = 0;
      for (const LiteralDelimiters& value : FindTagValues(store.substr(blockStart, blockEnd - blockStart), tagEnd))
        reading.literals.push_back({blockStart + value.opening, blockStart + value.closing});
      codeStart += tagEnd;
    }
    const CodeReading block = read(store.substr(codeStart, blockEnd - codeStart));
    reading.forms |= block.forms;
    for (const LiteralDelimiters& literal : block.literals)
      reading.literals.push_back({codeStart + literal.opening, codeStart + literal.closing});
    for (const std::size_t mark : block.marks) reading.marks.push_back(codeStart + mark);
  });
  return reading;
}

ProtectedCode HideForCommentPasses(std::string_view code, const CodeReading& reading) {
  StandInWriter writer(code);
  auto mark = reading.marks.begin();
  const auto writeMarksBefore = [&](std::size_t end) {
    for (; mark != reading.marks.end() && *mark < end; ++mark)
      if (*mark >= writer.Done()) writer.StandInFor(*mark, DigitFor(code[*mark]));
  };
  for (const LiteralDelimiters& literal : reading.literals) {
    // A literal's opening delimiter may be a mark itself.
    writeMarksBefore(literal.opening + 1);
    writer.Protect(literal.opening, literal.closing);
  }
  writeMarksBefore(code.size());
  return writer.Finish();
}

std::string RestoreAfterCommentPasses(std::string_view code, const std::vector<std::string_view>& literals) {
  return RestoreLiterals(code, literals, MarkedByte);
}

}  // namespace SqueezerPasses
