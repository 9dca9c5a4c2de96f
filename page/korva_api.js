// window.korva: the engine in a Web Worker, so that the page stays free while
// it works. run(inputText, options) gives a Promise of
// {code, words, results, report, plot, messages} (docs/web.md); the page's
// editor uses it as any other script would. verify(suite, options) runs the
// verification suite ({name: text} of its files) as `korva --verify` does,
// calling options.progress(i, n) as the inputs run (korvaVerify in
// korva_run.js).
(function () {
  const source = document.getElementById('korva-worker').textContent;
  const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
  const pending = new Map();
  let next = 1;
  worker.onmessage = (event) => {
    const { id, result, error, progress } = event.data;
    const waiting = pending.get(id);
    if (progress) {
      if (waiting.progress) waiting.progress(...progress);
      return;
    }
    pending.delete(id);
    if (error) waiting.reject(new Error(error));
    else waiting.resolve(result);
  };
  function ask(message, progress) {
    return new Promise((resolve, reject) => {
      const id = next++;
      pending.set(id, { resolve, reject, progress });
      worker.postMessage(Object.assign({ id }, message));
    });
  }
  function run(inputText, options) {
    return ask({ inputText: String(inputText), options: options || {} });
  }
  function verify(suite, options) {
    const o = options || {};
    return ask({ verify: suite, options: { where: o.where, machine: o.machine } }, o.progress);
  }
  window.korva = { run, verify };
})();
