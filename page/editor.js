// The editor: one input text, shown as forms and as text, run live in the
// worker as it changes; Run shows the results page. The text and its name are
// kept in the browser as they change (KorvaKept) and come back on a reload.
(function () {
  const state = { name: 'input.txt', text: '', dirty: false, feedback: null, runs: 0, curves: null };
  const status = document.getElementById('status');
  const nameBox = document.getElementById('file-name');

  function request() {
    const depth = Number(document.getElementById('py-depth').value);
    return { text: state.text, name: state.name, pyDepth: Number.isFinite(depth) ? depth : null,
             decimalComma: document.getElementById('decimal-comma').checked };
  }

  function keep(now) {
    KorvaKept.keep({ name: state.name, text: state.text, dirty: state.dirty }, now);
    showKept();
  }

  // 1234567 as "1,234,567" (without the cost of the browser's locale
  // tables the first time, in the middle of a paste).
  function counted(n) {
    return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ',');
  }

  // Why a text is not kept, in words.
  function unkeptBecause(reason) {
    return reason === 'large' ? 'it is too large to keep in this browser (more than ' +
      counted(KorvaKept.LARGEST) + ' characters)' : 'the browser\'s storage is full';
  }

  // A notice under the bar that stays until it is dismissed.
  function notice(words) {
    document.getElementById('kept-notice-text').textContent = words;
    document.getElementById('kept-notice').hidden = false;
  }

  // "changed", and at once whether the text is kept, with the true reason
  // when it is not; a new failure to keep it raises the notice.
  let noticed = '';
  function showKept() {
    const dirty = document.getElementById('dirty');
    const reason = KorvaKept.why();
    const large = reason !== '';
    dirty.textContent = state.dirty ? (large ? 'changed, not kept' : 'changed') : large ? 'not kept' : '';
    dirty.title = large ? 'Not kept: ' + unkeptBecause(reason) + '. Save it to a file; the text kept before it stays kept.'
      : 'Changed since it was opened or saved (kept in this browser)';
    dirty.classList.toggle('not-kept', large);
    if (reason && reason !== noticed) {
      notice('This text (' + counted(state.text.length) + ' characters) is not kept in this browser: ' +
        unkeptBecause(reason) + '. Save it to a file. The text kept before it stays kept.');
    }
    noticed = reason;
  }

  // What the page shows of the last run is another text's from now on: the
  // verdict, the messages and the marks go at once, until this text's run.
  function stale(words) {
    status.textContent = words;
    status.dataset.state = 'stale';
    document.getElementById('diagnostics').classList.add('stale');
  }

  function open(name, text, dirty) {
    state.name = KorvaFiles.fileName(name);
    state.text = text;
    state.dirty = !!dirty;
    state.feedback = null;
    state.messages = null;
    nameBox.value = state.name;
    // A text opened while the results show (a file dropped on them) is not
    // changed unseen behind them: the editor comes back with it.
    KorvaResults.close(false);
    KorvaHistory.clear();
    stale('Reading ' + state.name + '...');
    // The last text's messages go; the text view is laid out once, with the
    // new text.
    document.getElementById('diagnostics').textContent = '';
    KorvaForms.mark(new Map(), []);
    KorvaForms.opened();
    KorvaTextView.mark(new Map(), [], true);
    if (KorvaTextView.text() === text) KorvaTextView.layout();
    KorvaTextView.setText(text);
    KorvaForms.render(text);
    // After the forms are drawn: the page is laid out once for both.
    KorvaTextView.showLine(1);
    KorvaFeedback.schedule(request(), true);
    keep(true);
  }

  // Typing in the text redraws the forms a moment after the last key, so
  // that no keystroke waits for them.
  let redraw = null;
  function changed(text, redrawForms, group) {
    if (text === state.text) return;
    KorvaHistory.edited(state.text, group === undefined ? 'text' : group);
    state.text = text;
    state.dirty = true;
    stale('Reading the edited text...');
    if (redrawForms === 'soon') {
      clearTimeout(redraw);
      redraw = setTimeout(() => KorvaForms.render(state.text), 120);
    } else if (redrawForms) {
      KorvaForms.render(text);
    }
    KorvaFeedback.schedule(request());
    keep(false);
  }

  // The line (1-based) of record `number` of `key` in the section `keyword`.
  function recordLine(model, keyword, key, number) {
    const section = KorvaInput.section(model, keyword);
    if (!section) return 0;
    const row = KorvaFieldTable.rows(model, section).find((r) => r.record && r.record.key === key &&
      r.record.number === number);
    return row ? row.line + 1 : 0;
  }

  function locator(model) {
    return {
      caseLine: (n) => recordLine(model, 'LOADING', 'load_case', n) || recordLine(model, 'LRFD LOADS', 'load_case', n),
      layerLine: (n) => recordLine(model, 'SOIL LAYERS', 'layer', n),
      sectionLine: (n) => recordLine(model, 'SECTIONS', 'section', n),
    };
  }

  // Lines after the first END are not read: the page says so.
  function afterEnd(model) {
    const span = KorvaInput.afterEnd(model);
    if (!span) return null;
    const [first, last] = span;
    return { kind: 'warn', line: first, value: null, details: [],
             text: 'Not read: line' + (last > first ? 's ' + first + ' to ' + last : ' ' + first) +
               ' follow the END on line ' + (model.end + 1) + ', where the input ends.' };
  }

  // A field whose typed text is refused, as a message at its line: the
  // text still holds the old value, and Run waits until the field is mended.
  function refusal(r) {
    const label = r.label.replace(/ on line \d+/, '');
    return { kind: 'err', line: r.line, value: null, word: r.word, details: [], refused: true,
             text: 'The field ' + label + ' refuses "' + r.typed + '": ' + r.message.replace(/[.\s]+$/, '') +
               '. The text keeps its value; Run waits until the field is mended' };
  }

  // The values out of proportion to their neighbours, weighed by the page
  // on the text as it stands, each on its own line: they take the place of
  // the run's one block of them, and a thrust refused by both is told once.
  function withRatios(list) {
    const own = KorvaRatios.findings(state.text);
    if (!own.length) return list;
    // The command's error stream tells the same warnings again, by title.
    const kept = list.filter((d) => d.code !== KorvaRatios.code && !d.text.includes(KorvaRatios.title));
    return kept.concat(own.filter((o) => !(o.kind === 'err' && kept.some((d) => d.kind === 'err' && d.line === o.line))));
  }

  // The message list, drawn anew only when what it says changes: it is a
  // live region, so that a screen reader announces new messages, and not
  // the same ones after every run.
  function showDiagnostics(list) {
    state.messages = list;
    const box = document.getElementById('diagnostics');
    box.classList.remove('stale');
    const lines = new Map(), words = [], ids = new Map(), items = [];
    const model = KorvaInput.parse(state.text);
    const all = KorvaForms.refused().map(refusal).concat(withRatios(list));
    all.forEach((d, i) => {
      const id = 'message-' + (i + 1);
      if (d.line > 0) {
        if (lines.get(d.line) !== 'err') lines.set(d.line, d.kind);
        if (d.kind === 'err' && !ids.has(d.line)) ids.set(d.line, id);
        const word = d.refused ? d.word : KorvaDiagnostics.wordOf(model.lines[d.line - 1] || '', d.value);
        const t = word >= 0 ? KorvaInput.tokens(model.lines[d.line - 1] || '')[word] : null;
        if (t) words.push({ line: d.line, word, start: t.start, end: t.end, kind: d.kind, id });
      }
      // Each sentence ends as a sentence, so that one does not run into the
      // next (read aloud, copied, or with the solution under it).
      const sentence = (t) => /[.!?:]$/.test(t.trim()) ? t.trim() : t.trim() + '.';
      const said = (d.line > 0 ? 'line ' + d.line + ': ' : '') + sentence(d.text) +
        (d.details.length && !d.solution ? ' ' + sentence(d.details[0]) : '');
      const li = KorvaForms.h('li', { class: d.kind + (d.refused ? ' refused' : ''), title: d.details.join('\n'), id },
        said, d.solution ? KorvaForms.h('span', { class: 'solution' }, ' ' + sentence(d.solution)) : null);
      li.dataset.line = String(d.line);
      if (d.line > 0) li.addEventListener('click', () => KorvaTextView.goToLine(d.line));
      items.push(li);
    });
    if (!all.length && state.feedback) {
      items.push(KorvaForms.h('li', { class: 'ok' }, 'The input reads without error or warning.'));
    }
    const said = items.map((li) => li.className + ' ' + li.textContent).join('\n');
    if (box.dataset.said !== said || box.children.length !== items.length) {
      box.replaceChildren(...items);
      box.dataset.said = said;
    }
    KorvaTextView.mark(lines, words);
    KorvaForms.mark(lines, words, ids);
  }

  // A field refused or mended: the list says so at once, without a run.
  function refusedChanged() {
    if (state.messages) showDiagnostics(state.messages);
    else showDiagnostics([]);
  }

  function fed(outcome) {
    if (outcome.error) {
      status.textContent = 'Live run failed: ' + String(outcome.error.message || outcome.error).split('\n')[0];
      console.warn(outcome.error);
      return;
    }
    if (outcome.request.text !== state.text) return;
    if (outcome.request.name !== state.name) return;
    state.feedback = outcome;
    ++state.runs;
    const { run } = outcome;
    // A live run asked for before a verification ended (it waited in the
    // worker behind it) leaves the verification's tally in the status line.
    if (!(Number(status.dataset.verifiedAt || 0) > outcome.began)) {
      status.textContent = run.words + ' (live, ' + Math.round(outcome.took) + ' ms)';
      status.dataset.state = run.code === 0 ? 'ok' : run.code < 0 ? 'warn' : 'err';
    }
    const model = KorvaInput.parse(state.text);
    const list = KorvaDiagnostics.collect(run, state.name, locator(model));
    const notRead = afterEnd(model);
    if (notRead) list.push(notRead);
    showDiagnostics(list);
    // An error elsewhere than the form in use: its section's form comes
    // forward, unless the user is typing in a form.
    const first = list.find((d) => d.kind === 'err' && d.line > 0);
    if (first && !document.getElementById('forms').contains(document.activeElement)) {
      const where = model.sections.find((s) => first.line - 1 >= s.line && first.line - 1 <= s.last);
      if (where) KorvaForms.show(where.keyword, state.text);
      else KorvaForms.render(state.text);
    } else {
      KorvaForms.render(state.text);
    }
    KorvaProfile.draw(document.getElementById('profile'), run.results, outcome.depth);
    const units = run.results ? run.results.units : null;
    document.getElementById('py-unit').textContent = units && units.depth ? '(' + units.depth + ')' : '';
    // The curve stays when a run fails: drawn from the last text that read,
    // and said to be so.
    const chart = document.getElementById('py-chart');
    if (outcome.curves) state.curves = { curves: outcome.curves, units };
    const shown = state.curves;
    if (shown) {
      KorvaPYChart.draw(chart, shown.curves, shown.units);
      const c = shown.curves[0];
      chart.classList.toggle('stale', !outcome.curves);
      document.getElementById('py-note').textContent = (c ? 'Layer ' + c.layer + ', ' + c.criterion + ', at ' +
        KorvaSvg.number(c.depth.value) + ' ' + c.depth.unit + ' below the pile head' +
        (shown.curves.length > 1 ? ' (both sides)' : '') + '.' : '') +
        (outcome.curves ? '' : ' From the last text that read without error: this one does not.');
    } else {
      chart.textContent = '';
      document.getElementById('py-note').textContent = 'p-y curves show when the input reads without error.';
    }
    document.body.dataset.liveRuns = String(state.runs);
  }

  KorvaTextView.init((text) => changed(text, 'soon', 'text'));
  KorvaForms.init((text, structural, group) => {
    KorvaTextView.setText(text);
    changed(text, structural, group || '');
  }, refusedChanged);

  // Undo and redo: one history of the text for the forms and the text view.
  function travel(back) {
    const text = back ? KorvaHistory.undo(state.text) : KorvaHistory.redo(state.text);
    if (text === null) return false;
    let at = 0;
    while (at < text.length && at < state.text.length && text[at] === state.text[at]) ++at;
    state.text = text;
    state.dirty = true;
    stale('Reading the edited text...');
    KorvaTextView.setText(text, at);
    KorvaForms.render(text, true);
    KorvaFeedback.schedule(request());
    keep(false);
    return true;
  }
  document.addEventListener('keydown', (e) => {
    if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
    const key = e.key.toLowerCase();
    const back = key === 'z' && !e.shiftKey, forward = (key === 'z' && e.shiftKey) || key === 'y';
    if (!back && !forward) return;
    // The file name keeps its own; the results page is not the input.
    if (e.target === nameBox || !document.getElementById('results').hidden) return;
    e.preventDefault();
    travel(back);
  }, true);
  // Undo from a menu or a gesture rather than a key: the same history.
  document.addEventListener('beforeinput', (e) => {
    if (e.target === nameBox) return;
    if (e.inputType === 'historyUndo' || e.inputType === 'historyRedo') {
      e.preventDefault();
      travel(e.inputType === 'historyUndo');
    }
  }, true);
  KorvaKept.whenTooLarge(showKept);
  KorvaFeedback.init(fed);
  document.addEventListener('korva-section', (e) => KorvaTextView.showLine(e.detail.line));
  KorvaResults.init();
  KorvaFiles.init(open, () => ({ name: state.name, text: state.text, dirty: state.dirty }), () => {
    state.dirty = false;
    keep(true);
  });
  nameBox.addEventListener('change', () => {
    state.name = KorvaFiles.fileName(nameBox.value);
    nameBox.value = state.name;
    stale('Reading ' + state.name + '...');
    KorvaFeedback.schedule(request(), true);
    keep(true);
  });
  // Leaving the page with changes not saved to a file asks first (the text
  // is kept in this browser all the same).
  window.addEventListener('beforeunload', (e) => {
    KorvaKept.flush();
    if (!state.dirty) return;
    e.preventDefault();
    e.returnValue = '';
  });
  // The version on screen beside the editor and the results alike (the
  // results page itself names it in print).
  const version = JSON.parse(document.getElementById('korva-version').textContent);
  document.getElementById('version').textContent = version;
  document.getElementById('results-version').textContent = 'Korva ' + version;
  document.getElementById('py-depth').addEventListener('input', () => KorvaFeedback.schedule(request()));
  document.getElementById('decimal-comma').addEventListener('change', () => KorvaFeedback.schedule(request(), true));
  document.getElementById('run').addEventListener('click', async () => {
    // Never a run of a value the user did not see: while a field refuses
    // what was typed in it, the text holds another value than the field
    // shows, and Run says so instead of running.
    const refused = KorvaForms.refused();
    if (refused.length) {
      refusedChanged();
      status.textContent = 'Not run: ' + refused.map((r) => '"' + r.typed + '" in ' + r.label.replace(/,.*$/, ''))
        .join('; ') + ' ' + (refused.length > 1 ? 'are' : 'is') + ' not written. Mend ' +
        (refused.length > 1 ? 'them' : 'it') + ' (or Undo), then Run.';
      status.dataset.state = 'err';
      status.title = status.textContent;
      return;
    }
    status.title = '';
    status.textContent = 'Running...';
    try {
      const run = await KorvaResults.run(state.text, state.name, document.getElementById('decimal-comma').checked);
      status.textContent = run.words + ' (code ' + run.code + ')';
    } catch (error) {
      status.textContent = String(error);
    }
  });

  // For scripts and tests: the text, a way to open one, the last live run.
  window.korvaEditor = { open, text: () => state.text, feedback: () => state.feedback, state,
                         undo: () => travel(true), redo: () => travel(false) };
  const kept = KorvaKept.load();
  const examples = KorvaFiles.examples();
  document.getElementById('kept-notice-close').addEventListener('click', () => {
    document.getElementById('kept-notice').hidden = true;
  });
  if (kept && kept.unkept) {
    const u = kept.unkept;
    if (typeof kept.text === 'string') open(kept.name, kept.text, kept.dirty);
    else open('pile.txt', KorvaFiles.template());
    notice('The last text of this tab (' + u.name + ', ' + counted(u.length) + ' characters) was not kept: ' +
      (u.reason === 'large' ? 'it was too large to keep in this browser (more than ' +
        counted(KorvaKept.LARGEST) + ' characters)' : 'the browser\'s storage was full') + '. ' +
      (typeof kept.text === 'string' ? 'Shown here is the text kept before it.' : 'Open it from its file.'));
  } else if (kept) open(kept.name, kept.text, kept.dirty);
  else if (examples['soft_clay_pile.txt']) open('soft_clay_pile.txt', examples['soft_clay_pile.txt']);
  else open('pile.txt', KorvaFiles.template());
})();
