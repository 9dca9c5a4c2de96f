// Run: the whole run in the worker, its results page (the page `korva --html`
// writes) shown over the editor, and the results to download.
const KorvaResults = (function () {
  let last = null;

  function download(name, data, type) {
    const blob = data instanceof Blob ? data : new Blob([data], { type });
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }

  function base(name) {
    return name.replace(/\.[^.]*$/, '') || 'input';
  }

  function init() {
    document.getElementById('close-results').addEventListener('click', () => {
      document.getElementById('results').hidden = true;
    });
    document.getElementById('download-html').addEventListener('click', () =>
      last && download(base(last.name) + '.html', last.run.html, 'text/html'));
    document.getElementById('download-json').addEventListener('click', () =>
      last && download(base(last.name) + '.json', JSON.stringify(last.run.results, null, 1) + '\n', 'application/json'));
    document.getElementById('download-csv').addEventListener('click', () =>
      last && download(base(last.name) + '-csv.zip', KorvaZip.zip(last.run.csv)));
    document.getElementById('download-report').addEventListener('click', () =>
      last && download(base(last.name) + '.report.txt', last.run.report, 'text/plain'));
  }

  // Runs the input and shows its results page; a Promise of the run.
  async function run(text, name, decimalComma) {
    const run = await window.korva.run(text, { name, decimalComma: !!decimalComma, html: true, csv: true });
    last = { run, name };
    document.getElementById('results-frame').srcdoc = run.html;
    document.getElementById('results').hidden = false;
    return run;
  }

  function lastRun() {
    return last;
  }

  return { init, run, download, lastRun };
})();
