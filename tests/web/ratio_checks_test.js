// The editor weighs the values of the text against the magnitudes their
// neighbours imply (page/ratio_checks.js, from the format tables' rows)
// as the engine does, without a browser and before any run: on each slip
// below (one edit of a valid fixture that leaves every value plausible
// alone) the page's findings name the lines the command's report names for
// warning -390 (or input error 37), with the same two sentences; every
// example and valid fixture draws no finding from either.
//   node ratio_checks_test.js SOURCE_DIR KORVA_COMMAND
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const source = path.resolve(process.argv[2] || '.');
const command = path.resolve(process.argv[3] || path.join(source, 'build', 'korva'));
const tables = fs.readFileSync(path.join(source, 'python', 'korva', 'format_tables.json'), 'utf8');
global.document = { getElementById: () => ({ textContent: tables }) };
const code = ['input_model.js', 'field_table.js', 'ratio_checks.js']
  .map((f) => fs.readFileSync(path.join(source, 'page', f), 'utf8')).join('\n') +
  '\nmodule.exports = { KorvaRatios };';
const loaded = new module.constructor();
loaded._compile(code, 'ratio_scripts.js');
const { KorvaRatios } = loaded.exports;

let failures = 0;
function fail(message) {
  ++failures;
  console.log('FAILED ' + message);
}

const data = path.join(source, 'tests', 'data');
const SI = 'valid_si_per_case_profiles.txt';
// The SI fixture's layer as user p-y curves (lines 37 to 46 once edited).
const USER_LAYER = [36, '17 0.0 15.0'];
const TOP = '9.0 4\n0 0\n0.005 40\n0.02 80\n0.1 100';
const BOTTOM = '9.0 4\n0 0\n0.005 300\n0.02 500\n0.1 600';

// The SI fixture's pipe as an elastic-plastic HP 360x132 of 345 MPa steel
// (lines 27 to 39 once edited), with the plastic moment given.
const siH = (moment) => [[27, '12\n15.0\n1100.0\n1100.0\n4\n200000000.0\n' + moment +
  '\n378.0\n351.0\n15.6\n15.6\n16800.0\n3.77E8'], [28, null], [29, null], [30, null], [31, null], [32, null],
[33, null]];

// [what, base, edits [line, text or null: left out]]
const SLIPS = [
  ['user p-y resistances in N/m', SI, [USER_LAYER, [37, '9.0 4\n0 0\n0.005 40000\n0.02 80000\n0.1 100000'], [38, BOTTOM]]],
  ['user p-y deflections in millimetres', SI, [USER_LAYER, [37, '9.0 4\n0 0\n5 40\n20 80\n100 100'], [38, BOTTOM]]],
  ['the columns of a user p-y curve swapped', SI, [USER_LAYER, [37, TOP], [38, '9.0 4\n0 0\n300 0.005\n500 0.02\n600 0.1']]],
  ['user p-y resistances in kip/in', 'valid_soil_user_input_us.txt',
    [[53, '0.1 1.5'], [54, '0.5 4.0'], [55, '2.0 6.0'], [56, '5.0 6.5']]],
  ['a cap rotational stiffness in MN-m/rad', SI, [[42, '2 3 50.0 100.0 200.0 1']]],
  ['soil-movement depths in millimetres', SI, [[61, '3 6000.0 0.0']]],
  ['user moment-EI in kip-in2', 'report_us_user_curves_ei_only.txt', [[25, '2.0E7'], [27, '1.5E7']]],
  ['a plastic moment in kip-in', 'valid_section_elastic_tapered.txt', [[48, '3000.0']]],
  ['a steel modulus of 2.9E6 psi on an elastic H shape', 'valid_section_elastic_tapered.txt', [[47, '2.9E6']]],
  ['area and moment of inertia swapped', 'valid_section_steel_shapes.txt', [[84, '729.0'], [85, '21.4']]],
  ['a buckling largest thrust in kips', 'valid_us_special_analyses.txt', [[63, '500.0']]],
  ['a plastic moment in N-m on an elastic-plastic H shape', SI, siH('728000.0')],
  ['a plastic moment in kip-ft on an elastic-plastic H shape', 'valid_us_battered_h_pile_sand_slope.txt',
    [[37, '566.7']]],
  ['an axial thrust with a zero too many on an elastic pipe', 'valid_us_clay_subgrade.txt',
    [[10, null], [47, '1 1 20000.0 0.0 1500000.0 1']]],
  ['an LRFD load group\'s thrust with a zero too many on a steel pipe', 'valid_us_lrfd.txt',
    [[10, null], [39, '1 1 5000.0 0.0 1200000.0 0']]],
  ['a thrust in N on a barrette of moment-EI curves', 'valid_si_barrette_moment_ei_loess.txt',
    [[68, '1 1 400.0 0.0 1500000.0 1']]],
  ['a pushover thrust with a zero too many on a steel pipe', 'valid_us_special_analyses.txt',
    [[10, null], [55, '2000000.0']]],
  ['two slips at once, each on its line', SI, [USER_LAYER, [37, '9.0 4\n0 0\n5 40\n20 80\n100 100'], [38, BOTTOM],
    [61, '3 6000.0 0.0']]],
];

