// Values weighed against the magnitude their neighbours imply, on the text as
// typed: the rows of the format tables' "ratio_checks" (the engine's own
// table, which the Python package weighs too), each ratio against its range
// from practice, with the slip of unit that brings it back. The magnitudes
// are worked out in closed form from the lines of the text as the engine
// works them out once the whole input is read: in the file's units, the
// dimensions of a section in metres in SI files (read in millimetres).
// Generic units have no constants to weigh against and are left alone.
const KorvaRatios = (function () {
  // A magnitude of practice the engine weighs with (the format tables'
  // "ratio_references"), in psi (US) or kPa (SI): the moduli of steel and of
  // the reference concrete, the soil of a pile's characteristic length, the
  // yield stress of structural steel, the crushing stress of a strong
  // concrete, the strain that squashes an elastic section.
  function magnitude(key, us) {
    if (!magnitude.cached) {
      magnitude.cached = new Map((KorvaInput.tables().ratio_references || []).map((r) => [r.key, r]));
    }
    const row = magnitude.cached.get(key);
    return row ? (us ? row.us : row.si) : NaN;
  }
  // The title of warning -390 as the engine heads it, without the stars and
  // the word that opens every warning's heading.
  function title() {
    return KorvaInput.warningKind(messageRow('ratio_out_of_proportion').title);
  }
  // What the engine keeps in metres of what an SI file gives in millimetres.
  const SI_SCALE = { dimension: 1e3, area: 1e6, inertia: 1e12 };

  function rows() {
    if (!rows.cached) {
      rows.cached = new Map((KorvaInput.tables().ratio_checks || []).map((r) => [r.key, r]));
    }
    return rows.cached;
  }

  // A row of the engine's table of messages (the format tables' "messages"),
  // its lines with `fields` filled in, joined by blanks, blank lines left out.
  function messageRow(key) {
    return KorvaInput.messageRows()[key];
  }
  function message(key, fields) {
    const row = messageRow(key);
    const fill = (line) => line.replace(/\{([@#]?)([a-z_]*)\}/g, (all, mark, name) => {
      if (mark === '@') return messageRow('likely_cause').lines[0].replace('{kind}', name);
      if (name === 'title' && !mark) return row.title;
      return fields && fields[name] !== undefined ? String(fields[name]) : all;
    });
    return row.lines.map((line) => fill(line).trim()).filter(Boolean).join(' ');
  }

  function number(text) {
    if (text === undefined || text === null || text === '') return null;
    const v = Number(String(text).replace(/[dD]/, 'e'));
    return Number.isFinite(v) ? v : null;
  }

  // A bound of a range as the engine writes it.
  function short(x) {
    const a = Math.abs(x);
    if (a === 0) return '0';
    if (a < 1e-3 || a >= 1e6) return exponent(x);
    return x.toFixed(6).replace(/0+$/, '').replace(/\.$/, '');
  }

  // "1.23E+03": two digits after the point, two at least in the exponent.
  function exponent(x) {
    const [mantissa, power] = x.toExponential(2).toUpperCase().split('E');
    const sign = power[0] === '-' ? '-' : '+';
    const digits = power.replace(/^[-+]/, '');
    return mantissa + 'E' + sign + (digits.length < 2 ? '0' + digits : digits);
  }

  function inside(row, ratio) {
    return Number.isFinite(ratio) && ratio >= row.range[0] && ratio <= row.range[1];
  }
  // Whether the ratio is told: outside the range, and above it only with a
  // slip of unit that explains it where the row asks for one.
  function outside(key, ratio, us) {
    const row = rows().get(key);
    if (!Number.isFinite(ratio) || inside(row, ratio)) return false;
    return !(row.above_only_with_slip && ratio > row.range[1]) || unitSlip(row, ratio, us) !== null;
  }
  // Whether the typical range of the value has warned of it already: one
  // slip, one warning.
  function outsideTypicalRange(key, value, us) {
    const range = (KorvaInput.tables().plausible_ranges || []).find((r) => r.key === key);
    if (!range) return false;
    const [low, high] = us ? range.us : range.si;
    return value < low || value > high;
  }
  function within(key, ratio) {
    return inside(rows().get(key), ratio);
  }

  // The slip of unit that brings the ratio back into its range, the one
  // nearest the row's usual ratio when several do.
  function unitSlip(row, ratio, us) {
    let best = null, distance = 0;
    for (const slip of row.slips) {
      const text = us ? slip.us : slip.si;
      if (!text || slip.above !== ratio > row.range[1]) continue;
      const corrected = slip.above ? ratio / slip.factor : ratio * slip.factor;
      if (!inside(row, corrected)) continue;
      const d = Math.abs(Math.log(corrected / row.typical));
      if (best === null || d < distance) {
        best = text;
        distance = d;
      }
    }
    return best;
  }

  // The engine's two sentences: the ratio against its range with what it
  // means, then the likely slip.
  function sentences(key, ratio, us, swapped) {
    const row = rows().get(key);
    const meaning = ratio > row.range[1] ? row.above : row.below;
    const first = message(meaning ? 'ratio_outside_practice' : 'ratio_outside_practice_plain', {
      quantity: row.quantity[0].toUpperCase() + row.quantity.slice(1), ratio: exponent(ratio),
      reference: row.reference, low: short(row.range[0]), high: short(row.range[1]), meaning });
    let second = message('check_value_and_unit');
    if (swapped) second = message('ratio_swapped', { swapped: row.swapped });
    else {
      const slip = unitSlip(row, ratio, us);
      if (slip) second = message('ratio_unit_slip', { slip });
    }
    return [first, second];
  }

  // ------------------------------------------------------------ the text read
  // A value of the text: its number, its word and its line (0-based).
  function valueOf(model, row, index, scale) {
    const words = KorvaInput.tokens(model.lines[row.line] || '');
    const word = words[index] ? words[index].text : '';
    const v = number(word);
    if (v === null) return null;
    const field = row.fields[index] || {};
    return { value: v / (scale && SI_SCALE[field.unit] ? SI_SCALE[field.unit] : 1), word, line: row.line };
  }

  // Each pile section: its type, and its values by line (the line's id,
  // after its block's name when it stands in one), with the EI points of
  // its user curves.
  function readSections(model, si) {
    const section = KorvaInput.section(model, 'SECTIONS');
    if (!section) return [];
    const found = [];
    let current = null;
    for (const row of KorvaFieldTable.rows(model, section)) {
      if (!row.decl) continue;
      if (row.record && row.record.key === 'section' && row.decl.id === 'section') {
        current = { type: null, values: {}, ei: [] };
        found.push(current);
        continue;
      }
      if (!current) continue;
      if (row.decl.id === 'type') {
        const t = valueOf(model, row, 0, false);
        current.type = t ? t.value : null;
        continue;
      }
      if (row.block === 'user_curves' && row.decl.id === 'ei') {
        const ei = valueOf(model, row, 0, false);
        if (ei) current.ei.push(ei);
        continue;
      }
      const key = (row.block ? row.block + '.' : '') + row.decl.id;
      if (current.values[key] === undefined) current.values[key] = valueOf(model, row, 0, si);
    }
    return found;
  }

  // ------------------------------------------------------------ sections
  // A section's value by the ids of its lines, the first given; 0 when none.
  function pick(s, ...keys) {
    for (const k of keys) if (s.values[k]) return s.values[k];
    return null;
  }
  function v(s, ...keys) {
    const found = pick(s, ...keys);
    return found ? found.value : 0;
  }
  const E = (s) => pick(s, 'elastic_shape.elastic_modulus');
  const elastic = (s) => s.type === 11 || s.type === 12;
  const shape = (s) => v(s, 'elastic_shape.shape');
  const pipeShape = (s) => v(s, 'elastic_shape.shape_code', 'shape_code') === 12;

  function concreteModulus(s, us) {
    const fc = v(s, 'concrete.strength');
    if (!(fc > 0)) return 0;
    return us ? 57000 * Math.sqrt(fc) : 4700 * Math.sqrt(fc / 1000) * 1000;
  }

  function pipeInertia(d, t) {
    const inner = Math.max(d - 2 * t, 0);
    return Math.PI / 64 * (d ** 4 - inner ** 4);
  }

  // The width of a section against the soil (in or m).
  function width(s) {
    const es = (k) => v(s, 'elastic_shape.' + k);
    switch (s.type) {
      case 0: return v(s, 'width');
      case 11:
      case 12:
        switch (shape(s)) {
          case 1: return es('width_top');
          case 4: return es('flange_width');
          case 5: return es('section_depth');
          case 7: return pipeShape(s) ? es('diameter') : es('flange_width');
          case 8: return pipeShape(s) ? es('diameter') : es('section_depth');
          default: return es('diameter_top');
        }
      case 15:
      case 16: return v(s, 'flange_width');
      case 17:
      case 18: return pipeShape(s) ? v(s, 'diameter') : v(s, 'flange_width');
      default: return v(s, 'diameter', 'width', 'width_across_flats');
    }
  }

  // The depth of an elastic section or AISC shape in the direction of the
  // load (in or m), which its area and moment of inertia are weighed with.
  function bendingDepth(s) {
    if (s.type === 17 || s.type === 18) {
      if (pipeShape(s)) return v(s, 'diameter');
      return s.type === 17 ? v(s, 'section_depth') : v(s, 'flange_width');
    }
    const es = (k) => v(s, 'elastic_shape.' + k);
    switch (shape(s)) {
      case 1: return es('depth_top');
      case 4: return es('section_depth');
      case 5: return es('flange_width');
      case 7: return pipeShape(s) ? es('diameter') : es('section_depth');
      case 8: return pipeShape(s) ? es('diameter') : es('flange_width');
      default: return es('diameter_top');
    }
  }

  // The area and the moment of inertia an elastic section or AISC shape gives.
  function areaAndInertia(s) {
    if (elastic(s)) {
      return [pick(s, 'elastic_shape.area_top', 'elastic_shape.area'),
        pick(s, 'elastic_shape.inertia_top', 'elastic_shape.moment_of_inertia')];
    }
    return [pick(s, 'area'), pick(s, 'moment_of_inertia')];
  }

  function largestUserEI(s) {
    let best = null;
    for (const p of s.ei) if (best === null || p.value > best.value) best = p;
    return best;
  }

  // The bending stiffness of a section (lb-in2 or kN-m2), uncracked; 0 when
  // its lines do not give one.
  function sectionEI(s, us) {
    const ec = concreteModulus(s, us);
    const d = v(s, 'diameter', 'width', 'width_across_flats');
    const es = v(s, 'elastic_modulus');
    switch (s.type) {
      case 0: return ec * v(s, 'width') * v(s, 'depth') ** 3 / 12;
      case 1:
      case 5:
      case 6: return ec * Math.PI / 64 * d ** 4;
      case 2:
      case 3: return ec * Math.PI / 64 * d ** 4 + es * pipeInertia(d, v(s, 'wall_thickness'));
      case 4: return es * pipeInertia(d, v(s, 'wall_thickness'));
      case 7:
      case 8: return ec * d ** 4 / 12;
      case 9:
      case 10: return ec * 0.0547 * d ** 4;
      case 11:
      case 12: {
        const [, inertia] = areaAndInertia(s);
        return (E(s) ? E(s).value : 0) * (inertia ? inertia.value : 0);
      }
      case 13: return largestUserEI(s) ? largestUserEI(s).value : 0;
      case 15:
      case 16: {
        const bf = v(s, 'flange_width'), h = v(s, 'section_depth'), tf = v(s, 'flange_thickness'),
          tw = v(s, 'web_thickness');
        const web = Math.max(h - 2 * tf, 0);
        return s.type === 15 ? es * (bf * h ** 3 - (bf - tw) * web ** 3) / 12 : es * (2 * tf * bf ** 3 + web * tw ** 3) / 12;
      }
      case 17:
      case 18: return es * v(s, 'moment_of_inertia');
      default: return 0;
    }
  }

  // The plastic modulus of an elastic pipe, H or AISC shape (in3 or m3) from
  // its lines, at its top; 0 for the other shapes.
  function plasticModulus(s) {
    const es = (k) => v(s, 'elastic_shape.' + k);
    const pipe = (d, t) => (d ** 3 - Math.max(d - 2 * t, 0) ** 3) / 6;
    if (shape(s) === 3) return pipe(es('diameter_top'), es('wall_top'));
    if ([7, 8].includes(shape(s)) && pipeShape(s)) return pipe(es('diameter'), es('wall_thickness'));
    if (![4, 5, 7, 8].includes(shape(s))) return 0;
    const bf = es('flange_width'), d = es('section_depth'), tf = es('flange_thickness'), tw = es('web_thickness');
    const web = Math.max(d - 2 * tf, 0);
    return [4, 7].includes(shape(s)) ? bf * tf * (d - tf) + tw * web * web / 4 : tf * bf * bf / 2 + web * tw * tw / 4;
  }

  // Mp / (Z fy) of an elastic-plastic steel shape whose dimensions give its
  // plastic modulus, fy that of a structural steel; NaN for another section.
  function shapePlasticMomentRatio(s, us) {
    const mp = pick(s, 'elastic_shape.mp_top', 'elastic_shape.mp');
    const z = s.type === 12 && mp ? plasticModulus(s) : 0;
    return z > 0 ? mp.value / (z * magnitude('yield_stress', us)) : NaN;
  }

  // The squash load of a section (lb or kN): fy A of steel (an
  // elastic-plastic steel shape's fy from its plastic moment), 0.004 E A of an
  // elastic section; 0 for the sections whose computations check their
  // capacity themselves (concrete always, steel when the run computes its
  // moment-curvature).
  // The squash load of a concrete section given by moment-EI curves: a
  // rectangle of that width whose depth gives the largest EI with the
  // reference concrete's modulus, crushed at 0.85 f'c of a strong concrete.
  function momentEISquashLoad(width, ei, us) {
    if (!(width > 0) || !(ei > 0)) return 0;
    return magnitude('crushing_stress', us) * width * Math.cbrt(12 * ei / (magnitude('concrete_modulus', us) * width));
  }

  function squashLoad(s, computed, us) {
    if (s.type === 13) return largestUserEI(s) ? momentEISquashLoad(v(s, 'diameter'), largestUserEI(s).value, us) : 0;
    if (computed && !elastic(s)) return 0;
    const fy = v(s, 'yield_stress');
    switch (s.type) {
      case 4: {
        const d = v(s, 'diameter'), t = v(s, 'wall_thickness');
        return fy * Math.PI * (d - t) * t;
      }
      case 15:
      case 16: {
        const bf = v(s, 'flange_width'), h = v(s, 'section_depth'), tf = v(s, 'flange_thickness');
        return fy * (2 * bf * tf + Math.max(h - 2 * tf, 0) * v(s, 'web_thickness'));
      }
      case 17:
      case 18: return fy * v(s, 'area');
      case 11:
      case 12: {
        const areas = [pick(s, 'elastic_shape.area_top', 'elastic_shape.area'), pick(s, 'elastic_shape.area_bottom')]
          .filter(Boolean).map((a) => a.value);
        const ratio = shapePlasticMomentRatio(s, us);
        const stress = within('plastic_moment_shape', ratio) ? ratio * magnitude('yield_stress', us) :
          magnitude('squash_strain', us) * (E(s) ? E(s).value : 0);
        return areas.length ? stress * Math.min(...areas) : 0;
      }
      default: return 0;
    }
  }

  function checkSections(sections, us, warn) {
    sections.forEach((s, i) => {
      const where = message('ratio_at_section', { section: i + 1 });
      const largest = largestUserEI(s);
      if (s.type === 13 && largest) {
        const d = v(s, 'diameter');
        const ratio = d > 0 ? largest.value / (magnitude('concrete_modulus', us) * Math.PI / 64 * d ** 4) : NaN;
        if (outside('user_moment_ei', ratio)) warn('user_moment_ei', ratio, where, [largest]);
      }
      const modulus = E(s);
      if (elastic(s) && [4, 5, 7, 8].includes(shape(s)) && modulus &&
        !outsideTypicalRange('elastic_modulus', modulus.value, us)) {
        const ratio = modulus.value / magnitude('steel_modulus', us);
        if (outside('steel_shape_modulus', ratio)) warn('steel_shape_modulus', ratio, where, [modulus]);
      }
      if (elastic(s) || s.type === 17 || s.type === 18) {
        const [area, inertia] = areaAndInertia(s);
        const d = bendingDepth(s);
        if (area && inertia && area.value > 0 && d > 0) {
          const ratio = inertia.value / (area.value * d * d);
          const swapped = inertia.value > 0 ? area.value / (inertia.value * d * d) : NaN;
          if (outside('section_inertia_shape', ratio)) {
            warn('section_inertia_shape', ratio, where, [inertia, area], within('section_inertia_shape', swapped));
          }
        }
      }
      const mp = pick(s, 'elastic_shape.mp_top', 'elastic_shape.mp');
      const shapeRatio = shapePlasticMomentRatio(s, us);
      if (Number.isFinite(shapeRatio)) {
        if (outside('plastic_moment_shape', shapeRatio, us)) warn('plastic_moment_shape', shapeRatio, where, [mp]);
      } else if (s.type === 12 && mp && mp.value > 0) {
        const [, inertia] = areaAndInertia(s);
        const ei = (modulus ? modulus.value : 0) * (inertia ? inertia.value : 0);
        const ratio = ei > 0 ? mp.value * bendingDepth(s) / 2 / ei : NaN;
        if (outside('plastic_moment', ratio)) warn('plastic_moment', ratio, where, [mp]);
      }
    });
  }

  // ------------------------------------------------------------ along the pile
  function widthAt(sections, depth) {
    let top = 0;
    for (let i = 0; i < sections.length; ++i) {
      top += v(sections[i], 'length');
      if (depth <= top || i === sections.length - 1) return width(sections[i]);
    }
    return 0;
  }

  // The user p-y curves of each layer: {layer, end, depth, gamma, points}.
  function userCurves(model) {
    const section = KorvaInput.section(model, 'SOIL LAYERS');
    if (!section) return { ground: null, curves: [] };
    let ground = null, layer = null, k = 0;
    const curves = [];
    for (const row of KorvaFieldTable.rows(model, section)) {
      if (!row.decl) continue;
      if (row.decl.id === 'layer') {
        const code = valueOf(model, row, 0, false), top = valueOf(model, row, 1, false),
          bottom = valueOf(model, row, 2, false);
        ++k;
        if (ground === null && top) ground = top.value;
        layer = { number: k, user: !!code && code.value === 17, ends: [top, bottom], seen: 0 };
      } else if (layer && layer.user && row.decl.id === 'curve') {
        const end = layer.ends[layer.seen];
        const gamma = valueOf(model, row, 0, false);
        curves.push({ layer: layer.number, top: layer.seen === 0, depth: end ? end.value : null,
          gamma: gamma ? gamma.value : null, points: [] });
        ++layer.seen;
      } else if (layer && layer.user && row.decl.id === 'curve_point' && curves.length) {
        const y = valueOf(model, row, 0, false), p = valueOf(model, row, 1, false);
        if (y && p) curves[curves.length - 1].points.push({ y, p });
      }
    }
    return { ground, curves };
  }

  function checkUserCurves(model, sections, us, warn) {
    const { ground, curves } = userCurves(model);
    for (const c of curves) {
      if (c.depth === null || c.gamma === null || ground === null) continue;
      const b = widthAt(sections, c.depth);
      if (!(b > 0) || c.points.length < 2) continue;
      let jp = 0, jy = 0;
      c.points.forEach((pt, j) => {
        if (pt.p.value > c.points[jp].p.value) jp = j;
        if (pt.y.value > c.points[jy].y.value) jy = j;
      });
      const pMax = c.points[jp].p.value, yMax = c.points[jy].y.value;
      // The overburden one width below the curve's depth, times the width.
      const gamma = us ? c.gamma / 1728 : c.gamma;
      const below = Math.max(c.depth - ground, 0) * (us ? 12 : 1);
      const reference = gamma * (below + b) * b;
      const rp = reference > 0 && pMax > 0 ? pMax / reference : NaN;
      const ry = yMax > 0 ? yMax / b : NaN;
      const where = message('ratio_at_user_curve', { layer: c.layer, end: c.top ? 'top' : 'bottom',
        depth: short(c.depth), unit: us ? 'ft' : 'm' });
      const swapped = reference > 0 && (outside('user_py_deflection', ry) || outside('user_py_resistance', rp)) &&
        within('user_py_deflection', pMax / b) && within('user_py_resistance', yMax / reference);
      if (outside('user_py_deflection', ry) || swapped) {
        warn('user_py_deflection', ry, where, [c.points[jy].y], swapped);
      }
      if (!swapped && outside('user_py_resistance', rp)) warn('user_py_resistance', rp, where, [c.points[jp].p]);
    }
  }

  // The load cases: {number, head, second, thrust, line}.
  function loadCases(model) {
    const section = KorvaInput.section(model, 'LOADING');
    if (!section) return [];
    return KorvaFieldTable.rows(model, section).filter((r) => r.decl && r.decl.id === 'case').map((r, i) => {
      const head = valueOf(model, r, 1, false);
      return { number: i + 1, head: head ? head.value : null, second: valueOf(model, r, 3, false),
        thrust: valueOf(model, r, 4, false), line: r.line };
    });
  }

  function checkHeadRestraints(sections, cases, us, warn) {
    const ei = sections.length ? sectionEI(sections[0], us) : 0;
    if (!(ei > 0)) return;
    const reference = ei / (ei / magnitude('soil_modulus', us)) ** 0.25;
    for (const c of cases) {
      if (c.head !== 3 || !c.second || !(c.second.value > 0)) continue;
      const ratio = c.second.value / reference;
      if (outside('head_rotational_stiffness', ratio)) {
        warn('head_rotational_stiffness', ratio, message('ratio_at_load_case', { case: c.number }), [c.second]);
      }
    }
  }

  function checkSoilMovement(model, sections, options, warn) {
    const movement = options.get('UseSoilMovement');
    const section = KorvaInput.section(model, 'SOIL MOVEMENTS');
    if (!section || !movement || !['ONE', 'ALL'].includes(movement.word)) return;
    let deepest = null;
    for (const r of KorvaFieldTable.rows(model, section)) {
      if (!r.decl || r.decl.id !== 'point') continue;
      const depth = valueOf(model, r, 1, false);
      if (depth && (deepest === null || depth.value > deepest.value)) deepest = depth;
    }
    const length = sections.reduce((sum, s) => sum + v(s, 'length'), 0);
    if (deepest === null || !(length > 0)) return;
    const ratio = deepest.value / length;
    if (outside('soil_movement_depth', ratio)) warn('soil_movement_depth', ratio, 'SOIL MOVEMENTS', [deepest]);
  }

  function checkBuckling(model, cases, warn) {
    if (!cases.length) return;
    const largestLoad = controlValue(model, 'PILE BUCKLING ANALYSIS DATA', 'largest_load');
    const largest = Math.max(...cases.map((c) => (c.thrust ? Math.abs(c.thrust.value) : 0)));
    if (!largestLoad || !(largest > 0)) return;
    const ratio = largestLoad.value / largest;
    if (outside('buckling_thrust', ratio)) warn('buckling_thrust', ratio, 'PILE BUCKLING ANALYSIS DATA', [largestLoad]);
  }

  // The one value of a line of a section of the text, by the line's id.
  function controlValue(model, name, id) {
    const section = KorvaInput.section(model, name);
    if (!section) return null;
    const row = KorvaFieldTable.rows(model, section).find((r) => r.decl && r.decl.id === id);
    return row ? valueOf(model, row, 0, false) : null;
  }

  // The thrusts of an LRFD run, each combination's factored thrust (the sum
  // of its factors times the groups' thrusts) with the value of the group
  // that gives the most of it: [{number, group, thrust, value}].
  function lrfdThrusts(model) {
    const loads = KorvaInput.section(model, 'LRFD LOADS');
    const factors = KorvaInput.section(model, 'LRFD FACTORS AND CASES');
    if (!loads || !factors) return [];
    const groups = KorvaFieldTable.rows(model, loads).filter((r) => r.decl && r.decl.id === 'group')
      .map((r) => ({ type: valueOf(model, r, 1, false), thrust: valueOf(model, r, 4, false) }))
      .filter((g) => g.type && g.thrust);
    return KorvaFieldTable.rows(model, factors).filter((r) => r.decl && r.decl.id === 'combination').map((r, c) => {
      let thrust = 0, most = null;
      groups.forEach((g, i) => {
        const factor = valueOf(model, r, g.type.value, false);
        const part = (factor ? factor.value : 0) * g.thrust.value;
        thrust += part;
        if (most === null || Math.abs(part) > Math.abs(most.part)) most = { part, group: i + 1, value: g.thrust };
      });
      return most ? { number: c + 1, group: most.group, thrust, value: most.value } : null;
    }).filter(Boolean);
  }

  // A thrust beyond the squash load of the weakest section the lines give
  // one for crushes the section before it bends: the engine refuses the
  // first such thrust (input error 37) on its line: of a load case (or the
  // factored thrust of an LRFD combination, on the line of the load group
  // that gives the most of it), of the pushover, of the buckling study.
  function thrustRefusal(model, sections, cases, us, computed, usesLRFD, options) {
    let weakest = -1, least = 0;
    sections.forEach((s, i) => {
      const squash = squashLoad(s, computed, us);
      if (squash > 0 && (weakest < 0 || squash < least)) {
        weakest = i;
        least = squash;
      }
    });
    if (weakest < 0) return null;
    const row = rows().get('axial_thrust_squash');
    const thrusts = usesLRFD ?
      lrfdThrusts(model).map((c) => ({ what: message('thrust_of_lrfd_combination', { combination: c.number,
        group: c.group }), thrust: c.thrust, value: c.value })) :
      cases.filter((c) => c.thrust).map((c) => ({ what: message('thrust_of_load_case', { case: c.number }),
        thrust: c.thrust.value, value: c.thrust }));
    const pushover = options.get('ComputePushover'), buckling = options.get('ComputePileBuckling');
    const special = [[pushover, 'PILE PUSHOVER ANALYSIS DATA', 'axial_load', message('thrust_of_pushover')],
      [buckling, 'PILE BUCKLING ANALYSIS DATA', 'largest_load', message('thrust_of_buckling_study')]];
    for (const [option, name, id, what] of special) {
      const value = option && option.word === 'YES' ? controlValue(model, name, id) : null;
      if (value) thrusts.push({ what, thrust: value.value, value });
    }
    for (const t of thrusts) {
      const ratio = Math.abs(t.thrust) / least;
      if (!(ratio > row.range[1])) continue;
      const [first, second] = sentences('axial_thrust_squash', ratio, us, false);
      const unit = us ? 'lb' : 'kN';
      const number = messageRow('thrust_beyond_squash').number;
      return { kind: 'err', line: t.value.line + 1, value: t.value.word, number, ratio: 'axial_thrust_squash',
        text: 'Input error ' + number + ': ' + message('thrust_beyond_squash_problem', { what: t.what,
          thrust: short(t.thrust), unit, section: weakest + 1, squash: short(least), proportion: first }),
        details: [message('thrust_beyond_squash_solution', { cause: second })] };
    }
    return null;
  }

  // Every finding of the text: [{kind, line (1-based), text, details,
  // value (the word of the value), ratio (the row's key)}], in the order the
  // engine weighs them; none in generic units or without sections.
  function findings(text) {
    const model = KorvaInput.parse(text);
    const options = KorvaInput.options(model);
    const units = options.get('Units');
    if (!units || !['USCS', 'SI'].includes(units.word) || !rows().size) return [];
    const us = units.word === 'USCS';
    const sections = readSections(model, !us);
    if (!sections.length) return [];
    const found = [];
    const warn = (key, ratio, where, values, swapped) => {
      const [first, second] = sentences(key, ratio, us, !!swapped);
      const [own, ...others] = values;
      found.push({ kind: 'warn', line: own.line + 1, value: own.word, ratio: key, text: title() + ': ' + where + ': ' +
        first, details: [second].concat(others.map((o) => 'See also line ' + (o.line + 1) + '.')) });
    };
    const cases = loadCases(model);
    const eiOnly = options.get('ComputeEIOnly');
    const lrfd = options.get('UseLRFD');
    const usesLRFD = !!lrfd && lrfd.word === 'YES';
    const solves = !eiOnly || eiOnly.word !== 'YES';
    if (solves) {
      const refused = thrustRefusal(model, sections, cases, us, !!eiOnly, usesLRFD, options);
      if (refused) return [refused];
    }
    checkSections(sections, us, warn);
    checkUserCurves(model, sections, us, warn);
    checkHeadRestraints(sections, cases, us, warn);
    checkSoilMovement(model, sections, options, warn);
    const buckling = options.get('ComputePileBuckling');
    if (!usesLRFD && buckling && buckling.word === 'YES') checkBuckling(model, cases, warn);
    return found;
  }

  return {
    findings, sentences,
    get title() { return title(); },
    get code() { return messageRow('ratio_out_of_proportion').number; },
  };
})();
