// Small helpers for the editor's drawings: SVG elements made from plain
// objects, and round axis steps.
const KorvaSvg = (function () {
  const NS = 'http://www.w3.org/2000/svg';

  function el(name, attributes, parent) {
    const e = document.createElementNS(NS, name);
    for (const [k, v] of Object.entries(attributes || {})) {
      if (k === 'text') e.textContent = v;
      else e.setAttribute(k, v);
    }
    if (parent) parent.appendChild(e);
    return e;
  }

  function svg(width, height, parent) {
    const s = el('svg', { viewBox: '0 0 ' + width + ' ' + height, width, height });
    if (parent) {
      parent.textContent = '';
      parent.appendChild(s);
    }
    return s;
  }

  // A round step that gives about `count` ticks over `span`.
  function step(span, count) {
    if (!(span > 0)) return 1;
    const raw = span / count;
    const power = Math.pow(10, Math.floor(Math.log10(raw)));
    const scaled = raw / power;
    return (scaled < 1.5 ? 1 : scaled < 3.5 ? 2 : scaled < 7.5 ? 5 : 10) * power;
  }

  function ticks(low, high, count) {
    const s = step(high - low, count);
    const out = [];
    for (let v = Math.ceil(low / s - 1e-9) * s; v <= high + s * 1e-9; v += s) out.push(Math.abs(v) < s * 1e-9 ? 0 : v);
    return out;
  }

  function number(v) {
    return Math.abs(v) >= 1e5 || (Math.abs(v) < 1e-3 && v !== 0) ? v.toExponential(2) : String(+v.toPrecision(6));
  }

  return { el, svg, step, ticks, number };
})();
