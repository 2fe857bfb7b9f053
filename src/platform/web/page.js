// SPDX-License-Identifier: GPL-2.0-or-later
// The page around the game: the canvas and its scale, the keys, the tone, the saved games in
// the browser's storage, moving them in and out, and the end. Runs inside the module (--post-js),
// where FS and IDBFS are in scope; Module.riddle is what the backend's page routines call.
(() => {
  const kWidth = 640, kHeight = 480;
  const kSavesDirectory = '/saves';
  const kFiles = ['TAVIQ1.DAT', 'TAVIQ2.DAT'];
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', {alpha: false});
  const image = context.createImageData(kWidth, kHeight);
  const note = text => { document.getElementById('note').textContent = text; };

  // What the page has done so far; the browser tests read it, nothing else does.
  const status = {
    inputWaits: 0, pauseWaits: 0, keys: 0, keysAtInputWait: 0, frames: 0, tones: 0,
    firstFrameMs: null, firstInputWaitMs: null, keyToFrameMs: [], ended: null,
  };
  window.riddleStatus = status;
  let keyTime = null;  // when the oldest key not yet shown on the canvas arrived
  let audio = null;

  // The largest whole multiple of 640x480 that fits the window, in device pixels.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(1, Math.floor(Math.min(innerWidth * ratio / kWidth,
                                                  innerHeight * ratio / kHeight)));
    canvas.style.width = `${kWidth * scale / ratio}px`;
    canvas.style.height = `${kHeight * scale / ratio}px`;
  }
  addEventListener('resize', fit);
  fit();

  // The buttons stay out of the picture until the mouse moves.
  const bar = document.getElementById('bar');
  let hideBar = null;
  addEventListener('mousemove', () => {
    bar.classList.add('shown');
    clearTimeout(hideBar);
    hideBar = setTimeout(() => bar.classList.remove('shown'), 3000);
  });

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.getElementById('stage').requestFullscreen().catch(() => {});
  }
  document.getElementById('full-screen').addEventListener('click', event => {
    event.currentTarget.blur();
    toggleFullScreen();
  });

  function wakeGame() {
    const wake = Module.riddle.wake;
    Module.riddle.wake = null;
    if (wake) wake();
  }

  // Browsers let a page sound only after the player has pressed a key.
  function allowAudio() {
    if (!audio && window.AudioContext) audio = new AudioContext();
    if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
  }

  const kQueued = 1, kDropped = 2, kFullScreenToggle = 4;
  addEventListener('keydown', event => {
    if (!Module.riddle.running || event.isComposing || event.metaKey) return;
    allowAudio();
    stringToUTF8(event.key, Module._web_key_text(), 32);
    stringToUTF8(event.code, Module._web_code_text(), 32);
    const result = Module._web_key_down(event.shiftKey, event.ctrlKey, event.altKey);
    if (result & kFullScreenToggle) {
      event.preventDefault();
      toggleFullScreen();
      return;
    }
    if (!result) return;
    // The browser keeps its own shortcuts (Ctrl/Alt combinations, function keys).
    if (!event.ctrlKey && !event.altKey && !/^F\d+$/.test(event.key)) event.preventDefault();
    ++status.keys;
    if (keyTime === null) keyTime = event.timeStamp;
    if (result & kQueued) wakeGame();
  }, true);

  // Storing the directory in IndexedDB is one transaction (Emscripten's fsync of a file there
  // does it too, and does not report a failure). A transaction the browser aborts as it commits
  // (a full quota) fires only its abort event, which that code does not hear: the page reports
  // it as the store's failure, so that the store ends and the backend can tell the player.
  const reconcile = IDBFS.reconcile;
  IDBFS.reconcile = (src, dst, callback) => {
    let pending = true;
    const finish = error => {
      if (pending) callback(error);
      pending = false;
    };
    const db = src.type === 'remote' ? src.db : dst.db;
    const transaction = db.transaction;
    db.transaction = (...args) => {
      const t = transaction.apply(db, args);
      t.addEventListener('abort', () => finish(t.error || new Error('storage refused')));
      return t;
    };
    try {
      reconcile(src, dst, finish);
    } finally {
      db.transaction = transaction;
    }
  };

  // One storage operation of the page at a time; `stored` once the browser keeps the games.
  let storage = Promise.resolve();
  let stored = false;
  function sync(populate) {
    const done = storage.then(() => new Promise((resolve, reject) => {
      FS.syncfs(populate, error => (error ? reject(error) : resolve()));
    }));
    storage = done.catch(() => {});
    return done;
  }
  const path = name => `${kSavesDirectory}/${name}`;
  function readSaved(name) {
    try {
      return FS.readFile(path(name));
    } catch (error) {
      return null;
    }
  }

  // Export: each link gets the file's current bytes when it is clicked.
  [['export-summary', kFiles[0]], ['export-cubes', kFiles[1]]].forEach(([id, name]) => {
    document.getElementById(id).addEventListener('click', event => {
      const link = event.currentTarget;
      const bytes = readSaved(name);
      if (!bytes) {
        event.preventDefault();
        note(`No ${name} yet: there are no saved games.`);
        return;
      }
      if (link.href.startsWith('blob:')) URL.revokeObjectURL(link.href);
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      setTimeout(() => link.blur(), 0);
    });
  });

  // Import: both files at once, replacing the games here only when the player agrees. The cube
  // file is put in place before the summary file, as a save does; the game checks every game it
  // loads, imported or not.
  const importFiles = document.getElementById('import-files');
  document.getElementById('import').addEventListener('click', event => {
    event.currentTarget.blur();
    importFiles.click();
  });
  importFiles.addEventListener('change', async () => {
    const chosen = {};
    for (const file of importFiles.files) chosen[file.name.toUpperCase()] = file;
    importFiles.value = '';
    if (!chosen[kFiles[0]] || !chosen[kFiles[1]]) {
      note(`Choose both ${kFiles[0]} and ${kFiles[1]} to import.`);
      return;
    }
    const here = readSaved(kFiles[0]);
    if (here && here.length > 0 &&
        !window.confirm('Importing replaces the games saved in this browser.\n\nReplace them?')) {
      note('Nothing imported.');
      return;
    }
    const bytes = await Promise.all(kFiles.map(async name =>
      new Uint8Array(await chosen[name].arrayBuffer())));
    for (const i of [1, 0]) {
      const stage = path(kFiles[i].replace('.DAT', '.NEW'));
      FS.writeFile(stage, bytes[i]);
      FS.rename(stage, path(kFiles[i]));
    }
    try {
      await sync(false);
      note(stored ? 'Games imported.' : 'Games imported for this visit only.');
    } catch (error) {
      note('Games imported for this visit only: the browser refused to keep them.');
    }
  });

  document.getElementById('again').addEventListener('click', () => location.reload());

  Module.riddle = {
    running: false,
    wake: null,
    putPixels(rgba) {
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
      const now = performance.now();
      if (status.firstFrameMs === null) status.firstFrameMs = now;
      if (keyTime !== null) status.keyToFrameMs.push(now - keyTime);
      keyTime = null;
      ++status.frames;
    },
    noteWaitPoint(input) {
      if (!input) {
        ++status.pauseWaits;
        return;
      }
      ++status.inputWaits;
      status.keysAtInputWait = status.keys;
      if (status.firstInputWaitMs === null) status.firstInputWaitMs = performance.now();
    },
    startTone() {
      if (!audio || audio.state !== 'running') return;
      const start = audio.currentTime, end = start + 0.5, fade = 0.005;
      const oscillator = new OscillatorNode(audio, {type: 'sine', frequency: 900});
      const gain = new GainNode(audio, {gain: 0});
      gain.gain.setValueAtTime(0, start);
      gain.gain.linearRampToValueAtTime(0.3, start + fade);
      gain.gain.setValueAtTime(0.3, end - fade);
      gain.gain.linearRampToValueAtTime(0, end);
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start(start);
      oscillator.stop(end);
      ++status.tones;
    },
    async openStorage(directory) {
      FS.mkdir(directory);
      FS.mount(IDBFS, {}, directory);
      Module.riddle.running = true;
      try {
        await sync(true);
        stored = true;
        return true;
      } catch (error) {
        // Refused: an ordinary directory in memory, whose flushes store nothing.
        FS.unmount(directory);
        FS.mount(MEMFS, {}, directory);
        return false;
      }
    },
    async storeFiles() {
      try {
        await sync(false);
        return true;
      } catch (error) {
        return false;
      }
    },
    gameEnded(code) {
      status.ended = code;
      Module.riddle.running = false;
      document.getElementById('ended').style.display = 'flex';
      document.getElementById('again').focus();
    },
  };
})();
