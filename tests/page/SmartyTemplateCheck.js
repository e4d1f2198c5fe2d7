// Does each optimized Smarty template (a file whose name holds ".tpl")
// read as its original does to the template engine? Reads each pair of
// files named, a template as written and as optimized, and prints one JSON
// line per pair: {"problems": [...], "differences": [...]}, each empty when
// none. The problems are the original's: what the engine would refuse to
// compile, so that a slip of the generator is not taken for a fault of the
// optimizer.
//
// The engine reads a "{" followed by a blank, a TAB or a line end as text
// ("auto literal": the braces of scripts and style sheets), "{*" ... "*}"
// as a comment (the first "*}" ends it), and any other "{" as the start of
// a tag, which ends at the first "}" outside its quoted strings. Between
// "{literal}" and "{/literal}" it reads everything as text.
//
// The output must hold:
// - the same tags in the same order, byte for byte, but that blanks right
//   before a tag's closing "}" may go (its comments may go whole);
// - as many "{" followed by white space, outside comments, as the original:
//   a "{" that lost its white space has become a tag.
// Each difference begins with its kind: tag (changed or lost), text read as
// a tag, or brace.
//
// SamePageCheck.js reads a template's page with `rendered` below, the
// engine's output with each tag standing for one word.
//
// Usage: node SmartyTemplateCheck.js original optimized [original optimized ...]
'use strict';
const fs = require('fs');

const kTemplateName = /\.tpl/i;
// What a tag writes, as one word that is a JavaScript name and a CSS
// identifier too, so that a script or style sheet that writes a value
// with a tag still parses.
const kTagWord = 'tpl';
const kWhiteSpace = /[ \t\r\n]/;

const kBlockTags = new Set(['if', 'foreach', 'capture', 'strip']);
const kInnerTags = { else: ['if', 'foreach'], elseif: ['if'], foreachelse: ['foreach'] };
const kSingleTags = new Set(['ldelim', 'rdelim', 'assign', 'include', 'mailto', 'literal', 'cycle']);

// Just behind the "}" that ends the tag whose "{" is at `at`, or -1.
function tagEnd(text, at) {
  let quote = null;
  for (let i = at + 1; i < text.length; i += 1) {
    const c = text[i];
    if (quote) {
      if (c === '\\') i += 1;
      else if (c === quote) quote = null;
    } else if (c === '"' || c === "'") {
      quote = c;
    } else if (c === '}') {
      return i + 1;
    }
  }
  return -1;
}

// Whether the "{" at `at` opens a tag or a comment rather than standing
// as text.
const opensTag = (text, at) => text[at] === '{' && at + 1 < text.length && !kWhiteSpace.test(text[at + 1]);

function countBracesBeforeWhiteSpace(text) {
  let count = 0;
  for (let i = text.indexOf('{'); i >= 0; i = text.indexOf('{', i + 1))
    if (i + 1 < text.length && kWhiteSpace.test(text[i + 1])) count += 1;
  return count;
}

// Whether a tag's name and nesting are ones the engine compiles; pushes
// what it would refuse into `problems`.
function checkTag(tag, open, problems) {
  const inner = tag.slice(1, -1);
  if (inner.startsWith('$')) return;
  const closing = inner.startsWith('/');
  const name = (inner.slice(closing ? 1 : 0).match(/^[a-z_]\w*/i) || [''])[0];
  if (closing) {
    if (open[open.length - 1] === name) open.pop();
    else problems.push(`${JSON.stringify(tag)} closes no open ${name || 'tag'}`);
  } else if (kBlockTags.has(name)) {
    open.push(name);
  } else if (kInnerTags[name]) {
    if (!kInnerTags[name].includes(open[open.length - 1])) problems.push(`${JSON.stringify(tag)} outside its block`);
  } else if (!kSingleTags.has(name)) {
    problems.push(`unknown tag ${JSON.stringify(tag)}`);
  }
}

