// Parses each style sheet named on the command line with css-tree and
// prints one JSON line per file: the parse errors (without their
// positions, which squeezing moves), how many rules, at-rules and
// declarations the parser found, and its selectors and strings as the
// parser writes them back.
'use strict';
const fs = require('fs');
const csstree = require('css-tree');

// What css-tree reads in a style sheet.
function StyleSummary(text) {
  const errors = [];
  const ast = csstree.parse(text, {
    onParseError: (error) => errors.push(error.message),
  });
  const counts = { Rule: 0, Atrule: 0, Declaration: 0 };
  const selectors = [];
  const strings = [];
  csstree.walk(ast, (node) => {
    if (node.type in counts) counts[node.type] += 1;
    if (node.type === 'Rule') selectors.push(csstree.generate(node.prelude));
    if (node.type === 'String' || node.type === 'Url') strings.push(node.value);
  });
  return { errors, ...counts, selectors, strings };
}

module.exports = { StyleSummary };

if (require.main === module) {
  for (const file of process.argv.slice(2)) {
    console.log(JSON.stringify({ file, ...StyleSummary(fs.readFileSync(file, 'utf8')) }));
  }
}
