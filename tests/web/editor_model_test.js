// The editor's model of an input without a browser: the page's own scripts
// (page/input_model.js, field_table.js, forms.js) read every example and
// valid test input with the format tables the page carries, and
// - every data line of every section is named by the tables (none is left
//   to be shown word by word);
// - a load case's head values take the names and units of its head
//   condition, and each soil layer's property lines the fields of its
//   criterion;
// - adding a record after the last of each count line and removing it again
//   gives back the text, and the added record is read by the tables too;
// - a form edit of one word changes that word alone;
// - a pile section's type, a layer's criterion changed in the forms writes
//   lines the tables name in full, for every type and criterion;
// - the values converted from US to SI units and back are the values;
// - a record removed from the middle: its lines go, the records after it are
//   numbered on, the count follows, and the tables still name every line.
//   node editor_model_test.js SOURCE_DIR
'use strict';
const fs = require('fs');
const path = require('path');

const source = path.resolve(process.argv[2] || '.');
const tables = fs.readFileSync(path.join(source, 'python', 'korva', 'format_tables.json'), 'utf8');
const examples = {};
for (const f of fs.readdirSync(path.join(source, 'examples')).filter((f) => f.endsWith('.txt')).sort()) {
  examples[f] = fs.readFileSync(path.join(source, 'examples', f), 'utf8');
}
global.document = {
  getElementById: (id) => ({ textContent: id === 'korva-tables' ? tables : JSON.stringify(examples) }),
};
global.KorvaFiles = { examples: () => examples };
const code = ['input_model.js', 'field_table.js', 'units_shown.js', 'option_words.js', 'form_blocks.js', 'forms.js',
  'diagnostics.js']
  .map((f) => fs.readFileSync(path.join(source, 'page', f), 'utf8')).join('\n') +
  '\nmodule.exports = { KorvaInput, KorvaFieldTable, KorvaForms, KorvaDiagnostics };';
const loaded = new module.constructor();
loaded._compile(code, 'editor_scripts.js');
const { KorvaInput, KorvaFieldTable, KorvaForms, KorvaDiagnostics } = loaded.exports;

let failures = 0;
function fail(message) {
  ++failures;
  console.log('FAILED ' + message);
}

if (!JSON.parse(tables).data_lines) {
  console.log('the format tables carry no data lines');
  process.exit(1);
}

const inputs = Object.keys(examples).map((f) => path.join(source, 'examples', f)).concat(
  fs.readdirSync(path.join(source, 'tests', 'data')).filter((f) => /^valid_.*\.txt$/.test(f)).sort()
    .map((f) => path.join(source, 'tests', 'data', f)));

function unnamed(text) {
  const model = KorvaInput.parse(text);
  const found = [];
  for (const s of model.sections) {
    if (s.keyword === 'OPTIONS' || s.keyword === 'TITLE') continue;
    for (const r of KorvaFieldTable.rows(model, s)) if (!r.decl) found.push(s.keyword + ' line ' + (r.line + 1));
  }
  return found;
}

let records = 0;
for (const file of inputs) {
  const name = path.basename(file);
  const text = fs.readFileSync(file, 'utf8').replace(/\r\n/g, '\n');
  const left = unnamed(text);
  if (left.length) fail(name + ': lines the tables do not name: ' + left.slice(0, 3).join(', '));
  const model = KorvaInput.parse(text);
  for (const s of model.sections) {
    if (s.keyword === 'OPTIONS' || s.keyword === 'TITLE') continue;
    const rows = KorvaFieldTable.rows(model, s);
    for (const r of rows) {
      if (r.decl && r.decl.id === 'case') {
        const head = Number(KorvaInput.tokens(model.lines[r.line])[1].text);
        const names = { 1: ['shear', 'moment'], 2: ['shear', 'slope'], 4: ['deflection', 'moment'],
                        5: ['deflection', 'slope'] }[head];
        if (names && (r.fields[2].name !== names[0] || r.fields[3].name !== names[1])) {
          fail(name + ' line ' + (r.line + 1) + ': head condition ' + head + ' names its values ' + r.fields[2].name +
            ', ' + r.fields[3].name);
        }
      }
      if (r.decl && r.decl.id === 'properties' && r.fields[0].name !== 'unit weight') {
        fail(name + ' line ' + (r.line + 1) + ': a property line begins with ' + r.fields[0].name);
      }
      // Each count line: one record more, then one fewer, is the same text.
      if (r.decl && r.decl.counts && r.fields.length === 1 && !r.record) {
        const added = KorvaForms.changeRecords(text, r.line, true);
        if (added === text) continue;
        ++records;
        const more = unnamed(added);
        if (more.length) fail(name + ': after a record was added to line ' + (r.line + 1) + ': ' + more[0]);
        if (KorvaForms.changeRecords(added, r.line, false) !== text) {
          fail(name + ': adding and removing a record at line ' + (r.line + 1) + ' changes the text');
        }
      }
    }
  }
}

