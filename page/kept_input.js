// The input kept in the browser (localStorage) as it changes, so that a
// reload, a closed tab or a crash gives it back: its text, its file name, and
// whether it holds changes not saved to a file.
//
// Each tab keeps its own: the tab's identity lives in sessionStorage (which a
// reload keeps and another tab does not share) and names its storage key, so
// that two tabs, or two copies of the page opened from the disk, never write
// over each other's text. A tab opened afresh (or after the browser was
// restarted) starts from the text kept last by any tab, as a copy under its
// own key. A duplicated tab, which inherits its original's identity, takes a
// new one as soon as the original answers on the tabs' channel.
const KorvaKept = (function () {
  const PREFIX = 'korva.input.', OLD_KEY = 'korva.input', TAB_KEY = 'korva.tab';
  const DELAY = 300;
  // Browsers keep about five million characters for a page: a text beyond
  // this is not kept, and the page says so.
  const LARGEST = 2000000;
  // Entries of tabs long gone are dropped after this many days.
  const DAYS = 60;
  // Why the present text is not kept: '' (it is), 'large' (beyond LARGEST)
  // or 'full' (the browser's storage refused it).
  let timer = null, pending = null, reason = '', tab = identity(), onTooLarge = null;
  // A text not kept leaves the one kept before it in place, and a note
  // that says why in the tab's session storage (a reload keeps it, and its
  // room is not the local storage's, which may be the one that is full).
  const UNKEPT = 'korva.unkept';

  function newIdentity() {
    return Date.now().toString(36) + '-' + Math.random().toString(36).slice(2, 8);
  }

  function identity() {
    try {
      let id = window.sessionStorage.getItem(TAB_KEY);
      if (!id) {
        id = newIdentity();
        window.sessionStorage.setItem(TAB_KEY, id);
      }
      return id;
    } catch (e) {
      return newIdentity();
    }
  }

  function read(key) {
    try {
      const kept = JSON.parse(window.localStorage.getItem(key) || 'null');
      if (kept && kept.tooLarge && typeof kept.name === 'string') return kept;
      return kept && typeof kept.text === 'string' && typeof kept.name === 'string' ? kept : null;
    } catch (e) {
      return null;
    }
  }

  function keys() {
    const found = [];
    try {
      for (let i = 0; i < window.localStorage.length; ++i) {
        const k = window.localStorage.key(i);
        if (k && (k.startsWith(PREFIX) || k === OLD_KEY)) found.push(k);
      }
    } catch (e) { /* no storage */ }
    return found;
  }

  // The note that a later text of this tab than the one kept was not kept.
  function note() {
    try {
      const n = JSON.parse(window.sessionStorage.getItem(UNKEPT) || 'null');
      return n && typeof n.name === 'string' && (n.reason === 'large' || n.reason === 'full') ? n : null;
    } catch (e) {
      return null;
    }
  }

  // {name, text, dirty} of this tab, with `unkept` ({name, length, reason})
  // when a later text of the tab could not be kept; else a copy of the
  // newest kept by any tab; else null.
  function load() {
    const own = read(PREFIX + tab);
    const later = note();
    if (own && !own.tooLarge) return later && later.at >= (own.at || 0) ? Object.assign({ unkept: later }, own) : own;
    if (own && own.tooLarge) return { unkept: { name: own.name, length: own.length, reason: 'large' } };
    if (later) return { unkept: later };
    let newest = null;
    const old = Date.now() - DAYS * 86400000;
    for (const k of keys()) {
      const kept = read(k);
      if (!kept) continue;
      if (kept.at && kept.at < old && k !== OLD_KEY) {
        try { window.localStorage.removeItem(k); } catch (e) { /* left */ }
        continue;
      }
      if (!kept.tooLarge && (!newest || (kept.at || 0) > (newest.at || 0))) newest = kept;
    }
    return newest ? { name: newest.name, text: newest.text, dirty: newest.dirty } : null;
  }

  // A failed save never takes the text kept before: that stays as it was,
  // and a small note beside it says that a later text was not kept, and
  // why, for a reload to tell.
  function unkept(entry, why) {
    reason = why;
    try {
      window.sessionStorage.setItem(UNKEPT, JSON.stringify({ name: entry.name, length: entry.text.length,
                                                                 reason: why, at: Date.now() + 1 }));
    } catch (e) { /* not even the note: the page says it all the same */ }
    if (onTooLarge) onTooLarge();
  }

  function write(entry) {
    const key = PREFIX + tab;
    if (entry.text.length > LARGEST) {
      unkept(entry, 'large');
      return;
    }
    try {
      window.localStorage.setItem(key, JSON.stringify(Object.assign({ at: Date.now() }, entry)));
    } catch (e) {
      // Beyond the browser's quota (a few megabytes), whatever the text's size.
      unkept(entry, 'full');
      return;
    }
    const was = reason;
    reason = '';
    try { window.sessionStorage.removeItem(UNKEPT); } catch (e) { /* left */ }
    if (was && onTooLarge) onTooLarge();
  }

  // Kept a moment after the last change, so that typing writes once; `now`
  // writes at once (a file opened, the page left).
  function keep(entry, now) {
    pending = entry;
    // Said at once, not after the write a moment later.
    if (entry.text.length > LARGEST) reason = 'large';
    else if (reason === 'large') reason = '';
    clearTimeout(timer);
    if (now) flush();
    else timer = setTimeout(flush, DELAY);
  }

  function flush() {
    clearTimeout(timer);
    if (pending) write(pending);
    pending = null;
  }

  // True when the text is not kept (too large, or the storage full).
  function tooLarge() {
    return reason !== '';
  }

  // Why the text is not kept: '', 'large' or 'full'.
  function why() {
    return reason;
  }

  function whenTooLarge(f) {
    onTooLarge = f;
  }

  function tabIdentity() {
    return tab;
  }

  // Duplicated tabs: the tab that already holds this identity answers, and
  // the newcomer takes another (its text is kept under the new key).
  try {
    const channel = new BroadcastChannel('korva-tabs');
    const born = Date.now() + Math.random();
    channel.onmessage = (e) => {
      const m = e.data || {};
      if (m.ask === tab && m.born !== born) channel.postMessage({ mine: tab, to: m.born });
      else if (m.mine === tab && m.to === born) {
        tab = newIdentity();
        try { window.sessionStorage.setItem(TAB_KEY, tab); } catch (e2) { /* this page only */ }
        if (pending === null && lastEntry) keep(lastEntry, true);
      }
    };
    channel.postMessage({ ask: tab, born });
  } catch (e) { /* no channel: one tab's identity */ }
  let lastEntry = null;
  const keepEntry = keep;
  function keepAndRemember(entry, now) {
    lastEntry = entry;
    keepEntry(entry, now);
  }

  window.addEventListener('pagehide', flush);
  return { load, keep: keepAndRemember, flush, tooLarge, why, whenTooLarge, tabIdentity, LARGEST };
})();
