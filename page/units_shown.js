// The units a form shows where they differ from the file's: in US units the
// loads are typed in kips and kip-ft (the file holds pounds and inch-pounds),
// converted on the way in and out. Only the loading forms convert; the text
// keeps the file's units. The choice is the page's, kept in this browser.
const KorvaUnitsShown = (function () {
  const KEY = 'korva.usLoadsInKips';
  const SCALES = { lbs: { unit: 'kips', factor: 1000 }, 'in-lb': { unit: 'kip-ft', factor: 12000 } };
  let section = '';
  let kips = true;
  try {
    kips = window.localStorage.getItem(KEY) !== 'no';
  } catch (e) { /* storage refused: kips */ }

  // The section whose form is being drawn: only the loads convert.
  function within(keyword) {
    section = keyword;
  }

  function scaleOf(field, system) {
    if (!kips || system !== 'us' || !field || !['LOADING', 'LRFD LOADS'].includes(section)) return null;
    return SCALES[field.us] || null;
  }

  function converts(field, system) {
    return !!scaleOf(field, system);
  }

  function factor(field, system) {
    const s = scaleOf(field, system);
    return s ? s.factor : 1;
  }

  function unit(field, system) {
    const s = scaleOf(field, system);
    return s ? s.unit : '';
  }

  function clean(v) {
    return String(Number(v.toPrecision(12)));
  }

  // The file's word as the form shows it.
  function shown(field, word, system) {
    const s = scaleOf(field, system);
    if (!s || word === '') return word;
    const v = Number(String(word).replace(/[dD]/, 'e'));
    return Number.isFinite(v) ? clean(v / s.factor) : word;
  }

  // A typed number (already read) in the file's units, given the field's scale.
  function toFile(value, scale) {
    return scale && scale !== 1 ? clean(value * scale) : null;
  }

  function inKips() {
    return kips;
  }

  function setKips(on) {
    kips = !!on;
    try {
      window.localStorage.setItem(KEY, kips ? 'yes' : 'no');
    } catch (e) { /* kept for this page only */ }
  }

  return { within, converts, factor, unit, shown, toFile, inKips, setKips };
})();
