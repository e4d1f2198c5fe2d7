// Is each optimized page the same page to a browser as its original? Reads
// both with parse5 (scripting off, so the contents of noscript elements
// count as markup) and prints one JSON line per pair: the differences
// found, [] when none. A pair that cannot be read or compared is named with
// the error, and the next pair is compared all the same.
//
// The same page means:
// - elements in the same order with the same names;
// - attribute values exactly as a script or a form reads them; a list
//   attribute (class, srcset, sizes, rel, accept) by its items, a style
//   attribute as the CSS declarations it holds, a URL of a bare host as
//   the URL it names (with or without its "/");
// - script bodies of a JavaScript type as JavaScript tokens with every
//   literal's value (blanks between tokens do not count, blanks in a
//   string do); the body of a script with src is ignored, as a browser
//   ignores it;
// - style bodies as CSS in css-tree's canonical form, a colour written
//   short or by name read as its six hex digits;
// - the bodies of JSON scripts (importmap, speculationrules,
//   application/json and the other application/...+json types) as the
//   JSON values they hold: blanks between its tokens do not count; a body
//   that is not JSON byte for byte;
// - pre, textarea, xmp, listing, plaintext and the bodies of other
//   scripts byte for byte;
// - the words as shown: white space between two inline things (text or
//   inline elements) is one visible blank, beside an element that starts a
//   line box it is nothing; inside math, blanks between elements do not
//   show; a text split only by a comment is one text, since removing the
//   comment joins it (its blanks count in the words as shown); a title's
//   text, in which "<!--" opens no comment, counts among them.
// Comments and the doctype do not count.
//
// A ColdFusion page (.cfm, .cfml, .cfc, by the original's name) is read as
// its server sends it: its own comments, "<!---" ... "--->", nest, the
// server counting "<!---" and "--->", and go whole, whatever they hold (one
// that does not close runs to the end). Each such comment of the optimized
// page must be one of the original's, in order and byte for byte: a
// comment is removed whole or kept whole. The server runs the code of its
// cfscript elements and sends none of it, so they go too
// (ServerStringsCheck.js compares the strings of that code).
//
// A Smarty template (a name that holds ".tpl") is read as its engine
// writes it, each template tag standing for one word
// (SmartyTemplateCheck.js compares the tags themselves): a line end
// between a tag and a word shows as a blank.
//
// Each difference begins with its kind: element, attribute, script, style,
// json, pre, text, shown text or coldfusion comment.
//
// Usage: node SamePageCheck.js original optimized [original optimized ...]
'use strict';
const fs = require('fs');
const path = require('path');
const parse5 = require('parse5');
const acorn = require('acorn');
const csstree = require('css-tree');
const { kTemplateName, rendered } = require(path.join(__dirname, 'SmartyTemplateCheck.js'));

const kWhiteSpace = /[ \t\n\f\r]+/g;

function jsTokens(code) {
  try {
    const tokens = [];
    for (const token of acorn.tokenizer(code, { ecmaVersion: 'latest', allowHashBang: true }))
      tokens.push(`${token.type.label}:${token.value ?? ''}`);
    return tokens.join(' ');
  } catch (error) {
    // A script a browser cannot read runs nothing, whatever its text: two
    // such scripts do the same.
    return 'UNPARSABLE';
  }
}

const kNamedColours = {
  red: 'ff0000', tan: 'd2b48c', navy: '000080', gold: 'ffd700', gray: '808080', grey: '808080', teal: '008080',
  plum: 'dda0dd', pink: 'ffc0cb', peru: 'cd853f', snow: 'fffafa', linen: 'faf0e6', wheat: 'f5deb3',
  azure: 'f0ffff', beige: 'f5f5dc', bisque: 'ffe4c4', coral: 'ff7f50', khaki: 'f0e68c', ivory: 'fffff0',
  olive: '808000', orchid: 'da70d6', maroon: '800000', purple: '800080', silver: 'c0c0c0', sienna: 'a0522d',
  salmon: 'fa8072', tomato: 'ff6347', violet: 'ee82ee', orange: 'ffa500', indigo: '4b0082', green: '008000',
  white: 'ffffff', black: '000000', blue: '0000ff', lime: '00ff00', aqua: '00ffff', fuchsia: 'ff00ff',
  yellow: 'ffff00',
};

// A shorter colour is the same colour.
function longColours(css) {
  return css
    .replace(/#([0-9a-f])([0-9a-f])([0-9a-f])\b/gi, '#$1$1$2$2$3$3')
    .toLowerCase()
    .replace(/([:\s,(])([a-z]+)(?=[;}\s,)!]|$)/g, (match, before, word) =>
      kNamedColours[word] ? `${before}#${kNamedColours[word]}` : match);
}

// CSS as css-tree writes it back (no blanks, no last ";" of a block); a
// text it cannot parse as its tokens.
function cssForm(css, context) {
  if (!css.trim()) return '';
  try {
    const tree = csstree.parse(css, {
      context: context || 'stylesheet',
      onParseError: (error) => {
        throw error;
      },
    });
    return longColours(csstree.generate(tree));
  } catch (error) {
    const tokens = [];
    csstree.tokenize(css, (type, start, end) => {
      const token = css.slice(start, end);
      if (!/^\s+$/.test(token) && !token.startsWith('/*')) tokens.push(token);
    });
    return `TOKENS:${tokens.join(' ')}`;
  }
}

