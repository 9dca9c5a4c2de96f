// The input as the editor holds it: the text itself is the one model. The
// forms and the drawings read it through parse(), which finds the sections by
// the reader's own keyword lines (the format tables), and every edit in a form
// becomes an edit of the text (setToken, setLine, insertLines, removeLines),
// so the text view and the forms never disagree.
const KorvaInput = (function () {
  function tables() {
    if (!tables.cached) tables.cached = JSON.parse(document.getElementById('korva-tables').textContent);
    return tables.cached;
  }

  // The engine's messages (the format tables' "messages"), by key.
  function messageRows() {
    if (!messageRows.cached) {
      messageRows.cached = {};
      for (const row of tables().messages || []) messageRows.cached[row.key] = row;
    }
    return messageRows.cached;
  }

  // What kind of warning a heading names: its words without the stars, the
  // word that opens every warning's heading and the dash after it. That
  // word ("Warning") is taken from the first warning row with a title.
  function warningKind(title) {
    if (warningKind.opening === undefined) {
      const row = Object.values(messageRows()).find((r) => r.kind === 'warning' && r.title);
      const word = row ? row.title.replace(/^[\s*]+/, '').split(' ')[0] : '';
      warningKind.opening = new RegExp('^\\s*' + word.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '\\s*-?\\s*', 'i');
    }
    return (title || '').replace(/\*+/g, '').replace(warningKind.opening, '').trim();
  }

  // The words of a line with where each stands, as the free-format reader
  // splits them: blanks and commas separate.
  function tokens(line) {
    const found = [];
    const pattern = /[^\s,]+/g;
    let m;
    while ((m = pattern.exec(line)) !== null) found.push({ text: m[0], start: m.index, end: m.index + m[0].length });
    return found;
  }

  // Sections in the order of the text: {keyword, line, first, last} (0-based
  // line indices; first..last the data lines). Lines after END are notes.
  // The last text parsed and its model: the forms, the messages and the
  // drawings read one text many times; a large one is split once. A model
  // is read, never changed, by those who ask for it.
  let parsed = { text: null, model: null };

  function parse(text) {
    if (parsed.text !== text) parsed = { text, model: parseAnew(text) };
    return parsed.model;
  }

  // The lines are split up to the first END alone: what follows it (notes,
  // or megabytes pasted after the input) is kept whole in `rest`, read by
  // nobody but the text itself.
  function parseAnew(text) {
    const eol = text.indexOf('\r\n') >= 0 ? '\r\n' : '\n';
    const keywords = new Set(tables().section_keywords);
    const lines = [], sections = [];
    let end = -1, rest = null;
    for (let at = 0; ;) {
      const next = text.indexOf('\n', at);
      let line = next < 0 ? text.slice(at) : text.slice(at, next);
      if (line.endsWith('\r') && next >= 0) line = line.slice(0, -1);
      const i = lines.push(line) - 1;
      const word = i > 0 ? line.trim() : '';
      const open = sections[sections.length - 1];
      // The title's five lines are text, whatever they say.
      if (keywords.has(word) && !(open && open.keyword === 'TITLE' && i - open.line <= 5)) {
        if (open) open.last = i - 1;
        if (word === 'END') {
          end = i;
          if (next >= 0) rest = text.slice(next + 1);
          break;
        }
        sections.push({ keyword: word, line: i, first: i + 1, last: -1 });
      }
      if (next < 0) break;
      at = next + 1;
    }
    if (end < 0) end = lines.length;
    for (const s of sections) if (s.last < 0) s.last = lines.length - 1;
    return { lines, eol, sections, end, rest, signature: lines.length > 0 ? (tokens(lines[0])[0] || {}).text : '' };
  }

  // Lines after the first END, as [first, last] line numbers (1-based) of
  // those that are not blank, or null when there are none.
  function afterEnd(model) {
    if (model.rest === null) return null;
    const first = model.rest.search(/\S/);
    if (first < 0) return null;
    // From the end back to the last character that is not blank: a pattern
    // anchored at the end would be tried at every place of megabytes.
    let last = model.rest.length - 1;
    while (last > first && /\s/.test(model.rest[last])) --last;
    const lineOf = (offset) => {
      let n = model.end + 2;
      for (let at = model.rest.indexOf('\n'); at >= 0 && at < offset; at = model.rest.indexOf('\n', at + 1)) ++n;
      return n;
    };
    return [lineOf(first), lineOf(last)];
  }

  function section(model, keyword) {
    const all = model.sections.filter((s) => s.keyword === keyword);
    return all.length ? all[all.length - 1] : null;
  }

  // The text of `lines` in place of the model's lines, what follows END kept.
  function join(model, lines) {
    return lines.join(model.eol) + (model.rest !== null ? model.eol + model.rest : '');
  }

  // The text with the word `index` of line `line` made `value`; a word past
  // the last is added after one blank.
  function setToken(text, line, index, value) {
    const model = parse(text);
    const lines = model.lines.slice();
    const words = tokens(lines[line] || '');
    if (index < words.length) {
      const w = words[index];
      lines[line] = lines[line].slice(0, w.start) + value + lines[line].slice(w.end);
    } else {
      let current = lines[line] || '';
      for (let k = words.length; k < index; ++k) current += (current ? ' ' : '') + '0';
      lines[line] = current + (current ? ' ' : '') + value;
    }
    return join(model, lines);
  }

  function setLine(text, line, value) {
    const model = parse(text);
    const lines = model.lines.slice();
    lines[line] = value;
    return join(model, lines);
  }

  function insertLines(text, before, added) {
    const model = parse(text);
    const lines = model.lines.slice();
    lines.splice(before, 0, ...added);
    return join(model, lines);
  }

  function removeLines(text, first, count) {
    const model = parse(text);
    const lines = model.lines.slice();
    lines.splice(first, count);
    return join(model, lines);
  }

  // Options: each keyword of the reader's option table with its words and,
  // where one follows, what its value line holds.
  function optionKinds() {
    const kinds = new Map();
    for (const o of tables().option_lines) {
      if (o.keyword === 'END OPTIONS') continue;
      if (!kinds.has(o.keyword)) kinds.set(o.keyword, { keyword: o.keyword, words: [], valueLines: {} });
      const kind = kinds.get(o.keyword);
      if (o.value_word) kind.words.push(o.value_word);
      if (o.value_line) kind.valueLines[o.value_word] = o.value_line;
    }
    return [...kinds.values()];
  }

  // The option lines of the OPTIONS section: keyword -> {line, word, valueLine}.
  function options(model) {
    const found = new Map();
    const s = section(model, 'OPTIONS');
    if (!s) return found;
    const kinds = new Map(optionKinds().map((k) => [k.keyword, k]));
    for (let i = s.first; i <= s.last; ++i) {
      const t = tokens(model.lines[i]);
      if (!t.length) continue;
      if (model.lines[i].trim() === 'END OPTIONS') break;
      const kind = kinds.get(t[0].text);
      if (!kind) continue;
      const word = t[1] ? t[1].text : '';
      const entry = { line: i, word, valueLine: -1 };
      if (kind.valueLines[word] !== undefined) {
        entry.valueLine = i + 1;
        ++i;
      }
      found.set(kind.keyword, entry);
    }
    return found;
  }

  // The line of END OPTIONS, or the end of the section when it has none.
  function optionsEnd(model) {
    const s = section(model, 'OPTIONS');
    if (!s) return -1;
    for (let i = s.first; i <= s.last; ++i) if (model.lines[i].trim() === 'END OPTIONS') return i;
    return s.last + 1;
  }

  // The text with one option set: its line rewritten, its value line added or
  // dropped as the word asks, or both added before END OPTIONS.
  function setOption(text, keyword, word, value) {
    const model = parse(text);
    const kind = optionKinds().find((k) => k.keyword === keyword);
    const wantsValue = kind && kind.valueLines[word] !== undefined;
    const given = options(model).get(keyword);
    const lines = model.lines.slice();
    const added = [word ? keyword + ' ' + word : keyword];
    if (wantsValue) added.push(value !== undefined ? String(value) : (given && given.valueLine >= 0 ? lines[given.valueLine] : ''));
    if (given) lines.splice(given.line, given.valueLine >= 0 ? 2 : 1, ...added);
    else {
      const at = optionsEnd(model);
      if (at < 0) return text;
      lines.splice(at, 0, ...added);
    }
    return join(model, lines);
  }

  // The text up to its first END line, the END included: all the engine
  // reads of it (the same text when there is no END).
  function throughEnd(text) {
    const model = parse(text);
    return model.end < model.lines.length ? model.lines.slice(0, model.end + 1).join(model.eol) : text;
  }

  return { tables, messageRows, warningKind, tokens, parse, throughEnd, afterEnd, join, section, setToken, setLine, insertLines, removeLines, optionKinds, options,
           setOption };
})();
