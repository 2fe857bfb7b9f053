// SPDX-License-Identifier: GPL-2.0-or-later
// The page around the game: the canvas, the keys, the tone, the saved games in the browser's
// storage, and the end. `riddle` is what the backend's page routines (page_library.js) call.
import {showChoices, toggleChoice} from './choices.js';
import {layout} from './layout.js';
import {keysTaken, showOwnKeys} from './own_keys.js';
import {
  kColourAidToggle,
  kDropped,
  kFullScreenToggle,
  kMuteToggle,
  kOwnKey,
  kPointerDown,
  kQueued,
} from './page_constants.js';
import {game, handKey, wakeGame} from './runtime.js';
import {storedText, storeText} from './settings_text.js';
import {storage} from './storage.js';
import {showTitle} from './title.js';

const kWidth = 640,
  kHeight = 480;
const kSavesDirectory = '/saves';
const kFiles = ['TAVIQ1.DAT', 'TAVIQ2.DAT'];
const canvas = document.getElementById('screen');
const context = canvas.getContext('2d', {alpha: false});
const image = context.createImageData(kWidth, kHeight);
let filled = null; // the ImageData of a filling picture
// The records in localStorage: "twisting-riddle data/records" and the files set aside.
const kDataPrefix = 'twisting-riddle data/';
const kDataName = /^records(\.bad(\.[0-9]+)?)?$/;
const note = text => {
  document.getElementById('note').textContent = text;
};

// What the page has done so far; the browser tests read it, nothing else does.
export const status = {
  inputWaits: 0,
  pauseWaits: 0,
  keys: 0,
  keysAtInputWait: 0,
  frames: 0,
  tones: 0,
  firstFrameMs: null,
  firstInputWaitMs: null,
  keyToFrameMs: [],
  ended: null,
  toneWaits: 0,
  pointerEvents: 0,
  pointerEventsAtInputWait: 0,
  filesOffered: 0,
};
window.riddleStatus = status;
let keyTime = null; // when the oldest key not yet shown on the canvas arrived
let audio = null;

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
  else
    document
      .getElementById('stage')
      .requestFullscreen()
      .catch(() => {});
}
document.getElementById('full-screen').addEventListener('click', event => {
  event.currentTarget.blur();
  toggleFullScreen();
});

// Ends the tone's wait early (a keep must not wait for it).
let endTone = null;
function cutTone() {
  const end = endTone;
  endTone = null;
  if (end) end();
}

// Browsers let a page sound only after the player has pressed a key.
function allowAudio() {
  if (!audio && window.AudioContext) audio = new AudioContext();
  if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
}

// One key press, from the keyboard or the page's own keys, through the key map into the queue;
// returns what web_key_down reports. `time` is when it happened (performance.now's clock).
function press(key, code, shift, ctrl, alt, time) {
  allowAudio();
  handKey(key, code);
  const result = game._web_key_down(shift, ctrl, alt);
  if (result & (kQueued | kDropped)) {
    ++status.keys;
    if (keyTime === null) keyTime = time;
    if (result & kQueued) wakeGame();
  }
  return result;
}

// One pointer event on the picture (touch.js), in frame pixels: `kind` as web_pointer's. A
// release or a wheel step may be a gesture: the game is woken to read it.
function pointer(kind, x, y, reach, time) {
  allowAudio();
  if (!game._web_pointer(kind, x, y, reach)) return;
  ++status.pointerEvents;
  if (kind === kPointerDown) return;
  if (keyTime === null) keyTime = time;
  wakeGame();
}

addEventListener(
  'keydown',
  event => {
    if (!riddle.running || event.isComposing || event.metaKey || keysTaken()) return;
    const result = press(
      event.key,
      event.code,
      event.shiftKey,
      event.ctrlKey,
      event.altKey,
      event.timeStamp,
    );
    if (result & kFullScreenToggle) {
      event.preventDefault();
      toggleFullScreen();
      return;
    }
    if (result & (kColourAidToggle | kMuteToggle)) {
      event.preventDefault();
      toggleChoice(result & kColourAidToggle ? 'colour_aid' : 'mute');
      return;
    }
    // A key of one's own is the game's, whatever the browser does with it.
    if (result & kOwnKey) {
      event.preventDefault();
      return;
    }
    // The browser keeps its own shortcuts (Ctrl/Alt combinations, function keys) but F1, the
    // game's help.
    if (
      result &&
      !event.ctrlKey &&
      !event.altKey &&
      (event.key === 'F1' || !/^F\d+$/.test(event.key))
    )
      event.preventDefault();
  },
  true,
);

