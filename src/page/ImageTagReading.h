// What the image walk of attribute unquoting asks of a page held in a gap
// text, again and again from one opener to the next: where something next
// stands, and which size and spacing names open one of the quoted values of
// the image tag an opener starts. Many openers may share one far ">"; the
// answers are kept while the walk only deletes the quotes around values, so
// that such a tag is read once rather than once per opener.
#pragma once

#include "page/GapText.h"
#include "platform/text/TextFinder.h"

#include <cstddef>
#include <deque>
#include <string_view>

namespace OptimizeModule {

// The first occurrence at or after a place, kept while later questions ask
// from no earlier place and no further than it. Deleting quotes around a
// value never makes an occurrence of what the walk looks for.
class KeptSearch {
 public:
  KeptSearch(std::string_view find, Platform::CaseMode mode) : finder_(find, mode) {}

  std::size_t From(const GapText& text, std::size_t from);
  // `length` bytes at `pos` went: the answer moves with the text, and is
  // forgotten when they were part of it.
  void Erased(std::size_t pos, std::size_t length);

 private:
  Platform::TextFinder finder_;
  bool known_ = false;
  std::size_t from_ = 0, found_ = 0;
};

// Where one attribute (its name, "=" and a double quote, in any letter
// case) opens a quoted value of an image tag: the tag read from its opener
// up to its ">" as a browser's tokenizer reads a tag, only as far as the
// next such place. A later opener of the same tag that the reading passed
// outside a value reads the same from there on, so it goes on with the
// same reading; each attribute has its own, which only goes forward.
class ValueOpenings {
 public:
  ValueOpenings(std::string_view opener, std::string_view attribute);

  // The reading for the opener at `opener`, whose tag ends at the ">" at
  // `tagEnd`. No ">" follows the opener.
  void Begin(std::size_t opener, std::size_t tagEnd);

  // Where the attribute first opens a value at or after the opener, or
  // npos.
  std::size_t First(const GapText& text);
  std::size_t Length() const { return attribute_.Length(); }

  // Whether that value was found to keep its quotes, and the finding.
  bool KeepsQuotes() const { return keepsQuotes_; }
  void NoteKeepsQuotes() { keepsQuotes_ = true; }

  void Erased(std::size_t pos, std::size_t length);

 private:
  // Reads the bytes before `to`; answers whether the reading then stands
  // at `to` outside a value.
  bool ReadTo(const GapText& text, std::size_t to);
  void NoteOpenersInside(const GapText& text, std::size_t from, std::size_t to);

  Platform::TextFinder opener_, attribute_, doubleQuote_, singleQuote_;
  bool reading_ = false;
  std::size_t first_ = 0, end_ = 0, next_ = 0;
  char lastCode_ = '\0';        // the last byte outside values that is not white space
  std::size_t searchedTo_ = 0;  // no occurrence before it opens a value
  std::size_t answer_ = GapText::npos;
  bool keepsQuotes_ = false;
  std::deque<std::size_t> openersInValues_;
};

}  // namespace OptimizeModule
