// SPDX-License-Identifier: GPL-2.0-or-later
// Moving the saved games out of the page and in: the two files under the desktop's names, so
// that they move between the desktop and the browser unchanged. An import replaces the files
// only on the title or the main menu (no game in play, no save running), and only with files
// the game accepts, judged by the game's own code (web_import_problem).
import {game} from './runtime.js';
import {storage} from './storage.js';

const kSavesDirectory = '/saves';
const kFiles = ['TAVIQ1.DAT', 'TAVIQ2.DAT'];
const note = text => {
  document.getElementById('note').textContent = text;
};

// Export: each file as a download of its current bytes.
document.getElementById('export').addEventListener('click', event => {
  event.currentTarget.blur();
  const files = kFiles.map(name => storage.read(kSavesDirectory, name));
  if (!files[0] || !files[0].length) {
    note('There are no saved games to export.');
    return;
  }
  kFiles.forEach((name, i) => {
    const link = document.createElement('a');
    link.download = name;
    link.href = URL.createObjectURL(new Blob([files[i]], {type: 'application/octet-stream'}));
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });
});

// What the game's check says about the pair; sizes alone when `bytes` is null.
function problem(sizes, bytes) {
  const where = bytes
    ? bytes.map(b => {
        const at = game._malloc(Math.max(1, b.length));
        game.HEAPU8.set(b, at);
        return at;
      })
    : [0, 0];
  const text = game.UTF8ToString(game._web_import_problem(where[0], sizes[0], where[1], sizes[1]));
  if (bytes) where.forEach(at => game._free(at));
  return text;
}

const leaveFirst = 'Leave the game for the main menu first: nothing imported.';
const importFiles = document.getElementById('import-files');
document.getElementById('import').addEventListener('click', event => {
  event.currentTarget.blur();
  importFiles.click();
});
importFiles.addEventListener('change', async () => {
  const chosen = {};
  for (const file of importFiles.files) chosen[file.name.toUpperCase()] = file;
  importFiles.value = '';
  const files = kFiles.map(name => chosen[name]);
  if (!files[0] || !files[1]) {
    note(`Choose both ${kFiles[0]} and ${kFiles[1]} to import: nothing imported.`);
    return;
  }
  if (!game.riddle.filesFree) {
    note(leaveFirst);
    return;
  }
  const sizes = files.map(file => file.size);
  let wrong = problem(sizes, null);
  let bytes = null;
  if (!wrong) {
    bytes = await Promise.all(files.map(async file => new Uint8Array(await file.arrayBuffer())));
    wrong = problem(sizes, bytes);
  }
  if (wrong) {
    note(`${wrong} Nothing imported.`);
    return;
  }
  const here = storage.read(kSavesDirectory, kFiles[0]);
  if (
    here &&
    here.length &&
    !window.confirm('Importing replaces the games saved in this browser.\n\nReplace them?')
  ) {
    note('Nothing imported.');
    return;
  }
  // The game may have left the menu while the files were read.
  if (!game.riddle.filesFree) {
    note(leaveFirst);
    return;
  }
  // The cube file first, as a save does.
  for (const i of [1, 0]) {
    const stage = `${kSavesDirectory}/${kFiles[i].replace('.DAT', '.NEW')}`;
    game.FS.writeFile(stage, bytes[i]);
    game.FS.rename(stage, `${kSavesDirectory}/${kFiles[i]}`);
  }
  try {
    await storage.store(kSavesDirectory, true);
    note('Games imported.');
  } catch (error) {
    note('Games imported for this visit only: the browser does not keep them.');
  }
});
