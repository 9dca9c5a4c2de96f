// The p-y curves of a run at one depth, drawn as the engine built them.
const KorvaPYChart = (function () {
  const COLOURS = ['#1f5f99', '#c62828'];

  // curves: entries of the results' py_curves; units: the results' units.
  function draw(box, curves, units) {
    if (!curves || !curves.length) {
      box.textContent = 'No p-y curve at this depth.';
      return;
    }
    const W = 360, H = 260, left = 58, right = W - 10, top = 12, bottom = H - 36;
    const all = curves.flatMap((c) => c.points.rows);
    const maxY = Math.max(...all.map((r) => r[0]), 1e-12), maxP = Math.max(...all.map((r) => r[1]), 1e-12);
    const minP = Math.min(0, ...all.map((r) => r[1]));
    const X = (v) => left + (right - left) * v / maxY;
    const Y = (v) => bottom - (bottom - top) * (v - minP) / (maxP - minP);
    const s = KorvaSvg.svg(W, H, box);
    s.setAttribute('aria-label', 'p-y curve');
    for (const v of KorvaSvg.ticks(0, maxY, 5)) {
      KorvaSvg.el('line', { x1: X(v), x2: X(v), y1: top, y2: bottom, stroke: '#e4e9ee' }, s);
      KorvaSvg.el('text', { x: X(v), y: bottom + 14, 'text-anchor': 'middle', text: KorvaSvg.number(v) }, s);
    }
    for (const v of KorvaSvg.ticks(minP, maxP, 5)) {
      KorvaSvg.el('line', { x1: left, x2: right, y1: Y(v), y2: Y(v), stroke: '#e4e9ee' }, s);
      KorvaSvg.el('text', { x: left - 4, y: Y(v) + 4, 'text-anchor': 'end', text: KorvaSvg.number(v) }, s);
    }
    KorvaSvg.el('rect', { x: left, y: top, width: right - left, height: bottom - top, fill: 'none', stroke: '#333' }, s);
    const columns = curves[0].points.columns || [];
    const yUnit = (columns[0] && columns[0].unit) || (units && units.deflection) || '';
    const pUnit = (columns[1] && columns[1].unit) || (units && units.soil_reaction) || '';
    KorvaSvg.el('text', { x: (left + right) / 2, y: H - 6, 'text-anchor': 'middle', text: 'y (' + yUnit + ')' }, s);
    KorvaSvg.el('text', { x: 12, y: (top + bottom) / 2, 'text-anchor': 'middle',
      transform: 'rotate(-90 12 ' + (top + bottom) / 2 + ')', text: 'p (' + pUnit + ')' }, s);
    curves.forEach((c, i) => {
      const line = KorvaSvg.el('polyline', { points: c.points.rows.map((r) => X(r[0]) + ',' + Y(r[1])).join(' '),
        fill: 'none', stroke: COLOURS[i % COLOURS.length], 'stroke-width': 1.6, class: 'py-curve' }, s);
      KorvaSvg.el('title', { text: c.criterion + (c.side ? ' (side ' + c.side + ')' : '') + ' at ' + c.depth.value + ' ' +
        c.depth.unit }, line);
    });
  }

  return { draw };
})();
