// The worker runs each input it is sent and answers with its results; the
// page stays free while the engine works.
self.onmessage = async (event) => {
  const { id, inputText, options } = event.data;
  try {
    const result = await korvaRun(createKorva, inputText, options);
    delete result.json;
    self.postMessage({ id, result });
  } catch (error) {
    self.postMessage({ id, error: String(error && error.stack ? error.stack : error) });
  }
};
