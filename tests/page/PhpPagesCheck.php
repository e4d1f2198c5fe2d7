<?php
// Runs PHP pages and their optimized copies, many in one process, and
// holds each copy to its page. For each four paths named (the page, its
// copy, and the files that receive what each writes) it prints one JSON
// line: {"file", "problems", "differences"}.
// - problems: the page itself is not a sound PHP page: it does not parse,
//   or a run raises an error, warning or notice, or a second run writes
//   otherwise;
// - differences: the copy does not parse where the page does, its PHP
//   tokens (white space, comments and markup aside; the tags trimmed and
//   in lower case) are not the page's, or a run of it raises an error.
// What the markup and the blocks write is then compared as pages by
// SamePageCheck.js. A page runs inside a function of its own, so its
// variables stay its own; the pages may declare no function, class or
// constant. A fatal error still gives the pair's line, from the shutdown
// function; the pairs after it need another run.
//
// Usage: php -n -d extension=tokenizer PhpPagesCheck.php page copy page-written copy-written [...]
ini_set('display_errors', 'stderr');

function parseError(string $code): ?string {
    try {
        token_get_all($code, TOKEN_PARSE);
        return null;
    } catch (ParseError $error) {
        return $error->getMessage() . ' on line ' . $error->getLine();
    }
}

function codeTokens(string $code): array {
    $tokens = [];
    foreach (token_get_all($code) as $token) {
        if (!is_array($token)) {
            $tokens[] = $token;
            continue;
        }
        [$kind, $text] = $token;
        if (in_array($kind, [T_WHITESPACE, T_COMMENT, T_DOC_COMMENT, T_INLINE_HTML], true)) continue;
        if ($kind === T_OPEN_TAG || $kind === T_CLOSE_TAG) $text = strtolower(trim($text));
        $tokens[] = token_name($kind) . ':' . $text;
    }
    return $tokens;
}

// The pair being checked, and which of its lists a fatal error goes to.
$current = null;
$side = 'problems';

function answer(): void {
    global $current;
    echo json_encode($current, JSON_INVALID_UTF8_SUBSTITUTE | JSON_UNESCAPED_SLASHES), "\n";
    $current = null;
}

register_shutdown_function(function (): void {
    global $current, $side;
    if ($current === null) return;
    while (ob_get_level() > 0) ob_end_clean();
    $error = error_get_last();
    $current[$side][] = 'stops PHP: ' . ($error === null ? 'no error given' : $error['message'] . ' on line ' . $error['line']);
    answer();
});

// What the page at `file` writes; the first error it raises in `error`.
function run(string $file, ?string &$error): string {
    $error = null;
    set_error_handler(function (int $level, string $message, string $where, int $line) use (&$error): bool {
        $error ??= "$message on line $line";
        return true;
    });
    ob_start();
    try {
        (static function () {
            include func_get_arg(0);
        })($file);
    } catch (Throwable $thrown) {
        $error ??= get_class($thrown) . ': ' . $thrown->getMessage() . ' on line ' . $thrown->getLine();
    } finally {
        $written = ob_get_clean();
        restore_error_handler();
    }
    return $written;
}

function check(string $page, string $copy, string $pageWritten, string $copyWritten): void {
    global $current, $side;
    $current = ['file' => $page, 'problems' => [], 'differences' => []];
    $side = 'problems';
    $pageCode = file_get_contents($page);
    if (($error = parseError($pageCode)) !== null) {
        $current['problems'][] = "does not parse: $error";
        return;
    }
    $written = run($page, $error);
    if ($error !== null) {
        $current['problems'][] = "runs with an error: $error";
        return;
    }
    if (run($page, $error) !== $written) {
        $current['problems'][] = 'writes otherwise when run again';
        return;
    }
    file_put_contents($pageWritten, $written);
    $side = 'differences';
    $copyCode = file_get_contents($copy);
    if (($error = parseError($copyCode)) !== null) {
        $current['differences'][] = "no longer parses: $error";
        return;
    }
    $before = codeTokens($pageCode);
    $after = codeTokens($copyCode);
    for ($k = 0; $k < max(count($before), count($after)); ++$k) {
        if (($before[$k] ?? null) === ($after[$k] ?? null)) continue;
        $around = fn (array $tokens) => json_encode(array_slice($tokens, max(0, $k - 3), 5), JSON_UNESCAPED_SLASHES);
        $current['differences'][] = "PHP token $k: " . $around($before) . ' became ' . $around($after);
        return;
    }
    file_put_contents($copyWritten, run($copy, $error));
    if ($error !== null) $current['differences'][] = "runs with an error: $error";
}

$paths = array_slice($argv, 1);
for ($k = 0; $k + 3 < count($paths); $k += 4) {
    check($paths[$k], $paths[$k + 1], $paths[$k + 2], $paths[$k + 3]);
    answer();
}
