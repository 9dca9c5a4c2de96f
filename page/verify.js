// Verify: the verification suite of `korva --verify` run in the page. The
// worker runs each input and judges every case with the command's own code
// built to WebAssembly (korvaVerify in korva_run.js, verification/runner/); this only
// hands it the suite the page carries and shows the report the command
// writes with --html (docs/verification.md).
const KorvaVerify = (function () {
  // The suite as the page carries it: {name: text} of each of its files.
  function suite() {
    const block = document.getElementById('korva-verification');
    return block ? JSON.parse(block.textContent) : {};
  }

  function init() {
    const button = document.getElementById('verify');
    if (!button) return;
    button.addEventListener('click', async () => {
      const status = document.getElementById('status');
      button.disabled = true;
      try {
        const report = await window.korva.verify(suite(), {
          progress: (i, n) => { status.textContent = 'Verifying: input ' + i + ' of ' + n; },
        });
        status.textContent = report.tally;
        status.dataset.verifiedAt = String(performance.now());
        document.getElementById('results-frame').srcdoc = report.html;
        document.getElementById('results').hidden = false;
      } catch (e) {
        status.textContent = 'Verification could not run: ' + e.message;
      } finally {
        button.disabled = false;
      }
    });
  }

  if (typeof document !== 'undefined') init();
  return { suite };
})();
