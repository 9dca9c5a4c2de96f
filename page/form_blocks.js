// New lines for the forms: the block a section type, a p-y criterion or a
// head condition asks for, written from the declared data lines of the
// format tables with starting values; and the values of a text converted
// from one unit system to the other.
//
// A starting value is the documented default where the tables give one (a
// field whose 0 stands for a default is written 0); else a common value of
// practice for the quantity (below); else the middle of its typical range;
// else 0 (a code or count its least value). A value the record held under
// the same name is kept.
const KorvaBlocks = (function () {
  // Common values of practice, [US, SI], by the typical-range key or, for a
  // quantity without one, by the field's name.
  const COMMON = {
    section_length: [60, 20], section_dimension: [36, 900], wall_thickness: [0.5, 12.5],
    concrete_strength: [4000, 28000], aggregate_size: [0.75, 19], concrete_tensile_strength: [474, 3270],
    steel_yield_stress: [60000, 420000], steel_modulus: [29000000, 200000000],
    elastic_modulus: [29000000, 200000000], bar_diameter: [1, 25], bar_area: [0.79, 500], clear_cover: [3, 75],
    confinement_spacing: [6, 150], undrained_shear_strength: [500, 25], friction_angle: [32, 32],
    spt_blow_count: [15, 15], layer_depth: [0, 0], void_diameter: [0, 0], corner_chamfer: [0, 0],
    ultimate_to_yield_ratio: [1.5, 1.5], prestress_loss_fraction: [0.2, 0.2], hardening_onset_strain: [0.01, 0.01], ultimate_bar_strain: [0.09, 0.09],
    'unit weight': [60, 9.5], bundles: [12, 12], 'bars per bundle': [1, 1], 'along width': [4, 4],
    'along depth': [4, 4], 'bars per set': [1, 1],
  };

  // Starting values of the rock criteria, [US, SI], within the limits their
  // own checks hold them to (a rock's effective unit weight 50 to 150 pcf;
  // weak rock up to 500 psi; vuggy limestone 1000 to 2500 psi; a massive
  // rock's Ei about 300 times its qu), so that a new layer of rock raises no
  // warning of its own.
  const ROCK = {
    10: { 'unit weight': [80, 12.5], qu: [200, 1400], Eir: [50000, 345000], RQD: [50, 50], krm: [0.0005, 0.0005] },
    11: { 'unit weight': [80, 12.5], qu: [1500, 10000] },
    12: {},
    13: { 'unit weight': [80, 12.5], qu: [5000, 35000], Ei: [1500000, 10500000], GSI: [50, 50], "Poisson's ratio": [0.25, 0.25] },
  };

  function isRock(code) {
    return [10, 11, 13].includes(Number(code));
  }

  function short(v) {
    return String(Number(v.toPrecision(6)));
  }

  function rangeOf(key) {
    return (KorvaInput.tables().plausible_ranges || []).find((r) => r.key === key) || null;
  }

  // The starting value of a field in the unit system ('us' or 'si').
  function startingValue(field, system) {
    const at = system === 'si' ? 1 : 0;
    if (field.zero_means) return '0';
    if (field.choice && !field.slot) {
      const table = KorvaFieldTable.codeTable(field.choice);
      return table && table.entries.length ? String(table.entries[0].code) : '0';
    }
    const common = COMMON[field.range] || COMMON[field.name];
    if (common) return String(common[at]);
    const range = field.range ? rangeOf(field.range) : null;
    if (range && range[system]) {
      const [low, high] = range[system];
      return short(low > 0 ? Math.sqrt(low * high) : high / 2);
    }
    if (typeof field.least === 'number' && field.least > 0) return String(field.least);
    return field.unit === 'count' && field.name === 'n' ? '1' : '0';
  }

  // Of a keyword line's texts, the one that gives the block in full (bars,
  // not "No rebar"; the arrangement given, not "same as above").
  function chosenText(decl, kept) {
    const texts = textsOf(decl);
    if (kept !== undefined && texts.includes(kept)) return kept;
    const full = (decl.texts || []).findIndex((n) => n !== 'no_rebar' && n !== 'rebar_same_as_above');
    return texts[Math.max(full, 0)] || '';
  }

  // The lines of declared `lines`, with `kept` (field name -> text, and
  // keyword texts in order) taken where they fit.
  function write(lines, system, state, kept, out, outer) {
    for (let k = 0; k < lines.length; ++k) {
      const decl = lines[k];
      if (decl.repeat && !outer.includes(decl.repeat)) {
        const group = KorvaFieldTable.repeatGroup(lines, k);
        const j = k + group.length;
        const n = KorvaFieldTable.holds(decl.when, state, new Map()) ? state.counts[decl.repeat] || 0 : 0;
        for (let r = 1; r <= n; ++r) {
          state.record = r;
          write(group, system, state, {}, out, outer.concat([decl.repeat]));
        }
        k = j - 1;
        continue;
      }
      if (KorvaFieldTable.holds(decl.when, state, new Map()) !== true) continue;
      if (decl.lines_of) {
        const entry = KorvaFieldTable.entryOf(decl.lines_of, state.choices[decl.lines_of]);
        if (!entry) continue;
        write(entry.lines || [], system, state, kept, out, outer);
        for (const block of entry.blocks || []) {
          const b = KorvaFieldTable.entryOf('section_block', block);
          if (b) write(b.lines || [], system, state, kept, out, outer);
        }
        continue;
      }
      if (decl.kind === 'keyword') {
        const text = chosenText(decl, (kept.texts || []).find((t) => textsOf(decl).includes(t)));
        state.texts.push(text);
        out.push(text);
        continue;
      }
      if (decl.kind === 'text') {
        out.push('');
        continue;
      }
      const words = (decl.fields || []).map((f, i) => {
        const own = state.starting && state.starting[f.name];
        let v = kept[f.name] !== undefined && !f.choice ? kept[f.name] : own ? String(own[system === 'si' ? 1 : 0])
          : startingValue(f, system);
        if (i === 0 && f.unit === 'count' && outer.length && /^(point|bar|strand|curve|section)$/.test(f.name)) {
          v = String(state.record || 1);
        }
        if (f.choice && !f.slot) state.choices[f.choice] = Number(v);
        state.values[f.name] = v;
        if (f.unit === 'count' && decl.counts) state.counts[decl.counts] = Number(v);
        return v;
      });
      out.push(words.join(' '));
    }
    return out;
  }

  function textsOf(decl) {
    const names = KorvaInput.tables().section_text_lines || {};
    return (decl.texts || []).map((n) => names[n] || n);
  }

  function newState() {
    return { choices: {}, counts: {}, values: {}, texts: [], lastCount: 0, record: 0 };
  }

  // The lines after a section's type line for type `code`.
  function sectionLines(code, system, kept) {
    const state = newState();
    state.choices.section_type = Number(code);
    const entry = KorvaFieldTable.entryOf('section_type', code);
    return entry ? write([{ lines_of: 'section_type', when: '', fields: [] }], system, state, kept || {}, [], []) : null;
  }

  // The property lines of a layer of criterion `code` at its top and bottom.
  function criterionLines(code, system, keptTop, keptBottom) {
    const entry = KorvaFieldTable.entryOf('criterion', code);
    if (!entry) return null;
    const state = () => Object.assign(newState(), { starting: ROCK[Number(code)] || null });
    return write(entry.lines || [], system, state(), keptTop || {}, [], [])
      .concat(write(entry.lines || [], system, state(), keptBottom || {}, [], []));
  }

  // Field name -> word of the rows given, and their keyword texts in order.
  function keptValues(model, rows) {
    const kept = { texts: [] };
    for (const r of rows) {
      if (r.decl && r.decl.kind === 'keyword') {
        kept.texts.push(model.lines[r.line].trim());
        continue;
      }
      const words = KorvaInput.tokens(model.lines[r.line] || '');
      r.fields.forEach((f, i) => {
        if (words[i] && kept[f.name] === undefined && !f.choice && f.unit !== 'count') kept[f.name] = words[i].text;
      });
    }
    return kept;
  }

  // A value converted from unit system `from` to `to` ('us', 'si'): null
  // when the field has no unit to convert. The factors of the units to SI
  // base units are the format tables' (the kinds of unit of `data_lines`).
  function converted(text, field, from, to) {
    const v = Number(String(text).replace(/[dD]/, 'e'));
    if (!field || !Number.isFinite(v) || v === 0) return null;
    const kind = ((KorvaInput.tables().data_lines || {}).units || {})[field.unit];
    const a = kind && kind[from + '_factor'], b = kind && kind[to + '_factor'];
    if (!a || !b || a === b) return null;
    return short(v * a / b);
  }

  // Reinforcing bars by size: US bars #3 to #18 (diameter in, area in2);
  // metric bars 8 to 40 mm (area mm2, from the diameter).
  const US_BARS = [['#3', 0.375, 0.11], ['#4', 0.5, 0.2], ['#5', 0.625, 0.31], ['#6', 0.75, 0.44], ['#7', 0.875, 0.6],
    ['#8', 1, 0.79], ['#9', 1.128, 1], ['#10', 1.27, 1.27], ['#11', 1.41, 1.56], ['#14', 1.693, 2.25], ['#18', 2.257, 4]];
  const SI_BARS = [8, 10, 12, 14, 16, 20, 25, 28, 32, 40].map((d) => [d + ' mm', d, Math.round(Math.PI * d * d / 4)]);

  // [name, diameter, area] of the bar sizes of the unit system.
  function barSizes(system) {
    return system === 'si' ? SI_BARS : US_BARS;
  }

  return { startingValue, sectionLines, criterionLines, keptValues, converted, barSizes, isRock };
})();
