#include "PhpIdioms.h"

#include "MarkIdioms.h"

#include <vector>

namespace PageTesting {
namespace {

using Texts = std::vector<std::string>;

std::string PhpComment(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const Texts comments = {"// " + c.Words(1, 3), "# " + c.Words(1, 3), "/* " + c.Words(1, 3) + " */",
                          "/* a \"?>\" here ends nothing: ?> */",
                          Concat({"/*", eol, " * ", c.Words(1, 3), eol, " */"})};
  return c.random.Pick(comments);
}

// How a block of statements ends: a line comment there ends at the "?>".
std::string BlockEnd(IdiomContext& c) {
  return c.random.Pick(Texts{c.Eol() + "?>", " ?>", Concat({" // ", c.Word(), " ?>"}), c.Eol() + "# done ?>"});
}

// Strings with markup, blanks, TABs (as the byte and as "\t"), comment
// marks, "?>" and empty lines.
std::string PhpString(IdiomContext& c) {
  const std::string& eol = c.Eol();
  return c.random.Pick(Texts{"\"<div class=\\\"box\\\">  a\\tb  </div>\"", "'<pre>  a\tb  </pre>'",
                             Concat({"'", c.Word(), " ?> <!-- ", c.Word(), " -->'"}),
                             "\"# not a comment // none /* none */\"", Concat({"'<b>", c.Word(), "</b>\t\t'"}),
                             Concat({"\"", c.Word(), eol, eol, "\t", c.Word(), "  ", eol, "\""})});
}

}  // namespace

std::string PhpValues(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string indent = c.random.Pick(Texts{"", "", "\t", "  "});
  const Texts values = {"$title = 'Quill  docs';",
                        "$n = 3;   $x = true;",
                        "$c = 'wide  box';",
                        "$colour = '#336699';",
                        Concat({"$word = '", c.Word(), "';"}),
                        "$items = ['alpha', 'beta', 'gamma'];",
                        "$gridx = 0;",
                        c.random.Pick(Texts{"$s = \"<p>  a\\tb ?> </p>\";", "$s = '<b>a\tb</b>  ?>  <i>c</i>';",
                                            "$s = \"<!-- not a comment -->  # none // none\";"})};
  std::string block = "<?php";
  for (const std::string& value : values) {
    if (c.random.Chance(25)) block += eol + indent + PhpComment(c);
    block += eol + indent + value;
    if (c.random.Chance(15)) block += c.random.Pick(Texts{" // ", "\t# "}) + c.Words(1, 2);
  }
  return block + BlockEnd(c);
}

std::string PhpInText(IdiomContext& c) {
  const Texts blocks = {
      "<?php echo $n; ?>",
      "<?= $title ?>",
      "<?= $word ?>",
      "<?php echo '<b>  ' . $word . '</b>'; ?>",
      "<?php echo \"a\\tb  c\"; ?>",
      "<?php echo $s; ?>",
      Concat({"<?php /* ", c.Words(1, 2), " */ echo $n; # count ?>"}),
      Concat({"<?php if ($x): ?>", c.Words(1, 2), "<?php endif; ?>"}),
      "<?php echo htmlspecialchars('<a & b>'); ?>",
      "<?php echo 'it\\'s ?> here'; ?>",
      Concat({"<?php echo $x ? '", c.Word(), "' : ''; // shown ?>"}),
      Concat({"<?php $m = '", StrayMark(c, MarkPlace::ServerString), "'; echo htmlspecialchars($m); ?>"})};
  return c.random.Pick(blocks);
}

std::string PhpInAttribute(IdiomContext& c) {
  return c.random.Pick(Texts{"<?php echo $c; ?>", "<?= $n ?>", "<?php echo \"box  \" . $word; ?>",
                             "<?= $x ? 'on' : 'off' ?>", "<?php echo htmlspecialchars($s); ?>"});
}

std::string PhpAmongAttributes(IdiomContext& c) {
  return c.random.Pick(Texts{" <?php if ($x) echo 'data-on'; ?>", " <?= $x ? 'data-on' : '' ?>",
                             " <?php echo 'data-n=\"' . $n . '\"'; ?>"});
}

std::string PhpInScript(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string name = c.Name();
  switch (c.random.Below(9)) {
    case 0:
      return "var " + name + " = <?php echo $n; ?>;";
    case 1:
      return "var " + name + " = \"<?= $word ?>\";";
    case 2:
      return "var " + name + " = '<?php echo $c; ?>' + 1;";
    case 3:
      return "var " + name + " = <?php echo json_encode($items); ?>;";
    case 4:
      return Concat({"<?php if ($x) { ?>", eol, "var ", name, " = 2;", eol, "<?php } ?>"});
    case 5:
      // PHP takes the line end after the block: the next statement
      // follows on this line.
      return Concat({"var ", name, " = 1; <?php ", c.random.Pick(Texts{"/* note */", "// note", "# note"}), " ?>"});
    case 6:
      // The blank keeps the line end for the browser, which ends the
      // statement there.
      return "var " + name + " = <?php echo $n; ?> ";
    case 7:
      return "var " + name + " = 1; // <?= $n ?> items";
    default:
      return Concat({"var ", name, " = `", c.Word(), "<?= $word ?>", eol, eol, "\t<?php echo $n; ?> ", c.Word(), "`;"});
  }
}

std::string PhpInStyle(IdiomContext& c) {
  return c.random.Pick(Texts{"color: <?php echo $colour; ?>", "width: <?= $n ?>em", "content: '<?= $word ?>'",
                             "font-family: <?php echo \"'Quill Sans'\"; ?>, serif",
                             "margin: <?php echo $n * 2; ?>px <?= $n ?>px"});
}

std::string PhpInShownCode(IdiomContext& c) {
  return c.random.Pick(Texts{"echo <?= $n ?>;", "x = <?php echo $word; ?>", "<?php // " + c.Words(1, 2) + " ?>",
                             "\t<?php echo \"a\\tb\"; ?>\t// " + c.Word(), "# <?= $title ?>"});
}

std::string PhpBodyItem(IdiomContext& c) {
  const std::string& eol = c.Eol();
  switch (c.random.Below(6)) {
    case 0: {
      std::string block = "<?php";
      if (c.random.Chance(60)) block += eol + PhpComment(c);
      block += Concat({eol, "$t = ", PhpString(c), ";"});
      if (c.random.Chance(40)) block += eol + PhpComment(c);
      return block + eol + "echo $t;" + BlockEnd(c);
    }
    case 1:
      return Concat({"<?php if ($x) { ?>", eol, "<p>", c.Words(1, 3), "</p>", eol, "<?php } else { ?>", eol, "<p>",
                     c.Words(1, 3), "</p>", eol, "<?php } ?>"});
    case 2:
      return Concat({"<ul>", eol, "<?php foreach ($items as $i): ?>", eol, "<li><?= $i ?>  ", c.Word(), "</li>", eol,
                     "<?php endforeach; ?>", eol, "</ul>"});
    case 3:
      return Concat({"<h<?= $n ?>>", c.Words(1, 3), "</h<?= $n ?>>"});
    case 4:
      return Concat({"<!-- ", c.Word(), " <?php echo $n; ?> -->"});
    default:
      // Text a comment remover would take for code, in a heredoc or a
      // nowdoc.
      return Concat({"<?php", eol, "echo ", c.random.Pick(Texts{"<<<HTML", "<<<'HTML'"}), eol, "<p>  {$word}  // ",
                     c.Word(), " # ", c.Word(), "</p>", eol, eol, "\t<b>", c.Word(), "</b>", eol, "HTML;", eol, "?>"});
  }
}

std::string PhpLastBlock(IdiomContext& c) {
  const std::string& eol = c.Eol();
  return Concat({"<?php", eol, c.random.Pick(Texts{"// ", "# "}), c.Words(1, 3), eol, "$done = $n;",
                 c.random.Chance(50) ? eol : ""});
}

}  // namespace PageTesting
