// window.korva: the engine in a Web Worker, so that the page stays free while
// it works. run(inputText, options) gives a Promise of
// {code, words, results, report, plot, messages} (docs/web.md); the page's
// editor uses it as any other script would.
(function () {
  const source = document.getElementById('korva-worker').textContent;
  const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
  const pending = new Map();
  let next = 1;
  worker.onmessage = (event) => {
    const { id, result, error } = event.data;
    const waiting = pending.get(id);
    pending.delete(id);
    if (error) waiting.reject(new Error(error));
    else waiting.resolve(result);
  };
  function run(inputText, options) {
    return new Promise((resolve, reject) => {
      const id = next++;
      pending.set(id, { resolve, reject });
      worker.postMessage({ id, inputText: String(inputText), options: options || {} });
    });
  }
  window.korva = { run };
})();
