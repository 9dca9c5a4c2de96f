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
    const own = [...doc.querySelectorAll('style')].map((e) => e.textContent).join('\n');
    let rules = document.getElementById('korva-print-page');
    if (!rules) {
      rules = document.createElement('style');
      rules.id = 'korva-print-page';
      rules.media = 'print';
      document.head.append(rules);
    }
    rules.textContent = shown() ? pageRules(own) : '';
    const css = own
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

  // The results are a place of their own while they show: the editor behind
  // them is inert (neither reached by Tab nor changed by a key), and the
  // rules of the printed page (its margins' running head and page numbers,
  // landscape) are the page's own, since @page rules count only in the
  // document itself, not in the print copy's shadow root.
  function setShown(on) {
    document.getElementById('results').hidden = !on;
    document.body.classList.toggle('results-shown', on);
    for (const id of ['editor', 'top-bar']) {
      const e = document.getElementById(id);
      if (e) e.inert = on;
    }
    const rules = document.getElementById('korva-print-page');
    if (!on && rules) rules.remove();
  }

  // Back to the editor; `focus` gives the focus back to Run, where the
  // results were asked for.
  function close(focus) {
    if (!shown()) return;
    setShown(false);
    if (focus !== false) document.getElementById('run').focus();
  }

  // The @page rules of the results page, in and out of its print media
  // block, for the page's own head.
  function pageRules(css) {
    const found = [];
    let at = css.indexOf('@page');
    while (at >= 0) {
      let depth = 0, end = at;
      for (; end < css.length; ++end) {
        if (css[end] === '{') ++depth;
        else if (css[end] === '}' && --depth === 0) break;
      }
      found.push(css.slice(at, end + 1));
      at = css.indexOf('@page', end);
    }
    return found.join('\n');
  }

  // Links within the results stay within them: "#summary" scrolls there
  // (in a page written into a frame, a bare fragment would load the editor's
  // own address into the frame); Escape goes back to the editor.
  function keepWithin(doc) {
    if (!doc || !doc.documentElement || doc.documentElement.dataset.kept) return;
    doc.documentElement.dataset.kept = '1';
    doc.addEventListener('click', (e) => {
      const a = e.target.closest && e.target.closest('a[href]');
      if (!a) return;
      const href = a.getAttribute('href');
      e.preventDefault();
      if (!href.startsWith('#')) return;
      const target = doc.getElementById(decodeURIComponent(href.slice(1)));
      if (!target) return;
      target.scrollIntoView();
      if (!target.hasAttribute('tabindex')) target.setAttribute('tabindex', '-1');
      target.focus({ preventScroll: true });
    });
    doc.addEventListener('keydown', escape);
  }

  function escape(e) {
    if (e.key !== 'Escape' || !shown() || e.defaultPrevented) return;
    e.preventDefault();
    close();
  }

  function init() {
    const frame = document.getElementById('results-frame');
    frame.addEventListener('load', () => {
      narrow(frame.contentDocument);
      keepWithin(frame.contentDocument);
      printCopy();
      // The results page's own script draws its charts as it opens.
      setTimeout(printCopy, 300);
    });
    window.addEventListener('beforeprint', () => {
      if (shown()) printCopy();
    });
    document.getElementById('close-results').addEventListener('click', () => close());
    document.addEventListener('keydown', escape);
    // Tab from the last control of the results comes round to the first,
    // Shift+Tab from the first to the last: focus stays in the results.
    document.getElementById('results-last').addEventListener('focus', () =>
      document.getElementById('download-html').focus());
    document.getElementById('results-first').addEventListener('focus', () => {
      const doc = frame.contentDocument;
      const all = doc ? [...doc.querySelectorAll('a[href], button, input, select, summary, [tabindex="0"]')]
        .filter((e) => e.getClientRects().length) : [];
      if (all.length) all[all.length - 1].focus();
      else document.getElementById('close-results').focus();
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
    setShown(true);
    document.getElementById('close-results').focus();
    return run;
  }

  function lastRun() {
    return last;
  }

  return { init, run, download, lastRun, printCopy, close, shown };
})();