// The template as its engine reads it: its tags in order, its text with
// each tag as `kTagWord` ("{ldelim}" and "{rdelim}" as the braces they
// write, comments and "{literal}" tags as nothing), the "{" followed by
// white space outside comments, and what the engine would refuse.
function readTemplate(text) {
  const tags = [];
  const problems = [];
  const open = [];
  let rendered = '';
  let braces = 0;
  let i = 0;
  while (i < text.length) {
    const brace = text.indexOf('{', i);
    if (brace < 0) break;
    rendered += text.slice(i, brace);
    if (!opensTag(text, brace)) {
      if (brace + 1 < text.length) braces += 1;
      rendered += '{';
      i = brace + 1;
      continue;
    }
    if (text[brace + 1] === '*') {
      const end = text.indexOf('*}', brace + 2);
      if (end < 0) problems.push('a comment does not close');
      i = end < 0 ? text.length : end + 2;
      continue;
    }
    const end = tagEnd(text, brace);
    if (end < 0) {
      problems.push(`a tag does not close: ${JSON.stringify(text.slice(brace, brace + 60))}`);
      rendered += text.slice(brace);
      i = text.length;
      break;
    }
    const tag = text.slice(brace, end);
    tags.push(tag);
    checkTag(tag, open, problems);
    i = end;
    if (tag === '{ldelim}' || tag === '{rdelim}') {
      rendered += tag === '{ldelim}' ? '{' : '}';
    } else if (tag === '{literal}') {
      const close = text.indexOf('{/literal}', i);
      if (close < 0) problems.push('a {literal} does not close');
      const literal = text.slice(i, close < 0 ? text.length : close);
      rendered += literal;
      braces += countBracesBeforeWhiteSpace(literal);
      if (close >= 0) tags.push('{/literal}');
      i = close < 0 ? text.length : close + '{/literal}'.length;
    } else {
      rendered += kTagWord;
    }
  }
  rendered += text.slice(i);
  if (open.length > 0) problems.push(`blocks left open: ${open.join(', ')}`);
  return { tags, rendered, braces, problems };
}

const rendered = (text) => readTemplate(text).rendered;

// A tag with the blanks before its "}" taken out.
const trimmed = (tag) => tag.replace(/[ \t\r\n]+}$/, '}');
const excerpt = (text) => JSON.stringify(text === undefined ? '(nothing)' : text.slice(0, 200));

// The tags gained, lost or changed, the first few of them: a tag gained
// that the original holds nowhere was text there, a "{" that lost the white
// space behind it.
function tagDifferences(originalTags, optimizedTags) {
  const kShown = 5;
  const found = [];
  let i = 0;
  let j = 0;
  while ((i < originalTags.length || j < optimizedTags.length) && found.length < kShown) {
    const before = originalTags[i];
    const after = optimizedTags[j];
    if (before === after) {
      i += 1;
      j += 1;
    } else if (after !== undefined && !originalTags.includes(after, i)) {
      // Changed where the tags pair up again behind it.
      const changed = before !== undefined && !optimizedTags.includes(before, j) &&
        originalTags[i + 1] === optimizedTags[j + 1];
      if (changed) {
        found.push(`tag ${i} changed: ${excerpt(before)} became ${excerpt(after)}`);
        i += 1;
      } else {
        found.push(`text read as a tag before tag ${i}: ${excerpt(after)}`);
      }
      j += 1;
    } else {
      found.push(`tag ${i} lost: ${excerpt(before)}`);
      i += 1;
    }
  }
  return found;
}

function compare(originalFile, optimizedFile) {
  const original = readTemplate(fs.readFileSync(originalFile, 'utf8'));
  const optimized = readTemplate(fs.readFileSync(optimizedFile, 'utf8'));
  const differences = [];
  differences.push(...tagDifferences(original.tags.map(trimmed), optimized.tags.map(trimmed)));
  if (original.braces !== optimized.braces) {
    differences.push(`brace: ${original.braces} "{" followed by white space became ${optimized.braces}`);
  }
  return { problems: original.problems, differences };
}

module.exports = { kTemplateName, rendered };

if (require.main === module) {
  const files = process.argv.slice(2);
  for (let i = 0; i + 1 < files.length; i += 2) {
    let answer;
    try {
      answer = compare(files[i], files[i + 1]);
    } catch (error) {
      answer = { problems: [], differences: [`not compared: ${error && error.stack ? error.stack : error}`] };
    }
    console.log(JSON.stringify({ file: files[i], ...answer }));
  }
}
