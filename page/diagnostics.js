// What a run said about the input, each at the line it names: its errors
// and warnings from the results object, and the values out of their typical
// range as the command tells them ("INPUT:LINE: text").
//
// The line of a message is the results' own "line" where it gives one; else
// what the command or the report says ("INPUT:LINE:", "Line n of the input
// data file:", "line n of the input data file"); else the line of the
// load case, layer or pile section the message names.
const KorvaDiagnostics = (function () {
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
      const error = /Error No\.\s*(\d+)/.exec(text);
      // "E50 = 2 lies above its typical range": the value names the word.
      const value = /^.+? = (\S+)(?: \S+)? lies /.exec(text);
      last = { kind: error || /ERROR/.test(text) ? 'err' : 'warn', line: m[1] ? +m[1] : 0, text, details: [],
               value: value ? value[1] : null, number: error ? +error[1] : null, range: !!value };
      found.push(last);
    }
    return found;
  }

  function isRangeWarning(w) {
    return w.code === -380 || /Outside Its Typical Range/i.test(w.title || '');
  }

  // The lines the report names for its input errors, in order.
  function reportLines(report) {
    const lines = [];
    const pattern = /^Line (\d+) of the input data file:/gm;
    let m;
    while ((m = pattern.exec(report || '')) !== null) lines.push(+m[1]);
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
      const cause = problemSentences(e.lines) || e.problem || (e.lines || []).slice(1).find((l) => !/detected by the program/.test(l)) ||
        e.title.replace(/\*+/g, '').trim();
      const text = kind + (e.number !== null && e.number !== undefined ? ' ' + e.number : '') +
        (inCase !== null ? ' in load case ' + inCase : '') + ': ' + cause;
      const details = (e.input_lines || []).map((l) => 'line ' + l.line + ': ' + l.text);
      if (e.solution) details.push('Solution: ' + e.solution);
      found.push({ kind: 'err', line, text, details, value: null, solution: e.solution || '' });
      // The lines that hold the likely cause ("Likely cause (count): ...")
      // get the message in the gutter too, beside the line it was noticed on.
      if ((e.lines || []).some((l) => /^Likely cause \(/.test(l))) {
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

  // The "Problem:" lines of an error's block as sentences: a line that ends
  // without a stop before a line that begins a sentence ends one ("... 2.8E+09
  // in" then "The specified ...").
  function problemSentences(lines) {
    const all = lines || [];
    const at = all.findIndex((l) => /^Problem:/.test(l));
    if (at < 0) return '';
    const own = [];
    for (let i = at; i < all.length && (i === at || /^\s/.test(all[i])); ++i) {
      own.push(all[i].replace(/^Problem:/, '').replace(/\s+/g, ' ').trim());
    }
    return own.filter(Boolean).map((l, k, list) => k + 1 < list.length && !/[.,;:!?]$/.test(l) &&
      /^[A-Z]/.test(list[k + 1]) ? l + '.' : l).join(' ');
  }

  // A warning in words: its kind, what it says, how often.
  function warning(w, where) {
    const lines = w.lines || [];
    let line = given(w.line);
    const first = lines.find((l) => /^First raised/.test(l)) || '';
    if (!line) {
      const on = /line (\d+) of the input data file/.exec(first);
      const layer = /soil layer (\d+)/.exec(first), load = /load case (\d+)/.exec(first),
        section = /pile section (\d+)/.exec(first);
      if (on) line = +on[1];
      else if (layer && where.layerLine) line = where.layerLine(+layer[1]);
      else if (load && where.caseLine) line = where.caseLine(+load[1]);
      else if (section && where.sectionLine) line = where.sectionLine(+section[1]);
    }
    const kind = (w.title || '').replace(/\*+/g, '').replace(/^\s*Warning\s*-?\s*/i, '').trim();
    const said = lines.filter((l) => l !== first).join(' ').replace(/\s+/g, ' ').trim();
    const sentence = /^(.*?[.!?])(\s|$)/.exec(said);
    const text = (kind ? kind + ': ' : '') + (sentence ? sentence[1] : said || 'warning') +
      (w.count > 1 ? ' (' + w.count + ' times)' : '');
    const details = (w.input_lines || []).map((l) => 'line ' + l.line + ': ' + l.text).concat(lines);
    return { kind: 'warn', line, text, details, value: null };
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

  return { collect, wordOf, reportLines };
})();
