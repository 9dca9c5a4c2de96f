// The editor: one input text, shown as forms and as text, run live in the
// worker as it changes; Run shows the results page.
(function () {
  const state = { name: 'input.txt', text: '', feedback: null, runs: 0 };
  const status = document.getElementById('status');

  function request() {
    const depth = Number(document.getElementById('py-depth').value);
    return { text: state.text, name: state.name, pyDepth: Number.isFinite(depth) ? depth : null,
             decimalComma: document.getElementById('decimal-comma').checked };
  }

  function open(name, text) {
    state.name = name || 'input.txt';
    state.text = text;
    document.getElementById('file-name').textContent = state.name;
    KorvaTextView.setText(text);
    KorvaForms.render(text);
    KorvaFeedback.schedule(request(), true);
  }

  // Typing in the text redraws the forms a moment after the last key, so
  // that no keystroke waits for them.
  let redraw = null;
  function changed(text, redrawForms) {
    state.text = text;
    if (redrawForms === 'soon') {
      clearTimeout(redraw);
      redraw = setTimeout(() => KorvaForms.render(state.text), 120);
    } else if (redrawForms) {
      KorvaForms.render(text);
    }
    KorvaFeedback.schedule(request());
  }

  function showDiagnostics(list) {
    const box = document.getElementById('diagnostics');
    box.textContent = '';
    const lines = new Map(), words = [];
    const model = KorvaInput.parse(state.text);
    for (const d of list) {
      if (d.line > 0) {
        if (lines.get(d.line) !== 'err') lines.set(d.line, d.kind);
        const word = KorvaDiagnostics.wordOf(model.lines[d.line - 1] || '', d.value);
        if (word >= 0) {
          const t = KorvaInput.tokens(model.lines[d.line - 1])[word];
          words.push({ line: d.line, word, start: t.start, end: t.end });
        }
      }
      const li = KorvaForms.h('li', { class: d.kind, title: d.details.join('\n') },
        (d.line > 0 ? 'line ' + d.line + ': ' : '') + d.text + (d.details.length ? ' ' + d.details[0] : ''));
      li.dataset.line = String(d.line);
      if (d.line > 0) li.addEventListener('click', () => KorvaTextView.goToLine(d.line));
      box.append(li);
    }
    if (!list.length) box.append(KorvaForms.h('li', { class: 'ok' }, 'The input reads without error or warning.'));
    KorvaTextView.mark(lines, words);
    KorvaForms.mark(lines, words);
  }

  function fed(outcome) {
    if (outcome.error) {
      status.textContent = 'Live run failed: ' + String(outcome.error.message || outcome.error).split('\n')[0];
      console.warn(outcome.error);
      return;
    }
    if (outcome.request.text !== state.text) return;
    state.feedback = outcome;
    ++state.runs;
    const { run } = outcome;
    status.textContent = run.words + ' (live, ' + Math.round(outcome.took) + ' ms)';
    const list = KorvaDiagnostics.collect(run, state.name);
    showDiagnostics(list);
    // An error elsewhere than the form in use: its section's form comes
    // forward, unless the user is typing in a form.
    const first = list.find((d) => d.kind === 'err' && d.line > 0);
    if (first && !document.getElementById('forms').contains(document.activeElement)) {
      const model = KorvaInput.parse(state.text);
      const where = model.sections.find((s) => first.line - 1 >= s.line && first.line - 1 <= s.last);
      if (where) KorvaForms.show(where.keyword);
    }
    KorvaForms.render(state.text);
    KorvaProfile.draw(document.getElementById('profile'), run.results, outcome.depth);
    const units = run.results ? run.results.units : null;
    document.getElementById('py-unit').textContent = units && units.depth ? '(' + units.depth + ')' : '';
    if (outcome.curves) {
      KorvaPYChart.draw(document.getElementById('py-chart'), outcome.curves, units);
      const c = outcome.curves[0];
      document.getElementById('py-note').textContent = c ? 'Layer ' + c.layer + ', ' + c.criterion + ', at ' +
        KorvaSvg.number(c.depth.value) + ' ' + c.depth.unit + ' below the pile head' +
        (outcome.curves.length > 1 ? ' (both sides)' : '') + '.' : '';
    } else {
      document.getElementById('py-chart').textContent = '';
      document.getElementById('py-note').textContent = 'p-y curves show when the input reads without error.';
    }
    document.body.dataset.liveRuns = String(state.runs);
  }

  KorvaTextView.init((text) => changed(text, 'soon'));
  KorvaForms.init((text, structural) => {
    KorvaTextView.setText(text);
    changed(text, structural);
  });
  KorvaFeedback.init(fed);
  document.addEventListener('korva-section', (e) => KorvaTextView.showLine(e.detail.line));
  KorvaResults.init();
  KorvaFiles.init(open, () => ({ name: state.name, text: state.text }));
  document.getElementById('py-depth').addEventListener('input', () => KorvaFeedback.schedule(request()));
  document.getElementById('decimal-comma').addEventListener('change', () => KorvaFeedback.schedule(request(), true));
  document.getElementById('run').addEventListener('click', async () => {
    status.textContent = 'Running...';
    try {
      const run = await KorvaResults.run(state.text, state.name, document.getElementById('decimal-comma').checked);
      status.textContent = run.words + ' (code ' + run.code + ')';
    } catch (error) {
      status.textContent = String(error);
    }
  });

  // For scripts and tests: the text, a way to open one, the last live run.
  window.korvaEditor = { open, text: () => state.text, feedback: () => state.feedback, state };
  const examples = KorvaFiles.examples();
  if (examples['soft_clay_pile.txt']) open('soft_clay_pile.txt', examples['soft_clay_pile.txt']);
  else open('pile.txt', KorvaFiles.template());
})();
