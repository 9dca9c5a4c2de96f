// The text view: the input with its line numbers, and the lines and words the
// last run's messages name marked behind the text.
const KorvaTextView = (function () {
  let area, gutter, marks, marked = { lines: new Map(), words: [] };

  function escape(s) {
    return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  }

  function init(onEdit) {
    area = document.getElementById('input');
    gutter = document.getElementById('gutter');
    marks = document.getElementById('marks');
    area.addEventListener('input', () => {
      layout();
      onEdit(area.value);
    });
    area.addEventListener('keydown', (e) => {
      // A tab is a blank to the reader; keep focus in the text.
      if (e.key === 'Tab' && !e.ctrlKey && !e.altKey) {
        e.preventDefault();
        document.execCommand('insertText', false, '  ');
      }
    });
  }

  function text() {
    return area.value;
  }

  // The text replaced (from a form or a file); the caret stays where it was
  // when the text keeps that many characters.
  function setText(value) {
    if (area.value === value) return;
    const start = area.selectionStart;
    area.value = value;
    if (document.activeElement === area) area.setSelectionRange(Math.min(start, value.length), Math.min(start, value.length));
    layout();
  }

  // The area grows with its text, so that the gutter, the marks and the text
  // scroll together in their one box.
  function layout() {
    const lines = area.value.split(/\r?\n/);
    const widest = lines.reduce((w, l) => Math.max(w, l.length), 0);
    area.style.height = (lines.length * 18 + 12) + 'px';
    area.style.width = 'max(100%, ' + (widest + 4) + 'ch)';
    const numbers = [];
    for (let i = 1; i <= lines.length; ++i) {
      const kind = marked.lines.get(i);
      numbers.push(kind ? '<span class="' + kind + '">' + i + '</span>' : String(i));
    }
    gutter.innerHTML = numbers.join('\n');
    marks.innerHTML = lines.map((line, i) => {
      const kind = marked.lines.get(i + 1);
      const word = marked.words.find((w) => w.line === i + 1);
      let html = escape(line || ' ');
      if (word && word.end <= line.length) {
        html = escape(line.slice(0, word.start)) + '<span class="field-mark">' + escape(line.slice(word.start, word.end)) +
          '</span>' + escape(line.slice(word.end));
      }
      return kind ? '<span class="' + kind + '">' + html + '</span>' : html;
    }).join('\n');
  }

  // lines: Map of line number (1-based) -> 'err' | 'warn'; words: [{line, start, end}].
  function mark(lines, words) {
    marked = { lines, words: words || [] };
    layout();
  }

  // Brings line n (1-based) into view and puts the caret at its start.
  function goToLine(n) {
    const lines = area.value.split(/\r?\n/);
    let at = 0;
    for (let i = 0; i < n - 1 && i < lines.length; ++i) at += lines[i].length + 1;
    area.focus();
    area.setSelectionRange(at, at + (lines[n - 1] || '').length);
    const box = area.closest('.text-view');
    box.scrollTop = Math.max(0, (n - 5) * 18);
  }

  // Scrolls line n (1-based) to the top of the view, the caret left alone.
  function showLine(n) {
    area.closest('.text-view').scrollTop = Math.max(0, (n - 2) * 18);
  }

  return { init, text, setText, mark, goToLine, showLine, layout };
})();
