// SPDX-License-Identifier: GPL-2.0-or-later
// Where the 640x480 picture and the on-screen keys go. Without the keys the picture is centred in
// the window; with them it stands at the top and the keys below it (portrait), or between the two
// halves of the keys (landscape). The picture is drawn at a whole multiple of its pixels in device
// pixels when that fills most of its space, else at the largest scale that fits; the keys never
// cover it. Without the keys (a mouse and a keyboard) the picture keeps to whole multiples.
// The game's status line stands beside the picture, never over it. With the scaling that fills
// (`layout.fill`, the settings' `scaling = fill`) the picture takes the largest size that fits its
// space, in device pixels, as the game places and draws it. `layout.fit` lays the page out again;
// main.js first does so once the keys are made.
import {game, wakeGame} from './runtime.js';

const kWidth = 640,
  kHeight = 480;
const kWholeShare = 0.95; // beside the keys, a whole multiple must fill this much of the fit
const kPadBelow = 220; // CSS pixels the keys need at least below the picture
const kPadSide = 160; // CSS pixels of each half of the keys beside the picture
const canvas = document.getElementById('screen');
const stage = document.getElementById('stage');
const coarse = matchMedia('(pointer: coarse)');
export const layout = {keysShown: coarse.matches, fill: false};

// The picture's CSS size in a space of width x height CSS pixels.
function pictureSize(width, height, padded) {
  const ratio = window.devicePixelRatio || 1;
  if (layout.fill && game._web_fill_area) {
    const size = game._web_fill_area(Math.floor(width * ratio), Math.floor(height * ratio));
    return {width: Math.floor(size / 65536) / ratio, height: (size % 65536) / ratio};
  }
  const fit = Math.min(width / kWidth, height / kHeight);
  const whole = Math.max(1, Math.floor(fit * ratio + 1e-9)) / ratio;
  const scale = !padded || (whole >= kWholeShare * fit && whole <= fit) ? whole : fit;
  return {width: kWidth * scale, height: kHeight * scale};
}

function place(element, box) {
  for (const side of ['left', 'top', 'width', 'height']) element.style[side] = `${box[side]}px`;
}

// The safe area's insets (a notch, the home indicator) in CSS pixels, from the page's style.
const probe = document.getElementById('insets');
function insets() {
  const style = getComputedStyle(probe);
  const px = side => parseFloat(style[`padding${side}`]) || 0;
  return {top: px('Top'), right: px('Right'), bottom: px('Bottom'), left: px('Left')};
}

// The line on keeping the saved games (page.js) and the page's status line (the imports and
// exports), when shown: one under the other between the picture and the keys in portrait, below
// the picture between the two halves of the keys in landscape, along the bottom without the keys
// (their style). Returns their height.
const notes = [document.getElementById('persist-note'), document.getElementById('note')];
const bar = document.getElementById('bar');
function placeNote(box) {
  let height = 0;
  for (const note of notes) {
    for (const side of ['left', 'width', 'right', 'bottom'])
      note.style[side] = box && side in box ? `${box[side]}px` : '';
    note.style.top = box ? `${box.top + height}px` : '';
    if (box) note.style.right = note.style.bottom = 'auto';
    if (!note.hidden && note.textContent.trim()) height += note.offsetHeight;
  }
  return height;
}

// The game's status line (title.js), when it has a text: above the picture, or failing that in
// the margin on its left, where there is room for it (a window of little more than the picture
// leaves none: the document's title still says it); in portrait right under the picture; in
// landscape above the turning keys.
const line = document.getElementById('play-status');
const kLineHeight = 20; // CSS pixels, its style's height
const kLineColumn = 120; // the narrowest margin on the picture's left that takes it
const kLineAbovePad = 40; // the top padding of the turning keys in landscape (touch.css)
function placeLine(box, column = false) {
  line.classList.toggle('no-room', !box);
  line.classList.toggle('column', column);
  for (const side of ['left', 'top', 'width', 'height'])
    line.style[side] = box && side in box ? `${box[side]}px` : '';
}

