// Undo and redo over every edit of the input, from the forms and the text
// alike: the history is of texts, since the text is the one model. Keys typed
// into one place in a row are one step; a pause, another place or a change of
// the structure (a record added, a code that writes lines anew) starts the
// next. The oldest steps go when the history holds more than about forty
// million characters (a few steps of a large text, hundreds of a small one).
const KorvaHistory = (function () {
  const PAUSE = 1000, MOST_STEPS = 500, MOST_CHARACTERS = 40000000;
  let past = [], future = [], group = '', last = 0, held = 0;

  function size(list) {
    return list.reduce((n, t) => n + t.length, 0);
  }

  // `before` is the text as it was before an edit of group `kind` ('' for
  // an edit that is a step of its own).
  function edited(before, kind) {
    const now = Date.now();
    const joins = kind && kind === group && now - last < PAUSE;
    group = kind;
    last = now;
    future = [];
    if (joins) return;
    past.push(before);
    held += before.length;
    while (past.length > 1 && (past.length > MOST_STEPS || held > MOST_CHARACTERS)) held -= past.shift().length;
  }

  // The text one step back from `now`, or null when there is none.
  function undo(now) {
    if (!past.length) return null;
    const text = past.pop();
    held -= text.length;
    future.push(now);
    group = '';
    return text;
  }

  function redo(now) {
    if (!future.length) return null;
    const text = future.pop();
    past.push(now);
    held += now.length;
    group = '';
    return text;
  }

  // Another input opened: its history starts empty.
  function clear() {
    past = [];
    future = [];
    group = '';
    held = 0;
  }

  function steps() {
    return { back: past.length, forward: future.length, characters: held + size(future) };
  }

  return { edited, undo, redo, clear, steps };
})();
