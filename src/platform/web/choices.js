// SPDX-License-Identifier: GPL-2.0-or-later
// The player's choices on the page: the bar's buttons "Colour-vision aid" and "Sound", and the
// keys F2 and F3, switch the colour-vision aid and the mute. They are kept in the browser's
// storage as the desktop keeps its settings file (`key = value` lines, the same keys, lines of
// other keys kept) and set again at each visit. Runs inside the module (--post-js) after page.js.
(() => {
  const riddle = Module.riddle;
  const kStorageKey = 'twisting-riddle settings';
  const buttons = {colour_aid: document.getElementById('colour-aid'),
                   mute: document.getElementById('sound')};

  function storedText() {
    try {
      return localStorage.getItem(kStorageKey) || '';
    } catch (error) {
      return '';  // no storage: the defaults, and choices last for this visit only
    }
  }

  // The lines of `text` as [key, value] pairs, or null where a line sets no key.
  const entries = text => text.split('\n').map(line => {
    const equals = line.indexOf('=');
    const key = equals < 0 ? '' : line.slice(0, equals).trim();
    return key && !key.startsWith('#') ? [key, line.slice(equals + 1).trim()] : null;
  });

  // An on/off value; the last line of a key wins. Anything else is reported once and ignored.
  function flag(text, key) {
    const found = entries(text).filter(entry => entry && entry[0] === key).pop();
    if (!found || found[1] === 'off') return false;
    if (found[1] === 'on') return true;
    console.warn(`twisting-riddle: ${key} = ${found[1]} is neither on nor off; off is used`);
    return false;
  }

  // `text` with `key` set to `value`: on its last line, else on a new one.
  function withValue(text, key, value) {
    const lines = text ? text.replace(/\n$/, '').split('\n') : [];
    const at = entries(lines.join('\n')).map(entry => entry && entry[0]).lastIndexOf(key);
    if (at < 0) lines.push(`${key} = ${value}`);
    else lines[at] = `${key} = ${value}`;
    return lines.join('\n') + '\n';
  }

  const text = storedText();
  const choices = {colour_aid: flag(text, 'colour_aid'), mute: flag(text, 'mute')};
  let gameReady = false;

  function show() {
    buttons.colour_aid.setAttribute('aria-pressed', String(choices.colour_aid));
    buttons.mute.setAttribute('aria-pressed', String(!choices.mute));
  }
  function apply() {
    if (gameReady) Module._web_set_choices(choices.colour_aid ? 1 : 0, choices.mute ? 1 : 0);
  }

  // The game asks for the choices before its first frame.
  riddle.applyChoices = () => {
    gameReady = true;
    apply();
  };
  // Switches one choice ('colour_aid' or 'mute'), keeps it and shows it at once.
  riddle.toggleChoice = key => {
    choices[key] = !choices[key];
    try {
      localStorage.setItem(kStorageKey, withValue(storedText(), key, choices[key] ? 'on' : 'off'));
    } catch (error) {
      // Not kept: the choice lasts for this visit.
    }
    show();
    apply();
    riddle.wakeGame();  // a game waiting for a key shows its frame in the new colours
  };
  for (const key of Object.keys(buttons))
    buttons[key].addEventListener('click', () => riddle.toggleChoice(key));
  show();
})();
