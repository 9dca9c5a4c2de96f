// Runs every example and valid fixture through the WebAssembly module and
// through the native command, and compares the report, the plot-data file,
// the runtime-message file and the results JSON byte for byte. The date of
// the run and the folder it ran in are the only text allowed to differ.
//   node compare_with_native.js KORVA_JS NATIVE_KORVA SOURCE_DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const [moduleFile, nativeKorva, sourceDir] = process.argv.slice(2).map((a) => path.resolve(a));
const createKorva = require(path.resolve(moduleFile));
const { korvaRun } = require(path.join(sourceDir, 'page', 'korva_run.js'));

function inputs() {
  const examples = fs.readdirSync(path.join(sourceDir, 'examples'))
    .filter((f) => f.endsWith('.txt')).map((f) => path.join(sourceDir, 'examples', f));
  const fixtures = fs.readdirSync(path.join(sourceDir, 'tests', 'data'))
    .filter((f) => f.startsWith('valid_') && f.endsWith('.txt'))
    .map((f) => path.join(sourceDir, 'tests', 'data', f));
  return [...examples, ...fixtures].sort();
}

// The date of a run, from its report's "Date:" line, the folder it ran in,
// the times it took and the run identity that closes each output (and
// stands near the top of the JSON) become marks, wherever they stand.
function masked(text, report, folder) {
  const date = /^ {15}Date: {2}(.*)$/m.exec(report);
  let out = text.split(folder).join('<folder>').replace(/(untime.*= *)[0-9.]+( seconds)/g, '$1<time>$2')
    .replace(/(Run identity: )\S+/g, '$1<identity>').replace(/("run_identity": ")[^"]*/g, '$1<identity>');
  if (date && date[1].trim()) out = out.split(date[1]).join('<date>');
  return out;
}

function readOr(file) {
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
}

async function main() {
  let passed = 0;
  let failed = 0;
  for (const input of inputs()) {
    const name = path.basename(input);
    const base = name.replace(/\.[^.]*$/, '');
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'korva-web-'));
    fs.copyFileSync(input, path.join(folder, name));
    let nativeCode = 0;
    try {
      execFileSync(nativeKorva, [name, '--json', base + '.json'], { cwd: folder, stdio: 'pipe' });
    } catch (error) {
      nativeCode = error.status;
    }
    const native = {
      report: readOr(path.join(folder, base + '.report.txt')),
      plot: readOr(path.join(folder, base + '.plot.txt')),
      messages: readOr(path.join(folder, base + '.messages.txt')),
      json: readOr(path.join(folder, base + '.json')),
    };
    const web = await korvaRun(createKorva, fs.readFileSync(input), { name });
    const problems = [];
    for (const part of ['report', 'plot', 'messages', 'json']) {
      const want = masked(native[part], native.report, folder);
      let got = masked(web[part], web.report, '/run');
      if (part === 'json') got += want.endsWith('\n') && !got.endsWith('\n') ? '\n' : '';
      if (want !== got) {
        const wantLines = want.split('\n');
        const gotLines = got.split('\n');
        let line = 0;
        while (line < wantLines.length && wantLines[line] === gotLines[line]) ++line;
        problems.push(`${part} differs at line ${line + 1}:\n  native: ${wantLines[line]}\n  web:    ${gotLines[line]}`);
      }
    }
    if (web.results === null) problems.push('no results object');
    fs.rmSync(folder, { recursive: true, force: true });
    if (problems.length === 0) {
      ++passed;
      console.log(`ok ${name} (code ${web.code}, native exit ${nativeCode})`);
    } else {
      ++failed;
      console.log(`FAILED ${name}\n${problems.join('\n')}`);
    }
  }
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 && passed > 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
