<?php
// Does an optimized Smarty template still read as its source does? Smarty itself (version 5, the folder SMARTY names,
// the one that holds libs/Smarty.class.php) is the reference reading, as `php -l` is for PHP. For each pair the source
// is compiled first: a source that does not compile is "unreadable" and goes no further. The output must then compile
// (a failure is a difference, with Smarty's message), its tags must compile to the same code (below), and both are
// rendered with the same variables and held to the same shown text (below). An error at render time that the source
// ends in too is no difference: the pair is then judged by its compiling alone.
//
// The shown text of a rendered page: comments gone; each tag a blank, but for the tags a browser lays out inline
// (a, b, span, img, input, ...), which are nothing, so that words joined across one of them count; entities decoded;
// every run of white space one blank. Script and style bodies, and the whole of a template of code (a name such as
// x.js.tpl or x.css.tpl), are read as code: their white space and comments do not count, every other character does
// (what a script or a style sheet means is the reference scripts' and style sheets' comparisons' to judge).
//
// The site's own tags, modifiers and functions (Serendipity's {serendipity_hookPlugin}, |xmlspecialchars, ...) are
// unknown to a bare Smarty: each name the source uses stands in as a function that prints nothing or a modifier that
// passes its value through. The output may use only the names its source used, so a `{return` made out of text still
// fails as Smarty's "unknown tag". An {include} or {extends} of another file, and a config file, read as empty: each
// template is judged for its own text, and its includes are pairs of their own. Variables are left unassigned, but
// for $CONST, whose keys (Serendipity's translated phrases) read as their own names so that the labels show as words;
// a branch on an unassigned variable is therefore only compiled. {$smarty.now} reads as a fixed time. Notices and
// warnings are silent.
//
// usage: php smarty-same.php SMARTY < PAIRS: each line of PAIRS names a source and its output, TAB apart; each line
// printed answers one of them, in order, as scripts/compare-pairs.mjs answers: a status (0 the same, 1 differs,
// 2 the source does not compile), TAB, what was found on one line.
error_reporting(E_ALL & ~(E_NOTICE | E_WARNING | E_DEPRECATED | E_USER_NOTICE | E_USER_WARNING | E_USER_DEPRECATED));
ini_set('display_errors', 'stderr');

if ($argc !== 2 || !is_file($argv[1] . '/libs/Smarty.class.php')) {
  fwrite(STDERR, "usage: php smarty-same.php SMARTY < PAIRS (SMARTY: the folder that holds libs/Smarty.class.php)\n");
  exit(2);
}
require $argv[1] . '/libs/Smarty.class.php';

// The plugins a template calls that Smarty does not know. Learning (for a source), every name is taken and noted;
// else only the names noted for its source are. The callbacks are named static methods: Smarty writes a modifier's
// callback into the compiled code by its name.
final class StandIns {
  private array $noted = [];

  public function __construct(private ?StandIns $source = null) {}

  public function handler($name, $type, $template, &$callback, &$script, &$cacheable): bool {
    $standIn = ['function' => 'prints', 'block' => 'prints', 'modifier' => 'passes'][$type] ?? null;
    if ($standIn === null || !($this->source?->knows($type, $name) ?? true)) return false;
    $this->noted[$type][$name] = true;
    $callback = [self::class, $standIn];
    return true;
  }

  // A block's closing tag reaches the handler as the function NAMEclose when NAME was taken as a function.
  private function knows(string $type, string $name): bool {
    return isset($this->noted[$type][$name]) || (str_ends_with($name, 'close') && isset($this->noted[$type][substr($name, 0, -5)]));
  }

  public static function prints(): string { return ''; }
  public static function passes($value = '') { return $value; }
}

// $CONST.NAME reads as NAME.
final class NamesOfPhrases implements ArrayAccess {
  public function offsetExists(mixed $offset): bool { return true; }
  public function offsetGet(mixed $offset): mixed { return (string)$offset; }
  public function offsetSet(mixed $offset, mixed $value): void {}
  public function offsetUnset(mixed $offset): void {}
}

$work = sys_get_temp_dir() . '/smarty-same-' . getmypid();
$nothing = "$work/none";  // the template and config folder: every {include} misses and reads as empty
@mkdir($nothing, 0700, true);

