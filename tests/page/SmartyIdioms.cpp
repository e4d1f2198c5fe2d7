#include "SmartyIdioms.h"

#include <vector>

namespace PageTesting {
namespace {

using Texts = std::vector<std::string>;

// A variable tag, with modifiers and their quoted arguments now and then,
// or with a blank before its "}".
std::string Variable(IdiomContext& c) {
  const std::string word = c.Word();
  return c.random.Pick(Texts{"{$" + word + "}", "{$entry." + word + "|escape}", "{$CONST.DATE_FORMAT_SHORT}",
                             "{$item.author|escape:'html'}", "{$smarty.now|date_format:'%Y'}",
                             "{$" + word + "|default:'a  b'}", "{$title|truncate:40:'...'}", "{$" + word + " }"});
}

std::string TemplateComment(IdiomContext& c) {
  const std::string& eol = c.Eol();
  if (c.random.Chance(50)) return "{* " + c.Words(1, 3) + " *}";
  return Concat({"{*", eol, " * ", c.Words(1, 3), eol, " * prints ", Variable(c), eol, " *}"});
}

// A statement of a script that Smarty reads as a template: its blocks
// open with a blank or a line end behind the "{"; its tags stand as
// values, in strings, or where "{ldelim}" and "{rdelim}" write braces.
std::string AutoLiteralStatement(IdiomContext& c, const std::string& indent) {
  const std::string& eol = c.Eol();
  const std::string name = c.Name();
  switch (c.random.Below(10)) {
    case 0:
      return Concat({"var ", name, " = \"", Variable(c), "\";"});
    case 1:
      return Concat({"var ", name, " = ", Variable(c), ";"});
    case 2:
      return Concat({"if (window.", c.Word(), ") { ", c.Word(), "(); }"});
    case 3:
      return Concat({"function ", name, "() { return ", c.random.Pick(Texts{"1", "\"{$word}\""}), "; }"});
    case 4:
      return Concat({"function ", name, "(a) {", eol, indent, "  var b = a + \"", Variable(c), "\";", eol, indent,
                     "  return b;", eol, indent, "}"});
    case 5:
      return Concat({"var ", name, " = { ", c.Word(), ": 1, url: \"{$baseurl}index.php?a=1&b=2\" };"});
    case 6:
      return Concat({"var ", name, " = {if $", c.Word(), "}1{else}2{/if};"});
    case 7:
      return Concat({"var ", name, " = {ldelim} ", c.Word(), ": \"{$", c.Word(), "}\" {rdelim};"});
    case 8:
      return Concat({"window.addEventListener(\"load\", function () {", eol, indent, "  ", c.Word(),
                     "(\"{$word|escape:'javascript'}\");", eol, indent, "});"});
    default:
      return Concat({TemplateComment(c), eol, indent, "var ", name, " = 1;"});
  }
}

// Statements with auto-literal blocks, and now and then code of the
// other generators inside a literal block.
std::string AutoLiteralCode(IdiomContext& c, const std::string& indent) {
  const std::string& eol = c.Eol();
  std::string code;
  for (std::size_t count = c.random.Between(1, 5); count > 0; --count)
    code += Concat({eol, indent, AutoLiteralStatement(c, indent)});
  if (c.random.Chance(25))
    code += Concat({eol, "{literal}", eol, ScriptStatements(c, c.random.Between(1, 3), ""), eol, "{/literal}"});
  return code;
}

std::string AutoLiteralRule(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string word = c.Word();
  switch (c.random.Below(5)) {
    case 0:
      return Concat({".", word, " { color: {$colour}; }"});
    case 1:
      return Concat({"#", word, " {", eol, "  width: {$n}px;", eol, "  margin: 0 auto;", eol, "}"});
    case 2:
      return Concat({".{$prefix}-", word, " { display: none }"});
    case 3:
      return Concat({"@media screen and (max-width: 600px) {", eol, "  .", word, " { display: none; }", eol, "}"});
    default:
      return Concat({"body {", eol, "\tbackground: url({$img}) no-repeat;", eol, "}"});
  }
}

std::string AutoLiteralRules(IdiomContext& c) {
  const std::string& eol = c.Eol();
  std::string rules = AutoLiteralRule(c);
  for (std::size_t count = c.random.Below(4); count > 0; --count) rules += eol + AutoLiteralRule(c);
  if (c.random.Chance(25))
    rules += Concat({eol, "{literal}", eol, StyleRules(c, c.random.Between(1, 3)), eol, "{/literal}"});
  return rules;
}

std::string ScriptElement(IdiomContext& c) {
  return Concat({"<script type=\"text/javascript\">", AutoLiteralCode(c, c.Indent()), c.Eol(), "</script>"});
}

std::string StyleElement(IdiomContext& c) {
  const std::string& eol = c.Eol();
  return Concat({"<style type=\"text/css\">", eol, AutoLiteralRules(c), eol, "</style>"});
}

// A script whose braces hug what follows, kept by a literal block inside
// the element.
std::string LiteralScript(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string name = c.Name();
  return Concat({"<script type=\"text/javascript\">{literal}", eol, "var ", name, " = {a:1, ", c.Word(), ":[2, 3]};",
                 eol, "function ", c.Name(), "(){return ", name, ".a;}", eol, "{/literal}</script>"});
}

std::string IfBlock(IdiomContext& c) {
  const std::string& eol = c.Eol();
  std::string block = Concat({"{if $", c.Word(), " == 'a  b'}", eol, "<p>", c.Words(1, 3), "</p>"});
  if (c.random.Chance(50)) block += Concat({eol, "{elseif $n gt 1}", eol, "<p>", SmartyInText(c), "</p>"});
  if (c.random.Chance(50)) block += Concat({eol, "{else}", eol, "<p>", c.Words(1, 3), "</p>"});
  return block + eol + "{/if}";
}

std::string ForeachBlock(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string opening = c.random.Pick(Texts{"{foreach $items as $i}", "{foreach from=$items item=i}"});
  std::string block = Concat({"<ul>", eol, opening, eol, "\t<li>{$i|escape} ", c.Word(), "</li>"});
  if (c.random.Chance(30)) block += Concat({eol, "{foreachelse}", eol, "\t<li>", c.Words(1, 2), "</li>"});
  return block + Concat({eol, "{/foreach}", eol, "</ul>"});
}

// Who wrote an entry and when: tags on lines of their own, whose line
// ends show as blanks.
std::string Byline(IdiomContext& c) {
  const std::string& eol = c.Eol();
  return Concat(
      {"<div class=\"meta\"><b>By:</b>", eol, "{$entry.author}", eol, Variable(c), eol, c.Words(1, 2), eol, "</div>"});
}

std::string MailBlock(IdiomContext& c) {
  const std::string& eol = c.Eol();
  return Concat({"{if $email != 'nospam@example.com'}", eol, "<p>",
                 c.random.Pick(Texts{"{mailto address=$email text='write'}", "<a href=\"mailto:{$email}\">{$email}</a>",
                                     "{assign var='from' value='jo.smith@example.com'}{$from}"}),
                 "</p>", eol, "{/if}"});
}

std::string Form(IdiomContext& c) {
  const std::string word = c.Word();
  return Concat({"<form action=\"{$baseurl}\" method=\"post\" onsubmit=\"if (!this.", word,
                 ".value) { alert('{$msg|escape}'); return false; }\">", c.Eol(), "<input type=\"text\" name=\"", word,
                 "\" value=\"{$q|escape}\"></form>"});
}

}  // namespace

std::string SmartyBodyItem(IdiomContext& c) {
  switch (c.random.Below(11)) {
    case 0:
    case 1:
      return ScriptElement(c);
    case 2:
      return StyleElement(c);
    case 3:
      return LiteralScript(c);
    case 4:
      return IfBlock(c);
    case 5:
      return ForeachBlock(c);
    case 6:
      return Byline(c);
    case 7:
      return TemplateComment(c);
    case 8:
      return MailBlock(c);
    case 9:
      return Form(c);
    default:
      return Concat({"<p>", SmartyInText(c), " ", c.Words(1, 3), "</p>"});
  }
}

std::string SmartyInText(IdiomContext& c) {
  const std::string& eol = c.Eol();
  switch (c.random.Below(9)) {
    case 0:
      return Variable(c);
    case 1:
      return Concat({"write { $", c.Word(), " } in the box"});
    case 2:
      return Concat({"{if $", c.Word(), " == 'a  b'}", c.Words(1, 2), "{/if}"});
    case 3:
      return Concat({"<b>By:</b>", eol, Variable(c), eol, Variable(c)});
    case 4:
      return Concat({c.Words(1, 2), eol, Variable(c), eol, c.Words(1, 2)});
    case 5:
      return Concat({"write {ldelim}$", c.Word(), "{rdelim} to print it"});
    case 6:
      return "{if $email != 'nospam@example.com'}<a href=\"mailto:{$email}\">{$email}</a>{/if}";
    case 7:
      return Concat({c.Word(), " {* ", c.Words(1, 2), " *} ", c.Word()});
    default:
      return "<code>if (a) { b(); }</code>";
  }
}

std::string SmartyAttribute(IdiomContext& c) {
  const std::string word = c.Word();
  switch (c.random.Below(8)) {
    case 0:
      return Concat({" class=\"", word, " {if $", c.Word(), "}on{/if}\""});
    case 1:
      return Concat({" title=\"{$", word, "|escape}\""});
    case 2:
      return " data-n=\"{$n}\"";
    case 3:
      return Concat({" onclick=\"if (window.", word, ") { ", c.Word(), "('{$id}'); } return false;\""});
    case 4:
      return Concat({" onmouseover=\"{ this.className = '", word, "'; }\""});
    case 5:
      return Concat({"{if $", word, "} data-on=\"1\"{/if}"});
    case 6:
      return " {if $n gt 1}data-many=\"{$n}\"{/if}";
    default:
      return " style=\"width: {$n}px\"";
  }
}

// The literal tags stand on lines of their own: the page road cuts a
// script or style element out only where it starts a line, and a page
// holding one it could not cut is taken for damaged and only compacted,
// which would hide what the other passes do to the template.
std::string Literal(IdiomContext& c, const std::string& code) {
  return c.smarty ? Concat({"{literal}", c.Eol(), code, c.Eol(), "{/literal}"}) : code;
}

std::string SmartyScriptFile(IdiomContext& c) {
  const std::string& eol = c.Eol();
  std::string text = c.random.Chance(50) ? TemplateComment(c) + eol : "";
  for (std::size_t count = c.random.Between(1, 4); count > 0; --count) {
    if (c.random.Chance(30))
      text += Concat({"(function () {", AutoLiteralCode(c, "  "), eol, "})();", eol});
    else
      text += AutoLiteralCode(c, "") + eol;
  }
  return text;
}

std::string SmartyStyleSheetFile(IdiomContext& c) {
  const std::string& eol = c.Eol();
  std::string text = c.random.Chance(50) ? TemplateComment(c) + eol : "";
  return text + AutoLiteralRules(c) + eol;
}

}  // namespace PageTesting
