// One run of the engine in WebAssembly: a fresh instance of the module for
// each input, as the command is a fresh process, so that nothing a run leaves
// in the engine's records reaches the next. Used by the page's worker and by
// the tests under Node.
//   options.name          the input file's name (default input.txt)
//   options.decimalComma  a decimal comma, as --decimal-comma asks
//   options.html          also the results page, as --html writes it
//   options.csv           also the CSV files, as --csv writes them: [{name, text}]
// Beside the documented fields the answer holds `told`: what the command
// tells on its error stream (each error and each value out of its typical
// range as "INPUT:LINE: text").
// The engine compiled once: each run instantiates the compiled module afresh
// (new memory, new records) instead of decoding and compiling it again. Its
// bytes are kept too: the verification report names the engine by them.
let korvaCompiled = null;
let korvaBinary = null;

function korvaSettings() {
  const settings = { print() {}, printErr() {} };
  if (korvaCompiled) {
    settings.instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(korvaCompiled, imports).then((instance) => receive(instance, korvaCompiled));
      return {};
    };
  }
  return settings;
}

// The first instance: the compiled module it makes is kept for the next.
async function korvaFirstInstance(createKorva) {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function (source, imports) {
    return instantiate.call(WebAssembly, source, imports).then((made) => {
      if (made && made.module) {
        korvaCompiled = made.module;
        korvaBinary = ArrayBuffer.isView(source)
          ? new Uint8Array(source.buffer, source.byteOffset, source.byteLength).slice() : new Uint8Array(source).slice();
      }
      return made;
    });
  };
  try {
    return await createKorva(korvaSettings());
  } finally {
    WebAssembly.instantiate = instantiate;
  }
}

async function korvaRun(createKorva, inputText, options) {
  const name = (options && options.name) || 'input.txt';
  const decimalMode = options && options.decimalComma ? 2 : 1;
  const module = korvaCompiled ? await createKorva(korvaSettings()) : await korvaFirstInstance(createKorva);
  module.FS.mkdir('/run');
  module.FS.chdir('/run');
  module.FS.writeFile(name, inputText);
  const code = module.ccall('korva_web_run', 'number', ['string', 'number'], [name, decimalMode]);
  const [report, plot, messages] = module.UTF8ToString(module._korva_web_files()).split('\n');
  const read = (file) => {
    try {
      return module.FS.readFile(file, { encoding: 'utf8' });
    } catch (e) {
      return '';
    }
  };
  const json = module.UTF8ToString(module._korva_web_json());
  const result = {
    code,
    words: module.UTF8ToString(module._korva_web_words()),
    results: json ? JSON.parse(json) : null,
    json,
    report: read(report),
    plot: read(plot),
    messages: read(messages),
    told: module.UTF8ToString(module._korva_web_told()),
  };
  if (options && options.html) result.html = module.UTF8ToString(module._korva_web_html());
  if (options && options.csv) {
    const problem = module.UTF8ToString(module.ccall('korva_web_csv', 'number', ['string'], ['/run/csv']));
    result.csv = problem ? [] : module.FS.readdir('/run/csv').filter((f) => f.endsWith('.csv')).sort()
      .map((f) => ({ name: f, text: read('/run/csv/' + f) }));
  }
  return result;
}

// The verification suite of `korva --verify`, judged by the command's own
// code compiled into the module (verification/runner/): each input runs once in a
// fresh instance, as korvaRun runs any input, and one more instance reads the
// files each run wrote and judges its cases.
//   suite                {name: text} of every file of the suite, named from its folder
//   options.where        how the report names the suite
//   options.machine      how the report names the machine
//   options.progress     called with (i, n) before the run of input i of n
// Gives {inputs, tally, lines, json, html, text}, the last three as the
// command's --json, --html and --text files; a suite that cannot run throws.
async function korvaVerify(createKorva, suite, options) {
  const o = options || {};
  if (!korvaCompiled) await korvaFirstInstance(createKorva);
  const judge = await createKorva(korvaSettings());
  const text = (p) => judge.UTF8ToString(p);
  judge.FS.writeFile('/engine.wasm', korvaBinary);
  const names = Object.keys(suite).sort();
  judge.FS.mkdir('/suite');
  names.forEach((name, i) => {
    const at = '/suite/' + i;
    judge.FS.writeFile(at, suite[name]);
    judge.ccall('korva_web_verify_file', null, ['string', 'string'], [at, name]);
  });
  const machine = o.machine || (typeof navigator === 'object' && navigator.userAgent) ||
    (typeof process === 'object' ? 'Node ' + process.version + ' (' + process.platform + ', ' + process.arch + ')' : '');
  const inputs = text(judge.ccall('korva_web_verify_begin', 'number', ['string', 'string', 'string', 'string'],
    [o.where || 'the suite carried by the page', 'korva.js (the engine built to WebAssembly)', '/engine.wasm', machine]))
    .split('\n').filter((line) => line);
  const report = (kind) => text(judge.ccall('korva_web_verify_report', 'number', ['string'], [kind]));
  if (!inputs.length) throw new Error(report('problem'));
  for (let i = 0; i < inputs.length; i++) {
    const input = inputs[i];
    if (o.progress) o.progress(i + 1, inputs.length);
    const folder = '/runs/' + (i + 1);
    let problem = '';
    let code = 0;
    try {
      const run = await korvaRun(createKorva, suite['inputs/' + input] || '', { name: input });
      judge.FS.mkdirTree(folder);
      judge.FS.writeFile(folder + '/' + input, suite['inputs/' + input] || '');
      judge.FS.writeFile(folder + '/run.report.txt', run.report);
      judge.FS.writeFile(folder + '/run.plot.txt', run.plot);
      judge.FS.writeFile(folder + '/run.messages.txt', run.messages);
      code = run.code;
    } catch (e) {
      problem = 'the input ' + input + ' could not run: ' + String(e && e.message ? e.message : e);
    }
    judge.ccall('korva_web_verify_judge', null, ['string', 'string', 'number', 'string'], [input, folder, code, problem]);
  }
  return { inputs: inputs.length, tally: report('tally').trim(), lines: report('lines'), json: report('json'),
    html: report('html'), text: report('text') };
}

if (typeof module === 'object' && module.exports) module.exports = { korvaRun, korvaVerify };
