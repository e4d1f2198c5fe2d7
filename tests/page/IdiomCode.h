// The code real pages carry, drawn at random for the idiom pages: script
// statements, style sheet rules and declarations, JSON bodies and the
// bodies of template scripts. Each is what it claims to be: the statements
// parse as a classic script and as a module, the rules as CSS, the JSON as
// JSON; none holds "</script" or "<!--", so that a browser ends the element
// where the page means it to end.
#pragma once

#include "IdiomRandom.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace PageTesting {

// One file's draws, its line end (one per file, as real files keep one)
// and the variable names it has given.
class IdiomContext {
 public:
  IdiomContext(std::uint32_t seed, std::uint32_t index);

  const std::string& Eol() const { return eol_; }
  std::string Word();
  std::string Words(std::size_t least, std::size_t most);
  // A variable name not given before in the file.
  std::string Name();
  std::string Indent();

  IdiomRandom random;
  // The file is a PHP page: the builders put PHP blocks into its text,
  // attribute values, scripts and style sheets now and then.
  bool php = false;
  // The file is a ColdFusion page: its body holds server code and the
  // text its server reads as written now and then (ColdFusionIdioms.h).
  bool coldFusion = false;
  // The file is a Smarty template (SmartyIdioms.h): its text, attributes
  // and body hold template tags now and then, and the code of the other
  // builders stands in literal blocks.
  bool smarty = false;
  // Start tags hold comments now and then (TagCommentIdioms.h).
  bool commentsInTags = false;

 private:
  std::string eol_;
  int names_ = 0;
};

// A tag's name mostly as pages write it now; now and then in capitals, as
// older pages did.
std::string TagName(IdiomContext& idioms, std::string name);

// One of the control characters that chat scripts and old sources carry:
// the 5, 6 or 7 of a colour code or a bell, a vertical tab, or, with
// `formFeed`, a form feed, which a style sheet's string may not hold (it
// ends a line there).
std::string ControlCharacter(IdiomContext& idioms, bool formFeed = true);

// The texts one after the other. The operands of "+" are worked out in
// an order each compiler picks, the items of a braced list in the order
// written: texts that draw are joined with this, so that a seed gives the
// same files whichever compiler built the test.
std::string Concat(std::initializer_list<std::string> texts);

// `count` statements, one after the other on lines of their own, each
// line but the first led by `indent`.
std::string ScriptStatements(IdiomContext& idioms, std::size_t count, const std::string& indent);
// A statement that writes markup into the page while it loads: a style
// element, a script (its end tag escaped or cut apart) or text.
std::string DocumentWrite(IdiomContext& idioms);

// `count` rules, with comments and now and then an @media block.
std::string StyleRules(IdiomContext& idioms, std::size_t count);
// The declarations of a style attribute: quoted with "'" only.
std::string StyleDeclarations(IdiomContext& idioms);

// The body of a script of that JSON type (importmap, speculationrules or
// any other), laid out on one line or indented over many.
std::string JsonBody(IdiomContext& idioms, const std::string& type);
// Markup with placeholders of the template engines, indentation, blank
// lines and text that is no code ("//", "/* */"); now and then text runs
// right into the end tag.
std::string TemplateBody(IdiomContext& idioms);

}  // namespace PageTesting
