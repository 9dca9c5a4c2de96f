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
  let timer = null, pending = null, failed = false, tab = identity(), onTooLarge = null;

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

  // {name, text, dirty} of this tab; else a copy of the newest kept by any
  // tab; else null. {name, tooLarge, length} when the last text was too
  // large to keep.
  function load() {
    const own = read(PREFIX + tab);
    if (own) return own;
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

  function write(entry) {
    const key = PREFIX + tab;
    try {
      if (entry.text.length > LARGEST) {
        // Not the older text left behind for a reload to bring back: a mark
        // that says the text was not kept.
        window.localStorage.setItem(key, JSON.stringify({ name: entry.name, tooLarge: true, length: entry.text.length,
                                                          at: Date.now() }));
        failed = true;
        return;
      }
      window.localStorage.setItem(key, JSON.stringify(Object.assign({ at: Date.now() }, entry)));
      failed = false;
    } catch (e) {
      // Beyond the browser's quota (a few megabytes).
      failed = true;
      try {
        window.localStorage.setItem(key, JSON.stringify({ name: entry.name, tooLarge: true, length: entry.text.length,
                                                          at: Date.now() }));
      } catch (e2) { /* nothing can be kept */ }
      if (onTooLarge) onTooLarge();
    }
  }

  // Kept a moment after the last change, so that typing writes once; `now`
  // writes at once (a file opened, the page left).
  function keep(entry, now) {
    pending = entry;
    // Said at once, not after the write a moment later.
    if (entry.text.length > LARGEST) failed = true;
    else if (failed && entry.text.length <= LARGEST) failed = false;
    clearTimeout(timer);
    if (now) flush();
    else timer = setTimeout(flush, DELAY);
  }

  function flush() {
    clearTimeout(timer);
    if (pending) write(pending);
    pending = null;
  }

  // True when the text could not be kept (too large for the storage).
  function tooLarge() {
    return failed;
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
  return { load, keep: keepAndRemember, flush, tooLarge, whenTooLarge, tabIdentity, LARGEST };
})();
