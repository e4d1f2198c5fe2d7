// Reads the scripts named on the command line in pairs (original,
// optimized) with acorn, as a classic script or else as a module, and
// prints one JSON line per pair: "" when both parse to the same syntax tree
// (offsets and comments aside; every literal as written), else the path to
// the first node that differs, or the parser's complaint.
'use strict';
const fs = require('fs');
const acorn = require('acorn');

function parse(file) {
  const text = fs.readFileSync(file, 'utf8');
  let complaint = '';
  for (const sourceType of ['script', 'module']) {
    try {
      const options = { ecmaVersion: 'latest', sourceType, allowHashBang: true, allowReturnOutsideFunction: true };
      return { tree: acorn.parse(text, options) };
    } catch (error) {
      complaint = error.message;
    }
  }
  return { complaint };
}

const kOffsets = new Set(['start', 'end']);

function firstDifference(a, b, path) {
  if (a === null || b === null || typeof a !== 'object' || typeof b !== 'object') {
    return Object.is(a, b) ? '' : path;
  }
  if (Array.isArray(a) !== Array.isArray(b)) return path;
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  for (const key of keys) {
    if (kOffsets.has(key)) continue;
    const difference = firstDifference(a[key], b[key], path + '.' + key);
    if (difference) return difference;
  }
  return '';
}

const files = process.argv.slice(2);
for (let i = 0; i + 1 < files.length; i += 2) {
  const original = parse(files[i]);
  const optimized = parse(files[i + 1]);
  let difference = '';
  if (original.complaint || optimized.complaint) {
    difference = 'parser: ' + (original.complaint || optimized.complaint);
  } else {
    const path = firstDifference(original.tree, optimized.tree, 'Program');
    if (path) difference = 'differs at ' + path;
  }
  console.log(JSON.stringify(difference));
}
