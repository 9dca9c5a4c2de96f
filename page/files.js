// Where an input comes from and goes to: the examples carried in the page,
// the template, a file chosen or dropped, and the download of the text under
// the name in the bar. Opening another input over changes not saved asks
// first.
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

  const REPLACE = 'The input has changes that are not saved to a file. Replace it and lose them?';

  // open(name, text) is called with each input the user opens; current()
  // gives {name, text, dirty}; saved() is called when the text is downloaded.
  function init(openNow, current, saved) {
    const open = (name, text) => {
      if (current().dirty && !window.confirm(REPLACE)) return false;
      openNow(name, text);
      return true;
    };
    const select = document.getElementById('example');
    for (const name of Object.keys(examples())) {
      const o = document.createElement('option');
      o.value = o.textContent = name;
      select.appendChild(o);
    }
    select.addEventListener('change', () => {
      if (select.value) open(select.value, examples()[select.value]);
      select.value = '';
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
      saved();
    });
  }

  // A name a file can take: no folder, something before the extension.
  function fileName(typed) {
    const name = String(typed || '').trim().replace(/^.*[\\/]/, '').replace(/[\x00-\x1f:*?"<>|]/g, '_');
    return name && name !== '.' && name !== '..' ? name : 'input.txt';
  }

  return { init, examples, template, fileName, REPLACE };
})();
