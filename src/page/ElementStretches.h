// Elements whose inside some page passes must leave as it stands: pre and
// textarea, whose text a browser shows as written, and script and style,
// whose code a stray CR can break. An element runs from the "<" of its
// opening tag to the ">" of its first closing tag, names found ignoring
// letter case; one that is never closed runs to the end of the page. A
// text area's tag inside an HTML comment or a script opens none, as block
// protection reads it (RawTextStretches.h).
#pragma once

#include "optimizers/CodeLiterals.h"
#include "platform/text/TextFinder.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OptimizeModule {

inline constexpr std::array<std::string_view, 2> kShownAsWritten = {"pre", "textarea"};
inline constexpr std::array<std::string_view, 2> kCodeElements = {"script", "style"};
inline constexpr std::array<std::string_view, 1> kScriptElements = {"script"};
// Both kinds together: what URL qualification leaves as written.
inline constexpr std::array<std::string_view, 4> kTextAndCodeElements = {"pre", "textarea", "script", "style"};
// Where a browser reads neither a tag nor a character reference, besides
// script and style: raw text, shown as it stands.
inline constexpr std::array<std::string_view, 5> kRawTextElements = {"xmp", "iframe", "noembed", "noframes",
                                                                     "plaintext"};
// Where a browser decodes no character reference, and pre and textarea.
inline constexpr std::array<std::string_view, 9> kWithoutReferences = {
    "pre", "textarea", "script", "style", "xmp", "iframe", "noembed", "noframes", "plaintext"};
// Where a browser reads no tag (code, raw text, and a title's or a text
// area's text), and pre.
inline constexpr std::array<std::string_view, 10> kWithoutTags = {
    "pre", "textarea", "title", "script", "style", "xmp", "iframe", "noembed", "noframes", "plaintext"};

// Gets a stretch of the page that lies outside the elements and the byte
// that follows it in the page ("<", or 0 at the page's end); gives what
// takes its place.
using StretchChange = std::function<std::string(std::string_view stretch, char next)>;

// `text` with every stretch outside the named elements changed, and the
// elements themselves byte for byte as they were.
std::string ChangeOutsideElements(std::string_view text, std::span<const std::string_view> elements,
                                  const StretchChange& change);

// Whether one of the named elements opens in `text`, as the walks above
// find it: a text without any is one stretch, which a caller may change
// as it stands instead of having it copied.
bool HoldsElement(std::string_view text, std::span<const std::string_view> elements);

// Writes a changed stretch, given as for a StretchChange, onto the end of
// `out`.
using ElementStretchWriter = std::function<void(std::string_view stretch, char next, std::string& out)>;

// The same written onto the end of `out`, elements and all: walks nested
// in one another's writers add to one result instead of each building its
// own.
void WriteOutsideElements(std::string_view text, std::span<const std::string_view> elements,
                          const ElementStretchWriter& write, std::string& out);

// Gets a whole element, from its "<" to its closing tag's ">"; gives what
// takes its place.
using ElementChange = std::function<std::string(std::string_view element)>;

// The same with every element changed by `changeElement`; `next` is the
// byte that follows the text.
std::string ChangeElementsAndOutside(std::string_view text, std::span<const std::string_view> elements,
                                     const StretchChange& change, const ElementChange& changeElement, char next = '\0');

// `text` changed outside its script elements and, inside them, outside
// their literals (a string's blanks and a template's blank lines are its
// value) and outside the text of a data script (DataScripts.h). A script
// element holds no white space at its "<" or its ">", so taking it apart
// changes nothing else.
std::string ChangeOutsideScriptLiterals(std::string_view text, const StretchChange& change, char next = '\0');
void WriteOutsideScriptLiterals(std::string_view text, const ElementStretchWriter& write, std::string& out,
                                char next = '\0');

// Where the same data of `text` lies: the literals of its scripts' code
// and the text of its data scripts, left to right and apart.
std::vector<SqueezerPasses::LiteralDelimiters> FindScriptData(std::string_view text);

// Where the strings of `text`'s style elements lie, and the quoted values
// of their tags, left to right and apart.
std::vector<SqueezerPasses::LiteralDelimiters> FindStyleElementStrings(std::string_view text);

// Whether what stands between the tags of an `element` holds `find`.
bool ElementsHold(std::string_view text, std::string_view element, const Platform::TextFinder& find);

}  // namespace OptimizeModule
