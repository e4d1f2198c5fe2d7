// Compares each original page named on the command line with its optimized
// form, as a browser reads them (parse5, scripting off, so the contents of
// noscript elements count as markup), and prints one JSON line per pair:
// the differences found, [] when none.
//
// Elements must agree in name and order, attributes in their decoded
// values with white-space runs folded (a style attribute in the
// declarations css-tree reads in it, an absolute URL as a browser resolves
// it), text with white-space runs folded
// (white space at a text's ends and white-space-only texts do not count,
// except inside pre and textarea, where text must agree exactly).
// Comments and the doctype do not count. A script of a JavaScript type
// that compiled before must still compile (node's own parser), and a style
// element must parse alike with css-tree (CssParseCheck.js's summary).
//
// Usage: node --experimental-vm-modules PageCompareCheck.js original optimized [original optimized ...]
'use strict';
const fs = require('fs');
const vm = require('vm');
const path = require('path');
const parse5 = require('parse5');
const csstree = require('css-tree');
const { StyleSummary } = require(path.join(__dirname, '..', 'optimizers', 'CssParseCheck.js'));

const kExactText = new Set(['pre', 'textarea']);
const kJavaScriptTypes = new Set([
  '', 'module', 'text/javascript', 'application/javascript', 'application/ecmascript', 'text/ecmascript',
  'application/x-javascript', 'application/x-ecmascript', 'text/x-javascript', 'text/x-ecmascript',
  'text/jscript', 'text/livescript', 'text/javascript1.0', 'text/javascript1.1', 'text/javascript1.2',
  'text/javascript1.3', 'text/javascript1.4', 'text/javascript1.5',
]);

const fold = (text) => text.replace(/[ \t\n\f\r]+/g, ' ');

function childrenOf(node) {
  return node.nodeName === 'template' && node.content ? node.content.childNodes : node.childNodes || [];
}

// The children that count: elements, and runs of text (comments between
// two texts no longer part them).
function countedChildren(node, exact) {
  const counted = [];
  let text = null;
  for (const child of childrenOf(node)) {
    if (child.nodeName === '#text') {
      text = (text || '') + child.value;
      continue;
    }
    if (child.nodeName === '#comment' || child.nodeName === '#documentType') continue;
    if (text !== null) counted.push({ text });
    text = null;
    counted.push(child);
  }
  if (text !== null) counted.push({ text });
  return counted
    .map((child) => (child.text === undefined || exact ? child : { text: fold(child.text).trim() }))
    .filter((child) => child.text !== '');
}

function scriptType(element) {
  const type = element.attrs.find((attribute) => attribute.name === 'type');
  return type ? type.value.trim().toLowerCase() : '';
}

function compiles(code, type) {
  try {
    if (type === 'module') new vm.SourceTextModule(code);
    else new vm.Script(code);
    return true;
  } catch (error) {
    return false;
  }
}

// A style attribute is read as declarations: a blank after ":" or ";"
// changes nothing. An absolute URL in an attribute that holds one is read
// as a browser resolves it: a bare host and the same host with "/" are one
// URL.
const kURLAttributes = new Set([
  'href', 'src', 'action', 'formaction', 'cite', 'background', 'codebase', 'data', 'longdesc', 'poster',
  'usemap', 'manifest', 'profile', 'classid', 'icon',
]);
const kAbsoluteURL = /^[a-z][a-z0-9+.-]*:\/\//i;
function attributeValue(attribute) {
  if (attribute.name === 'style')
    return csstree.generate(csstree.parse(attribute.value, { context: 'declarationList' }));
  const value = fold(attribute.value);
  if (!kURLAttributes.has(attribute.name) || !kAbsoluteURL.test(value.trim())) return value;
  try {
    return new URL(value.trim()).href;
  } catch (error) {
    return value;
  }
}

function attributes(element) {
  return (element.attrs || [])
    .map((attribute) => `${attribute.prefix ? attribute.prefix + ':' : ''}${attribute.name}=${attributeValue(attribute)}`)
    .sort();
}

function compareElements(original, optimized, where, differences, exact) {
  const originalAttributes = JSON.stringify(attributes(original));
  const optimizedAttributes = JSON.stringify(attributes(optimized));
  if (originalAttributes !== optimizedAttributes)
    differences.push(`${where}: attributes ${originalAttributes} became ${optimizedAttributes}`);
  const inside = exact || kExactText.has(original.nodeName);
  // Code is judged by what its parser reads, not by its text.
  const code = (node) => childrenOf(node).map((child) => child.value || '').join('');
  if (original.nodeName === 'script' && kJavaScriptTypes.has(scriptType(original))) {
    if (compiles(code(original), scriptType(original)) && !compiles(code(optimized), scriptType(optimized)))
      differences.push(`${where}: the script no longer compiles`);
    return;
  }
  if (original.nodeName === 'style') {
    const before = JSON.stringify(StyleSummary(code(original)));
    const after = JSON.stringify(StyleSummary(code(optimized)));
    if (before !== after) differences.push(`${where}: the style sheet reads ${after} instead of ${before}`);
    return;
  }
  const a = countedChildren(original, inside);
  const b = countedChildren(optimized, inside);
  for (let i = 0; i < Math.max(a.length, b.length); i += 1) {
    const before = a[i];
    const after = b[i];
    const here = `${where}/${before && before.nodeName ? before.nodeName : '#text'}[${i}]`;
    if (!before || !after) {
      const child = before || after;
      differences.push(`${here}: ${before ? 'lost' : 'gained'} ${JSON.stringify(child.text ?? child.nodeName)}`);
      break;
    }
    if (before.text !== undefined || after.text !== undefined) {
      if (before.text !== after.text)
        differences.push(`${here}: text ${JSON.stringify(before.text)} became ${JSON.stringify(after.text)}`);
      continue;
    }
    if (before.nodeName !== after.nodeName) {
      differences.push(`${here}: element ${before.nodeName} became ${after.nodeName}`);
      break;
    }
    compareElements(before, after, here, differences, inside);
  }
}

function read(file) {
  return parse5.parse(fs.readFileSync(file, 'utf8'), { scriptingEnabled: false });
}

const files = process.argv.slice(2);
// A pair that cannot be read or compared is named with the error, and the
// next pair is compared all the same.
for (let i = 0; i + 1 < files.length; i += 2) {
  const differences = [];
  try {
    compareElements(read(files[i]), read(files[i + 1]), '', differences, false);
  } catch (error) {
    differences.push(`not compared: ${error && error.stack ? error.stack : error}`);
  }
  console.log(JSON.stringify({ file: files[i], differences }));
}
