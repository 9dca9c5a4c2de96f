// The text view: the input with its line numbers, and the lines and words the
// last run's messages name marked behind the text.
//
// A large text (more than LARGE_LINES lines or LARGE_CHARS characters) is
// never given to the text box whole: a browser lays out a text box of
// megabytes for seconds. The box then holds a window of WINDOW lines at the
// place scrolled to, standing at its place in a box as tall as the whole
// text; an edit in the window is put back into the whole text. A paste that
// makes the text large goes the same way instead of into the box.
const KorvaTextView = (function () {
  const LINE = 18, PAD = 4, LARGE_LINES = 1000, LARGE_CHARS = 400000, WINDOW = 400, MARGIN = 60;
  let area, gutter, marks, stack, box, onChange, marked = { lines: new Map(), words: [] };
  // The whole text's lines while it is large (null otherwise), its line
  // ending, and the window: the lines first .. first + count - 1 in the box.
  let whole = null, eol = '\n', first = 0, count = 0;
  // Escape pressed in the text: the next Tab leaves it. The whole of a
  // large text selected (select-all in the windowed mode).
  let escaped = false, allSelected = false;

  function escape(s) {
    return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  }

  function init(onEdit) {
    area = document.getElementById('input');
    gutter = document.getElementById('gutter');
    marks = document.getElementById('marks');
    stack = area.parentElement;
    box = area.closest('.text-view');
    onChange = onEdit;
    area.addEventListener('input', () => {
      // A large text that came by another way than a paste (a drop, a
      // script that set the value): the windowed mode, at once.
      if (!whole && area.value.length > LARGE_CHARS / 4 && large(area.value)) {
        const value = area.value;
        enterLarge(value);
        onEdit(text());
        return;
      }
      if (whole) {
        whole.splice(first, count, ...area.value.split(/\r?\n/));
        count = area.value.split(/\r?\n/).length;
      }
      layout();
      onEdit(text());
    });
    area.addEventListener('paste', pasted);
    area.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') {
        escaped = true;
        return;
      }
      // A tab is a blank to the reader: Tab writes two blanks; Escape then
      // Tab, or Shift+Tab, leaves the text.
      if (e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey) {
        if (escaped || e.shiftKey) {
          escaped = false;
          return;
        }
        e.preventDefault();
        document.execCommand('insertText', false, '  ');
        return;
      }
      if (e.key !== 'Shift') escaped = false;
      const ctrl = (e.ctrlKey || e.metaKey) && !e.altKey;
      if (ctrl && e.key.toLowerCase() === 'f') {
        e.preventDefault();
        KorvaFind.open(area.value.slice(area.selectionStart, area.selectionEnd));
        return;
      }
      if (!whole) return;
      // The windowed mode: select-all, copy, cut and typing over all of it
      // act on the whole text, not on the window.
      if (ctrl && e.key.toLowerCase() === 'a') {
        e.preventDefault();
        allSelected = true;
        area.select();
        return;
      }
      if (!allSelected || ctrl || ['Shift', 'Control', 'Meta', 'Alt'].includes(e.key)) return;
      if (e.key.length === 1 || e.key === 'Backspace' || e.key === 'Delete' || e.key === 'Enter') {
        e.preventDefault();
        allSelected = false;
        const value = e.key.length === 1 ? e.key : e.key === 'Enter' ? '\n' : '';
        setText(value);
        onChange(value);
      } else {
        allSelected = false;
      }
    });
    area.addEventListener('mousedown', () => { allSelected = false; });
    area.addEventListener('copy', (e) => copied(e, false));
    area.addEventListener('cut', (e) => copied(e, true));
    box.addEventListener('scroll', () => {
      if (!whole) return;
      const top = Math.floor(box.scrollTop / LINE), shown = Math.ceil(box.clientHeight / LINE);
      if (top < first + (first > 0 ? MARGIN / 2 : 0) || top + shown > first + count - MARGIN / 2) {
        windowAt(Math.max(0, top - MARGIN));
      }
    });
  }

  function large(value) {
    if (value.length > LARGE_CHARS) return true;
    let lines = 0;
    for (let at = value.indexOf('\n'); at >= 0 && lines <= LARGE_LINES; at = value.indexOf('\n', at + 1)) ++lines;
    return lines > LARGE_LINES;
  }

  // A large paste: put into the whole text here, not into the box.
  function pasted(e) {
    const added = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    if (!whole && !large(added) && area.value.length + added.length <= LARGE_CHARS) return;
    e.preventDefault();
    const before = allSelected ? 0 : offsetOfWindow();
    const all = allSelected ? '' : text();
    // The pasted lines end as the text's do (a scan of megabytes spared when
    // they already do).
    const same = eol === '\n' ? added.indexOf('\r') < 0 : added.replace(/\r\n/g, '').indexOf('\n') < 0;
    const put = same ? added : added.replace(/\r?\n/g, eol);
    // Over the whole text selected (Ctrl+A in the windowed mode), the paste
    // takes the place of all of it, not of the window alone.
    const value = allSelected ? put : all.slice(0, before + area.selectionStart) + put +
      all.slice(before + area.selectionEnd);
    setText(value);
    onChange(value);
  }

  // Copy or cut of the whole text while all of it is selected.
  function copied(e, cut) {
    if (!whole || !allSelected || !e.clipboardData) return;
    e.preventDefault();
    e.clipboardData.setData('text/plain', text());
    if (cut) {
      allSelected = false;
      setText('');
      onChange('');
    }
  }

  // Characters of the whole text before the window.
  function offsetOfWindow() {
    if (!whole) return 0;
    let at = 0;
    for (let i = 0; i < first; ++i) at += whole[i].length + eol.length;
    return at;
  }

  function text() {
    return whole ? whole.join(eol) : area.value;
  }

  // The text replaced (from a form or a file); the caret stays where it was
  // when the text keeps that many characters.
  // `caret`: where the caret goes (an undo puts it at the change).
  function setText(value, caret) {
    allSelected = false;
    if (!whole && area.value === value) return;
    if (large(value)) {
      enterLarge(value);
      return;
    }
    whole = null;
    first = 0;
    const start = caret !== undefined ? caret : area.selectionStart;
    area.value = value;
    if (document.activeElement === area) area.setSelectionRange(Math.min(start, value.length), Math.min(start, value.length));
    layout();
  }

  function enterLarge(value) {
    eol = value.indexOf('\r\n') >= 0 ? '\r\n' : '\n';
    // Without a CR LF in it, the text splits at its LFs alone: faster.
    whole = eol === '\n' ? value.split('\n') : value.split(/\r?\n/);
    windowAt(Math.min(first, Math.max(0, whole.length - WINDOW)));
  }

  // The place (0-based offset in the whole text) selected from `start` to
  // `end`: the window brought there and the characters selected.
  function select(start, end) {
    const all = text();
    const line = (all.slice(0, start).match(/\n/g) || []).length;
    if (whole && (line < first || line >= first + count)) windowAt(Math.max(0, line - MARGIN));
    const offset = offsetOfWindow();
    area.focus();
    area.setSelectionRange(start - offset, end - offset);
    box.scrollTop = Math.max(0, (line - 4) * LINE);
  }

  function isLarge() {
    return !!whole;
  }

  // The window made to begin at line `at` (0-based).
  function windowAt(at) {
    first = Math.max(0, Math.min(at, whole.length - 1));
    count = Math.min(WINDOW, whole.length - first);
    area.value = whole.slice(first, first + count).join('\n');
    layout();
  }

  // The box grows with its text, so that the gutter, the marks and the text
  // scroll together in their one box.
  function layout() {
    const lines = whole ? whole.slice(first, first + count) : area.value.split(/\r?\n/);
    const total = whole ? whole.length : lines.length;
    const widest = lines.reduce((w, l) => Math.max(w, l.length), 0);
    const offset = whole ? first * LINE : 0;
    stack.style.height = (total * LINE + 2 * PAD + 8) + 'px';
    for (const e of [area, marks]) {
      e.style.position = whole ? 'absolute' : '';
      e.style.top = whole ? offset + 'px' : '';
    }
    area.style.height = (lines.length * LINE + 12) + 'px';
    area.style.width = 'max(100%, ' + (widest + 4) + 'ch)';
    gutter.style.paddingTop = (PAD + offset) + 'px';
    gutter.style.minHeight = 'max(100%, ' + (total * LINE + 2 * PAD + 8) + 'px)';
    const numbers = [];
    for (let i = first + 1; i <= first + lines.length; ++i) {
      const kind = marked.lines.get(i);
      numbers.push(kind ? '<span class="' + kind + '">' + i + '</span>' : String(i));
    }
    gutter.innerHTML = numbers.join('\n');
    marks.innerHTML = lines.map((line, k) => {
      const i = whole ? first + k : k;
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
  // later: the text is about to be replaced, and laid out then.
  function mark(lines, words, later) {
    marked = { lines, words: words || [] };
    if (!later) layout();
  }

  // Brings line n (1-based) into view and puts the caret at its start.
  function goToLine(n) {
    if (whole && (n - 1 < first || n - 1 >= first + count)) windowAt(Math.max(0, n - 1 - MARGIN));
    const lines = area.value.split(/\r?\n/);
    const k = n - 1 - first;
    let at = 0;
    for (let i = 0; i < k && i < lines.length; ++i) at += lines[i].length + 1;
    area.focus();
    area.setSelectionRange(at, at + (lines[k] || '').length);
    box.scrollTop = Math.max(0, (n - 5) * LINE);
  }

  // Scrolls line n (1-based) to the top of the view and its start into
  // view, the caret left alone.
  function showLine(n) {
    if (whole && (n - 1 < first || n - 1 >= first + count)) windowAt(Math.max(0, n - 1 - MARGIN));
    box.scrollTop = Math.max(0, (n - 2) * LINE);
    box.scrollLeft = 0;
  }

  return { init, text, setText, mark, goToLine, showLine, layout, select, isLarge, allSelected: () => allSelected };
})();

// Find in the text: the whole text is searched, in the windowed mode too
// (the browser's own find sees only the window). Ctrl+F in the text opens
// the bar; Enter finds the next, Shift+Enter the one before, Escape closes.
const KorvaFind = (function () {
  let bar = null, box = null, said = null, from = 0;

  function setUp() {
    if (bar) return;
    bar = document.getElementById('find-bar');
    box = document.getElementById('find-text');
    said = document.getElementById('find-said');
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        next(e.shiftKey);
      } else if (e.key === 'Escape') {
        e.preventDefault();
        close();
      }
    });
    document.getElementById('find-next').addEventListener('click', () => next(false));
    document.getElementById('find-close').addEventListener('click', close);
  }

  function open(seed) {
    setUp();
    bar.hidden = false;
    if (seed && seed.indexOf('\n') < 0) box.value = seed;
    box.focus();
    box.select();
  }

  function close() {
    bar.hidden = true;
    document.getElementById('input').focus();
  }

  // The next place of the text that holds what is sought (the one before
  // with `back`), round past the end.
  function next(back) {
    const sought = box.value;
    if (!sought) return false;
    const all = KorvaTextView.text();
    let at = back ? all.lastIndexOf(sought, from - sought.length - 1) : all.indexOf(sought, from);
    if (at < 0) at = back ? all.lastIndexOf(sought) : all.indexOf(sought);
    if (at < 0) {
      said.textContent = 'not found';
      return false;
    }
    const line = (all.slice(0, at).match(/\n/g) || []).length + 1;
    said.textContent = 'line ' + line;
    from = at + sought.length;
    KorvaTextView.select(at, at + sought.length);
    box.focus();
    return line;
  }

  return { open, close, next };
})();
