// Does each ASP or JSP page keep its server code's strings? Reads each
// pair of files named, a page as written and as optimized, and prints one
// JSON line per pair: {"differences": [...]}, empty when they agree. The
// pages must hold as many server blocks ("<%" to the first "%>"), each
// with the same string literals in the same order: VBScript strings ("" a
// quote, no escapes, "'" comments) for an ASP page unless its directive
// names another language, else strings and characters with backslash
// escapes ("//" and "/* */" comments), as Java and JScript write them. A
// JSP comment ("<%-- --%>") is no block; each must still close before the
// next "<%", and there must be as many.
//
// Usage: node ServerStringsCheck.js original optimized [original optimized ...]
'use strict';
const fs = require('fs');

const kJspComment = /<%--[\s\S]*?--%>/g;

function vbStrings(code) {
  const found = [];
  for (let at = 0; at < code.length; ) {
    const c = code[at];
    if (c === "'") {
      while (at < code.length && code[at] !== '\n' && code[at] !== '\r') at++;
    } else if (c === '"') {
      let value = '';
      at++;
      while (at < code.length && code[at] !== '\n' && code[at] !== '\r') {
        if (code[at] === '"' && code[at + 1] === '"') {
          value += '"';
          at += 2;
        } else if (code[at] === '"') {
          break;
        } else {
          value += code[at++];
        }
      }
      found.push(value);
      at++;
    } else {
      at++;
    }
  }
  return found;
}

function cStrings(code) {
  const found = [];
  for (let at = 0; at < code.length; ) {
    const c = code[at];
    if (code.startsWith('//', at)) {
      while (at < code.length && code[at] !== '\n' && code[at] !== '\r') at++;
    } else if (code.startsWith('/*', at)) {
      const end = code.indexOf('*/', at + 2);
      at = end < 0 ? code.length : end + 2;
    } else if (c === '"' || c === "'") {
      let end = at + 1;
      while (end < code.length && code[end] !== c && code[end] !== '\n' && code[end] !== '\r')
        end += code[end] === '\\' ? 2 : 1;
      found.push(code.slice(at, end + 1));
      at = end + 1;
    } else {
      at++;
    }
  }
  return found;
}

function readPage(file) {
  const text = fs.readFileSync(file, 'latin1');
  const jsp = /\.jsp$/i.test(file);
  const directive = /<%@[\s\S]*?%>/.exec(text);
  const vbscript = !jsp && !(directive && /language[\s\S]*$/i.test(directive[0]) &&
                             !/vb/i.test(directive[0].slice(directive[0].search(/language/i))));
  const code = jsp ? text.replace(kJspComment, '') : text;
  const blocks = [...code.matchAll(/<%([\s\S]*?)%>/g)].map((match) => (vbscript ? vbStrings : cStrings)(match[1]));
  const openedComments = jsp ? (text.match(/<%--/g) || []).length : 0;
  const closedComments = jsp ? (text.match(/<%--(?:(?!<%)[\s\S])*?--%>/g) || []).length : 0;
  return { blocks, openedComments, closedComments };
}

function compare(originalFile, optimizedFile) {
  const original = readPage(originalFile), optimized = readPage(optimizedFile);
  const differences = [];
  if (optimized.closedComments !== optimized.openedComments || optimized.openedComments !== original.openedComments)
    differences.push(`JSP comments: ${original.openedComments} before, ${optimized.openedComments} opened and ` +
                     `${optimized.closedComments} closed after`);
  if (original.blocks.length !== optimized.blocks.length)
    differences.push(`${original.blocks.length} server blocks before, ${optimized.blocks.length} after`);
  original.blocks.forEach((strings, block) => {
    const after = optimized.blocks[block] || [];
    const differing = strings.findIndex((string, k) => string !== after[k]);
    if (differing < 0 && after.length === strings.length) return;
    const index = differing >= 0 ? differing : strings.length;
    differences.push(`block ${block + 1}: string ${index + 1} ${JSON.stringify(strings[index] ?? '(none)')} became ` +
                     `${JSON.stringify(after[index] ?? '(none)')}`);
  });
  return differences;
}

const files = process.argv.slice(2);
for (let pair = 0; pair + 1 < files.length; pair += 2)
  console.log(JSON.stringify({ file: files[pair + 1], differences: compare(files[pair], files[pair + 1]) }));
