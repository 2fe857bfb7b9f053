// SPDX-License-Identifier: GPL-2.0-or-later
// What the game shows after the window's name (the help key at the menus; the player, the playing
// clock and the turns in a scored game), in the document's title and in the page's status line
// beside the picture (layout.js places it). The clock runs here, a timer each second, so that the
// game sleeps meanwhile. Screen readers hear the line when it changes but for the clock's
// seconds: at a turn or an undo, at the pause, at the menus.
import {layout} from './layout.js';

const kPageTitle = document.title;
const line = document.getElementById('play-status');
const news = document.getElementById('play-news');
let clock = null;
let heard = null;

const clockText = ms => {
  const seconds = Math.floor(Math.max(ms, 0) / 1000);
  return [Math.floor(seconds / 3600), Math.floor(seconds / 60) % 60, seconds % 60]
    .map(part => String(part).padStart(2, '0'))
    .join(':');
};

// `before`, then, when `playedMs` is 0 or more, the playing clock from `playedMs` on, running,
// and `after` (page_show_title).
export function showTitle(before, playedMs, after) {
  clearTimeout(clock);
  clock = null;
  const running = playedMs >= 0;
  const shownAt = performance.now();
  const wasShown = line.textContent !== '';
  const show = () => {
    const played = playedMs + performance.now() - shownAt;
    const text = running ? before + clockText(played) + after : before;
    document.title = text ? `${kPageTitle} \u2014 ${text}` : kPageTitle;
    line.textContent = text;
    if (running) clock = setTimeout(show, 1000 - (played % 1000));
  };
  show();
  const said = running ? `${before}\n${after}` : before;
  if (said !== heard) {
    heard = said;
    news.textContent = line.textContent;
  }
  // The line takes its place beside the picture when it comes, and gives it back when it goes.
  if (wasShown !== (line.textContent !== '')) layout.fit();
}
