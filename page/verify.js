// Verify: the verification suite of `korva --verify` run in the browser, each
// input through the engine in the worker (a fresh instance per run, as the
// command's private copy of the library), each case's quantity compared with
// the reference the suite carries, and the same table shown over the editor
// (docs/verification.md).
const KorvaVerify = (function () {
  // The suite as the page carries it: {cases: [record text], inputs: {name: text}}.
  function suite() {
    const block = typeof document === 'undefined' ? null : document.getElementById('korva-verification');
    return block ? JSON.parse(block.textContent) : { cases: [], inputs: {} };
  }

  // A reference record: "key: value" lines, some keys repeated.
  function parseCase(text) {
    const c = { parameters: [], notes: [], points: [], expected: null };
    for (const line of text.split('\n')) {
      const at = line.indexOf(': ');
      if (at < 0) continue;
      const key = line.slice(0, at);
      const value = line.slice(at + 2);
      if (key === 'parameter') c.parameters.push(value);
      else if (key === 'note') c.notes.push(value);
      else if (key === 'point') c.points.push(value.trim().split(/\s+/).map(Number));
      else if (key === 'expected') c.expected = Number(value);
      else c[key === 'case' ? 'id' : key] = value;
    }
    return c;
  }

  function column(table, name) {
    if (!table || !table.columns) return null;
    const i = table.columns.findIndex((c) => c.name === name);
    return i < 0 ? null : table.rows.map((r) => r[i]);
  }

  function caseOf(results, number) {
    return (results.cases || []).find((c) => c.number === number && c.reached) || null;
  }

  // The scalar the extract line names, as the command reads it (verification/runner/).
  function extract(c, run) {
    const w = c.extract.trim().split(/\s+/);
    const r = run.results || {};
    const abs = w[w.length - 1] === 'abs';
    let value = NaN;
    const kind = w[0];
    if (kind === 'summary' || kind === 'node' || kind === 'reaction_integral' || kind === 'reaction_moment') {
      const lc = caseOf(r, Number(w[1]));
      if (!lc) throw new Error('load case ' + w[1] + ' has no results');
      if (kind === 'summary') {
        const q = lc.summary && lc.summary[w[2]];
        value = q ? q.value : NaN;
      } else {
        const depth = column(lc.nodes, 'depth');
        const scale = lc.nodes.columns.find((x) => x.name === 'depth').unit === 'ft' ? 12 : 1;
        if (kind === 'node') {
          const values = column(lc.nodes, w[2]);
          const i = depth.findIndex((d) => Math.abs(d - Number(w[3])) < 1e-9 * Math.max(1, Math.abs(Number(w[3]))));
          value = values && i >= 0 ? values[i] : NaN;
        } else {
          const p = column(lc.nodes, 'soil_reaction');
          let sum = 0;
          for (let i = 1; i < depth.length; i++) {
            const x0 = depth[i - 1] * scale, x1 = depth[i] * scale;
            const f0 = p[i - 1] * (kind === 'reaction_moment' ? x0 : 1), f1 = p[i] * (kind === 'reaction_moment' ? x1 : 1);
            sum += 0.5 * (f0 + f1) * (x1 - x0);
          }
          value = sum;
        }
      }
    } else if (kind === 'table') {
      const t = { stiffness: r.stiffness, pushover: r.pushover && r.pushover.points, buckling: r.buckling && r.buckling.points,
        lrfd: r.lrfd_check, length: r.length_study && r.length_study.length ? r.length_study[0].rows : null }[w[1]];
      const values = column(t, w[3]);
      value = values ? values[Number(w[2]) - 1] : NaN;
    } else if (kind === 'buckling_capacity') {
      value = r.buckling && r.buckling.capacity ? r.buckling.capacity.value : NaN;
    } else if (kind === 'buckling_fit') {
      value = r.buckling ? 1 / r.buckling.fit_a : NaN;
    } else if (kind === 'nominal_moment') {
      const s = (r.sections || []).find((x) => x.number === Number(w[1]));
      const curve = s && s.curves[Number(w[2]) - 1];
      value = curve ? curve.nominal_moment.value : NaN;
    } else if (kind === 'curve_moment') {
      const s = (r.sections || []).find((x) => x.number === Number(w[1]));
      const curve = s && s.curves[Number(w[2]) - 1];
      const phi = Number(w[3]);
      if (curve) {
        const xs = column(curve.points, 'curvature'), ms = column(curve.points, 'moment');
        let x0 = 0, m0 = 0;
        for (let i = 0; i < xs.length; i++) {
          if (phi <= xs[i] && xs[i] > x0) {
            value = m0 + ((ms[i] - m0) * (phi - x0)) / (xs[i] - x0);
            break;
          }
          x0 = xs[i];
          m0 = ms[i];
        }
      }
    } else if (kind === 'report') {
      const rest = c.extract.trim().replace(/^report\s+\S+\s+/, '');
      const label = abs ? rest.slice(0, -4) : rest;
      const lines = run.report.split('\n').filter((l) => l.includes(label));
      const line = lines[Number(w[1]) - 1];
      value = line && line.lastIndexOf('=') >= 0 ? parseFloat(line.slice(line.lastIndexOf('=') + 1)) : NaN;
    }
    if (value === null || value === undefined || Number.isNaN(value)) throw new Error('the run gave no value for ' + c.extract);
    return abs ? Math.abs(value) : value;
  }

  function allowed(c, scale) {
    const w = c.tolerance.trim().split(/\s+/);
    if (w[0] === 'abs') return Number(w[1]);
    return (Number(w[0]) / 100) * Math.abs(scale);
  }

  function referenceAt(points, y) {
    let hi = points.findIndex((p) => p[0] >= y);
    if (hi <= 0) return hi === 0 ? points[0][1] : points[points.length - 1][1];
    const [y0, p0] = points[hi - 1], [y1, p1] = points[hi];
    return y1 <= y0 ? p1 : p0 + ((p1 - p0) * (y - y0)) / (y1 - y0);
  }

  function judge(c, run) {
    const out = Object.assign({}, c, { agrees: false, problem: '', at: '', computed: NaN, difference: NaN, allowed: NaN });
    try {
      if (c.extract.startsWith('py')) {
        const curve = (run.results.py_curves || [])[Number(c.extract.split(/\s+/)[1] || 1) - 1];
        if (!curve) throw new Error('the run printed no p-y curve');
        const peak = Math.max(...c.points.map((p) => Math.abs(p[1])));
        const yMax = c.points[c.points.length - 1][0];
        out.allowed = allowed(c, peak);
        out.difference = 0;
        let any = false;
        for (const [y, p] of curve.points.rows) {
          if (!(y >= 0) || y > yMax * (1 + 1e-9)) continue;
          const ref = referenceAt(c.points, y);
          if (!any || Math.abs(p - ref) > Math.abs(out.difference)) {
            Object.assign(out, { expected: ref, computed: p, difference: p - ref, at: 'y = ' + y });
            any = true;
          }
        }
        if (!any) throw new Error('no printed point lies within the reference curve');
      } else {
        out.computed = extract(c, run);
        out.difference = out.computed - c.expected;
        out.allowed = allowed(c, c.expected);
      }
      out.agrees = Math.abs(out.difference) <= out.allowed;
    } catch (e) {
      out.problem = e.message;
    }
    return out;
  }

  function escape(text) {
    return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
  }

  function num(v) {
    return typeof v === 'number' && Number.isFinite(v) ? Number(v.toPrecision(6)).toString() : '';
  }

  // The report as the command's page lays it out: one table, grouped.
  function page(cases, version) {
    const agree = cases.filter((c) => c.agrees).length;
    const groups = [...new Set(cases.map((c) => c.group))];
    let h = '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Korva verification report</title><style>' +
      'body{font-family:sans-serif;margin:1.5em}table{border-collapse:collapse;width:100%;font-size:9pt}' +
      'th,td{border:1px solid #bbb;padding:3px 5px;vertical-align:top;text-align:left}th{background:#eee}' +
      'td.n{text-align:right}tr.group th{background:#dde6f3}.agrees{color:#17692e;font-weight:bold}' +
      '.disagrees{color:#b01515;font-weight:bold}ul{margin:0;padding-left:1.1em}</style></head><body>' +
      '<h1>Korva verification report</h1><p class="summary">' + agree + ' of ' + cases.length + ' cases agree</p>' +
      '<p>Korva ' + escape(version) + ', the engine built to WebAssembly in this page; ' +
      escape(typeof navigator === 'undefined' ? '' : navigator.userAgent) + '; ' + escape(new Date().toISOString()) + '</p><table><thead><tr><th>Case</th><th>What it checks</th><th>Reference</th>' +
      '<th>Parameters</th><th>Quantity</th><th>Expected</th><th>Computed</th><th>Difference</th><th>Tolerance</th>' +
      '<th>Verdict</th></tr></thead><tbody>';
    for (const g of groups) {
      const members = cases.filter((c) => c.group === g);
      h += '<tr class="group"><th colspan="10">' + escape(g) + ': ' + members.filter((c) => c.agrees).length + ' of ' +
        members.length + ' cases agree</th></tr>';
      for (const c of members) {
        h += '<tr class="case" data-case="' + escape(c.id) + '"><td>' + escape(c.id) + '<br>' + escape(c.title) + '</td><td>' +
          escape(c.checks) + '</td><td>' + escape(c.kind) + ': ' + escape(c.source) + '</td><td><ul>' +
          c.parameters.map((p) => '<li>' + escape(p) + '</li>').join('') + '</ul></td><td>' + escape(c.quantity) +
          (c.at ? ', largest difference at ' + escape(c.at) : '') + ' (' + escape(c.unit) + ')</td><td class="n">' +
          num(c.expected) + '</td><td class="n">' + (c.problem ? escape(c.problem) : num(c.computed)) + '</td><td class="n">' +
          num(c.difference) + '</td><td>&plusmn;' + num(c.allowed) + ' (' + escape(c.tolerance) + ')<br><small>' +
          escape(c.why) + '</small></td><td class="' + (c.agrees ? 'agrees">agrees' : 'disagrees">disagrees') + '</td></tr>';
      }
    }
    return h + '</tbody></table></body></html>';
  }

  // Runs every input once and judges every case; a Promise of the cases.
  async function run(progress, given) {
    const s = given || suite();
    const cases = s.cases.map(parseCase);
    const runs = {};
    const judged = [];
    for (const c of cases) {
      if (!(c.input in runs)) {
        if (progress) progress(Object.keys(runs).length + 1, Object.keys(s.inputs).length);
        runs[c.input] = await window.korva.run(s.inputs[c.input] || '', { name: c.input });
      }
      judged.push(judge(c, runs[c.input]));
    }
    return judged;
  }

  function init() {
    const button = document.getElementById('verify');
    if (!button) return;
    button.addEventListener('click', async () => {
      const status = document.getElementById('status');
      button.disabled = true;
      try {
        const cases = await run((i, n) => { status.textContent = 'Verifying: input ' + i + ' of ' + n; });
        const agree = cases.filter((c) => c.agrees).length;
        status.textContent = agree + ' of ' + cases.length + ' cases agree';
        const version = JSON.parse(document.getElementById('korva-version').textContent);
        document.getElementById('results-frame').srcdoc = page(cases, version);
        document.getElementById('results').hidden = false;
      } catch (e) {
        status.textContent = 'Verification could not run: ' + e.message;
      } finally {
        button.disabled = false;
      }
    });
  }

  if (typeof document !== 'undefined') init();
  return { run, page, parseCase, judge };
})();

if (typeof module === 'object' && module.exports) module.exports = KorvaVerify;
