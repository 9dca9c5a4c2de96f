// The data lines of a section as the format tables declare them
// (format_tables.json "data_lines", written from the reader's own tables):
// which line of the text is which, and what each word of it is (name,
// meaning, unit, default, typical range). The editor knows the format only
// from these tables. Where the text leaves the lines they declare, or a line
// depends on a condition the tables state in words the walk cannot weigh, the
// rest of the section is shown line by line, word by word, unnamed.
const KorvaFieldTable = (function () {
  function dataLines() {
    return KorvaInput.tables().data_lines || null;
  }

  function codeTable(key) {
    const tables = dataLines();
    return tables && tables.code_tables ? tables.code_tables[key] || null : null;
  }

  function entryOf(key, code) {
    const table = codeTable(key);
    if (!table) return null;
    return table.entries.find((e) => String(e.code) === String(code) || e.name === code) || null;
  }

  function number(text) {
    const v = Number(String(text).replace(/[dD]/, 'e'));
    return Number.isFinite(v) ? v : null;
  }

  // A field as the form shows it: a code with its choices; a value whose
  // meaning a code gives ("value 1" of a load case) takes that code's field.
  function resolve(field, state) {
    if (field.choice && field.slot > 0) {
      const entry = entryOf(field.choice, state.choices[field.choice]);
      const given = entry && entry.fields ? entry.fields[field.slot - 1] : null;
      if (given) return Object.assign({}, given, { choice: '', slot: 0 });
      return field;
    }
    if (field.choice) {
      const table = codeTable(field.choice);
      if (table) return Object.assign({}, field, { choices: table.entries });
    }
    return field;
  }

  // The condition of a line, stated in words by the tables, weighed against
  // what the walk has read; null when it cannot be weighed.
  function holds(when, state, options) {
    if (!when) return true;
    // "A (B included)": either.
    const included = /^(.*?) \((?:an? )?(.+) included\)$/.exec(when);
    if (included) {
      const first = holds(included[1], state, options);
      const second = holds('only for an ' + included[2], state, options);
      if (first === true || second === true) return true;
      return first === null || second === null ? null : false;
    }
    // "A, and in B": either.
    if (/, and in /.test(when)) {
      const parts = when.split(/, and in /);
      const weighed = parts.map((p, i) => holds(i === 0 ? p : 'only in ' + p, state, options));
      if (weighed.some((w) => w === true)) return true;
      return weighed.some((w) => w === null) ? null : false;
    }
    // "A, with B": both.
    if (/, with /.test(when)) {
      const weighed = when.split(/, with /).map((p, i) => holds(i === 0 ? p : 'with ' + p, state, options));
      if (weighed.some((w) => w === false)) return false;
      return weighed.some((w) => w === null) ? null : true;
    }
    const known = Object.values(KorvaInput.tables().section_text_lines || {});
    let m = /^(not )?(?:only )?after (.+)$/.exec(when);
    if (m) return state.texts.includes(m[2].trim()) !== !!m[1];
    m = /^(?:only )?(?:in|with) (.+)$/.exec(when);
    if (m && known.includes(m[1].trim())) return lastOf(state, /^Rebar in/) === m[1].trim();
    m = /^(?:only |once )?with (\w+) /.exec(when);
    if (m && options.has(m[1])) {
      const word = options.get(m[1]).word;
      const listed = when.match(/\b[A-Z]{2,}\b/g) || [];
      return listed.includes(word);
    }
    if (m && /^(Use|Compute|Print)/.test(m[1])) return false;
    m = /has (\d+) or more/.exec(when);
    if (m) return (state.lastCount || 0) >= +m[1];
    m = /^type (-?\d+) only$/.exec(when);
    if (m) return String(state.choices.section_type) === m[1];
    const code = state.values['shape code'];
    m = /shape code (other than )?(\d+)/.exec(when);
    if (m && !/core/.test(when)) return code === undefined ? null : (String(code) === m[2]) !== !!m[1];
    m = /^only (?:with|in) (\w+?)s? ([\d ,and]+)$/.exec(when);
    if (m) {
      const value = state.values[m[1]];
      if (value === undefined) return null;
      return m[2].split(/\D+/).filter(Boolean).includes(String(value));
    }
    m = /^(?:only )?(?:in|for) an? (.+?) (layout|core)\b(.*)$/.exec(when);
    if (m) {
      const last = m[2] === 'core' ? lastOf(state, /Section Core$/) : lastOf(state, /^Rebar in/);
      const kind = m[1].split(' or ').some((w) => new RegExp('\\b' + w + '\\b', 'i').test(last));
      if (!kind) return false;
      const rest = /shape code (\d+)/.exec(m[3]);
      if (rest) return code === undefined ? null : String(code) === rest[1];
      if (/another shape code/.test(m[3])) return code === undefined ? null : String(code) !== '12';
      return true;
    }
    return null;
  }

  function lastOf(state, pattern) {
    return state.texts.filter((t) => pattern.test(t)).pop() || '';
  }

  // The lines of one record of the repeat that opens at `lines[k]`: those
  // of the repeat and those nested in them.
  function repeatGroup(lines, k) {
    const decl = lines[k];
    const group = [decl];
    let j = k + 1;
    while (j < lines.length && (lines[j].repeat === decl.repeat ||
           group.some((g) => g.counts && g.counts === lines[j].repeat))) group.push(lines[j++]);
    return group;
  }

  // Walks the declared lines against the text from line `at`; fills `rows`;
  // returns the next line, or -1 when the text left the declared lines.
  function walk(lines, at, state, ctx, rows, outer) {
    for (let k = 0; k < lines.length; ++k) {
      const decl = lines[k];
      if (decl.repeat && !outer.includes(decl.repeat)) {
        const group = repeatGroup(lines, k);
        const j = k + group.length;
        const cond = holds(decl.when, state, ctx.options);
        if (cond === null) return -1;
        const n = cond ? state.counts[decl.repeat] || 0 : 0;
        for (let r = 1; r <= n; ++r) {
          // What a record chose of its texts is its own.
          if (!outer.length) state.texts = [];
          const inner = Object.assign({}, ctx, { record: { key: decl.repeat, number: r } });
          at = walk(group, at, state, inner, rows, outer.concat([decl.repeat]));
          if (at < 0) return -1;
        }
        k = j - 1;
        continue;
      }
      const cond = holds(decl.when, state, ctx.options);
      if (cond === null) return -1;
      if (!cond) continue;
      if (decl.lines_of) {
        const entry = entryOf(decl.lines_of, state.choices[decl.lines_of]);
        if (!entry) return -1;
        at = walk(entry.lines || [], at, state, ctx, rows, outer);
        if (at < 0) return -1;
        for (const block of entry.blocks || []) {
          const b = entryOf('section_block', block);
          if (!b) return -1;
          at = walk(b.lines || [], at, state, Object.assign({}, ctx, { block }), rows, outer);
          if (at < 0) return -1;
        }
        continue;
      }
      // Once per load case when the option says ALL: the line, and the
      // records it counts, for each case in turn.
      const perCase = /once per load case/.test(decl.when || '') ? /with (\w+)/.exec(decl.when) : null;
      if (perCase && decl.counts && !outer.includes('load_case') && ctx.options.has(perCase[1]) &&
          ctx.options.get(perCase[1]).word === 'ALL') {
        const copy = lines.slice(k).map((l, i) => (i === 0 ? Object.assign({}, l, { when: '' }) : l));
        for (let r = 1; r <= (state.counts.load_case || 0); ++r) {
          at = walk(copy, at, state, Object.assign({}, ctx, { record: { key: 'load_case', number: r } }), rows,
            outer.concat(['load_case']));
          if (at < 0) return -1;
        }
        return at;
      }
      if (at > ctx.last) return -1;
      const text = ctx.model.lines[at];
      if (decl.kind === 'keyword') {
        const t = text.trim();
        const names = KorvaInput.tables().section_text_lines || {};
        const texts = (decl.texts || []).map((n) => names[n] || n);
        // Some choices take any other line as their last text.
        if (texts.length && !texts.includes(t) && !/any other line/.test(decl.meaning)) return -1;
        state.texts.push(t);
        rows.push({ line: at, decl, fields: [], texts, record: ctx.record || null, block: ctx.block || '' });
        ++at;
        continue;
      }
      const words = KorvaInput.tokens(text);
      (decl.fields || []).forEach((f, i) => {
        const w = words[i] ? words[i].text : '';
        if (f.choice && !f.slot) state.choices[f.choice] = number(w) !== null ? number(w) : w;
        state.values[f.name] = w;
        const first = f.name.split(' ')[0];
        if (state.values[first] === undefined || first !== f.name) state.values[first] = w;
        state.values[f.name.replace(/^AISC /, '')] = w;
      });
      // The values named after the choices of their own line are known now.
      const fields = (decl.fields || []).map((f) => resolve(f, state));
      if (decl.counts) {
        let index = -1;
        (decl.fields || []).forEach((f, i) => { if (f.unit === 'count') index = i; });
        const count = index >= 0 && words[index] ? number(words[index].text) : null;
        if (count === null || count < 0 || count > 1000) return -1;
        state.counts[decl.counts] = count;
        state.lastCount = count;
      }
      rows.push({ line: at, decl, fields, record: ctx.record || null, block: ctx.block || '' });
      ++at;
    }
    return at;
  }

  // Every data line of the section, unnamed: the fallback.
  function plainRows(section, from) {
    const rows = [];
    for (let i = from; i <= section.last; ++i) rows.push({ line: i, decl: null, fields: [], record: null, block: '' });
    return rows;
  }

  // The short keyword the reader takes for the group effect factors.
  const SAME_SECTION = { GROUPEFF: 'GROUP EFFECT FACTORS' };

  function sectionLines(keyword) {
    const tables = dataLines();
    if (!tables) return null;
    const wanted = SAME_SECTION[keyword] || keyword;
    return (tables.sections || []).find((s) => s.keyword === wanted) || null;
  }

  // rows: [{line, decl, fields, record: {key, number} | null, block}] for the
  // data lines of `section`, in the order of the text. Walked once for each
  // model (KorvaInput.parse gives one model for one text): the forms, the
  // messages and a page turn of a long table read the same rows.
  const walked = new WeakMap();

  function rows(model, section) {
    if (!walked.has(model)) walked.set(model, new Map());
    const known = walked.get(model);
    if (!known.has(section.line)) known.set(section.line, rowsAnew(model, section));
    return known.get(section.line);
  }

  function rowsAnew(model, section) {
    const declared = sectionLines(section.keyword);
    if (!declared) return plainRows(section, section.first);
    const found = [];
    const options = KorvaInput.options(model);
    // The counts of the sections before (the load cases a soil movement
    // profile is given for).
    const counts = {};
    for (const before of model.sections) {
      if (before === section) break;
      const lines = sectionLines(before.keyword);
      if (!lines) continue;
      const seen = { choices: {}, counts, values: {}, texts: [], lastCount: 0 };
      walk(lines.lines || [], before.first, seen, { model, last: before.last, options, record: null }, [], []);
    }
    const state = { choices: {}, counts, values: {}, texts: [], lastCount: 0 };
    const ctx = { model, last: section.last, options, record: null };
    const next = walk(declared.lines || [], section.first, state, ctx, found, []);
    const from = next < 0 ? (found.length ? found[found.length - 1].line + 1 : section.first) : next;
    return found.concat(plainRows(section, from));
  }

  return { rows, dataLines, codeTable, entryOf, sectionLines, holds, repeatGroup };
})();
