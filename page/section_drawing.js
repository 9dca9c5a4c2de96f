// The cross-section of a pile section, to scale: a circle, a rectangle, a
// pipe or an H shape, with its bars and its casing.
//   shape: {kind: 'circle'|'rectangle'|'pipe'|'h', width, depth, wall, flange, web,
//           casing, bars: [{x, y, diameter}], unit}
const KorvaSectionDrawing = (function () {
  function draw(box, shape) {
    const size = 200, pad = 16;
    const casing = shape.casing > 0 ? shape.casing : 0;
    const width = Math.max(shape.width || 0, 1e-9) + 2 * casing;
    const depth = Math.max(shape.depth || shape.width || 0, 1e-9) + 2 * casing;
    const scale = (size - 2 * pad) / Math.max(width, depth);
    const s = KorvaSvg.svg(size, size + 18, box);
    s.setAttribute('aria-label', 'Cross-section');
    const cx = size / 2, cy = size / 2;
    const concrete = { fill: '#c8ccd0', stroke: '#1d2733', 'stroke-width': 1 };
    const steel = { fill: '#5d6d7e', stroke: '#1d2733', 'stroke-width': 1 };
    const w = shape.width * scale, d = (shape.depth || shape.width) * scale;
    if (casing > 0) {
      KorvaSvg.el('circle', Object.assign({ cx, cy, r: w / 2 + casing * scale, class: 'casing' }, steel), s);
      KorvaSvg.el('circle', Object.assign({ cx, cy, r: w / 2, class: 'core' }, concrete), s);
    } else if (shape.kind === 'circle') {
      KorvaSvg.el('circle', Object.assign({ cx, cy, r: w / 2, class: 'core' }, concrete), s);
    } else if (shape.kind === 'pipe') {
      const t = Math.max((shape.wall || 0) * scale, 1);
      KorvaSvg.el('circle', { cx, cy, r: w / 2 - t / 2, fill: 'none', stroke: '#5d6d7e', 'stroke-width': t,
        class: 'wall' }, s);
    } else if (shape.kind === 'h') {
      const tf = Math.max((shape.flange || 0) * scale, 1), tw = Math.max((shape.web || 0) * scale, 1);
      const x0 = cx - w / 2, y0 = cy - d / 2;
      const path = ['M', x0, y0, 'h', w, 'v', tf, 'h', -(w - tw) / 2, 'v', d - 2 * tf, 'h', (w - tw) / 2, 'v', tf,
        'h', -w, 'v', -tf, 'h', (w - tw) / 2, 'v', -(d - 2 * tf), 'h', -(w - tw) / 2, 'z'].join(' ');
      KorvaSvg.el('path', Object.assign({ d: path, class: 'h-shape' }, steel), s);
    } else {
      KorvaSvg.el('rect', Object.assign({ x: cx - w / 2, y: cy - d / 2, width: w, height: d, class: 'core' }, concrete), s);
    }
    for (const b of shape.bars || []) {
      KorvaSvg.el('circle', { cx: cx + b.x * scale, cy: cy - b.y * scale, r: Math.max(b.diameter * scale / 2, 1.2),
        fill: '#1d2733', class: 'bar' }, s);
    }
    const dims = shape.kind === 'circle' || shape.kind === 'pipe' ? 'D = ' + KorvaSvg.number(shape.width + 2 * casing)
      : KorvaSvg.number(shape.width) + ' x ' + KorvaSvg.number(shape.depth || shape.width);
    KorvaSvg.el('text', { x: cx, y: size + 12, 'text-anchor': 'middle',
      text: dims + ' ' + (shape.unit || '') + ((shape.bars || []).length ? ', ' + shape.bars.length + ' bars' : '') }, s);
  }

  // Bars evenly on a circle of radius r, the first at the top.
  function circleOfBars(count, radius, diameter) {
    const bars = [];
    for (let i = 0; i < count; ++i) {
      const a = Math.PI / 2 - 2 * Math.PI * i / count;
      bars.push({ x: radius * Math.cos(a), y: radius * Math.sin(a), diameter });
    }
    return bars;
  }

  // Bars on the outline of a rectangle at a cover, `across` and `along` on
  // its faces (corners counted on both).
  function rectangleOfBars(width, depth, cover, diameter, across, along) {
    const bars = [];
    const x0 = -width / 2 + cover + diameter / 2, y0 = -depth / 2 + cover + diameter / 2;
    const nx = Math.max(across, 2), ny = Math.max(along, 2);
    for (let i = 0; i < nx; ++i) {
      const x = x0 + (-2 * x0) * i / (nx - 1);
      bars.push({ x, y: y0, diameter }, { x, y: -y0, diameter });
    }
    for (let j = 1; j < ny - 1; ++j) {
      const y = y0 + (-2 * y0) * j / (ny - 1);
      bars.push({ x: x0, y, diameter }, { x: -x0, y, diameter });
    }
    return bars;
  }

  return { draw, circleOfBars, rectangleOfBars };
})();
