// The forms: one tab for each section of the input, their fields bound to
// words of the text. A form edit is an edit of the text (the one model); the
// forms are drawn again from the text whenever it changes elsewhere.
const KorvaForms = (function () {
  let active = 'OPTIONS', onEdit = null, onRefused = null, current = '';
  // The messages of the last run at their lines: line (1-based) -> kind, the
  // words they name, and line -> the id of the first error's item in the
  // message list (a field in error is described by it).
  let marks = { lines: new Map(), words: [], said: new Map() };
  // Fields whose typed text the reader would not take as it stands: key ->
  // {typed, word, message}. The text is left as it was; the field keeps what
  // was typed, marked, until it reads or the word changes elsewhere.
  const invalid = new Map();
  // Fields whose cleared value was written as the format's null: key -> note.
  const noted = new Map();
  // The field that has the focus and the word it held when it took it.
  let entered = { key: '', word: '' };
  // Rows of a table shown at once; the page of each long table shown.
  const PAGE = 50;
  const pagesShown = new Map();

  function h(tag, attributes, ...children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attributes || {})) {
      if (k === 'class') e.className = v;
      else if (k.startsWith('data-')) e.setAttribute(k, v);
      else if (k in e) e[k] = v;
      else e.setAttribute(k, v);
    }
    for (const c of children) if (c !== null && c !== undefined) e.append(c);
    return e;
  }

  function unitSystem(model) {
    const units = KorvaInput.options(model).get('Units');
    return units && units.word === 'SI' ? 'si' : 'us';
  }

  function rangeOf(key) {
    return (KorvaInput.tables().plausible_ranges || []).find((r) => r.key === key) || null;
  }

  // Unit, default and typical range of a field, in the file's unit system.
  function describe(field, system) {
    const info = { label: field ? field.name : '', unit: '', hint: [], low: null, high: null, meaning: '' };
    if (!field) return info;
    info.meaning = field.meaning || '';
    // The unit in the file's system; a code, count or text has none to show.
    const unit = field[system] || field.generic || '';
    info.unit = ['code', 'count', 'text'].includes(field.unit) || unit === '-' ? '' : unit;
    if (field.zero_means) info.hint.push('0: ' + field.zero_means);
    if (field.default !== undefined && field.default !== null && field.default !== '') info.hint.push('default ' + field.default);
    const range = field.range ? rangeOf(field.range) : null;
    if (range && range[system]) {
      info.low = range[system][0];
      info.high = range[system][1];
      info.hint.push('typical ' + range[system][0] + ' to ' + range[system][1] + ' ' + (range[system][2] || ''));
      if (!info.unit) info.unit = range[system][2] || '';
    }
    if (typeof field.least === 'number' && typeof field.most === 'number' && field.least < field.most) {
      info.hint.push('from ' + field.least + ' to ' + field.most);
    }
    if (KorvaUnitsShown.converts(field, system)) info.unit = KorvaUnitsShown.unit(field, system);
    return info;
  }

  // The width of a label in the forms' font, in pixels.
  function labelWidth(text) {
    if (!labelWidth.context) {
      labelWidth.context = document.createElement('canvas').getContext('2d');
      labelWidth.context.font = '14px system-ui, sans-serif';
    }
    return labelWidth.context.measureText(text).width;
  }

  function numeric(text) {
    const v = Number(String(text).replace(/[dD]/, 'e'));
    return Number.isFinite(v) ? v : null;
  }

  // An input bound to word `word` of line `line`.
  function wordInput(model, line, word, field, system) {
    const words = KorvaInput.tokens(model.lines[line] || '');
    const value = words[word] ? words[word].text : '';
    const info = describe(field, system);
    let input;
    if (field && field.choices && field.choices.length) {
      input = h('select', {});
      let known = false;
      for (const c of field.choices) {
        const o = h('option', { value: String(c.code) }, c.code + ' ' + (c.meaning || c.name || ''));
        if (String(c.code) === value) known = true;
        input.append(o);
      }
      if (!known) input.append(h('option', { value }, value || '(none)'));
      input.value = value;
      // As wide as the label chosen (a list is otherwise as wide as its
      // longest label, and a narrow form cuts it).
      const chosen = input.options[input.selectedIndex];
      if (chosen) input.style.width = 'calc(' + Math.ceil(labelWidth(chosen.textContent)) + 'px + 2.2rem)';
    } else {
      const shown = KorvaUnitsShown.shown(field, value, system);
      input = h('input', { type: 'text', value: shown, spellcheck: false, autocomplete: 'off' });
      const v = numeric(value);
      if (v !== null && info.low !== null && v !== 0 && (v < info.low || v > info.high)) input.classList.add('out-of-range');
      input.dataset.kind = !field ? 'word' : field.type === 'integer' ? 'integer' : field.type === 'real' ? 'real' : 'word';
      if (field && (field.zero_means || (field.default !== undefined && field.default !== null && field.default !== ''))) {
        input.dataset.empty = field.zero_means ? '0' : String(field.default);
        input.dataset.emptyMeans = field.zero_means || 'the default';
      }
      // Wide enough for the widest value the format expects and the value it holds.
      const widest = Math.max(6, shown.length, info.high !== null ? String(info.high).length + 1 : 0,
        info.low !== null ? String(info.low).length + 1 : 0);
      input.style.minWidth = 'calc(' + (widest + 1) + 'ch + 0.6rem)';
      if (KorvaUnitsShown.converts(field, system)) input.dataset.scale = String(KorvaUnitsShown.factor(field, system));
    }
    input.dataset.line = String(line);
    input.dataset.word = String(word);
    const wrong = invalid.get(line + ':' + word);
    if (wrong && wrong.word === value && input.tagName === 'INPUT') {
      input.value = wrong.typed;
      input.classList.add('invalid');
      input.setAttribute('aria-invalid', 'true');
    } else if (wrong) {
      invalid.delete(line + ':' + word);
    }
    input.dataset.structural = field && (field.choice || field.counts) ? '1' : '';
    input.dataset.choice = field && field.choice && !field.slot ? field.choice : '';
    const unit = KorvaUnitsShown.unit(field, system) || info.unit;
    input.title = [info.label, info.meaning, unit && 'unit ' + unit, ...info.hint].filter(Boolean).join(' · ');
    input.setAttribute('aria-label', (info.label || 'value ' + (word + 1)) + ' on line ' + (line + 1) +
      (unit ? ', in ' + unit : ''));
    const kind = markOf(line + 1, word);
    if (kind) input.classList.add(kind === 'err' ? 'has-error' : 'has-warning');
    return { input, info };
  }

  // The mark of word `word` of line `line` (1-based): the word a message
  // names, else the whole line when no word of it is named for that kind.
  function markOf(line, word) {
    const kind = marks.lines.get(line);
    if (!kind) return '';
    const named = marks.words.filter((m) => m.line === line);
    const mine = named.find((m) => m.word === word);
    if (mine) return mine.kind || kind;
    return named.some((m) => (m.kind || kind) === kind) ? '' : kind;
  }

  function field(model, line, word, decl, system) {
    const { input, info } = wordInput(model, line, word, decl, system);
    const id = 'f-' + line + '-' + word;
    input.id = id;
    if (input.tagName === 'INPUT') input.style.width = input.style.minWidth;
    return h('div', { class: input.tagName === 'SELECT' ? 'field wide' : 'field' },
      h('label', { title: info.meaning, htmlFor: id }, info.label || 'value ' + (word + 1)), input,
      h('span', { class: 'hint' }, h('span', { class: 'unit' }, info.unit), info.hint.length ? ' ' + info.hint.join(', ') : ''),
      noteOf(input));
  }

  // The note under a field whose typed text is not written, or whose
  // cleared value was written as the format's null.
  function noteOf(input) {
    const key = input.dataset.line + ':' + input.dataset.word;
    const wrong = invalid.get(key);
    const said = wrong ? wrong.message : noted.get(key);
    if (!input.dataset.line) return null;
    const note = said ? h('span', { class: 'field-note' + (wrong ? ' bad' : ''), id: 'note-' + key.replace(':', '-') }, said)
      : null;
    exposed(input, note, !!wrong);
    return note;
  }

  // What assistive technology is told of a field: invalid when its typed
  // text is refused or the run names it in an error, described by the note
  // under it and by the error's item in the message list.
  function exposed(input, note, refused) {
    const line = +input.dataset.line + 1, word = +input.dataset.word;
    const error = markOf(line, word) === 'err';
    const named = error ? (marks.words.find((m) => m.line === line && m.word === word && m.id) || {}).id ||
      marks.said.get(line) || '' : '';
    const ids = [note ? note.id : '', named].filter(Boolean);
    if (refused || error) input.setAttribute('aria-invalid', 'true');
    else input.removeAttribute('aria-invalid');
    if (ids.length) input.setAttribute('aria-describedby', ids.join(' '));
    else input.removeAttribute('aria-describedby');
    const message = refused && note ? note.id : named;
    if (message) input.setAttribute('aria-errormessage', message);
    else input.removeAttribute('aria-errormessage');
  }

  // The field of the value line after an option line ("after Loading
  // CYCLIC", "after NumberPileIncrements"), from the format tables.
  function optionValueField(keyword, word) {
    const options = KorvaFieldTable.sectionLines('OPTIONS');
    if (!options) return null;
    const line = (options.lines || []).find((l) => l.when === 'after ' + keyword + ' ' + word) ||
      (options.lines || []).find((l) => l.when === 'after ' + keyword);
    return line && line.fields ? line.fields[0] || null : null;
  }

  function optionsForm(model) {
    const system = unitSystem(model);
    const given = KorvaInput.options(model);
    const box = h('fieldset', {}, h('legend', {}, 'Options'));
    for (const kind of KorvaInput.optionKinds()) {
      const entry = given.get(kind.keyword);
      let control;
      if (kind.words.length) {
        control = h('select', { 'aria-label': kind.keyword });
        if (!entry) control.append(h('option', { value: '' }, '(not given)'));
        for (const w of kind.words) control.append(h('option', { value: w }, w));
        control.value = entry ? entry.word : '';
        control.dataset.option = kind.keyword;
      } else {
        control = h('span', { class: 'hint' }, entry ? '' : '(not given)');
      }
      if (entry && marks.lines.has(entry.line + 1)) {
        control.classList.add(marks.lines.get(entry.line + 1) === 'err' ? 'has-error' : 'has-warning');
        if (marks.lines.get(entry.line + 1) === 'err' && control.tagName === 'SELECT') {
          control.setAttribute('aria-invalid', 'true');
          const id = marks.said.get(entry.line + 1);
          if (id) {
            control.setAttribute('aria-describedby', id);
            control.setAttribute('aria-errormessage', id);
          }
        }
      }
      if (control.tagName === 'SELECT') control.setAttribute('aria-label', KorvaOptionWords.label(kind.keyword) +
        ' (' + kind.keyword + ')');
      const row = h('div', { class: 'field option' }, h('label', { title: kind.keyword },
        KorvaOptionWords.label(kind.keyword), h('span', { class: 'keyword' }, kind.keyword)), control,
        h('span', { class: 'hint' }, ''), h('span', { class: 'option-help' }, KorvaOptionWords.help(kind.keyword)));
      box.append(row);
      const wantsValue = entry ? entry.valueLine >= 0 : false;
      const describes = kind.valueLines[entry ? entry.word : ''];
      if (wantsValue) {
        const valueField = optionValueField(kind.keyword, entry.word);
        const { input, info } = wordInput(model, entry.valueLine, 0, valueField, system);
        // The option table's words already give the limits; the unit and what
        // a 0 stands for come from the value line's field.
        const unitAndRange = [info.unit, valueField && valueField.zero_means ? '0: ' + valueField.zero_means : '']
          .filter(Boolean).join(', ');
        input.setAttribute('aria-label', KorvaOptionWords.label(kind.keyword) + ': ' + (valueField ? valueField.name : 'value') +
          ' (' + kind.keyword + ' value)');
        row.replaceChild(kind.words.length ? control : input, row.children[1]);
        const hint = describes + (unitAndRange ? ' (' + unitAndRange + ')' : '');
        if (kind.words.length) {
          box.append(h('div', { class: 'field' }, h('label', {}, '  ' + (valueField ? valueField.name : 'value')), input,
            h('span', { class: 'hint' }, hint), noteOf(input)));
        } else {
          row.children[2].textContent = hint;
          const note = noteOf(input);
          if (note) row.append(note);
        }
      } else if (!kind.words.length) {
        row.children[2].textContent = kind.valueLines[''] || '';
      }
    }
    return box;
  }

  function titleForm(model, section) {
    const box = h('fieldset', {}, h('legend', {}, 'Title'));
    for (let i = section.first; i <= section.last; ++i) {
      const input = lineBox(model.lines[i]);
      input.dataset.whole = String(i);
      input.setAttribute('aria-label', 'title line ' + (i - section.first + 1));
      box.append(h('div', { class: 'field wide' }, h('label', {}, 'line ' + (i - section.first + 1)), input, h('span')));
    }
    return box;
  }

  function sameKind(a, b) {
    return a.decl && b.decl && a.decl === b.decl && a.decl.kind === 'values' && a.fields.length > 1 &&
      a.fields.length === b.fields.length;
  }

  function recordTitle(record, block) {
    const names = { layer: 'Layer', load_case: 'Load case', section: 'Pile section', combination: 'Combination',
                    load_group: 'Load group' };
    const name = names[record.key] || record.key.replace(/_/g, ' ');
    return name.charAt(0).toUpperCase() + name.slice(1) + ' ' + record.number + (block ? ' · ' + block.replace(/_/g, ' ') : '');
  }

  // Rows of one kind side by side in a table; other lines as fields; each
  // record (layer, load case, pile section) under its own heading.
  function sectionForm(model, section) {
    const system = unitSystem(model);
    const box = h('fieldset', {}, h('legend', {}, section.keyword));
    const rows = KorvaFieldTable.rows(model, section);
    for (const r of rows) if (r.decl && r.decl.counts) r.records = recordSpans(rows, r);
    let i = 0, heading = '';
    while (i < rows.length) {
      const r = rows[i];
      let j = i + 1;
      while (j < rows.length && sameKind(rows[i], rows[j])) ++j;
      // A table of whole records (the load cases) needs no heading of its own.
      const many = j - i > 1 && rows[j - 1].record && r.record && rows[j - 1].record.key === r.record.key &&
        rows[j - 1].record.number !== r.record.number;
      const title = r.record && !many && r.record.key !== 'point' && r.record.key !== 'curve_point'
        ? recordTitle(r.record, '') : '';
      if (title && title !== heading) {
        const head = h('h3', { class: 'record' }, title);
        head.dataset.record = r.record.key + ':' + r.record.number;
        const counter = rows.find((c) => c.decl && c.decl.counts === r.record.key && c.records && !c.record);
        if (counter && counter.records.length > 1) head.append(' ', removeButton(counter.line, r.record.number, r.record.key));
        box.append(head);
      }
      heading = title || heading;
      if (r.decl && r.decl.kind === 'values' && r.fields.length > 1 && (j - i > 1 || r.decl.repeat)) {
        box.append(rowTable(model, rows.slice(i, j), system,
          rows.filter((c) => c.decl && c.decl.counts && c.records && !c.record)));
      } else {
        for (let k = i; k < j; ++k) box.append(lineFields(model, rows[k], system));
      }
      i = j;
    }
    if (typeof KorvaSectionForms !== 'undefined') KorvaSectionForms.decorate(box, model, section, rows, system);
    if (['LOADING', 'LRFD LOADS'].includes(section.keyword) && system === 'us') {
      const kips = h('input', { type: 'checkbox', checked: KorvaUnitsShown.inKips() });
      kips.dataset.kips = '1';
      box.insertBefore(h('label', { class: 'units-shown' }, kips,
        ' loads in kips and kip-ft (the file keeps lbs and in-lb)'), box.children[1] || null);
    }
    if (['LOADING', 'LRFD LOADS'].includes(section.keyword)) {
      const figure = signsFigure();
      if (figure) box.append(figure);
    }
    return box;
  }

  // The signs of the head loads and of the results along the pile, beside
  // the loads (docs/images/sign-conventions.svg, carried in the page).
  function signsFigure() {
    const held = document.getElementById('korva-signs');
    if (!held) return null;
    const figure = h('figure', { class: 'signs' });
    figure.append(held.content.cloneNode(true));
    figure.append(h('figcaption', {}, 'Signs: a positive shear, moment or deflection at the head acts towards +y; ' +
      'results along the pile keep these signs.'));
    return figure;
  }

  // A button that removes record `number` of the count line `countLine`.
  function recordName(key) {
    const names = { layer: 'layer', load_case: 'load case', section: 'pile section', combination: 'combination',
                    load_group: 'load group' };
    return names[key] || key.replace(/_/g, ' ');
  }

  function removeButton(countLine, number, key) {
    const b = h('button', { type: 'button', class: 'remove-this', title: 'Remove this record; the count follows',
                            'aria-label': 'remove ' + recordName(key || 'record') + ' ' + number }, 'remove');
    b.dataset.countLine = String(countLine);
    b.dataset.number = String(number);
    return b;
  }

  function rowTable(model, rows, system, counters) {
    const decl = rows[0].decl;
    const agree = rows.every((r) => r.fields.every((f, k) => f.name === rows[0].fields[k].name));
    const head = h('tr', {}, h('th', {}, 'line'));
    (agree ? rows[0].fields : decl.fields).forEach((f) => {
      const info = describe(f, system);
      head.append(h('th', { title: [info.meaning, ...info.hint].join(' · ') }, info.label,
        h('span', { class: 'unit' }, agree ? info.unit : ''),
        agree && info.low !== null ? h('span', { class: 'range' }, 'typ. ' + info.low + ' to ' + info.high) : null,
        f.zero_means ? h('span', { class: 'range' }, '0: ' + f.zero_means) : null,
        f.name === 'length study' ? h('span', { class: 'range' }, '1: no study') : null));
    });
    // Rows that name a column differently (load cases of mixed head
    // conditions): the head gives each name with its unit, and each cell
    // its own unit.
    if (!agree) {
      head.querySelectorAll('th').forEach((th, k) => {
        if (k === 0) return;
        const named = [];
        for (const r of rows) {
          const info = describe(r.fields[k - 1], system);
          const said = info.label + (info.unit ? ' (' + info.unit + ')' : '');
          if (!named.includes(said)) named.push(said);
        }
        th.replaceChildren(named.join(' or '));
      });
    }
    // The columns whose rows name their values differently.
    const mixed = (decl.fields || []).map((f, k) => !agree && rows.some((o) => o.fields[k] &&
      o.fields[k].name !== rows[0].fields[k].name));
    const body = h('tbody');
    const row = (r) => {
      const tr = h('tr', {}, h('td', { class: 'line-no' }, String(r.line + 1)));
      // A row that is a whole record (a load case, a depth) can go alone.
      const counter = r.record && counters ? counters.find((c) => c.decl.counts === r.record.key) : null;
      const whole = counter && counter.records.length > 1 && counter.records[r.record.number - 1] &&
        counter.records[r.record.number - 1].first === r.line && counter.records[r.record.number - 1].last === r.line;
      r.fields.forEach((f, k) => {
        const { input, info } = wordInput(model, r.line, k, f, system);
        const differs = mixed[k];
        tr.append(h('td', { 'data-head': info.label + (info.unit ? ', ' + info.unit : '') }, input, differs ? h('span', { class: 'unit cell-unit' }, info.label +
          (info.unit ? ', ' + info.unit : '')) : null, noteOf(input)));
      });
      if (whole) tr.append(h('td', {}, removeButton(counter.line, r.record.number, r.record.key)));
      return tr;
    };
    // A long table (a thousand load cases) shows a page of its rows at a
    // time: a table of thousands of fields takes the browser longer to lay
    // out than a page may wait.
    const key = decl.id + ':' + rows[0].line;
    const pages = Math.ceil(rows.length / PAGE);
    const page = Math.min(pagesShown.get(key) || 0, pages - 1);
    for (const r of rows.slice(page * PAGE, (page + 1) * PAGE)) body.append(row(r));
    const table = h('table', { class: 'rows', 'data-decl': decl.id || '' }, h('thead', {}, head), body);
    if (pages < 2) return table;
    const turn = (to, words) => {
      const b = h('button', { type: 'button', class: 'page-turn', 'aria-label': words.replace(/[<>]/g, '').trim() +
        ' rows of ' + (decl.meaning || decl.id) }, words);
      b.disabled = to < 0 || to >= pages;
      b.dataset.pageKey = key;
      b.dataset.pageTo = String(to);
      return b;
    };
    const pager = h('div', { class: 'pager' }, turn(page - 1, '< previous'),
      ' rows ' + (page * PAGE + 1) + ' to ' + Math.min(rows.length, (page + 1) * PAGE) + ' of ' + rows.length + ' ',
      turn(page + 1, 'next >'));
    return h('div', {}, pager, table);
  }

  // A line of text as a whole: a box that wraps it and grows with it, so
  // that all of it shows. It stays one line: Enter writes nothing.
  function lineBox(value) {
    const box = h('textarea', { rows: 1, spellcheck: false, autocomplete: 'off', class: 'line-box' });
    box.value = value;
    return box;
  }

  function lineFields(model, r, system) {
    const words = KorvaInput.tokens(model.lines[r.line] || '');
    const group = h('div', { class: 'line', 'data-line': String(r.line) });
    if (r.decl && r.decl.kind === 'text') {
      const input = lineBox(model.lines[r.line]);
      input.dataset.whole = String(r.line);
      input.setAttribute('aria-label', r.decl.meaning + ' on line ' + (r.line + 1));
      group.append(h('div', { class: 'field wide' }, h('label', {}, r.decl.meaning || 'text'), input, h('span')));
      return group;
    }
    if (r.decl && r.decl.kind === 'keyword') {
      const texts = r.texts || [];
      const select = h('select', {});
      const now = model.lines[r.line].trim();
      for (const t of texts.includes(now) ? texts : [now, ...texts]) select.append(h('option', { value: t }, t));
      select.value = now;
      select.dataset.whole = String(r.line);
      select.dataset.structural = '1';
      select.setAttribute('aria-label', r.decl.meaning + ' on line ' + (r.line + 1));
      group.append(h('div', { class: 'field wide' }, h('label', { title: r.decl.meaning }, r.decl.meaning || 'line'), select,
        h('span')));
      return group;
    }
    const count = Math.max(words.length, r.fields.length);
    for (let k = 0; k < count; ++k) {
      const f = r.fields[k] || null;
      const row = field(model, r.line, k, f, system);
      if (!f) row.firstChild.textContent = 'line ' + (r.line + 1) + (count > 1 ? ', value ' + (k + 1) : '');
      group.append(row);
    }
    if (r.decl && r.decl.id === 'bar_diameter') group.append(barSizeList(model, r, system));
    if (r.decl && r.decl.counts && r.fields.length === 1 && r.records) {
      const name = recordName(r.decl.counts);
      const add = h('button', { type: 'button', class: 'add-record', 'aria-label': 'add a ' + name }, '+ add');
      add.dataset.counts = String(r.line);
      const remove = h('button', { type: 'button', class: 'remove-record', 'aria-label': 'remove the last ' + name },
        '- remove last');
      remove.dataset.counts = String(r.line);
      remove.disabled = r.records.length < 2;
      group.lastChild.lastChild.append(' ', add, ' ', remove);
    }
    return group;
  }

  // A list of bar sizes that writes the bar diameter and, on the line after
  // it, the bar area.
  function barSizeList(model, r, system) {
    const next = model.lines[r.line + 1] !== undefined ? KorvaInput.tokens(model.lines[r.line + 1]) : [];
    const now = numeric((KorvaInput.tokens(model.lines[r.line] || '')[0] || {}).text);
    const select = h('select', { 'aria-label': 'bar size on line ' + (r.line + 1) });
    select.append(h('option', { value: '' }, 'choose a size...'));
    let chosen = '';
    for (const [name, d, a] of KorvaBlocks.barSizes(system)) {
      select.append(h('option', { value: name }, name + ' (' + d + (system === 'si' ? ' mm, ' : ' in, ') + a +
        (system === 'si' ? ' mm²)' : ' in²)')));
      if (now === d) chosen = name;
    }
    select.value = chosen;
    select.dataset.barSize = String(r.line);
    select.dataset.areaLine = next.length === 1 ? String(r.line + 1) : '';
    return h('div', { class: 'field wide' }, h('label', {}, 'bar size'), select,
      h('span', { class: 'hint' }, 'fills the bar diameter and area'));
  }

  // The lines of each record a count line counts: [{first, last}], in order.
  function recordSpans(rows, countRow) {
    const key = countRow.decl.counts, spans = [];
    const at = rows.indexOf(countRow);
    for (let i = at + 1; i < rows.length; ++i) {
      const r = rows[i];
      if (!r.record || !r.decl) break;
      if (r.record.key === key) {
        const span = spans[r.record.number - 1];
        if (span && spans.length > r.record.number) break;  // a second round of the same records
        if (!span) spans[r.record.number - 1] = { first: r.line, last: r.line };
        else span.last = r.line;
      } else if (spans.length) {
        spans[spans.length - 1].last = r.line;  // a nested line (a point of a curve)
      } else {
        break;
      }
    }
    return spans.filter(Boolean);
  }

  // Record `number` (1-based) of the count line removed: its lines go, the
  // records after it take the numbers one less where their first word is
  // their number, and the count follows. The text as it was when the record
  // is the only one or is not found.
  function removeRecord(text, countLine, number) {
    const model = KorvaInput.parse(text);
    const section = model.sections.find((s) => countLine >= s.first && countLine <= s.last);
    if (!section) return text;
    const rows = KorvaFieldTable.rows(model, section);
    const countRow = rows.find((r) => r.line === countLine);
    if (!countRow || !countRow.decl || !countRow.decl.counts) return text;
    const spans = recordSpans(rows, countRow);
    const n = Number(KorvaInput.tokens(model.lines[countLine])[0].text);
    if (spans.length !== n || n < 2 || number < 1 || number > n) return text;
    const lines = model.lines.slice();
    for (let k = number; k < n; ++k) {
      const first = rows.find((r) => r.line === spans[k].first);
      const words = KorvaInput.tokens(lines[spans[k].first]);
      if (first && first.fields[0] && first.fields[0].unit === 'count' && words[0] && Number(words[0].text) === k + 1) {
        lines[spans[k].first] = lines[spans[k].first].slice(0, words[0].start) + k + lines[spans[k].first].slice(words[0].end);
      }
    }
    const gone = spans[number - 1];
    lines.splice(gone.first, gone.last - gone.first + 1);
    const count = KorvaInput.tokens(lines[countLine])[0];
    lines[countLine] = lines[countLine].slice(0, count.start) + (n - 1) + lines[countLine].slice(count.end);
    return KorvaInput.join(model, lines);
  }

  // A record added after the last (a copy of it, its number one more) or the
  // last removed; the count follows.
  function changeRecords(text, countLine, add) {
    const model = KorvaInput.parse(text);
    const section = model.sections.find((s) => countLine >= s.first && countLine <= s.last);
    if (!section) return text;
    const rows = KorvaFieldTable.rows(model, section);
    const countRow = rows.find((r) => r.line === countLine);
    const spans = recordSpans(rows, countRow);
    const n = Number(KorvaInput.tokens(model.lines[countLine])[0].text);
    if (!spans.length || spans.length !== n) return text;
    const last = spans[spans.length - 1];
    let out;
    if (add) {
      const copy = model.lines.slice(last.first, last.last + 1);
      const words = KorvaInput.tokens(copy[0]);
      const firstRow = rows.find((r) => r.line === last.first);
      const fields = firstRow && firstRow.fields ? firstRow.fields : [];
      // The record's number moves on only where the first word is a number
      // (a code that happens to equal the count, a layer's criterion, stays).
      const numbered = fields[0] ? fields[0].unit === 'count' : words.length === 1;
      if (numbered && words.length && Number(words[0].text) === n) {
        copy[0] = copy[0].slice(0, words[0].start) + (n + 1) + copy[0].slice(words[0].end);
      }
      // A layer starts where the last ends, as thick as it.
      const top = fields.findIndex((f) => f.name === 'top'), bottom = fields.findIndex((f) => f.name === 'bottom');
      if (top >= 0 && bottom >= 0 && words[top] && words[bottom]) {
        const a = numeric(words[top].text), b = numeric(words[bottom].text);
        if (a !== null && b !== null) {
          const fresh = KorvaInput.tokens(copy[0]);
          const newBottom = String(Number((b + Math.max(b - a, 1)).toPrecision(12)));
          copy[0] = copy[0].slice(0, fresh[top].start) + words[bottom].text + copy[0].slice(fresh[top].end, fresh[bottom].start) +
            newBottom + copy[0].slice(fresh[bottom].end);
        }
      }
      out = KorvaInput.insertLines(text, last.last + 1, copy);
      out = KorvaInput.setToken(out, countLine, 0, String(n + 1));
    } else {
      if (n < 2) return text;
      out = KorvaInput.removeLines(text, last.first, last.last - last.first + 1);
      out = KorvaInput.setToken(out, countLine, 0, String(n - 1));
    }
    return out;
  }

  function tabName(keyword) {
    return keyword === 'OPTIONS' ? 'Options' : keyword.charAt(0) + keyword.slice(1).toLowerCase();
  }

  // The key of a form control: the word or line of the text it is bound to.
  function keyOf(e) {
    if (e.nodeType !== 1 || !e.dataset) return '';
    const d = e.dataset;
    return d.option ? 'o:' + d.option : d.whole ? 'w:' + d.whole : d.line && d.word ? d.line + ':' + d.word
      : d.tab ? 't:' + d.tab : '';
  }

  function isField(e) {
    return e.tagName === 'INPUT' || e.tagName === 'SELECT' || e.tagName === 'TEXTAREA';
  }

  // The page's nodes made like `fresh`'s, node for node, keeping those that
  // stay: a control keeps its focus, selection and caret, and the one being
  // edited keeps what is in it (only its marks change). `force` rewrites the
  // focused control too (an undo).
  function morph(old, fresh, force) {
    if (old.nodeType !== fresh.nodeType || old.nodeName !== fresh.nodeName || keyOf(old) !== keyOf(fresh) ||
        (old.nodeType === 1 && old.getAttribute('type') !== fresh.getAttribute('type'))) {
      old.replaceWith(fresh);
      return;
    }
    if (old.nodeType !== 1) {
      if (old.nodeValue !== fresh.nodeValue) old.nodeValue = fresh.nodeValue;
      return;
    }
    for (const a of [...old.attributes]) if (!fresh.hasAttribute(a.name)) old.removeAttribute(a.name);
    for (const a of fresh.attributes) if (old.getAttribute(a.name) !== a.value) old.setAttribute(a.name, a.value);
    morphChildren(old, fresh, force);
    if (isField(old)) {
      const editing = old === document.activeElement && !force;
      if (old.type === 'checkbox') old.checked = fresh.checked;
      else if (!editing && old.value !== fresh.value) old.value = fresh.value;
      if (old.disabled !== fresh.disabled) old.disabled = fresh.disabled;
    }
  }

  function morphChildren(old, fresh, force) {
    const a = [...old.childNodes], b = [...fresh.childNodes];
    for (let i = 0; i < b.length; ++i) {
      if (i < a.length) morph(a[i], b[i], force);
      else old.append(b[i]);
    }
    for (let i = b.length; i < a.length; ++i) a[i].remove();
  }

  // The forms drawn again from the text. What the user is typing in is never
  // touched: the controls are kept and only what differs is written.
  function render(text, force) {
    current = text;
    const model = KorvaInput.parse(text);
    const tabs = document.getElementById('form-tabs');
    const forms = document.getElementById('forms');
    const keywords = [];
    for (const s of model.sections) if (!keywords.includes(s.keyword)) keywords.push(s.keyword);
    if (!keywords.includes(active)) active = keywords.includes('OPTIONS') ? 'OPTIONS' : keywords[0];
    const was = document.activeElement;
    const focus = was && forms.contains(was) ? keyOf(was) : '';
    const tabBar = h('nav');
    for (const k of keywords) {
      const s = KorvaInput.section(model, k);
      let bad = false;
      for (const [line] of marks.lines) if (line - 1 >= s.line && line - 1 <= s.last) bad = true;
      const b = h('button', { type: 'button', class: (k === active ? 'on' : '') + (bad ? ' bad' : ''),
                              'aria-pressed': k === active ? 'true' : 'false' }, tabName(k));
      b.dataset.tab = k;
      b.dataset.at = String(s.line + 1);
      tabBar.append(b);
    }
    const absent = sectionsToAdd(model, keywords);
    if (absent.length && model.end < model.lines.length) {
      const add = h('select', { class: 'add-section', 'aria-label': 'Add a section' },
        h('option', { value: '' }, '+ section...'), ...absent.map((k) => h('option', { value: k }, tabName(k))));
      tabBar.append(add);
    }
    morphChildren(tabs, tabBar, force);
    const content = h('div');
    if (!active) {
      content.append(h('p', { class: 'note' }, 'No section found: open an example, a file or the template.'));
    } else {
      const section = KorvaInput.section(model, active);
      KorvaUnitsShown.within(active);
      content.append(active === 'OPTIONS' ? optionsForm(model) : active === 'TITLE' ? titleForm(model, section)
        : sectionForm(model, section));
      KorvaUnitsShown.within('');
    }
    morphChildren(forms, content, force);
    // A control that had to go (its line moved): its namesake takes the focus.
    if (focus && document.activeElement !== was) {
      const again = [...forms.querySelectorAll('input, select, textarea, button')].find((e) => keyOf(e) === focus);
      if (again) again.focus();
    }
  }

  // The sections the input lacks that an example carried in the page holds:
  // a new one is that example's section, to be edited.
  // Each section keyword with its lines in the first example that holds it.
  function exampleSections() {
    if (!exampleSections.found) {
      const found = new Map();
      for (const text of Object.values(KorvaFiles.examples())) {
        const m = KorvaInput.parse(text);
        for (const s of m.sections) if (!found.has(s.keyword)) found.set(s.keyword, m.lines.slice(s.line, s.last + 1));
      }
      exampleSections.found = found;
    }
    return exampleSections.found;
  }

  function sectionsToAdd(model, present) {
    const held = exampleSections();
    return KorvaInput.tables().section_keywords.filter((k) => k !== 'END' && !present.includes(k) && held.has(k));
  }

  function addSection(text, keyword) {
    const lines = exampleSections().get(keyword);
    return lines ? KorvaInput.insertLines(text, KorvaInput.parse(text).end, lines) : text;
  }

  // The rows of the record whose line is row `at`: its own lines and those
  // nested in it; the unnamed lines after the last record too.
  function recordRows(rows, at) {
    const { key, number } = rows[at].record;
    let end = at;
    while (end + 1 < rows.length) {
      const next = rows[end + 1];
      if (next.record && (next.record.key !== key || next.record.number === number)) ++end;
      else if (!next.decl && !rows.slice(end + 1).some((r) => r.record && r.record.key === key)) ++end;
      else break;
    }
    return rows.slice(at + 1, end + 1);
  }

  // A code that decides the lines after it (a section's type, a layer's
  // criterion) or the meaning of the values beside it (a head condition):
  // the lines are written anew for the new code, with starting values and
  // the values of the same name kept. Null when the record is not found.
  function rebuilt(text, line, word, value, choice) {
    const model = KorvaInput.parse(text);
    const section = model.sections.find((s) => line >= s.first && line <= s.last);
    if (!section) return null;
    const rows = KorvaFieldTable.rows(model, section);
    const at = rows.findIndex((r) => r.line === line);
    if (at < 0 || !rows[at].record) return null;
    const system = unitSystem(model);
    let out = KorvaInput.setToken(text, line, word, value);
    if (choice === 'head_condition') {
      const entry = KorvaFieldTable.entryOf('head_condition', value);
      if (!entry) return null;
      entry.fields.forEach((f, k) => {
        const old = rows[at].fields[word + 1 + k];
        if (!old || old.name !== f.name) out = KorvaInput.setToken(out, line, word + 1 + k, KorvaBlocks.startingValue(f, system));
      });
      return out;
    }
    const after = recordRows(rows, at).filter((r) => !r.record || r.record.key === rows[at].record.key);
    const own = recordRows(rows, at);
    let added;
    if (choice === 'section_type') {
      const kept = KorvaBlocks.keptValues(model, own);
      // A pipe's steel is not a bar's: another type starts its yield stress afresh.
      const was = (KorvaInput.tokens(model.lines[line] || '')[word] || {}).text;
      if (was !== value) delete kept['yield stress'];
      added = KorvaBlocks.sectionLines(value, system, kept);
    } else {
      const half = Math.ceil(after.length / 2);
      const top = KorvaBlocks.keptValues(model, after.slice(0, half)), bottom = KorvaBlocks.keptValues(model, after.slice(half));
      // A soil's unit weight is not a rock's: from soil to rock or back it starts afresh.
      const was = (KorvaInput.tokens(model.lines[line] || '')[word] || {}).text;
      if (KorvaBlocks.isRock(was) !== KorvaBlocks.isRock(value)) {
        delete top['unit weight'];
        delete bottom['unit weight'];
      }
      added = KorvaBlocks.criterionLines(value, system, top, bottom);
    }
    if (!added) return null;
    const first = line + 1, count = own.length ? own[own.length - 1].line - line : 0;
    return KorvaInput.insertLines(KorvaInput.removeLines(out, first, count), first, added);
  }

  // The text with every value that has a unit converted from one unit
  // system to the other ('us', 'si').
  function convertUnits(text, from, to) {
    const model = KorvaInput.parse(text);
    const lines = model.lines.slice();
    const change = (line, k, field) => {
      const words = KorvaInput.tokens(lines[line] || '');
      const v = words[k] ? KorvaBlocks.converted(words[k].text, field, from, to) : null;
      if (v !== null) lines[line] = lines[line].slice(0, words[k].start) + v + lines[line].slice(words[k].end);
    };
    for (const [keyword, entry] of KorvaInput.options(model)) {
      if (entry.valueLine >= 0) change(entry.valueLine, 0, optionValueField(keyword, entry.word));
    }
    for (const section of model.sections) {
      if (section.keyword === 'OPTIONS' || section.keyword === 'TITLE') continue;
      for (const r of KorvaFieldTable.rows(model, section)) r.fields.forEach((f, k) => change(r.line, k, f));
    }
    return KorvaInput.join(model, lines);
  }

  const CONVERT = 'Convert the values of the input to the new units? (OK converts every value with a unit; ' +
    'Cancel changes the word alone.)';

  // What the reader makes of a field's typed text: {value} to write, with a
  // {note} when a cleared field is written as the format's null, or
  // {message} when the reader would not take it as typed (nothing written).
  function reading(target) {
    const typed = target.value.trim();
    const kind = target.dataset.kind || 'word';
    if (!typed) {
      if (target.dataset.empty !== undefined) {
        return { value: target.dataset.empty, note: 'Left empty: ' + target.dataset.empty + ' written (' +
          target.dataset.emptyMeans + ').' };
      }
      return { message: 'A value is needed here: the text keeps its value until one is typed.' };
    }
    if (/^[+-]?\d*,\d+$/.test(typed) && kind !== 'word') {
      return { message: 'Decimal comma: the reader takes "' + typed + '" as two values. Type ' +
        typed.replace(',', '.') + ' (not written).' };
    }
    if (/[\s,]/.test(typed)) {
      return { message: 'One value only: the reader takes "' + typed + '" as ' + KorvaInput.tokens(typed).length +
        ' values (not written).' };
    }
    if (kind === 'word') return { value: typed };
    const number = /^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?$/.test(typed);
    if (!number) return { message: '"' + typed + '" is not a number (not written).' };
    if (kind === 'integer' && !/^[+-]?\d+$/.test(typed)) {
      return { message: 'A whole number is needed: "' + typed + '" (not written).' };
    }
    const scale = Number(target.dataset.scale || 1);
    if (scale !== 1) return { value: KorvaUnitsShown.toFile(Number(typed.replace(/[dD]/, 'e')), scale) };
    return { value: typed };
  }

  // A field's mark and note as its state is now, drawn on the field itself.
  function paint(target) {
    const key = target.dataset.line + ':' + target.dataset.word;
    const wrong = invalid.get(key);
    target.classList.toggle('invalid', !!wrong);
    const holder = target.parentElement;
    const old = holder.querySelector('.field-note');
    if (old) old.remove();
    const note = noteOf(target);
    if (note) holder.append(note);
  }

  // A form edit: the text changed at the bound word or line.
  function edited(target) {
    let text = current;
    if (target.dataset.option === 'Units') {
      // From one system to the other only: generic units have no factors.
      const given = KorvaInput.options(KorvaInput.parse(current)).get('Units');
      const was = given && given.word === 'SI' ? 'si' : given && given.word === 'USCS' ? 'us' : '';
      const becomes = target.value === 'SI' ? 'si' : target.value === 'USCS' ? 'us' : '';
      if (was && becomes && was !== becomes && window.confirm(CONVERT)) text = convertUnits(current, was, becomes);
      text = KorvaInput.setOption(text, 'Units', target.value);
    } else if (target.dataset.option) {
      text = KorvaInput.setOption(current, target.dataset.option, target.value);
    } else if (target.dataset.whole) {
      text = KorvaInput.setLine(current, +target.dataset.whole, target.value);
    } else if (target.dataset.line) {
      const key = target.dataset.line + ':' + target.dataset.word;
      const word = (KorvaInput.tokens(KorvaInput.parse(current).lines[+target.dataset.line] || '')[+target.dataset.word] || {}).text || '';
      const read = target.tagName === 'SELECT' ? { value: target.value.trim() } : reading(target);
      noted.delete(key);
      if (read.message) {
        // Nothing of it written: the word the field held when it took the
        // focus comes back (the keys before the misreading wrote their way).
        const was = entered.key === key ? entered.word : word;
        invalid.set(key, { typed: target.value, word: was, message: read.message,
                           label: target.getAttribute('aria-label') || 'a field' });
        if (was !== word && was !== '') {
          current = KorvaInput.setToken(current, +target.dataset.line, +target.dataset.word, was);
          onEdit(current, false, 'field ' + keyOf(target));
        }
        paint(target);
        if (onRefused) onRefused();
        return;
      }
      const mended = invalid.delete(key);
      if (mended && onRefused) onRefused();
      if (read.note) noted.set(key, read.note);
      paint(target);
      if (read.value === word) return;
      const choice = target.dataset.choice;
      text = (['section_type', 'criterion', 'head_condition'].includes(choice) &&
              rebuilt(current, +target.dataset.line, +target.dataset.word, read.value, choice)) ||
        KorvaInput.setToken(current, +target.dataset.line, +target.dataset.word, read.value);
    } else {
      return;
    }
    const structural = target.tagName === 'SELECT' || target.dataset.structural === '1';
    current = text;
    // Keys typed into one field are one step of the history.
    onEdit(text, structural, structural ? '' : 'field ' + keyOf(target));
  }

  function init(edit, refusedChanged) {
    onEdit = edit;
    onRefused = refusedChanged || null;
    const forms = document.getElementById('forms');
    document.getElementById('form-tabs').addEventListener('click', (e) => {
      const b = e.target.closest('button[data-tab]');
      if (!b) return;
      active = b.dataset.tab;
      render(current);
      // The text view shows the section the form shows.
      document.dispatchEvent(new CustomEvent('korva-section', { detail: { line: +b.dataset.at } }));
    });
    // A field left: it shows what the text holds (a cleared value written
    // as 0, a number in the text's own spelling), unless it is marked.
    forms.addEventListener('focusin', (e) => {
      const t = e.target;
      if (!t.dataset || !t.dataset.line || !t.dataset.word) return;
      const key = t.dataset.line + ':' + t.dataset.word;
      if (entered.key === key) return;
      const w = KorvaInput.tokens(KorvaInput.parse(current).lines[+t.dataset.line] || '')[+t.dataset.word];
      entered = { key, word: w ? w.text : '' };
    });
    forms.addEventListener('focusout', (e) => setTimeout(() => {
      if (e.target !== document.activeElement && e.target.isConnected && isField(e.target)) render(current);
    }, 0));
    document.getElementById('form-tabs').addEventListener('change', (e) => {
      if (!e.target.classList.contains('add-section') || !e.target.value) return;
      active = e.target.value;
      current = addSection(current, e.target.value);
      onEdit(current, true);
    });
    forms.addEventListener('click', (e) => {
      const turn = e.target.closest('button[data-page-key]');
      if (turn) {
        pagesShown.set(turn.dataset.pageKey, +turn.dataset.pageTo);
        render(current);
        return;
      }
      const one = e.target.closest('button.remove-this');
      if (one) {
        const text = removeRecord(current, +one.dataset.countLine, +one.dataset.number);
        if (text !== current) {
          current = text;
          onEdit(text, true);
        }
        return;
      }
      const button = e.target.closest('button[data-counts]');
      if (!button) return;
      const text = changeRecords(current, +button.dataset.counts, button.classList.contains('add-record'));
      if (text === current) return;
      current = text;
      onEdit(text, true);
    });
    forms.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && e.target.tagName === 'TEXTAREA') e.preventDefault();
    });
    forms.addEventListener('input', (e) => {
      if (e.target.tagName === 'TEXTAREA' && /[\r\n]/.test(e.target.value)) {
        e.target.value = e.target.value.replace(/\r?\n/g, ' ');
      }
      if (e.target.tagName !== 'SELECT') edited(e.target);
    });
    forms.addEventListener('change', (e) => {
      if (e.target.dataset.kips) {
        KorvaUnitsShown.setKips(e.target.checked);
        render(current);
        return;
      }
      if (e.target.dataset.barSize) {
        const size = KorvaBlocks.barSizes(unitSystem(KorvaInput.parse(current))).find((b) => b[0] === e.target.value);
        if (!size) return;
        let text = KorvaInput.setToken(current, +e.target.dataset.barSize, 0, String(size[1]));
        if (e.target.dataset.areaLine) text = KorvaInput.setToken(text, +e.target.dataset.areaLine, 0, String(size[2]));
        current = text;
        onEdit(text, true, '');
        return;
      }
      if (e.target.tagName === 'SELECT') edited(e.target);
    });
  }

  function mark(lines, words, said) {
    marks = { lines, words, said: said || new Map() };
  }

  // The fields whose typed text is refused and not written, as the text
  // stands now (a field whose word the text no longer holds is no longer
  // refused): [{line (1-based), word, typed, message, label}], in the
  // order of the text.
  function refused() {
    const lines = KorvaInput.parse(current).lines;
    const found = [];
    for (const [key, v] of invalid) {
      const [line, word] = key.split(':').map(Number);
      const now = (KorvaInput.tokens(lines[line] || '')[word] || {}).text || '';
      if (now !== v.word) {
        invalid.delete(key);
        continue;
      }
      found.push({ line: line + 1, word, typed: v.typed, message: v.message, label: v.label });
    }
    return found.sort((a, b) => a.line - b.line || a.word - b.word);
  }

  // The fields' typed texts that were not written, for the page's check.
  function unread() {
    return [...invalid.entries()].map(([key, v]) => ({ key, typed: v.typed, message: v.message }));
  }

  // Another input opened: its long tables from their first page.
  function opened() {
    pagesShown.clear();
    invalid.clear();
    noted.clear();
  }

  function show(keyword, text) {
    active = keyword;
    render(text !== undefined ? text : current);
  }

  return { init, render, mark, show, opened, unread, refused, describe, h, changeRecords, removeRecord, addSection, rebuilt, convertUnits };
})();
