// What a run said about the input, each at the line it names: the errors and
// the values out of their typical range as the command tells them
// ("INPUT:LINE: text"), and the warnings of the report's summary at the line
// where each was first raised.
const KorvaDiagnostics = (function () {
  function collect(run, inputName) {
    const found = [];
    const prefix = inputName + ':';
    let last = null;
    for (const line of (run.told || '').split('\n')) {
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
      const kind = /Error No\./.test(text) ? 'err' : 'warn';
      // "E50 = 2 lies above its typical range": the value names the word.
      const value = /^.+? = (\S+) lies /.exec(text);
      last = { kind, line: m[1] ? +m[1] : 0, text, details: [], value: value ? value[1] : null };
      found.push(last);
    }
    const results = run.results;
    for (const w of (results && results.warnings) || []) {
      const where = (w.lines || []).join(' ');
      const m = /line (\d+) of the input data file/.exec(where);
      const line = Number.isInteger(w.line) ? w.line : m ? +m[1] : 0;
      const title = w.title.replace(/^\**\s*Warning -\s*/, '').replace(/\s*\**$/, '');
      // Values out of range are already listed one by one, and a warning
      // that names its line was told at that line.
      if (w.code === -380 && found.some((f) => f.kind === 'warn')) continue;
      if (line && found.some((f) => f.kind === 'warn' && f.line === line && f.text.endsWith(title))) continue;
      found.push({ kind: 'warn', line, text: title + (w.count > 1 ? ' (' + w.count + ' times)' : ''),
                   details: w.lines || [], value: null });
    }
    return found;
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

  return { collect, wordOf };
})();
