// Where an input comes from and goes to: the examples carried in the page,
// the template, a file chosen or dropped, and the download of the text.
const KorvaFiles = (function () {
  function examples() {
    return JSON.parse(document.getElementById('korva-examples').textContent);
  }

  function template() {
    return JSON.parse(document.getElementById('korva-template').textContent);
  }

  function readFile(file, open) {
    const reader = new FileReader();
    reader.onload = () => open(file.name, String(reader.result));
    reader.readAsText(file);
  }

  // open(name, text) is called with each input the user opens.
  function init(open, current) {
    const select = document.getElementById('example');
    for (const name of Object.keys(examples())) {
      const o = document.createElement('option');
      o.value = o.textContent = name;
      select.appendChild(o);
    }
    select.addEventListener('change', () => {
      if (select.value) open(select.value, examples()[select.value]);
    });
    document.getElementById('template').addEventListener('click', () => open('pile.txt', template()));
    const picker = document.getElementById('file');
    picker.addEventListener('change', () => {
      if (picker.files[0]) readFile(picker.files[0], open);
      picker.value = '';
    });
    const hint = document.getElementById('drop-hint');
    let depth = 0;
    window.addEventListener('dragenter', (e) => {
      e.preventDefault();
      ++depth;
      hint.hidden = false;
    });
    window.addEventListener('dragleave', () => {
      if (--depth <= 0) {
        depth = 0;
        hint.hidden = true;
      }
    });
    window.addEventListener('dragover', (e) => e.preventDefault());
    window.addEventListener('drop', (e) => {
      e.preventDefault();
      depth = 0;
      hint.hidden = true;
      const file = e.dataTransfer && e.dataTransfer.files[0];
      if (file) readFile(file, open);
    });
    document.getElementById('save').addEventListener('click', () => {
      const { name, text } = current();
      KorvaResults.download(name, text, 'text/plain');
    });
  }

  return { init, examples, template };
})();