const kListAttributes = new Set(['class', 'srcset', 'sizes', 'rel', 'accept']);

// An absolute URL in an attribute that holds one is read as a script reads
// it from the element (link.href): a bare host and the same host with "/"
// are one URL.
const kURLAttributes = new Set([
  'href', 'src', 'action', 'formaction', 'cite', 'background', 'codebase', 'data', 'longdesc', 'poster', 'usemap',
  'manifest', 'profile', 'classid', 'icon',
]);
const kAbsoluteURL = /^[a-z][a-z0-9+.-]*:\/\/[^/?#]*\/?$/i;

function attributeValue(attribute) {
  if (attribute.name === 'style') return cssForm(attribute.value, 'declarationList');
  if (kListAttributes.has(attribute.name)) return attribute.value.trim().split(kWhiteSpace).join(' ');
  if (kURLAttributes.has(attribute.name) && kAbsoluteURL.test(attribute.value)) {
    try {
      return new URL(attribute.value).href;
    } catch (error) {
      return attribute.value;
    }
  }
  return attribute.value;
}

function attributes(element) {
  return (element.attrs || [])
    .map((attribute) => `${attribute.prefix ? `${attribute.prefix}:` : ''}${attribute.name}=${attributeValue(attribute)}`)
    .sort()
    .join(' ');
}

// Elements that start a new line box: white space beside them never shows.
const kLineBoxes = new Set(
  ('address article aside blockquote body br dd details dialog div dl dt fieldset figcaption figure footer form ' +
   'h1 h2 h3 h4 h5 h6 head header hgroup hr html li link main meta nav ol option p pre script section select ' +
   'style table tbody td tfoot th thead title tr ul noscript template caption col colgroup iframe base area map ' +
   'source track').split(' '));
// Replaced boxes: the words on either side stay apart.
const kBoxes = new Set(['img', 'input', 'button', 'textarea', 'math']);
const kLineBreak = '\u2016';
const kBox = '\u25a1';

const kJavaScriptType = /^(|module|(text|application)\/(x-)?(java|ecma)script(;.*)?)$/i;
const kJsonType = /^(importmap|speculationrules|application\/([a-z.+-]+\+)?json)$/i;

// Elements whose text is shown as written.
const kShownAsWritten = new Set(['pre', 'textarea', 'xmp', 'listing', 'plaintext']);

// How the inside of an element is read.
function modeInside(element, mode) {
  const attribute = (name) => (element.attrs || []).find((a) => a.name === name);
  if (element.tagName === 'script') {
    if (attribute('src')) return 'ignored';
    const type = ((attribute('type') || {}).value || '').trim();
    if (kJavaScriptType.test(type)) return 'script';
    return kJsonType.test(type) ? 'json' : 'pre';
  }
  if (element.tagName === 'style') return 'style';
  if (kShownAsWritten.has(element.tagName)) return 'pre';
  if (element.tagName === 'math') return 'math';
  return mode;
}

// A JSON body as its value written without blanks; one that is not JSON
// as it stands, marked so that it never equals a value.
function jsonValue(text) {
  try {
    return JSON.stringify(JSON.parse(text));
  } catch (error) {
    return `UNPARSED ${text}`;
  }
}

// The item a text adds to the page's list, or null when it adds none.
function textItem(text, mode, words) {
  if (mode === 'ignored') return null;
  if (mode === 'script' || mode === 'style') {
    // A body of blanks alone is no code: the same as none.
    const code = mode === 'script' ? jsTokens(text) : cssForm(text);
    return code ? `${mode}:${code}` : null;
  }
  if (mode === 'pre') return `pre:${text}`;
  if (mode === 'json') return `json:${jsonValue(text)}`;
  const folded = text.replace(kWhiteSpace, ' ');
  if (mode === 'html') words.push(folded);
  return folded.trim() ? `${mode === 'math' ? 'math' : 'text'}:${folded.trim()}` : null;
}

// The page as a list of items (elements with their attributes, texts,
// code), and the words as shown into `words`.
function flatten(node, items, mode, words) {
  for (const child of node.childNodes || []) {
    if (child.nodeName === '#comment' || child.nodeName === '#documentType') continue;
    if (child.nodeName === '#text') {
      const item = textItem(child.value, mode, words);
      if (item === null) continue;
      const last = items.length - 1;
      if (mode === 'html' && item.startsWith('text:') && last >= 0 && items[last].startsWith('text:'))
        items[last] += ` ${item.slice('text:'.length)}`;
      else
        items.push(item);
      continue;
    }
    items.push(`<${child.tagName} ${attributes(child)}`);
    const inside = modeInside(child, mode);
    const lineBox = kLineBoxes.has(child.tagName) && mode === 'html';
    if (lineBox) words.push(kLineBreak);
    if (kBoxes.has(child.tagName)) words.push(kBox);
    flatten(child.content || child, items, inside, inside === 'html' ? words : []);
    if (lineBox) words.push(kLineBreak);
    items.push(`</${child.tagName}`);
  }
  return items;
}

// The words as shown: blanks folded, none beside a line box's edge.
function shown(words) {
  return words
    .join('')
    .replace(new RegExp(` *${kLineBreak}[ ${kLineBreak}]*`, 'g'), kLineBreak)
    .replace(new RegExp(`^${kLineBreak}|${kLineBreak}$`, 'g'), '')
    .replace(/ +/g, ' ');
}

const kColdFusionName = /\.(cfml?|cfc)$/i;

// The page as the server sends it, and its outermost comments as written.
function withoutColdFusionComments(text) {
  const comments = [];
  let page = '';
  let depth = 0;
  let start = 0;
  let copied = 0;
  let i = 0;
  while (i < text.length) {
    if (text.startsWith('<!---', i)) {
      if (depth === 0) start = i;
      depth += 1;
      i += 5;
    } else if (depth > 0 && text.startsWith('--->', i)) {
      depth -= 1;
      i += 4;
      if (depth === 0) {
        page += text.slice(copied, start);
        comments.push(text.slice(start, i));
        copied = i;
      }
    } else {
      i += 1;
    }
  }
  if (depth > 0) return { page: page + text.slice(copied, start), comments: [...comments, text.slice(start)] };
  return { page: page + text.slice(copied), comments };
}

const kCfscriptElement = /<cfscript\b[\s\S]*?(<\/cfscript\s*>|$)/gi;

// How a page is read: as a ColdFusion server or a template engine sends
// it, by the original's name, or as it stands.
function readingOf(name) {
  if (kColdFusionName.test(name)) return 'coldfusion';
  return kTemplateName.test(path.basename(name)) ? 'template' : 'page';
}

// The text a browser receives, and the server's comments it had.
function pageText(file, reading) {
  const text = fs.readFileSync(file, 'utf8');
  if (reading === 'template') return { page: rendered(text), comments: [] };
  if (reading !== 'coldfusion') return { page: text, comments: [] };
  const { page, comments } = withoutColdFusionComments(text);
  return { page: page.replace(kCfscriptElement, ''), comments };
}

function read(file, reading) {
  const words = [];
  const { page, comments } = pageText(file, reading);
  const items = flatten(parse5.parse(page, { scriptingEnabled: false }), [], 'html', words);
  return { items, shown: shown(words), comments };
}

// The first comment of the optimized page that is none of the original's
// left after the one before it, or undefined.
function commentNotKeptWhole(originalComments, optimizedComments) {
  let k = 0;
  for (const comment of optimizedComments) {
    while (k < originalComments.length && originalComments[k] !== comment) k += 1;
    if (k === originalComments.length) return comment;
    k += 1;
  }
  return undefined;
}

function kindOf(before, after) {
  if (before === undefined || after === undefined) return 'element';
  const kind = (item) => (item.startsWith('<') ? item.split(' ')[0] : item.slice(0, item.indexOf(':')));
  if (kind(before) !== kind(after)) return 'element';
  return before.startsWith('<') ? 'attribute' : kind(before);
}

const excerpt = (text) => JSON.stringify(text === undefined ? '(nothing)' : text.slice(0, 200));

function differences(originalFile, optimizedFile) {
  const reading = readingOf(originalFile);
  const original = read(originalFile, reading);
  const optimized = read(optimizedFile, reading);
  const found = [];
  const notWhole = commentNotKeptWhole(original.comments, optimized.comments);
  if (notWhole !== undefined) found.push(`coldfusion comment ${excerpt(notWhole)} is none of the original's`);
  const count = Math.max(original.items.length, optimized.items.length);
  for (let i = 0; i < count; i += 1) {
    const before = original.items[i];
    const after = optimized.items[i];
    if (before === after) continue;
    found.push(`${kindOf(before, after)} at item ${i}: ${excerpt(before)} became ${excerpt(after)}`);
    break;  // the items after an element lost or gained no longer pair up
  }
  if (original.shown !== optimized.shown) {
    let k = 0;
    while (k < original.shown.length && original.shown[k] === optimized.shown[k]) k += 1;
    const around = (text) => JSON.stringify(text.slice(Math.max(0, k - 60), k + 60));
    found.push(`shown text at character ${k}: ${around(original.shown)} became ${around(optimized.shown)}`);
  }
  return found;
}

// PageCodeParseCheck.js reads script types and pages as this comparison
// does, ServerStringsCheck.js a ColdFusion page without its own comments.
module.exports = { kJavaScriptType, kJsonType, kColdFusionName, readingOf, pageText, withoutColdFusionComments };

if (require.main === module) {
  const files = process.argv.slice(2);
  for (let i = 0; i + 1 < files.length; i += 2) {
    let found;
    try {
      found = differences(files[i], files[i + 1]);
    } catch (error) {
      found = [`not compared: ${error && error.stack ? error.stack : error}`];
    }
    console.log(JSON.stringify({ file: files[i], differences: found }));
  }
}