// A fresh Smarty for every template, so that no state ({counter}, {cycle}, registered names) passes between them.
// With $commentsAside, the page's comments are taken out of the template before it compiles.
function smartyFor(StandIns $standIns, string $compiled, bool $commentsAside): Smarty\Smarty {
  global $nothing;
  $smarty = new Smarty\Smarty();
  $smarty->setTemplateDir($nothing)->setConfigDir($nothing)->setCompileDir($compiled);
  $smarty->error_reporting = error_reporting();
  $smarty->muteUndefinedOrNullWarnings();
  $smarty->registerDefaultPluginHandler([$standIns, 'handler']);
  $empty = function ($type, $name, &$content, &$modified) { $content = ''; $modified = 0; return true; };
  $smarty->registerDefaultTemplateHandler($empty);
  $smarty->registerDefaultConfigHandler($empty);
  $smarty->registerFilter('pre', fn($text) => str_replace('$smarty.now', '1700000000', $text));
  if ($commentsAside) $smarty->registerFilter('pre', fn($text) => preg_replace('~<!--.*?-->~s', '', $text));
  $smarty->assign('CONST', new NamesOfPhrases());
  return $smarty;
}

// [the compiled template or null, Smarty's message when it did not compile].
function compiled(string $file, StandIns $standIns, string $compiled, bool $commentsAside = false): array {
  try {
    $template = smartyFor($standIns, $compiled, $commentsAside)->createTemplate('file:' . $file);
    $template->compileTemplateSource();
    return [$template, ''];
  } catch (Throwable $error) {
    return [null, oneLine($error->getMessage())];
  }
}

// The code that the template's tags compile to, as PHP tokens without white space and comments: its text aside (and
// the echo of "<script", "<?" and the like that Smarty writes for text holding them), and the names, paths and times
// that tell one compiled file from another. A condition, a string or a variable's name that a pass changed differs.
function tagCode(Smarty\Template $template): string {
  $skipped = [T_INLINE_HTML, T_WHITESPACE, T_COMMENT, T_DOC_COMMENT, T_OPEN_TAG, T_OPEN_TAG_WITH_ECHO, T_CLOSE_TAG];
  $compiledFiles = $template->getSmarty()->getCompileDir();
  $code = '';
  $renamed = [];
  foreach (token_get_all(file_get_contents($template->getCompiled()->filepath)) as $token) {
    if (is_array($token) && in_array($token[0], $skipped, true)) continue;
    $text = is_array($token) ? $token[1] : $token;
    // The compiler numbers its own variables ($foreach3DoElse, $_prefixVariable12) by a count that runs on across
    // templates: they are named by their order here.
    if (is_array($token) && $token[0] === T_VARIABLE && strpbrk($text, '0123456789') !== false)
      $text = $renamed[$text] ??= '$v' . count($renamed);
    // A call of a {function} names the compiled file that defines it.
    if (is_array($token) && $token[0] === T_CONSTANT_ENCAPSED_STRING && str_starts_with($text, "'$compiledFiles"))
      $text = "'(compiled)'";
    $code .= $text . ' ';
  }
  $code = substr($code, strpos($code, 'function content_'));
  return preg_replace(['~_[0-9a-f]{12,}_[0-9]+~', '~\'[0-9a-f]{40}\'~', '~\$_smarty_current_dir = \'(?:[^\'\\\\]|\\\\.)*\' ; ~',
    '~echo \'(?:<%|%>|<\?php|<\?|\?>|</?script)\' ; ~'], ['_', "'(uid)'", '', ''], $code);
}

// [the rendered text, or null and the error; whether the error is the compiled code's own (then a compile failure)].
function rendered(Smarty\Template $template): array {
  ob_start();
  try {
    return [$template->fetch(), '', false];
  } catch (Throwable $error) {
    return [null, oneLine($error->getMessage()), $error instanceof ParseError || $error instanceof CompileError];
  } finally {
    ob_end_clean();
  }
}

function oneLine(string $said): string { return trim(preg_replace('/\s+/', ' ', $said)); }

const INLINE_TAGS = ['a', 'abbr', 'acronym', 'b', 'bdi', 'bdo', 'big', 'button', 'cite', 'code', 'data', 'del', 'dfn',
  'em', 'font', 'i', 'img', 'input', 'ins', 'kbd', 'label', 'mark', 'meter', 'output', 'picture', 'progress', 'q', 's',
  'samp', 'select', 'small', 'span', 'strike', 'strong', 'sub', 'sup', 'svg', 'textarea', 'time', 'tt', 'u', 'var',
  'wbr'];

