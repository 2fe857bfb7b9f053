// SPDX-License-Identifier: GPL-2.0-or-later
// What the browser suite's cases share: keys pressed and tapped in a tab of any engine, polling,
// the page's note, a page with no handlers of its going away, the desktop's saved bytes, and a
// value made once.
import fs from 'node:fs';
import path from 'node:path';
import {kScriptKeys} from './harness.mjs';

export const keys = {
  key: (tab, name) => tab.press(kScriptKeys[name] || name),
  type: async (tab, text) => {
    for (const c of text) await tab.press(c);
  },
};
// The page's own keys, tapped: only the keys of a replay script, no typing.
export const taps = {
  key: async (tab, name) => {
    const box = await tab.evaluate(n => {
      const r = document.querySelector(`.key-${n}`).getBoundingClientRect();
      return {x: r.left + r.width / 2, y: r.top + r.height / 2};
    }, name);
    await tab.tap(box.x, box.y);
  },
};

// Asks `ask` every `everyMs` until `done` takes its answer or `tries` asks have been made;
// returns the last answer.
export async function poll(ask, done, tries, everyMs) {
  let answer;
  for (let i = 0; i < tries; ++i) {
    if (i) await new Promise(resolve => setTimeout(resolve, everyMs));
    answer = await ask();
    if (done(answer)) break;
  }
  return answer;
}
// The page's note once it says something (for up to about 5 s).
export const noteOf = tab =>
  poll(
    () => tab.evaluate(() => document.getElementById('note').textContent),
    said => said !== '',
    500,
    10,
  );

// A script run before the page's: the page's handlers of its going away are never added, as in
// a tab closed or a renderer killed with no event.
export function withoutLeavingEvents() {
  const add = EventTarget.prototype.addEventListener;
  EventTarget.prototype.addEventListener = function (type, ...rest) {
    if (!['visibilitychange', 'pagehide', 'beforeunload', 'unload'].includes(type))
      add.call(this, type, ...rest);
  };
}

export const desktopBytes = dir =>
  ['TAVIQ1.DAT', 'TAVIQ2.DAT'].map(n => Array.from(fs.readFileSync(path.join(dir, n)))).join('|');

// Runs `make` once, when first asked; every later ask has its answer (or its failure).
export function once(make) {
  let made = null;
  return () => (made ??= make());
}