// One word edited: that word changes, nothing else.
const text = examples['soft_clay_pile.txt'];
const edited = KorvaInput.setToken(text, 65, 2, '15000');
const before = text.split('\n'), after = edited.split('\n');
if (after[65] !== '1 1 15000 0 0 1' || after.filter((l, i) => l !== before[i]).length !== 1) {
  fail('a word edit gives line 66 ' + JSON.stringify(after[65]));
}
const cyclic = KorvaInput.setOption(text, 'Loading', 'CYCLIC', '100').split('\n');
if (cyclic[10] !== 'Loading CYCLIC' || cyclic[11] !== '100' || cyclic.length !== before.length + 1) {
  fail('cyclic loading set in the options form gives ' + JSON.stringify(cyclic.slice(10, 12)));
}

// Every section type and every criterion, written anew by the forms.
const template = fs.readFileSync(path.join(source, 'page', 'template.txt'), 'utf8');
const codes = (key) => JSON.parse(tables).data_lines.code_tables[key].entries.map((e) => String(e.code));
const templateModel = KorvaInput.parse(template);
const typeLine = KorvaInput.section(templateModel, 'SECTIONS').first + 2;
const layerLine = KorvaInput.section(templateModel, 'SOIL LAYERS').first + 1;
let written = 0;
for (const [key, line, word] of [['section_type', typeLine, 0], ['criterion', layerLine, 0]]) {
  for (const code of codes(key)) {
    for (const system of ['USCS', 'SI']) {
      const start = KorvaInput.setOption(template, 'Units', system);
      const out = KorvaForms.rebuilt(start, line, word, code, key);
      if (!out) {
        fail(key + ' ' + code + ': no lines written');
        continue;
      }
      ++written;
      const left = unnamed(out);
      if (left.length) fail(key + ' ' + code + ' (' + system + '): lines the tables do not name: ' + left[0]);
    }
  }
}
// Units: there and back gives the values (to six digits).
for (const name of ['soft_clay_pile.txt', 'drilled_shaft_with_casing.txt']) {
  const there = KorvaForms.convertUnits(examples[name], 'us', 'si');
  const back = KorvaForms.convertUnits(there, 'si', 'us').split('\n');
  const was = examples[name].replace(/\r\n/g, '\n').split('\n');
  if (there === examples[name]) fail(name + ': nothing converted to SI');
  was.forEach((l, i) => {
    const a = KorvaInput.tokens(l).map((t) => Number(t.text)), b = KorvaInput.tokens(back[i]).map((t) => Number(t.text));
    if (a.some((v, k) => Number.isFinite(v) && Math.abs(v - b[k]) > 1e-5 * Math.abs(v))) {
      fail(name + ' line ' + (i + 1) + ': ' + l + ' becomes ' + back[i] + ' after SI and back');
    }
  });
}
// A record removed from the middle or the front.
const removals = [
  // [example, section, record, line (0-based) of the count, lines left from the record on]
  ['soft_clay_pile.txt', 'LOADING', 2, ['2', '1 1 10000 0 0 1', '2 1 40000 0 0 1', 'END']],
  ['drilled_shaft_with_casing.txt', 'SECTIONS', 1, ['1', '1', '1', '45.0']],
  ['layered_clay_sand_profile.txt', 'SOIL LAYERS', 1, ['2', '6 10 35', '60 34 60']],
];
for (const [name, keyword, number, wanted] of removals) {
  const m = KorvaInput.parse(examples[name]);
  const countLine = KorvaInput.section(m, keyword).first;
  const out = KorvaForms.removeRecord(examples[name], countLine, number);
  const got = out.split('\n').slice(countLine, countLine + wanted.length);
  if (JSON.stringify(got) !== JSON.stringify(wanted)) fail(name + ': record ' + number + ' removed gives ' + JSON.stringify(got));
  const left = unnamed(out);
  if (left.length) fail(name + ': after record ' + number + ' was removed: ' + left[0]);
}

const pipe = KorvaForms.convertUnits(template, 'us', 'si').split('\n');
if (pipe[43] !== '609.6' || pipe[41] !== '18.288') fail('a 24 in pipe 60 ft long becomes ' + pipe[43] + ' mm, ' + pipe[41] + ' m');

