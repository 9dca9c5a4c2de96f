// The page's Verify action under Node: every input of the suite through the
// WebAssembly module (a fresh instance per run, as in the page's worker),
// every case judged by page/verify.js, and every case must agree, as
// `korva --verify` finds with the native library.
//   node verify_in_node.js KORVA_JS SOURCE_DIR
'use strict';
const fs = require('fs');
const path = require('path');

const [moduleFile, sourceDir] = process.argv.slice(2).map((a) => path.resolve(a));
const createKorva = require(moduleFile);
const { korvaRun } = require(path.join(sourceDir, 'page', 'korva_run.js'));
const KorvaVerify = require(path.join(sourceDir, 'page', 'verify.js'));

// Every instance of the module listens on the process; one per run of the suite.
process.setMaxListeners(0);
global.window = { korva: { run: (text, options) => korvaRun(createKorva, text, options) } };

async function main() {
  const suite = path.join(sourceDir, 'verification');
  const given = {
    cases: fs.readdirSync(path.join(suite, 'cases')).filter((f) => f.endsWith('.ref')).sort()
      .map((f) => fs.readFileSync(path.join(suite, 'cases', f), 'utf8')),
    inputs: Object.fromEntries(fs.readdirSync(path.join(suite, 'inputs')).filter((f) => f.endsWith('.txt'))
      .map((f) => [f, fs.readFileSync(path.join(suite, 'inputs', f), 'utf8')])),
  };
  const cases = await KorvaVerify.run(null, given);
  const wrong = cases.filter((c) => !c.agrees);
  for (const c of wrong) console.log('disagrees: ' + c.id + ': ' + (c.problem || c.difference));
  const html = KorvaVerify.page(cases, 'test');
  const rows = (html.match(/<tr class="case"/g) || []).length;
  console.log(cases.length - wrong.length + ' of ' + cases.length + ' cases agree');
  if (cases.length < 60 || wrong.length || rows !== cases.length) process.exit(1);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
