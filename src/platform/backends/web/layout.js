// SPDX-License-Identifier: GPL-2.0-or-later
// Where the 640x480 picture and the on-screen keys go. Without the keys the picture is centred in
// the window; with them it stands at the top and the keys below it (portrait), or between the two
// halves of the keys (landscape). The picture is drawn at a whole multiple of its pixels in device
// pixels when that fills most of its space, else at the largest scale that fits; the keys never
// cover it. Without the keys (a mouse and a keyboard) the picture keeps to whole multiples.
// `layout.fit` lays the page out again; main.js first does so once the keys are made.

const kWidth = 640,
  kHeight = 480;
const kWholeShare = 0.95; // beside the keys, a whole multiple must fill this much of the fit
const kPadBelow = 220; // CSS pixels the keys need at least below the picture
const kPadSide = 160; // CSS pixels of each half of the keys beside the picture
const canvas = document.getElementById('screen');
const stage = document.getElementById('stage');
const coarse = matchMedia('(pointer: coarse)');
export const layout = {keysShown: coarse.matches};

// The picture's CSS size in a space of width x height CSS pixels.
function pictureSize(width, height, padded) {
  const ratio = window.devicePixelRatio || 1;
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
  // In portrait the page's bar stands below the keys (touch.css).
  const barBelow = padded && portrait ? bar.offsetHeight : 0;
  if (padded && portrait) {
    note = placeNote({left: inset.left, top: 0, width});
    area.height = Math.max(0, height - kPadBelow - note - barBelow);
  }
  if (padded && !portrait) {
    Object.assign(area, {left: inset.left + kPadSide, width: Math.max(0, width - 2 * kPadSide)});
    note = placeNote({left: area.left, top: 0, width: area.width});
    area.height = Math.max(0, height - note);
  }
  const size = pictureSize(area.width, area.height, padded);
  if (padded && portrait) area.height = size.height;
  place(stage, area);
  canvas.style.width = `${size.width}px`;
  canvas.style.height = `${size.height}px`;
  const pads = [...document.querySelectorAll('.pad')];
  if (!padded) {
    placeNote(null);
    return;
  }
  if (portrait) {
    const top = area.top + area.height;
    placeNote({left: inset.left, top, width});
    const below = {
      top: top + note,
      height: inset.top + height - top - note - barBelow,
      width: width / 2,
    };
    pads.forEach((pad, i) =>
      place(pad, Object.assign({left: inset.left + i * below.width}, below)),
    );
  } else {
    pads.forEach((pad, i) =>
      place(pad, {
        left: inset.left + (i ? width - kPadSide : 0),
        top: inset.top,
        width: kPadSide,
        height,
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
