// What a run said about the input, each at the line it names: its errors
// and warnings from the results object, and the values out of their typical
// range as the command tells them ("INPUT:LINE: text").
//
// The line of a message is the results' own "line" where it gives one; else
// what the command or the report says ("INPUT:LINE:", "Line n of the input
// data file:", "line n of the input data file"); else the line of the
// load case, layer or pile section the message names.
//
// What the engine wrote is found by the engine's own words: the rows of its
// table of messages (format tables, "messages"), each line of which reads as
// a pattern whose fields are taken back; no sentence is spelt out here.
const KorvaDiagnostics = (function () {
  const messageRows = KorvaInput.messageRows;

  const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

  // "Likely cause (units):", from the row that words it.
  function likelyCause(kind) {
    return messageRows().likely_cause.lines[0].replace('{kind}', kind);
  }

  // Line `n` of row `key` as a pattern: its literal text, and a group for
  // each field ({name} any text, {#name} a number), in the order they stand.
  function messagePattern(key, n, anchored) {
    const row = messageRows()[key];
    // A whole line is matched without the blanks around it, as read.
    const written = row.lines[n || 0].replace(/^(report|runtime)\|/, '');
    const line = anchored === false ? written : written.trim();
    let source = '';
    const names = [];
    let at = 0;
    for (const m of line.matchAll(/\{([@#]?)([a-z_]*)\}/g)) {
      source += escape(line.slice(at, m.index));
      if (m[1] === '@') source += escape(likelyCause(m[2]));
      else if (m[2] === 'title' && !m[1]) source += escape(row.title);
      else {
        names.push(m[2]);
        source += m[1] === '#' ? '([-+]?[0-9][0-9.,]*(?:[EeDd][-+]?[0-9]+)?)' : '(.*?)';
      }
      at = m.index + m[0].length;
    }
    source += escape(line.slice(at));
    return { pattern: new RegExp(anchored === false ? source : '^' + source + '$'), names };
  }

  // The fields of `text` read as line `n` of row `key` ({name: text}), or null.
  function matchMessage(key, text, n, anchored) {
    const { pattern, names } = messagePattern(key, n, anchored);
    const m = pattern.exec(asRead(text, anchored));
    if (!m) return null;
    const fields = {};
    names.forEach((name, i) => { fields[name] = m[i + 1]; });
    return fields;
  }

  // The heading of an error as the table's error rows title it, the number
  // free ("Input Data Error No. 33" as row 25's "Input Data Error No. 25"),
  // at the start of `text`, without the stars that frame it: {kind, number},
  // or null.
  function errorHeading(text) {
    if (!errorHeading.forms) {
      errorHeading.forms = [];
      for (const row of Object.values(messageRows())) {
        if (!/_error$/.test(row.kind)) continue;
        const words = row.title.replace(/^[\s*]+|[\s*]+$/g, '').replace(/ +/g, ' ');
        const digits = /[0-9]+/.exec(words);
        if (!digits) continue;
        const source = escape(words.slice(0, digits.index)) + '([0-9]+)' + escape(words.slice(digits.index + digits[0].length));
        errorHeading.forms.push({ kind: row.kind === 'runtime_error' ? 'runtime' : 'input',
          pattern: new RegExp('^' + source.replace(/ /g, ' +') + '(?![0-9])') });
      }
    }
    const words = text.replace(/^[\s*]+/, '');
    for (const form of errorHeading.forms) {
      const m = form.pattern.exec(words);
      if (m) return { kind: form.kind, number: +m[1] };
    }
    return null;
  }

  function asRead(text, anchored) {
    return anchored === false ? text : text.trim();
  }

  // where: {caseLine(n), layerLine(n), sectionLine(n)} -> line (1-based) or 0.
  function collect(run, inputName, where) {
    const found = [];
    const results = run.results;
    const told = toldMessages(run.told || '', inputName);
    // Values out of their typical range, one by one, at their lines.
    for (const t of told) if (t.kind === 'warn') found.push(t);
    if (results && (results.errors || results.warnings)) {
      found.push(...errors(results, run, told, where || {}));
      for (const w of results.warnings || []) {
        // Values out of range are already listed one by one.
        if (isRangeWarning(w) && found.some((f) => f.range)) continue;
        found.push(warning(w, where || {}));
      }
    } else {
      for (const t of told) if (t.kind === 'err') found.push(t);
    }
    return found;
  }

  // The command's error stream: "INPUT:LINE: text" with its indented lines.
  function toldMessages(text, inputName) {
    const found = [];
    const prefix = inputName + ':';
    let last = null;
    for (const line of text.split('\n')) {
      if (line.startsWith('  ') && last) {
        last.details.push(line.trim());
        continue;
      }
      if (!line.startsWith(prefix)) continue;
      const m = /^(\d*):? ?(.*)$/.exec(line.slice(prefix.length));
      const text = m[2].trim();
      if (/^Warnings: /.test(text)) {
        last = null;
        continue;
      }
      const error = errorHeading(text);
      // "E50 = 2 lies above its typical range": the value names the word.
      const range = matchMessage('value_outside_range', text, 4, false);
      last = { kind: error ? 'err' : 'warn', line: m[1] ? +m[1] : 0, text, details: [],
               value: range ? range.value : null, number: error ? error.number : null, range: !!range };
      found.push(last);
    }
    return found;
  }

  function isRangeWarning(w) {
    return w.code === -380 || (w.title || '').trim() === messageRows().value_outside_range.title;
  }

  // The lines the report names for its input errors, in order.
  function reportLines(report) {
    const lines = [];
    for (const text of (report || '').split('\n')) {
      const named = matchMessage('input_line', text.replace(/\r$/, ''), 0, true);
      if (named) lines.push(+named.line);
    }
    return lines;
  }

  function given(line) {
    return Number.isInteger(line) && line > 0 ? line : 0;
  }

  function errors(results, run, told, where) {
    const found = [];
    const named = reportLines(run.report);
    // The load cases without a solution, in order: each runtime error of a
    // case belongs to one of them.
    const failed = (results.cases || []).filter((c) => c.reached && c.converged === false).map((c) => c.number);
    let runtime = 0;
    (results.errors || []).forEach((e, i) => {
      const kind = e.kind === 'runtime' ? 'Runtime error' : 'Input error';
      let line = given(e.line), inCase = null;
      if (e.kind === 'runtime' && failed.length) {
        inCase = failed[Math.min(runtime++, failed.length - 1)];
        if (!line && where.caseLine) line = where.caseLine(inCase);
      }
      if (!line && e.kind !== 'runtime') {
        const t = told.find((m) => m.kind === 'err' && m.line > 0 && m.number === e.number);
        line = t ? t.line : named.length ? named[Math.min(i, named.length - 1)] : 0;
      }
      // The cause itself, not the heading every runtime error shares.
      const cause = problemSentences(e.lines) || e.problem || (e.lines || []).slice(1).find((l) => !sharedOpening(l)) ||
        e.title.replace(/\*+/g, '').trim();
      const text = kind + (e.number !== null && e.number !== undefined ? ' ' + e.number : '') +
        (inCase !== null ? ' in load case ' + inCase : '') + ': ' + cause;
      const details = (e.input_lines || []).map((l) => 'line ' + l.line + ': ' + l.text);
      if (e.solution) details.push('Solution: ' + e.solution);
      found.push({ kind: 'err', line, text, details, value: null, solution: e.solution || '' });
      // The lines that hold the likely cause ("Likely cause (count): ...")
      // get the message in the gutter too, beside the line it was noticed on.
      const likely = messagePattern('likely_cause', 0, false).pattern;
      if ((e.lines || []).some((l) => l.search(likely) === 0)) {
        for (const l of e.input_lines || []) {
          if (l.line && l.line !== line) {
            found.push({ kind: 'err', line: l.line, text: 'Likely cause of ' + text, details, value: null,
              solution: e.solution || '' });
          }
        }
      }
    });
    return found;
  }

  // The line a runtime error's block opens with before its problem, which
  // says only that an error was found: line 4 of the row of runtime error 9.
  function sharedOpening(line) {
    return matchMessage('deflection_limit', line, 4) !== null;
  }

  // The label of the problem in an error's block, as the table's error
  // texts word it: the first line of theirs that opens with one word and a
  // colon ("Problem:").
  function problemLabel() {
    if (problemLabel.cached === undefined) {
      problemLabel.cached = '';
      for (const row of Object.values(messageRows())) {
        if (!/_error$/.test(row.kind)) continue;
        const line = row.lines.map((l) => l.replace(/^(report|runtime)\|/, '')).find((l) => /^[A-Za-z]+:/.test(l));
        if (line) {
          problemLabel.cached = /^[A-Za-z]+:/.exec(line)[0];
          break;
        }
      }
    }
    return problemLabel.cached;
  }

  // The "Problem:" lines of an error's block as sentences: a line that ends
  // without a stop before a line that begins a sentence ends one ("... 2.8E+09
  // in" then "The specified ...").
  function problemSentences(lines) {
    const all = lines || [];
    const label = problemLabel();
    const at = label ? all.findIndex((l) => l.startsWith(label)) : -1;
    if (at < 0) return '';
    const own = [];
    for (let i = at; i < all.length && (i === at || /^\s/.test(all[i])); ++i) {
      own.push((i === at ? all[i].slice(label.length) : all[i]).replace(/\s+/g, ' ').trim());
    }
    return own.filter(Boolean).map((l, k, list) => k + 1 < list.length && !/[.,;:!?]$/.test(l) &&
      /^[A-Z]/.test(list[k + 1]) ? l + '.' : l).join(' ');
  }

  // A warning in words: its kind, what it says, how often.
  function warning(w, where) {
    const lines = w.lines || [];
    let line = given(w.line);
    const placeForms = ['first_raised_at_line', 'first_raised_on_line_earlier', 'first_raised_on_line', 'first_raised'];
    const first = lines.find((l) => placeForms.some((key) => matchMessage(key, l))) || '';
    if (!line && first) {
      const said = placeForms.map((key) => matchMessage(key, first)).find((f) => f);
      // The pieces of the place ("in soil layer 2"), each by its own row.
      const piece = (key) => matchMessage(key, said.place || '', 0, false);
      const layer = piece('place_layer'), load = piece('place_case'), section = piece('place_section');
      if (said.line) line = +said.line;
      else if (layer && where.layerLine) line = where.layerLine(+layer.layer);
      else if (load && where.caseLine) line = where.caseLine(+load.case);
      else if (section && where.sectionLine) line = where.sectionLine(+section.section);
    }
    const kind = KorvaInput.warningKind(w.title);
    const said = lines.filter((l) => l !== first).join(' ').replace(/\s+/g, ' ').trim();
    const sentence = /^(.*?[.!?])(\s|$)/.exec(said);
    const text = (kind ? kind + ': ' : '') + (sentence ? sentence[1] : said || 'warning') +
      (w.count > 1 ? ' (' + w.count + ' times)' : '');
    const details = (w.input_lines || []).map((l) => 'line ' + l.line + ': ' + l.text).concat(lines);
    return { kind: 'warn', line, text, details, value: null, code: w.code };
  }

  // The word of `lineText` that holds `value` (compared as numbers).
  function wordOf(lineText, value) {
    if (value === null) return -1;
    const wanted = Number(String(value).replace(/[dD]/, 'e'));
    const words = KorvaInput.tokens(lineText);
    for (let i = 0; i < words.length; ++i) {
      const v = Number(words[i].text.replace(/[dD]/, 'e'));
      if (words[i].text === value || (Number.isFinite(wanted) && v === wanted)) return i;
    }
    return -1;
  }

  return { collect, wordOf, reportLines, matchMessage, likelyCause, errorHeading };
})();
