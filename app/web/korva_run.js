// One run of the engine in WebAssembly: a fresh instance of the module for
// each input, as the command is a fresh process, so that nothing a run leaves
// in the engine's records reaches the next. Used by the page's worker and by
// the tests under Node.
async function korvaRun(createKorva, inputText, options) {
  const name = (options && options.name) || 'input.txt';
  const decimalMode = options && options.decimalComma ? 2 : 1;
  const module = await createKorva({ print() {}, printErr() {} });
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
  return {
    code,
    words: module.UTF8ToString(module._korva_web_words()),
    results: json ? JSON.parse(json) : null,
    json,
    report: read(report),
    plot: read(plot),
    messages: read(messages),
  };
}

if (typeof module === 'object' && module.exports) module.exports = { korvaRun };
