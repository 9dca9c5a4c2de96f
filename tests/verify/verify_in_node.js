// The page's Verify action under Node: the suite's files handed to the
// WebAssembly module as the page hands them (korvaVerify: each input in a
// fresh instance, every case judged by the command's code built into the
// module). Every case must agree, and the report must be the command's:
// `korva --verify --json` on the same suite gives the same cases, verdicts,
// numbers and checksums of the suite (only the names and checksums of the
// engine and the command, the machine and the date differ), and the same
// lines per group.
//   node verify_in_node.js KORVA_JS SOURCE_DIR [KORVA]
'use strict';
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [moduleFile, sourceDir, korva] = process.argv.slice(2).map((a) => path.resolve(a));
const createKorva = require(moduleFile);
const { korvaVerify } = require(path.join(sourceDir, 'page', 'korva_run.js'));

// Every instance of the module listens on the process; one per run of the suite.
process.setMaxListeners(0);

// The fields of the report that name where it ran rather than what it found.
const STAMP_OF_THE_HOST = ['engine', 'engine_sha256', 'command', 'command_sha256', 'machine', 'date', 'suite',
  'all_sha256'];

// Every file of the suite by its name from the suite's folder, as the page
// carries them (scripts/web_page.py) and the command reads them.
function suiteFiles(folder, relative, out) {
  for (const name of fs.readdirSync(path.join(folder, relative)).sort()) {
    if (name.startsWith('.') || name === '__pycache__' || name.endsWith('.pyc')) continue;
    // The code that runs the suite is the command's, not a file of the suite.
    if (!relative && name === 'runner') continue;
    const inner = relative ? relative + '/' + name : name;
    if (fs.statSync(path.join(folder, inner)).isDirectory()) suiteFiles(folder, inner, out);
    else out[inner] = fs.readFileSync(path.join(folder, inner));
  }
  return out;
}

function withoutHost(report) {
  const kept = Object.assign({}, report);
  for (const key of STAMP_OF_THE_HOST) delete kept[key];
  return kept;
}

async function main() {
  const suite = path.join(sourceDir, 'verification');
  let shown = 0;
  const page = await korvaVerify(createKorva, suiteFiles(suite, '', {}), { progress: () => { shown += 1; } });
  const report = JSON.parse(page.json);
  process.stdout.write(page.lines);
  const wrong = report.results.filter((c) => c.verdict !== 'agrees');
  assert.ok(report.cases >= 60, 'the suite has ' + report.cases + ' cases');
  assert.deepStrictEqual(wrong.map((c) => c.case), [], 'cases that disagree');
  assert.strictEqual(shown, page.inputs, 'progress told once per input');
  assert.strictEqual((page.html.match(/<tr class="case"/g) || []).length, report.cases);
  if (!korva) {
    console.log('no command given: the report is not compared with korva --verify');
    return;
  }
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'korva-verify-node-'));
  try {
    const json = path.join(scratch, 'verify.json');
    const run = childProcess.spawnSync(korva, ['--verify', '--json', json], {
      encoding: 'utf8', env: Object.assign({}, process.env, { KORVA_VERIFICATION_SUITE: suite }), timeout: 300000,
    });
    assert.strictEqual(run.status, 0, run.stdout + run.stderr);
    const command = JSON.parse(fs.readFileSync(json, 'utf8'));
    // Field by field first, so that a difference names its case.
    command.results.forEach((c, i) => assert.deepStrictEqual(report.results[i], c, 'case ' + c.case));
    assert.deepStrictEqual(withoutHost(report), withoutHost(command));
    assert.strictEqual(report.korva_version, command.korva_version);
    // The command's lines after its stamp: one per group, then the tally.
    const lines = run.stdout.split('\n');
    const first = lines.findIndex((l) => /cases agree$/.test(l));
    assert.strictEqual(page.lines, lines.slice(first).join('\n'));
    console.log('the page\'s report is the command\'s: ' + command.cases + ' cases, suite ' + command.suite_sha256);
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
