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

  // The page printed while the results show: the results page, whole. A
  // browser prints a frame as one box cut at the first sheet, so a copy of
  // the results page's content and style stands in the page itself (in a
  // shadow root, its style apart from the editor's), shown in print alone.
  function printCopy() {
    const frame = document.getElementById('results-frame');
    const doc = frame.contentDocument;
    const host = document.getElementById('print-copy');
    if (!doc || !doc.body || !host) return;
    const root = host.shadowRoot || host.attachShadow({ mode: 'open' });
    const css = [...doc.querySelectorAll('style')].map((e) => e.textContent).join('\n')
      .replace(/:root\b/g, ':host')
      .replace(/(^|[}\s,>])html(?=\s*[{,])/g, '$1:host')
      .replace(/(^|[}\s,>])body(?=[\s.{:,>[])/g, '$1.print-body');
    const style = document.createElement('style');
    style.textContent = css + '\nh1,h2,h3,h4,caption,summary{break-after:avoid;page-break-after:avoid}' +
      '\nfigure,svg,tr{break-inside:avoid}';
    const body = document.createElement('div');
    body.className = 'print-body ' + doc.body.className;
    for (const n of doc.body.childNodes) body.append(document.importNode(n, true));
    for (const s of body.querySelectorAll('script')) s.remove();
    root.replaceChildren(style, body);
  }

  // In a narrow window (a phone) the results page's wide tables and rows of
  // charts scroll in their own boxes, so that the page itself never needs a
  // sideways scroll. The downloaded page is the command's, unchanged.
  const NARROW = '@media (max-width: 640px) { table { display: block; max-width: 100%; overflow-x: auto; }' +
    ' .depth-row { max-width: 100%; overflow-x: auto; } svg { max-width: 100%; height: auto; } }';

  function narrow(doc) {
    if (!doc || !doc.head || doc.getElementById('korva-narrow')) return;
    const style = doc.createElement('style');
    style.id = 'korva-narrow';
    style.textContent = NARROW;
    doc.head.append(style);
  }

  function shown() {
    return !document.getElementById('results').hidden;
  }

  function init() {
    const frame = document.getElementById('results-frame');
    frame.addEventListener('load', () => {
      narrow(frame.contentDocument);
      printCopy();
      // The results page's own script draws its charts as it opens.
      setTimeout(printCopy, 300);
    });
    window.addEventListener('beforeprint', () => {
      if (shown()) printCopy();
    });
    document.getElementById('close-results').addEventListener('click', () => {
      document.getElementById('results').hidden = true;
      document.body.classList.remove('results-shown');
      document.getElementById('run').focus();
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
    document.body.classList.add('results-shown');
    document.getElementById('close-results').focus();
    return run;
  }

  function lastRun() {
    return last;
  }

  return { init, run, download, lastRun, printCopy };
})();
