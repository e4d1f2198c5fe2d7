// Runs the comparison programs of ../shared/tools over many pairs of files in one Node process, so that their
// packages load once rather than once a pair (which takes longer than most comparisons). Each line of the input
// names a program of the tools' folder (or one by its full path), a source and its output, TAB apart; each line printed answers one of
// them, in order: the program's exit status, TAB, what it printed on one line (its lines joined) ("failed" and the error when it
// threw instead). Each pair runs the program's own text as a fresh module, with process.argv, process.exit and
// console.log standing in for its command line; a program that runs same-page.mjs on the markup it took apart
// (php-same.mjs, server-same.mjs) runs it the same way rather than in a Node process of its own.
// usage: node --experimental-vm-modules compare-pairs.mjs TOOLS-FOLDER < PAIRS (from the folder whose node_modules
// the programs use)
import childProcess from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { pathToFileURL } from 'node:url';
import vm from 'node:vm';

const toolsFolder = process.argv[2];
const samePage = 'same-page.mjs';
// Modules of same-page.mjs made ready for the program being run to call.
let spareSamePages = [];

const spawnSync = (command, args, options) => {
  if (command === process.execPath && path.basename(args[0] ?? '') === samePage && spareSamePages.length) {
    const [status, said] = run(spareSamePages.pop(), args.slice(1));
    return typeof status === 'number' ? { status, stdout: said, stderr: '' } : { status: 1, stdout: '', stderr: said };
  }
  return childProcess.spawnSync(command, args, options);
};

// The programs import only Node's own modules: each is wrapped once and shared.
const imported = new Map();
const link = async (specifier) => {
  if (!imported.has(specifier)) {
    const namespace = specifier === 'node:child_process' ? { ...childProcess, spawnSync, default: { ...childProcess, spawnSync } }
      : await import(specifier);
    const names = Object.keys(namespace);
    const module = new vm.SyntheticModule(names, function () { for (const name of names) this.setExport(name, namespace[name]); });
    await module.link(() => {});
    await module.evaluate();
    imported.set(specifier, module);
  }
  return imported.get(specifier);
};

const texts = new Map();
const prepare = async (program) => {
  const file = path.resolve(toolsFolder, program);
  if (!texts.has(file)) texts.set(file, fs.readFileSync(file, 'utf8'));
  const module = new vm.SourceTextModule(texts.get(file), {
    identifier: file, initializeImportMeta: (meta) => { meta.url = pathToFileURL(file).href; } });
  await module.link(link);
  return { module, file };
};

class Exit {}

// A linked module without top-level await runs to its end within evaluate(), before the promise it returns settles,
// so a program's verdict is known at once and a program can run another from inside a call such as spawnSync.
function run({ module, file }, args) {
  const { argv, exit } = process, log = console.log;
  let said = '', status;
  process.argv = [argv[0], file, ...args];
  process.exit = (code) => { status = code ?? 0; throw new Exit(); };
  console.log = (...parts) => { said += parts.join(' ') + '\n'; };
  try {
    module.evaluate().catch(() => {});
  } finally {
    Object.assign(process, { argv, exit });
    console.log = log;
  }
  if (status !== undefined) return [status, said];
  return ['failed', said + (module.status === 'errored' ? module.error?.stack ?? String(module.error) : 'ended without a verdict')];
}

for await (const line of readline.createInterface({ input: process.stdin, crlfDelay: Infinity })) {
  if (!line) continue;
  const [program, source, output] = line.split('\t');
  const compared = await prepare(program);
  // A program that names same-page.mjs (php-same.mjs, server-same.mjs) runs it at most twice.
  const callsSamePage = program !== samePage && texts.get(compared.file).includes(samePage);
  spareSamePages = callsSamePage ? [await prepare(samePage), await prepare(samePage)] : [];
  const [status, said] = run(compared, [source, output]);
  process.stdout.write(status + '\t' + said.trim().replace(/\s*\n\s*/g, ' ').replace(/[\t\r]/g, ' ').slice(0, 400) + '\n');
}
