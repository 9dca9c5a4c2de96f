// The soil profile against the pile, as the engine read them: the layers with
// their criteria and the pile sections, at depth below the pile head, from the
// results of the last live run.
const KorvaProfile = (function () {
  const COLOURS = ['#d9c7a7', '#b9cfa5', '#c9b3d6', '#a9c8de', '#e3b7a0', '#cfd6a0', '#b8b8b8', '#e0c8e8'];

  // A layer's criterion in a few words: its soil, and the API's where the
  // criterion is the API's ("API sand", not "sand").
  function shortName(name) {
    const soil = name.split(',')[0];
    return /\bAPI\b/.test(name) && !/\bAPI\b/.test(soil) ? 'API ' + soil : soil;
  }

  function column(table, name) {
    return table ? table.columns.findIndex((c) => c.name === name) : -1;
  }

  // results: the run's results object; pyDepth: the depth of the p-y curve
  // shown, marked on the pile.
  function draw(box, results, pyDepth) {
    const layers = results && results.soil_layers && results.soil_layers.rows && results.soil_layers.rows.length
      ? results.soil_layers : null;
    const sections = results && results.sections ? results.sections : [];
    if (!layers && !sections.length) {
      box.textContent = 'No soil profile or pile yet: the reader stopped before it, or the run computes sections only.';
      return;
    }
    const unit = (results.units && results.units.depth) || '';
    const top = column(layers, 'top'), bottom = column(layers, 'bottom'), name = column(layers, 'name');
    let deepest = 0;
    for (const row of layers ? layers.rows : []) deepest = Math.max(deepest, row[bottom] || 0);
    for (const s of sections) deepest = Math.max(deepest, (s.bottom && s.bottom.value) || 0);
    if (!(deepest > 0)) deepest = 1;
    const W = 360, H = 420, left = 44, right = W - 8, headY = 14, footY = H - 10;
    const y = (d) => headY + (footY - headY) * d / deepest;
    const s = KorvaSvg.svg(W, H, box);
    s.setAttribute('aria-label', 'Soil profile and pile');
    const criteria = [];
    (layers ? layers.rows : []).forEach((row, i) => {
      let k = criteria.indexOf(row[name]);
      if (k < 0) k = criteria.push(row[name]) - 1;
      const y0 = y(row[top]), y1 = y(row[bottom]);
      const r = KorvaSvg.el('rect', { x: left, y: y0, width: right - left, height: Math.max(1, y1 - y0),
        fill: COLOURS[k % COLOURS.length], stroke: '#8a7a5a', 'stroke-width': 0.5, class: 'layer' }, s);
      KorvaSvg.el('title', { text: 'Layer ' + row[0] + ': ' + row[name] + ', ' + row[top] + ' to ' + row[bottom] + ' ' + unit }, r);
      if (y1 - y0 > 12) {
        KorvaSvg.el('text', { x: left + 70, y: (y0 + y1) / 2 + 4,
          text: row[0] + ': ' + shortName(String(row[name])) }, s);
      }
    });
    // The pile: its sections from the head down, elastic ones light.
    const pileX = left + 22, pileW = 22;
    for (const sec of sections) {
      const y0 = y(sec.top.value || 0), y1 = y(sec.bottom.value || 0);
      const r = KorvaSvg.el('rect', { x: pileX, y: y0, width: pileW, height: Math.max(1, y1 - y0),
        fill: sec.kind === 'elastic' ? '#9aa7b4' : '#5d6d7e', stroke: '#1d2733', class: 'pile-section' }, s);
      KorvaSvg.el('title', { text: 'Section ' + sec.number + ': ' + sec.description + ', ' + sec.top.value + ' to ' +
        sec.bottom.value + ' ' + unit }, r);
    }
    // Depth axis.
    for (const d of KorvaSvg.ticks(0, deepest, 8)) {
      KorvaSvg.el('line', { x1: left - 4, x2: left, y1: y(d), y2: y(d), stroke: '#333' }, s);
      KorvaSvg.el('text', { x: left - 6, y: y(d) + 4, 'text-anchor': 'end', text: KorvaSvg.number(d) }, s);
    }
    KorvaSvg.el('line', { x1: left, x2: left, y1: headY, y2: footY, stroke: '#333' }, s);
    KorvaSvg.el('text', { x: 4, y: 10, text: 'depth (' + unit + ')' }, s);
    if (pyDepth !== null && pyDepth >= 0 && pyDepth <= deepest) {
      KorvaSvg.el('line', { x1: pileX - 8, x2: right, y1: y(pyDepth), y2: y(pyDepth), stroke: '#c62828',
        'stroke-dasharray': '4 3', class: 'py-depth' }, s);
      KorvaSvg.el('text', { x: right - 4, y: y(pyDepth) - 3, 'text-anchor': 'end', fill: '#c62828', text: 'p-y' }, s);
    }
  }

  return { draw };
})();