// Once a game is saved, the browser is asked to keep the storage for good. Where it does not
// and the browser deletes it (Safari deletes the storage of a page not visited for seven days
// unless the page is on the Home Screen), a browser tab shows how to keep the games, until the
// player dismisses that.
const persistNote = document.getElementById('persist-note');
const kDismissed = 'twisting-riddle persist-note dismissed';
let persistenceAsked = false;
// Whether the page runs installed (from the Home Screen, the Dock or as an app) rather than in
// a browser tab. Asked by what it is not: some engines match no display-mode at all in a tab,
// and Safari's Home Screen pages say so through navigator.standalone.
const installed = () =>
  navigator.standalone === true ||
  ['standalone', 'fullscreen', 'minimal-ui'].some(
    mode => matchMedia(`(display-mode: ${mode})`).matches,
  );
// Whether the browser is WebKit's (Safari, and every browser on an iPhone or iPad), whose
// storage of a site goes after seven days without a visit. Chromium's and Firefox's say
// AppleWebKit too, or Gecko, and keep a site's storage while there is room.
const deletesUnvisitedStorage = () => {
  const agent = navigator.userAgent;
  return /AppleWebKit\//.test(agent) && !/(Chrome|Chromium|Edg|OPR|SamsungBrowser)\//.test(agent);
};
function keepStorage() {
  const summary = storage.read(kSavesDirectory, kFiles[0]);
  if (persistenceAsked || !summary || !summary.length) return;
  persistenceAsked = true;
  const browser = navigator.storage;
  const showNote = show => {
    if (persistNote.hidden === !show) return;
    persistNote.hidden = !show;
    layout.fit();
  };
  // The line shows while the storage is not kept for good, from the moment that is known: a
  // browser may leave the request below pending until the player answers its question.
  const persisted = browser && browser.persisted ? browser.persisted() : Promise.resolve(false);
  persisted.then(
    kept => {
      if (kept) return;
      let dismissed = false;
      try {
        dismissed = localStorage.getItem(kDismissed) !== null;
      } catch (error) {
        // No localStorage: the line shows at every visit.
      }
      if (!dismissed && !installed() && deletesUnvisitedStorage()) showNote(true);
      if (browser && browser.persist) {
        browser.persist().then(
          granted => granted && showNote(false),
          () => {},
        );
      }
    },
    () => {},
  );
}
document.getElementById('persist-dismiss').addEventListener('click', () => {
  persistNote.hidden = true;
  layout.fit();
  try {
    localStorage.setItem(kDismissed, '1');
  } catch (error) {
    // Dismissed for this visit.
  }
});

document.getElementById('again').addEventListener('click', () => location.reload());

// A scored game in play is kept when the page is hidden or goes away (phones kill hidden pages
// with no further event). The game runs on this thread: waking it here saves the game and
// begins its store before the handler returns.
function keepGame() {
  if (!riddle.keepOffered) return;
  riddle.keepRequested = true;
  cutTone();
  wakeGame();
}
// Hidden, the page also pauses a scored game in play as P does: once it is kept, the game
// finds the page hidden at its next wait for a key and covers the cube until a key.
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState !== 'hidden') return;
  riddle.hidden = true;
  keepGame();
});
addEventListener('pagehide', event => {
  keepGame();
  storage.leave(event.persisted);
});
// WebKit drops a store begun during pagehide (or the unload's visibilitychange) on a reload
// or a closed tab, but commits one begun at beforeunload.
addEventListener('beforeunload', keepGame);

// Called at each of the game's waits for input (touch.js).
const inputWaitListeners = [];
export function whenInputWaits(listener) {
  inputWaitListeners.push(listener);
}

