// The input kept in the browser (localStorage) as it changes, so that a
// reload, a closed tab or a crash gives it back: its text, its file name, and
// whether it holds changes not saved to a file.
const KorvaKept = (function () {
  const KEY = 'korva.input';
  const DELAY = 300;
  // Browsers keep about five million characters for a page: a text beyond
  // this is not kept, and the page says so.
  const LARGEST = 2000000;
  let timer = null, pending = null, failed = false;

  // {name, text, dirty} or null when nothing is kept.
  function load() {
    try {
      const kept = JSON.parse(window.localStorage.getItem(KEY) || 'null');
      return kept && typeof kept.text === 'string' && typeof kept.name === 'string' ? kept : null;
    } catch (e) {
      return null;
    }
  }

  function write(entry) {
    if (entry.text.length > LARGEST) {
      failed = true;
      return;
    }
    try {
      window.localStorage.setItem(KEY, JSON.stringify(entry));
      failed = false;
    } catch (e) {
      // Beyond the browser's quota (a few megabytes): the last kept text stays.
      failed = true;
    }
  }

  // Kept a moment after the last change, so that typing writes once; `now`
  // writes at once (a file opened, the page left).
  function keep(entry, now) {
    pending = entry;
    clearTimeout(timer);
    if (now) flush();
    else timer = setTimeout(flush, DELAY);
  }

  function flush() {
    clearTimeout(timer);
    if (pending) write(pending);
    pending = null;
  }

  // True when the last text could not be kept (too large for the storage).
  function tooLarge() {
    return failed;
  }

  window.addEventListener('pagehide', flush);
  return { load, keep, flush, tooLarge };
})();
