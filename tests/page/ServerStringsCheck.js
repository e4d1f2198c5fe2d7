// Does each ASP, JSP, ColdFusion or Lasso page keep its server code's strings and
// the text its server reads as written? Reads each pair of files named, a
// page as written and as optimized, and prints one JSON line per pair:
// {"differences": [...]}, empty when they agree.
//
// The pages must hold as many server blocks, each with the same string
// literals in the same order, byte for byte:
// - an ASP or JSP page's blocks run from "<%" to the first "%>". Their
//   strings are VBScript's ("" a quote, no escapes, "'" comments) for an
//   ASP page unless its directive names another language, else strings
//   and characters with backslash escapes ("//" and "/* */" comments), as
//   Java and JScript write them, and in a JSP page Java's text blocks
//   ("""...""", which hold quotes and line ends).
// - a ColdFusion page is read as its server sends it, without its own
//   comments (SamePageCheck.js holds each of those removed or kept whole).
//   Its blocks are the code of each tag ("<cfset ...>" up to its first
//   ">" outside a string) and of each cfscript element. A string, in
//   either quote, a doubled quote standing for one, may run across lines
//   and holds "#expressions#", which hold strings of their own; cfscript
//   has "//" and "/* */" comments.
// The text between the tags of each element whose text the server reads
// as written must be the same, byte for byte, element by element: in a
// ColdFusion page cfquery, cftextarea, and cfmail and cfmailpart unless
// typed HTML ("html", or "text/html" and more); in a JSP page JSTL's
// sql:query and sql:update. The generators write these elements only where
// a browser reads them as tags, so they are found by their names.
// A JSP comment ("<%-- --%>") is no block; each must still close before the
// next "<%", and there must be as many.
// - a Lasso page (its name holds ".las") holds code in "<?lasso" (also
//   "<?LassoScript") and "<?=" blocks up to "?>", and in square brackets,
//   "[" up to its matching "]". Its strings, in either quote with
//   backslash escapes, run across lines; "//" (up to the line end or the
//   code's "?>" or "]") and "/* */" comments hold none.
//
// Usage: node ServerStringsCheck.js original optimized [original optimized ...]
'use strict';
const fs = require('fs');
const path = require('path');
const { kColdFusionName, withoutColdFusionComments } = require(path.join(__dirname, 'SamePageCheck.js'));

const kJspComment = /<%--[\s\S]*?--%>/g;

const isLineEnd = (c) => c === '\n' || c === '\r';