// White space written as an escape counts as little as written out: a template that escapes its own markup into a
// script's string (document.write of a {capture}) holds the markup's line ends as \n.
function codeRead(string $code): string {
  return preg_replace(['~/\*.*?\*/~s', '~<!--|-->~', '~^[ \t]*//.*$~m', '~(?:[ \t\n\r\f\v]|\\\\[nrt])+~'], '', $code);
}

function shownText(string $page, bool $code): string {
  if ($code) return codeRead($page);
  $page = preg_replace_callback('~<(script|style)\b(?:[^>"\']|"[^"]*"|\'[^\']*\')*>(.*?)</\1\s*>~is',
    fn($m) => ' {code ' . codeRead($m[2]) . '} ', $page);
  $page = preg_replace('~<!--.*?-->~s', '', $page);
  $page = preg_replace_callback('~</?([a-zA-Z][a-zA-Z0-9:-]*)(?:[^>"\']|"[^"]*"|\'[^\']*\')*>~',
    fn($m) => in_array(strtolower($m[1]), INLINE_TAGS, true) ? '' : ' ', $page);
  $page = html_entity_decode($page, ENT_QUOTES | ENT_HTML5, 'UTF-8');
  return trim(preg_replace('~[ \t\n\r\f]+~', ' ', $page));
}

// Where two readings part: a little of what comes before, then each side's next characters.
function firstDifference(string $before, string $after): string {
  $at = strspn($before ^ $after, "\0");
  $lead = $at > 30 ? '…' . substr($before, $at - 30, 30) : substr($before, 0, $at);
  $side = fn($text) => '"' . substr($text, $at, 40) . (strlen($text) > $at + 40 ? '…' : '') . '"';
  return oneLine("after \"$lead\": {$side($before)} became {$side($after)}");
}

// [status, what was found] for one pair.
function judge(string $source, string $output, string $compiled): array {
  if (!is_file($source) || !is_file($output)) return [1, 'missing: ' . (is_file($source) ? $output : $source)];
  $learned = new StandIns();
  [$before, $said] = compiled(realpath($source), $learned, $compiled);
  if ($before === null) return [2, "the source does not compile: $said"];
  [$after, $said] = compiled(realpath($output), new StandIns($learned), $compiled);
  if ($after === null) return [1, "does not compile: $said"];
  // The tags inside a page's comments aside: a browser never reads them, and the comment rules take comments away
  // whole. Where that leaves a template that does not compile (a comment opens a block that closes outside it), the
  // tags are compared as they stand.
  [$beforeAside] = compiled(realpath($source), $learned, "$compiled/aside", true);
  [$afterAside] = compiled(realpath($output), new StandIns($learned), "$compiled/aside", true);
  [$beforeCode, $afterCode] = $beforeAside && $afterAside ? [tagCode($beforeAside), tagCode($afterAside)]
    : [tagCode($before), tagCode($after)];
  if ($beforeCode !== $afterCode) return [1, 'its tags compile to other code ' . firstDifference($beforeCode, $afterCode)];

  [$beforeText, $beforeError, $beforeBroken] = rendered($before);
  [$afterText, $afterError, $afterBroken] = rendered($after);
  if ($beforeBroken) return [2, "the source does not compile: $beforeError"];
  if ($afterBroken) return [1, "does not compile: $afterError"];
  if ($beforeText === null) return [0, "same compiling (the source ends in an error at render: $beforeError)"];
  if ($afterText === null) return [1, "ends in an error at render: $afterError"];
  $code = (bool)preg_match('~\.(js|css)\.tpl$~i', $source);
  [$beforeShown, $afterShown] = [shownText($beforeText, $code), shownText($afterText, $code)];
  if ($beforeShown === $afterShown) return [0, 'same'];
  return [1, 'renders other ' . ($code ? 'code' : 'words') . ' ' . firstDifference($beforeShown, $afterShown)];
}

$pair = 0;
while (($line = fgets(STDIN)) !== false) {
  $line = rtrim($line, "\r\n");
  if ($line === '') continue;
  [$source, $output] = explode("\t", $line, 2) + ['', ''];
  [$status, $said] = judge($source, $output, "$work/" . ++$pair);
  echo $status, "\t", str_replace("\t", ' ', $said), "\n";
}
exec('rm -rf ' . escapeshellarg($work));
