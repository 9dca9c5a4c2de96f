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
// (new memory, new records) instead of decoding and compiling it again.
let korvaCompiled = null;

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
      if (made && made.module) korvaCompiled = made.module;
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

if (typeof module === 'object' && module.exports) module.exports = { korvaRun };
