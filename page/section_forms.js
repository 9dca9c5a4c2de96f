// The drawing of each pile section beside its form: its shape, bars and
// casing taken from the values the form shows (named by the format tables).
const KorvaSectionForms = (function () {
  function value(text) {
    const v = Number(String(text || '').replace(/[dD]/, 'e'));
    return Number.isFinite(v) ? v : 0;
  }

  // The values of one pile section by field name, and its chosen texts.
  function records(model, rows) {
    const found = new Map();
    for (const r of rows) {
      if (!r.record || r.record.key !== 'section') continue;
      if (!found.has(r.record.number)) found.set(r.record.number, { values: {}, texts: [], bars: [] });
      const rec = found.get(r.record.number);
      if (r.decl && r.decl.kind === 'keyword') {
        rec.texts.push(model.lines[r.line].trim());
        continue;
      }
      const words = KorvaInput.tokens(model.lines[r.line] || '');
      if (r.decl && r.decl.id === 'bar') {
        const names = r.fields.map((f) => f.name);
        const at = (n) => value(words[names.indexOf(n)] && words[names.indexOf(n)].text);
        rec.bars.push({ x: at('x'), y: at('y'), diameter: at('diameter') });
        continue;
      }
      r.fields.forEach((f, k) => {
        if (rec.values[f.name] === undefined && words[k]) rec.values[f.name] = value(words[k].text);
      });
    }
    return found;
  }

  function shapeOf(rec, unit) {
    const v = rec.values;
    const type = v.type;
    const has = (n) => v[n] !== undefined && v[n] > 0;
    const shape = { kind: 'circle', width: 0, depth: 0, unit, bars: [], casing: 0 };
    if (has('flange width') && has('section depth')) {
      Object.assign(shape, { kind: 'h', width: v['flange width'], depth: v['section depth'],
                             flange: v['flange thickness'] || 0, web: v['web thickness'] || 0 });
    } else if (has('outside diameter') && has('wall thickness')) {
      if (type === 2 || type === 3) {
        Object.assign(shape, { kind: 'circle', width: v['outside diameter'] - 2 * v['wall thickness'], casing: v['wall thickness'] });
      } else {
        Object.assign(shape, { kind: 'pipe', width: v['outside diameter'], wall: v['wall thickness'] });
      }
    } else if (has('diameter')) {
      Object.assign(shape, { kind: 'circle', width: v.diameter });
    } else if (has('width across flats')) {
      Object.assign(shape, { kind: 'circle', width: v['width across flats'] });
    } else if (has('width')) {
      Object.assign(shape, { kind: 'rectangle', width: v.width, depth: has('depth') ? v.depth : v.width });
    } else {
      return null;
    }
    const layout = rec.texts.filter((t) => /^Rebar in/.test(t)).pop() || '';
    const d = v['bar diameter'] || 0, cover = v.cover || 0;
    if (/circle/i.test(layout)) {
      const count = Math.round((v.bundles || 0) * (v['bars per bundle'] || 1));
      shape.bars = KorvaSectionDrawing.circleOfBars(count, shape.width / 2 - cover - d / 2, d);
    } else if (/rectangular/i.test(layout)) {
      shape.bars = KorvaSectionDrawing.rectangleOfBars(shape.width, shape.depth || shape.width, cover, d,
        Math.round(v['along width'] || 2), Math.round(v['along depth'] || 2));
    } else if (/manual/i.test(layout)) {
      shape.bars = rec.bars;
    }
    return shape;
  }

  function decorate(box, model, section, rows, system) {
    if (section.keyword !== 'SECTIONS') return;
    const unit = system === 'si' ? 'mm' : 'in';
    for (const [number, rec] of records(model, rows)) {
      const shape = shapeOf(rec, unit);
      const head = box.querySelector('h3[data-record="section:' + number + '"]');
      if (!shape || !head) continue;
      const holder = document.createElement('div');
      holder.className = 'drawing section-figure';
      holder.dataset.section = String(number);
      KorvaSectionDrawing.draw(holder, shape);
      head.after(holder);
    }
  }

  return { decorate, records, shapeOf };
})();
