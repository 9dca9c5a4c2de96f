// Live feedback: a moment after the last keystroke the input runs in the
// worker; the page never waits for it. While a run is out, only the newest
// text waits for the next. A second run gives the p-y curves at the depth
// asked: the same input with the curves printed at that one depth.
const KorvaFeedback = (function () {
  const DELAY = 250;
  let timer = null, busy = false, waiting = null, onDone = null, serial = 0;

  function init(done) {
    onDone = done;
  }

  // request: {text, name, pyDepth}
  function schedule(request, now) {
    clearTimeout(timer);
    timer = setTimeout(() => start(request), now ? 0 : DELAY);
  }

  // The curve at a depth is the engine's own: a run that prints it there. A
  // curve needs the whole site the engine builds (the unit weight averaged
  // from the ground down, the equivalent depth of the layering correction,
  // the width of the section at that depth, the multipliers), so the page
  // asks the engine rather than rebuild the site in the page.
  //
  // The input with p-y curves printed at one depth alone: PrintPYCurves on,
  // and a section of depths before END (a section given twice is read
  // twice, the second replacing the first). Null when there is no END.
  function withPrintedCurve(text, depth) {
    let changed = KorvaInput.setOption(text, 'PrintPYCurves', 'YES');
    const model = KorvaInput.parse(changed);
    if (model.end >= model.lines.length) return null;
    return KorvaInput.insertLines(changed, model.end, ['DEPTHS OF PRINTED P-Y CURVES', '1', '1 ' + depth]);
  }

  // The depth made one the engine takes: on the pile, not above the ground.
  function pileDepth(results, depth) {
    const layers = results.soil_layers && results.soil_layers.rows ? results.soil_layers.rows : [];
    const sections = results.sections || [];
    if (!layers.length || !sections.length) return null;
    const ground = Math.min(...layers.map((r) => r[2]));
    const tip = Math.max(...sections.map((s) => s.bottom.value || 0));
    return Math.min(Math.max(depth, ground), tip);
  }

  async function start(request) {
    if (busy) {
      waiting = request;
      return;
    }
    busy = true;
    const mine = ++serial;
    try {
      const began = performance.now();
      const options = { name: request.name, decimalComma: !!request.decimalComma };
      // The engine reads nothing after the first END: what follows it (a
      // page of notes, a paste of megabytes) is not sent.
      const text = KorvaInput.throughEnd(request.text);
      const run = await window.korva.run(text, options);
      const took = performance.now() - began;
      let curves = null, depth = null;
      const results = run.results;
      if (results && results.analysis_type !== undefined && !(results.errors || []).length && request.pyDepth !== null) {
        depth = pileDepth(results, request.pyDepth);
        const variant = depth === null ? null : withPrintedCurve(text, depth);
        if (variant) {
          const py = await window.korva.run(variant, options);
          curves = py.results ? py.results.py_curves : null;
        }
      }
      if (mine === serial && onDone) onDone({ request, run, curves, depth, took, began });
    } catch (error) {
      if (onDone) onDone({ request, error });
    } finally {
      busy = false;
      if (waiting) {
        const next = waiting;
        waiting = null;
        start(next);
      }
    }
  }

  return { init, schedule, withPrintedCurve };
})();
