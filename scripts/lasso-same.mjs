// Does a Lasso page keep its strings? usage: node lasso-same.mjs SOURCE OUTPUT
// A page whose name holds ".las" holds Lasso code in "<?lasso" ("<?LassoScript") and "<?=" blocks up to their "?>",
// and in square brackets, "[" up to its matching "]". A string is quoted with apostrophes or double quotes, backslash
// escapes counted, and may run across lines; a comment ("//" up to its line end or the code's "?>" or "]", "/* */")
// holds none. Every string of every code region must come out the same bytes, in order, and the page hold as many
// code regions. Exit 0 same, 1 differs (the first difference printed).
import fs from 'node:fs';

const [source, output] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, 'latin1');

// The code regions of a page and the strings in them, as written (quotes included).
const lassoCode = (text) => {
  const strings = [];
  let regions = 0;
  for (let i = 0; i < text.length;) {
    let closing;
    if (text[i] === '[') [closing, i] = [']', i + 1];
    else if (text.startsWith('<?=', i)) [closing, i] = ['?>', i + 3];
    else if (text.slice(i, i + 7).toLowerCase() === '<?lasso') [closing, i] = ['?>', i + 7];
    else { i++; continue; }
    regions++;
    let depth = 0;
    while (i < text.length) {
      const c = text[i];
      if (c === '"' || c === "'") {
        let j = i + 1;
        while (j < text.length && text[j] !== c) j += text[j] === '\\' ? 2 : 1;
        strings.push(text.slice(i, j + 1));
        i = j + 1;
      } else if (text.startsWith('//', i)) {
        while (i < text.length && text[i] !== '\r' && text[i] !== '\n' && !text.startsWith(closing, i)) i++;
      } else if (text.startsWith('/*', i)) {
        const end = text.indexOf('*/', i + 2);
        i = end < 0 ? text.length : end + 2;
      } else if (closing === '?>' && text.startsWith('?>', i)) {
        i += 2;
        break;
      } else if (closing === ']' && c === '[') {
        depth++;
        i++;
      } else if (closing === ']' && c === ']' && depth-- === 0) {
        i++;
        break;
      } else {
        i++;
      }
    }
  }
  return { strings, regions };
};

const before = lassoCode(read(source)), after = lassoCode(read(output));
if (before.regions !== after.regions) {
  console.log(`differs: ${before.regions} Lasso code regions before, ${after.regions} after`);
  process.exit(1);
}
const k = before.strings.findIndex((s, j) => s !== after.strings[j]);
if (k >= 0 || before.strings.length !== after.strings.length) {
  const at = k >= 0 ? k : before.strings.length;
  console.log(`differs: string ${at + 1} ${JSON.stringify(before.strings[at]) ?? '(none)'} became ` +
    `${JSON.stringify(after.strings[at]) ?? '(none)'}`);
  process.exit(1);
}
console.log(`same (${before.strings.length} strings in ${before.regions} code regions)`);
process.exit(0);