// The messages of a run are found by the engine's table of messages: the
// lines a report names, a warning's place, a value out of its range, and the
// lines an error names as its likely cause.
{
  const D = KorvaDiagnostics;
  const named = D.reportLines('Line 12 of the input data file:\n12 0 0\nLine 9 of the input data file is blank.\n');
  if (JSON.stringify(named) !== '[12]') fail('the report names lines ' + JSON.stringify(named));
  const range = D.matchMessage('value_outside_range', 'E50 = 2.5E-01 lies above its typical range, 1.0E-03 to 2.0E-02. Check it.', 4,
    false);
  if (!range || range.value !== '2.5E-01') fail('a value out of its range reads ' + JSON.stringify(range));
  const run = { report: '', told: '', results: {
    errors: [{ kind: 'input', number: 99, title: '***** Input Error No. 99 *****', line: 3, problem: 'p',
      lines: ['Problem:  p', D.likelyCause('count') + ' the count.'], input_lines: [{ line: 3, text: 'a' }, { line: 5, text: '4' }] }],
    warnings: [{ title: '**** Warning ****', count: 1, lines: ['First raised in soil layer 2.', 'Said.'] }] } };
  const lines = KorvaDiagnostics.collect(run, 'in.txt', { layerLine: (n) => 40 + n }).map((d) => d.line);
  if (JSON.stringify(lines) !== '[3,5,42]') fail('an error with its cause line and a warning in a layer are at ' + JSON.stringify(lines));
  // The problem is told from the block's labelled lines, as the table labels them.
  const worded = KorvaDiagnostics.collect({ report: '', told: '', results: { errors: [{ kind: 'runtime', number: 9, title: 't',
    lines: ['t', 'An error in the analysis was detected by the program. ', 'Problem:  The deflection is', '          too large'] }] } },
  'in.txt', {});
  if (worded[0].text !== 'Runtime error 9: The deflection is too large') fail('a runtime error is told as ' + JSON.stringify(worded[0].text));
  // Without labelled lines, the cause is the first line after the one that
  // says only that an error was found.
  const unlabelled = D.collect({ report: '', told: '', results: { errors: [{ kind: 'runtime', number: 9, title: 't',
    lines: ['t', 'An error in the analysis was detected by the program. ', 'The pile head moved too far.'] }] } }, 'in.txt', {});
  if (unlabelled[0].text !== 'Runtime error 9: The pile head moved too far.')
    fail('an unlabelled runtime error is told as ' + JSON.stringify(unlabelled[0].text));
  // A warning is told by the kind its heading names, without the word every
  // warning's heading opens with; a heading that names no kind adds none.
  const kinds = D.collect({ report: '', told: '', results: { warnings: [
    { title: '**** Warning - Possible Input Data Error ****', count: 1, lines: ['Gap.'] },
    { title: '**** Warning ****', count: 2, lines: ['Said.'] }] } }, 'in.txt', {}).map((d) => d.text);
  if (JSON.stringify(kinds) !== JSON.stringify(['Possible Input Data Error: Gap.', 'Said. (2 times)']))
    fail('warnings are told as ' + JSON.stringify(kinds));
  // An error's heading is read by the titles of the table's rows, whatever
  // its number: errors the table does not hold are worded as those it does.
  const headings = [
    ['Input Data Error No. 33', { kind: 'input', number: 33 }],
    ['***** Input Error No. 99 *****', { kind: 'input', number: 99 }],
    ['Runtime Error No. 45: A computational error occurred', { kind: 'runtime', number: 45 }],
    ['  ****  Runtime Error No. 10  ****  ', { kind: 'runtime', number: 10 }],
    ['Warning - Possible Input Data Error', null],
    ['Warning - POSSIBLE Solution ERROR 5501', null]];
  for (const [text, want] of headings) {
    const got = D.errorHeading(text);
    if (JSON.stringify(got) !== JSON.stringify(want)) fail(JSON.stringify(text) + ' reads as ' + JSON.stringify(got));
  }
  const told = KorvaDiagnostics.collect({ report: '', told: 'in.txt:44: Input Data Error No. 33\n  Problem:  p\n', results: null },
    'in.txt', {});
  if (told.length !== 1 || told[0].kind !== 'err' || told[0].line !== 44)
    fail('an error the command told reads as ' + JSON.stringify(told));
}

console.log('editor model: ' + written + ' blocks written, ' + inputs.length + ' inputs, ' + records + ' records added and removed, ' + failures +
  ' failures');
process.exit(failures ? 1 : 0);
