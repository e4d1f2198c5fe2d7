// Does each optimized page keep the comments written inside its start
// tags? Template engines such as phpBB's write their directives as
// comments among a tag's attributes or in a value
// ('<input name="x" <!-- IF S_ON -->checked="checked"<!-- ENDIF --> />'),
// which their engine reads and a browser never reads as a comment: they
// must come out byte for byte, in order, as many as there were. Reads each
// pair of files named, a page as written and as optimized, and prints one
// JSON line per pair: {"differences": [...]}, empty when they agree.
//
// A start tag runs from "<" and a letter to the first ">" outside its
// quoted values and outside such comments; a "<" of anything but a comment
// ends it too (server code among the attributes is not read). A page is
// read as SamePageCheck.js reads it: a ColdFusion page without its own
// comments, which may go whole with what they hold, a template with each
// of its tags as a word.
//
// Usage: node TagCommentsCheck.js original optimized [original optimized ...]
'use strict';
const path = require('path');
const { readingOf, pageText } = require(path.join(__dirname, 'SamePageCheck.js'));

// Just behind the comment at `at`; the rest of the text when it does not
// close.
function commentEnd(text, at) {
  const end = text.indexOf('-->', at + 4);
  return end < 0 ? text.length : end + 3;
}

function commentsInStartTags(text) {
  const found = [];
  for (let start = text.indexOf('<'); start >= 0; start = text.indexOf('<', start + 1)) {
    if (!/[A-Za-z]/.test(text[start + 1] || '')) continue;
    let quote = null;
    let i = start + 1;
    while (i < text.length) {
      const c = text[i];
      if (text.startsWith('<!--', i)) {
        const end = commentEnd(text, i);
        found.push(text.slice(i, end));
        i = end;
      } else if (quote) {
        if (c === quote) quote = null;
        i += 1;
      } else if (c === '>' || c === '<') {
        break;
      } else {
        if ((c === '"' || c === "'") && /=[ \t\r\n]*$/.test(text.slice(start, i))) quote = c;
        i += 1;
      }
    }
    start = i - 1;
  }
  return found;
}

function differences(originalFile, optimizedFile) {
  const reading = readingOf(originalFile);
  const original = commentsInStartTags(pageText(originalFile, reading).page);
  const optimized = commentsInStartTags(pageText(optimizedFile, reading).page);
  const excerpt = (text) => JSON.stringify(text === undefined ? '(nothing)' : text.slice(0, 200));
  for (let k = 0; k < Math.max(original.length, optimized.length); k += 1) {
    if (original[k] !== optimized[k])
      return [`comment in a start tag ${k}: ${excerpt(original[k])} became ${excerpt(optimized[k])}`];
  }
  return [];
}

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
