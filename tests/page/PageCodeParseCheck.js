// Does each page hold only code that a browser reads as its element
// declares? Reads each page named with parse5 (scripting off) and prints
// one JSON line per page: the scripts of a JavaScript type that acorn
// cannot parse (a module as a module), the JSON scripts that are not JSON,
// and the style elements and style attributes in which css-tree finds an
// error; [] when none. A page is checked with it before it is optimized:
// SamePageCheck.js takes two scripts that do not parse for the same, so a
// broken script in the original would hide whatever became of it. A
// ColdFusion page is read as its server sends it, without its own comments,
// a template as its engine writes it, each tag standing for one word.
//
// Usage: node PageCodeParseCheck.js page [page ...]
'use strict';
const path = require('path');
const parse5 = require('parse5');
const acorn = require('acorn');
const csstree = require('css-tree');
const { kJavaScriptType, kJsonType, readingOf, pageText } = require(path.join(__dirname, 'SamePageCheck.js'));

const excerpt = (text) => JSON.stringify(text.slice(0, 200));

function cssErrors(css, context) {
  const errors = [];
  csstree.parse(css, { context, onParseError: (error) => errors.push(error.message) });
  return errors;
}

function scriptProblem(type, code) {
  try {
    if (kJavaScriptType.test(type)) {
      const sourceType = type.toLowerCase() === 'module' ? 'module' : 'script';
      acorn.parse(code, { ecmaVersion: 'latest', sourceType });
    } else if (kJsonType.test(type)) {
      JSON.parse(code);
    }
    return null;
  } catch (error) {
    return `script of type "${type}": ${error.message} in ${excerpt(code)}`;
  }
}

function problems(node, found) {
  for (const child of node.childNodes || []) {
    if (!child.tagName) continue;
    const attribute = (name) => (child.attrs || []).find((a) => a.name === name);
    const text = () => (child.childNodes || []).map((text) => text.value).join('');
    if (attribute('style')) {
      for (const error of cssErrors(attribute('style').value, 'declarationList'))
        found.push(`style attribute: ${error} in ${excerpt(attribute('style').value)}`);
    }
    if (child.tagName === 'script' && !attribute('src')) {
      const problem = scriptProblem(((attribute('type') || {}).value || '').trim(), text());
      if (problem) found.push(problem);
    }
    if (child.tagName === 'style') {
      for (const error of cssErrors(text(), 'stylesheet')) found.push(`style element: ${error} in ${excerpt(text())}`);
    }
    problems(child.content || child, found);
  }
  return found;
}

for (const file of process.argv.slice(2)) {
  let found;
  try {
    const { page } = pageText(file, readingOf(file));
    found = problems(parse5.parse(page, { scriptingEnabled: false }), []);
  } catch (error) {
    found = [`not read: ${error && error.stack ? error.stack : error}`];
  }
  console.log(JSON.stringify({ file, problems: found }));
}