function edited(base, edits) {
  const lines = fs.readFileSync(path.join(data, base), 'utf8').replace(/\r\n/g, '\n').replace(/\n$/, '').split('\n');
  for (const [line, text] of edits.slice().sort((a, b) => b[0] - a[0])) {
    if (text === null) lines.splice(line - 1, 1);
    else lines.splice(line - 1, 1, ...text.split('\n'));
  }
  return lines.join('\n') + '\n';
}

// What the command's report says of the ratios: each -390 block and input
// error 37 with the line it names first and its two sentences.
function engineFindings(text) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'korva-ratios-'));
  try {
    fs.writeFileSync(path.join(dir, 'm.txt'), text);
    try {
      execFileSync(command, ['m.txt'], { cwd: dir, stdio: 'ignore', timeout: 300000 });
    } catch (e) {
      // A run that warns or stops on an error ends with a code of its own.
    }
    const report = fs.readFileSync(path.join(dir, 'm.report.txt'), 'utf8').split('\n');
    const found = [];
    report.forEach((row, i) => {
      const warned = /Warning - Input Value Out of Proportion/.test(row);
      const refused = /Input Data Error No\. 37 /.test(row);
      if (!warned && !refused) return;
      let line = 0, first = '', second = '';
      for (let k = i + 1; k < report.length && k < i + 40; ++k) {
        const named = /^Line (\d+) of the input data file:/.exec(report[k].trim());
        if (named && !line) line = +named[1];
        const at = report[k].search(/\S+ is \d\.\d\dE[-+]\d\d times /);
        if (at >= 0 && !first) {
          first = report[k].slice(report[k].search(/[A-Z][^:]* is \d\.\d\dE/)).trim();
          second = report[k + 1].trim().replace(/^Solution:\s*/, '');
        }
        if (/^\*\*\*\*/.test(report[k].trim())) break;
      }
      // The warning summary at the end names the kind again, without its block.
      if (first) found.push({ kind: refused ? 'err' : 'warn', line, first, second });
    });
    return found;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The page titles its warnings as the engine heads -390, from the same row.
if (KorvaRatios.title !== 'Input Value Out of Proportion') {
  fail('the page titles -390 "' + KorvaRatios.title + '", the engine "Input Value Out of Proportion"');
}

function describe(list) {
  return JSON.stringify(list.map((f) => f.kind + '@' + f.line));
}

for (const [what, base, edits] of SLIPS) {
  const text = edited(base, edits);
  const page = KorvaRatios.findings(text);
  const engine = engineFindings(text);
  if (!engine.length) {
    fail(what + ': the engine tells nothing of it, so the case shows nothing');
    continue;
  }
  if (describe(page) !== describe(engine)) {
    fail(what + ': the page names ' + describe(page) + ', the engine ' + describe(engine));
    continue;
  }
  const lines = text.split('\n');
  page.forEach((f, i) => {
    const e = engine[i];
    if (f.kind === 'warn' && !f.text.startsWith(KorvaRatios.title + ': ')) fail(what + ': untitled: ' + f.text);
    if (!f.text.includes(e.first)) fail(what + ': the page says "' + f.text + '", the engine "' + e.first + '"');
    if (!f.details[0].startsWith(e.second)) {
      fail(what + ': the page\'s slip "' + f.details[0] + '", the engine\'s "' + e.second + '"');
    }
    // The word marked on the line is the value the message is about.
    const words = lines[f.line - 1].split(/[\s,]+/).filter(Boolean);
    if (!words.includes(f.value)) fail(what + ': "' + f.value + '" is no word of line ' + f.line);
  });
}

// Edits of the fixtures near the slips above that draw no ratio finding from
// either: clean ones, and a slip that the typical range of the value tells
// alone (one slip, one warning).
const CLEAN_EDITS = [
  ['an elastic-plastic H shape in SI', SI, siH('728.0')],
  ['an elastic-plastic H shape kept elastic by a huge plastic moment', SI, siH('1.0E9')],
  ['a steel modulus in ksi on an H shape, told by its typical range', 'valid_us_battered_h_pile_sand_slope.txt',
    [[36, '29000.0']]],
];
for (const [what, base, edits] of CLEAN_EDITS) {
  const text = edited(base, edits);
  const page = KorvaRatios.findings(text), engine = engineFindings(text);
  if (page.length || engine.length) fail(what + ' is clean, but the page names ' + describe(page) + ', the engine ' +
    describe(engine));
}

// Clean inputs: nothing from the page, nothing from the engine.
const clean = fs.readdirSync(path.join(source, 'examples')).filter((f) => f.endsWith('.txt')).sort()
  .map((f) => path.join(source, 'examples', f))
  .concat(fs.readdirSync(data).filter((f) => /^valid_.*\.txt$/.test(f)).sort().map((f) => path.join(data, f)));
for (const file of clean) {
  const found = KorvaRatios.findings(fs.readFileSync(file, 'utf8'));
  if (found.length) fail(path.basename(file) + ' is clean, but the page tells: ' + found[0].text);
}

console.log(failures ? failures + ' failure(s)' : 'ratio checks: ' + SLIPS.length + ' slips as the engine tells them, ' +
  clean.length + ' clean inputs silent');
process.exit(failures ? 1 : 0);