export const riddle = {
  running: false,
  wake: null,
  // Wakes the game if it waits for a key (the timed keep of page_library.js).
  wakeGame,
  // A press of one of the page's own keys (touch.js, gamepad.js): Ctrl held or no modifier;
  // `time` as press's.
  press: (key, code, time = performance.now(), ctrl = false) =>
    press(key, code, false, ctrl, false, time),
  pointer: (kind, x, y, reach, time = performance.now()) => pointer(kind, x, y, reach, time),
  // The page's settings text, which the game reads before its first frame and keeps here at each
  // change; the bar's buttons and the Keys panel then show the settings again.
  settingsText: storedText,
  storeSettings(text) {
    const kept = storeText(text);
    queueMicrotask(riddle.showSettings);
    return kept;
  },
  showSettings() {
    showChoices();
    showOwnKeys();
  },
  keepOffered: false,
  keepRequested: false,
  // Whether the page has been hidden since the game last asked (page_take_hidden).
  hidden: false,
  filesFree: false,
  putPixels(rgba) {
    if (canvas.width !== kWidth || canvas.height !== kHeight) {
      canvas.width = kWidth;
      canvas.height = kHeight;
    }
    image.data.set(rgba);
    context.putImageData(image, 0, 0);
    this.framePut();
  },
  // The rows [first, end) of the picture filling its space; the canvas takes its size in device
  // pixels and shows the picture with its last row.
  putFilledRows(rows, first, end, width, height) {
    if (!filled || filled.width !== width || filled.height !== height)
      filled = context.createImageData(width, height);
    filled.data.set(rows, first * width * 4);
    if (end < height) return;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    context.putImageData(filled, 0, 0);
    this.framePut();
  },
  scalingChanged(fill) {
    layout.fill = fill;
    layout.fit();
  },
  framePut() {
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
    status.pointerEventsAtInputWait = status.pointerEvents;
    if (status.firstInputWaitMs === null) status.firstInputWaitMs = performance.now();
    inputWaitListeners.forEach(listener => listener());
  },
  startTone() {
    if (!audio || audio.state !== 'running') return;
    const start = audio.currentTime,
      end = start + 0.5,
      fade = 0.005;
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
  // The game waits out the tone, unless the page asks for the game to be kept meanwhile.
  toneWait(ms, wakeUp) {
    ++status.toneWaits;
    if (riddle.keepRequested) {
      wakeUp();
      return;
    }
    const timer = setTimeout(() => {
      endTone = null;
      wakeUp();
    }, ms);
    endTone = () => {
      clearTimeout(timer);
      wakeUp();
    };
  },
  async openStorage(directory) {
    // A second tab waits: it neither reads nor writes the games another tab plays with.
    await storage.own(
      () =>
        note(
          'The saved games are in use in another tab of this browser. ' +
            'This tab starts when that one is closed.',
        ),
      () =>
        note(
          'Another tab of this browser has taken over the saved games: this tab can ' +
            'no longer save. Reload it to play on with them.',
        ),
    );
    note('');
    riddle.running = true;
    return storage.open(directory);
  },
  async storeFiles() {
    try {
      await storage.store(kSavesDirectory, true);
      keepStorage();
      return true;
    } catch (error) {
      return false;
    }
  },
  storeFilesNow() {
    // (Taken over by another tab: the page already says so.)
    storage.store(kSavesDirectory, false).catch(error => {
      if (error.name !== 'TakenOver') note('The browser refused to keep the game.');
    });
  },
  offerKeep(offered) {
    riddle.keepOffered = offered;
    if (!offered) riddle.keepRequested = false;
  },
  takeKeepRequest() {
    const requested = riddle.keepRequested;
    riddle.keepRequested = false;
    return requested;
  },
  showTitle,
  // The data folder's records files, a localStorage entry each (their bytes as a binary
  // string): only names of the records' own are taken, so that no entry names another path.
  loadData(directory) {
    game.FS.mkdir(directory);
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (!key.startsWith(kDataPrefix)) continue;
        const name = key.slice(kDataPrefix.length);
        if (!kDataName.test(name)) continue;
        const text = localStorage.getItem(key);
        game.FS.writeFile(
          `${directory}/${name}`,
          Uint8Array.from(text, c => c.charCodeAt(0)),
        );
      }
    } catch (error) {
      // No localStorage: the records last this visit.
    }
  },
  keepData(directory) {
    try {
      for (const name of game.FS.readdir(directory).filter(n => kDataName.test(n))) {
        const bytes = game.FS.readFile(`${directory}/${name}`);
        let text = '';
        for (const b of bytes) text += String.fromCharCode(b);
        localStorage.setItem(kDataPrefix + name, text);
      }
    } catch (error) {
      note('The browser refused to keep the records.');
    }
  },
  // A text file the game wrote for the player (a solve written out): downloaded, and copied
  // where the browser lets the page write the clipboard.
  offerFile(name, text) {
    const link = document.createElement('a');
    link.download = name;
    link.href = URL.createObjectURL(new Blob([text], {type: 'text/plain;charset=utf-8'}));
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    ++status.filesOffered;
    const copied = navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject();
    copied.then(
      () => note(`${name}: downloaded, and copied.`),
      () => note(`${name}: downloaded.`),
    );
  },
  gameEnded(code) {
    status.ended = code;
    riddle.running = false;
    document.getElementById('ended').style.display = 'flex';
    document.getElementById('again').focus();
  },
};
game.riddle = riddle;
