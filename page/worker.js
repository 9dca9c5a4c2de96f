// The worker runs each input it is sent and answers with its results; the
// page stays free while the engine works. A message with `verify` runs the
// verification suite instead, telling its progress as it goes.
self.onmessage = async (event) => {
  const { id, inputText, options, verify } = event.data;
  try {
    if (verify) {
      const progress = (i, n) => self.postMessage({ id, progress: [i, n] });
      const result = await korvaVerify(createKorva, verify, Object.assign({}, options, { progress }));
      self.postMessage({ id, result });
      return;
    }
    const result = await korvaRun(createKorva, inputText, options);
    delete result.json;
    self.postMessage({ id, result });
  } catch (error) {
    self.postMessage({ id, error: String(error && error.stack ? error.stack : error) });
  }
};
