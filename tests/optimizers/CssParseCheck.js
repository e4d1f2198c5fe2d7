// Parses each style sheet named on the command line with css-tree and
// prints one JSON line per file: the parse errors (without their
// positions, which squeezing moves) and how many rules, at-rules and
// declarations the parser found.
'use strict';
const fs = require('fs');
const csstree = require('css-tree');

for (const file of process.argv.slice(2)) {
  const errors = [];
  const ast = csstree.parse(fs.readFileSync(file, 'utf8'), {
    onParseError: (error) => errors.push(error.message),
  });
  const counts = { Rule: 0, Atrule: 0, Declaration: 0 };
  csstree.walk(ast, (node) => {
    if (node.type in counts) counts[node.type] += 1;
  });
  console.log(JSON.stringify({ file, errors, ...counts }));
}
