// Reads the scripts named on the command line in pairs (original,
// squeezed) with the acorn tokenizer and prints one JSON line per pair:
// the string, template and regular-expression literals of the original
// that the squeezed script does not hold in the same order ("" when both
// hold the same), or the tokenizer's complaint.
'use strict';
const fs = require('fs');
const acorn = require('acorn');

function literals(file) {
  const text = fs.readFileSync(file, 'utf8');
  for (const sourceType of ['script', 'module']) {
    try {
      const found = [];
      const options = { ecmaVersion: 'latest', sourceType, allowHashBang: true, allowReturnOutsideFunction: true };
      for (const token of acorn.tokenizer(text, options)) {
        const type = token.type.label;
        if (type === 'string' || type === 'template' || type === 'regexp') found.push(text.slice(token.start, token.end));
      }
      return found;
    } catch (error) {
      if (sourceType === 'module') return { error: error.message };
    }
  }
}

const files = process.argv.slice(2);
for (let i = 0; i + 1 < files.length; i += 2) {
  const original = literals(files[i]);
  const squeezed = literals(files[i + 1]);
  let difference = '';
  if (original.error || squeezed.error) {
    difference = 'tokenizer: ' + (original.error || squeezed.error);
  } else {
    const at = original.findIndex((literal, n) => literal !== squeezed[n]);
    if (at >= 0) difference = JSON.stringify(original[at]) + ' became ' + JSON.stringify(squeezed[at]);
    else if (squeezed.length !== original.length) difference = 'literals added';
  }
  console.log(JSON.stringify(difference));
}