// Lays the page out for the window's size and whether the keys are shown, inside the safe area.
function fit() {
  const padded = layout.keysShown || coarse.matches;
  const inset = insets();
  const width = Math.max(0, innerWidth - inset.left - inset.right);
  const height = Math.max(0, innerHeight - inset.top - inset.bottom);
  const portrait = height >= width;
  document.body.classList.toggle('padded', padded);
  document.body.classList.toggle('keys-shown', layout.keysShown);
  document.body.classList.toggle('portrait', padded && portrait);
  document.body.classList.toggle('landscape', padded && !portrait);
  let area = {left: inset.left, top: inset.top, width, height};
  let note = 0;
  const lineHeight = padded && portrait && line.textContent !== '' ? kLineHeight : 0;
  // In portrait the page's bar stands below the keys (touch.css).
  const barBelow = padded && portrait ? bar.offsetHeight : 0;
  if (padded && portrait) {
    note = placeNote({left: inset.left, top: 0, width});
    area.height = Math.max(0, height - kPadBelow - note - barBelow - lineHeight);
  }
  if (padded && !portrait) {
    Object.assign(area, {left: inset.left + kPadSide, width: Math.max(0, width - 2 * kPadSide)});
    note = placeNote({left: area.left, top: 0, width: area.width});
    area.height = Math.max(0, height - note);
  }
  const size = pictureSize(area.width, area.height, padded);
  // Without the keys a filling picture's space is cut to it, centred on a whole device pixel.
  if (layout.fill && !padded) {
    const ratio = window.devicePixelRatio || 1;
    const across = Math.floor(((area.width - size.width) * ratio) / 2) / ratio;
    const down = Math.floor(((area.height - size.height) * ratio) / 2) / ratio;
    area = {left: area.left + across, top: area.top + down, width: size.width, height: size.height};
  }
  if (padded && portrait) area.height = size.height;
  place(stage, area);
  canvas.style.width = `${size.width}px`;
  canvas.style.height = `${size.height}px`;
  // A filling picture is drawn again for its new space.
  if (layout.fill && game.riddle) wakeGame();
  const pads = [...document.querySelectorAll('.pad')];
  if (!padded) {
    placeNote(null);
    const above = (area.height - size.height) / 2,
      beside = (area.width - size.width) / 2;
    if (above >= kLineHeight)
      placeLine({left: area.left + beside, top: area.top + above - kLineHeight, width: size.width});
    else if (beside >= kLineColumn)
      placeLine({left: area.left, top: area.top + Math.max(0, above), width: beside}, true);
    else placeLine(null);
    return;
  }
  if (portrait) {
    const top = area.top + area.height;
    placeLine({left: inset.left, top, width});
    placeNote({left: inset.left, top: top + lineHeight, width});
    const below = {
      top: top + lineHeight + note,
      height: inset.top + height - top - lineHeight - note - barBelow,
      width: width / 2,
    };
    pads.forEach((pad, i) =>
      place(pad, Object.assign({left: inset.left + i * below.width}, below)),
    );
  } else {
    placeLine(
      {left: inset.left + width - kPadSide, top: inset.top, width: kPadSide, height: kLineAbovePad},
      true,
    );
    // The bar stands below the moving keys (touch.css).
    const barBelowMoving = bar.offsetHeight;
    pads.forEach((pad, i) =>
      place(pad, {
        left: inset.left + (i ? width - kPadSide : 0),
        top: inset.top,
        width: kPadSide,
        height: i ? height : Math.max(0, height - barBelowMoving),
      }),
    );
    placeNote({left: area.left, top: inset.top + height - note, width: area.width});
  }
}
layout.fit = fit;
addEventListener('resize', fit);
// A status line that comes or goes takes its place beside the keys.
new MutationObserver(() => {
  if (document.body.classList.contains('padded')) fit();
}).observe(notes[1], {childList: true, characterData: true, subtree: true});
coarse.addEventListener('change', fit);