function vbStrings(code) {
  const found = [];
  for (let at = 0; at < code.length; ) {
    const c = code[at];
    if (c === "'") {
      while (at < code.length && !isLineEnd(code[at])) at++;
    } else if (c === '"') {
      let value = '';
      at++;
      while (at < code.length && !isLineEnd(code[at])) {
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

// Just behind the end of the comment at `at` ("//" or "/*"), or undefined
// when none opens there.
function commentEnd(code, at) {
  if (code.startsWith('//', at)) {
    while (at < code.length && !isLineEnd(code[at])) at++;
    return at;
  }
  if (!code.startsWith('/*', at)) return undefined;
  const end = code.indexOf('*/', at + 2);
  return end < 0 ? code.length : end + 2;
}

function cStrings(code, textBlocks) {
  const found = [];
  for (let at = 0; at < code.length; ) {
    const c = code[at];
    const comment = commentEnd(code, at);
    if (comment !== undefined) {
      at = comment;
    } else if (textBlocks && code.startsWith('"""', at)) {
      let end = at + 3;
      while (end < code.length && !code.startsWith('"""', end)) end += code[end] === '\\' ? 2 : 1;
      found.push(code.slice(at, end + 3));
      at = end + 3;
    } else if (c === '"' || c === "'") {
      let end = at + 1;
      while (end < code.length && code[end] !== c && !isLineEnd(code[end])) end += code[end] === '\\' ? 2 : 1;
      found.push(code.slice(at, end + 1));
      at = end + 1;
    } else {
      at++;
    }
  }
  return found;
}

// Just behind the CFML string or "#" expression opened at `at`: "" or ''
// in a string stands for its quote and "##" for "#"; a "#" in a string
// opens an expression, a quote in an expression a string.
function cfmlFrameEnd(code, at) {
  const frames = [code[at]];
  for (at += 1; at < code.length; at += 1) {
    const frame = frames[frames.length - 1];
    const c = code[at];
    if (frame !== '#' && (c === frame || c === '#') && code[at + 1] === c) {
      at += 1;
    } else if (c === frame) {
      frames.pop();
      if (frames.length === 0) return at + 1;
    } else if (frame === '#' ? c === '"' || c === "'" : c === '#') {
      frames.push(c);
    }
  }
  return code.length;
}

// The strings and expressions of CFML code from `at`: a tag's, which ends
// at its first ">" outside them, or a script's, which has comments; and
// where the code ends.
function cfmlCode(text, at, tag) {
  const strings = [];
  while (at < text.length) {
    const c = text[at];
    const comment = tag ? undefined : commentEnd(text, at);
    if (comment !== undefined) {
      at = comment;
    } else if (tag && c === '>') {
      return { strings, end: at + 1 };
    } else if (c === '"' || c === "'" || (c === '#' && text[at + 1] !== '#')) {
      const end = cfmlFrameEnd(text, at);
      strings.push(text.slice(at, end));
      at = end;
    } else {
      at += c === '#' ? 2 : 1;
    }
  }
  return { strings, end: text.length };
}

function coldFusionBlocks(page) {
  const blocks = [];
  const tagOpening = /<cf[a-z]/gi;
  for (let match; (match = tagOpening.exec(page)) !== null; ) {
    const tag = cfmlCode(page, match.index + 3, true);
    blocks.push(tag.strings);
    tagOpening.lastIndex = tag.end;
    if (!/^<cfscript\b/i.test(page.slice(match.index, tag.end))) continue;
    const closing = page.slice(tag.end).search(/<\/cfscript\b/i);
    const end = closing < 0 ? page.length : tag.end + closing;
    blocks.push(cfmlCode(page.slice(0, end), tag.end, false).strings);
    tagOpening.lastIndex = end;
  }
  return blocks;
}

// The text inside each element named in `names` whose start tag `kept`
// holds, after its name, in the page's order.
function keptBodies(page, names, kept) {
  const bodies = [];
  for (const match of page.matchAll(new RegExp(`<(${names.join('|')})(?=[\\s/>])([^>]*)>`, 'gi'))) {
    if (!kept(match[2])) continue;
    const inside = page.slice(match.index + match[0].length);
    const closing = inside.search(new RegExp(`</${match[1]}\\s*>`, 'i'));
    bodies.push(`${match[1].toLowerCase()}: ${closing < 0 ? `(not closed) ${inside}` : inside.slice(0, closing)}`);
  }
  return bodies;
}

// A mail or a mail's part typed HTML is markup, whose blanks SamePageCheck.js
// reads as a browser does; other types, an expression among them, and none
// are plain text.
const kHtmlType = /(^|\s)type\s*=\s*["']?\s*(html\b|text\/html)/i;

function coldFusionPage(text) {
  const { page } = withoutColdFusionComments(text);
  return {
    blocks: coldFusionBlocks(page),
    bodies: keptBodies(page, ['cfquery', 'cftextarea', 'cfmail', 'cfmailpart'], (tag) => !kHtmlType.test(tag)),
    openedComments: 0,
    closedComments: 0,
  };
}

function aspOrJspPage(text, jsp) {
  const directive = /<%@[\s\S]*?%>/.exec(text);
  const vbscript = !jsp && !(directive && /language[\s\S]*$/i.test(directive[0]) &&
                             !/vb/i.test(directive[0].slice(directive[0].search(/language/i))));
  const code = jsp ? text.replace(kJspComment, '') : text;
  const strings = vbscript ? vbStrings : (block) => cStrings(block, jsp);
  return {
    blocks: [...code.matchAll(/<%([\s\S]*?)%>/g)].map((match) => strings(match[1])),
    bodies: jsp ? keptBodies(code, ['sql:query', 'sql:update'], () => true) : [],
    openedComments: jsp ? (text.match(/<%--/g) || []).length : 0,
    closedComments: jsp ? (text.match(/<%--(?:(?!<%)[\s\S])*?--%>/g) || []).length : 0,
  };
}

function lassoPage(text) {
  const blocks = [];
  for (let at = 0; at < text.length; ) {
    let closing;
    if (text[at] === '[') [closing, at] = [']', at + 1];
    else if (text.startsWith('<?=', at)) [closing, at] = ['?>', at + 3];
    else if (/^<\?lasso/i.test(text.slice(at, at + 7))) [closing, at] = ['?>', at + 7];
    else {
      at++;
      continue;
    }
    const strings = [];
    for (let depth = 0; at < text.length; ) {
      const c = text[at];
      if (c === '"' || c === "'") {
        let end = at + 1;
        while (end < text.length && text[end] !== c) end += text[end] === '\\' ? 2 : 1;
        strings.push(text.slice(at, end + 1));
        at = end + 1;
      } else if (text.startsWith('//', at)) {
        while (at < text.length && !isLineEnd(text[at]) && !text.startsWith(closing, at)) at++;
      } else if (text.startsWith('/*', at)) {
        at = commentEnd(text, at);
      } else if (text.startsWith(closing, at) && depth === 0) {
        at += closing.length;
        break;
      } else {
        if (closing === ']' && c === '[') depth++;
        if (closing === ']' && c === ']') depth--;
        at++;
      }
    }
    blocks.push(strings);
  }
  return { blocks, bodies: [], openedComments: 0, closedComments: 0 };
}

function readPage(file) {
  const text = fs.readFileSync(file, 'latin1');
  if (/\.las/i.test(path.basename(file))) return lassoPage(text);
  return kColdFusionName.test(file) ? coldFusionPage(text) : aspOrJspPage(text, /\.jsp$/i.test(file));
}

// The first index at which two lists differ, or -1.
function firstDifference(before, after) {
  for (let k = 0; k < Math.max(before.length, after.length); k++)
    if (before[k] !== after[k]) return k;
  return -1;
}

const shown = (item) => JSON.stringify(item ?? '(none)');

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
    const k = firstDifference(strings, after);
    if (k >= 0) differences.push(`block ${block + 1}: string ${k + 1} ${shown(strings[k])} became ${shown(after[k])}`);
  });
  const k = firstDifference(original.bodies, optimized.bodies);
  if (k >= 0)
    differences.push(`text the server reads as written, element ${k + 1}: ${shown(original.bodies[k])} became ` +
                     `${shown(optimized.bodies[k])}`);
  return differences;
}

const files = process.argv.slice(2);
for (let pair = 0; pair + 1 < files.length; pair += 2)
  console.log(JSON.stringify({ file: files[pair + 1], differences: compare(files[pair], files[pair + 1]) }));
