// SPDX-License-Identifier: GPL-2.0-or-later
// Cases the browser tests share: a scored game left in play and its next visit, run by
// riddle-replay as visits one after another, and the imports the page must refuse.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {replayTool} from './harness.mjs';

// A scored game at n = 3, difficulty 1, two turns; the page is then left without Esc.
export const kPlay = `key Enter
wait
key Right Down Right Enter
wait
type Tab
time 10:00:00
key Enter
wait
key 8 6
wait
snap before.png
advance 30
`;
// The same game in two steps: started, then turned. A test of the game kept as it goes makes the
// page's clock stand 30 s on between them, so that a keep made at any time after the turns is
// dated as the desktop's is (kKeptAsItGoes).
export const [kStarted, kTurns] = [kPlay.split('key 8 6\n')[0], 'key 8 6\nwait\n'];
export const kKeptAsItGoes = `${kStarted}advance 30\n${kTurns}keep\nwait\n`;
// The page opened again: the game is listed and continues with the picture it was left with.
export const kContinue = `key Down Enter
wait
snap list.png
time 11:00:00
key Enter
wait
snap continued.png
`;

// riddle-replay runs each script in turn in one directory, as one visit after another.
export function replayVisits(name, ...scripts) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `web-keep-${name}-`));
  for (const [i, text] of scripts.entries()) {
    fs.writeFileSync(path.join(dir, `visit${i}.script`), text);
    const run = spawnSync(replayTool, [`visit${i}.script`], {cwd: dir, encoding: 'utf8'});
    if (run.status !== 0) throw new Error(`riddle-replay ${name}: ${run.stderr}${run.stdout}`);
  }
  return dir;
}

// The imports refused, as [what, files ({name, mimeType, buffer} or paths), the page's note],
// made from the desktop's files of one saved game in `desktop`.
export function refusedImports(desktop) {
  const good = ['TAVIQ1.DAT', 'TAVIQ2.DAT'].map(n => fs.readFileSync(path.join(desktop, n)));
  const pair = (summary, cube) => [
    {name: 'TAVIQ1.DAT', mimeType: 'application/octet-stream', buffer: summary},
    {name: 'TAVIQ2.DAT', mimeType: 'application/octet-stream', buffer: cube},
  ];
  const damaged = Buffer.from(good[1]);
  damaged[1] = 'x'.charCodeAt(0);
  const huge = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'web-keep-huge-')), 'TAVIQ1.DAT');
  fs.writeFileSync(huge, '');
  fs.truncateSync(huge, 50 * 1000 * 1000);
  const cubeFile = path.join(desktop, 'TAVIQ2.DAT');
  return [
    [
      'a torn summary',
      pair(good[0].subarray(1), good[1]),
      'TAVIQ1.DAT is not a whole number of 58-byte game records. Nothing imported.',
    ],
    [
      'a torn cube file',
      pair(good[0], Buffer.concat([good[1], Buffer.alloc(1)])),
      'TAVIQ2.DAT is not a whole number of 1536-byte cubes. Nothing imported.',
    ],
    ['a damaged cube', pair(good[0], damaged), 'Game 0 of the files is damaged. Nothing imported.'],
    [
      'a cube missing',
      pair(good[0], Buffer.alloc(0)),
      'TAVIQ1.DAT lists 1 games but TAVIQ2.DAT holds the cubes of 0. Nothing imported.',
    ],
    [
      'eleven games',
      pair(Buffer.concat(Array(11).fill(good[0])), Buffer.concat(Array(11).fill(good[1]))),
      'The files hold more than the 10 games the game keeps. Nothing imported.',
    ],
    [
      'a 50 MB file',
      [huge, cubeFile],
      'The files hold more than the 10 games the game keeps. Nothing imported.',
    ],
    [
      'only one file',
      [cubeFile],
      'Choose both TAVIQ1.DAT and TAVIQ2.DAT to import: nothing imported.',
    ],
  ];
}

// What a browser does when the page is hidden: headless Chromium keeps every page visible and
// not every driver can hide a tab, so the page is told it is hidden as the browser would tell it.
// `page`: a Playwright page or a tab of the browser suite's engines.
export async function hide(page, hidden = true) {
  await page.evaluate(
    state => {
      Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => state});
      Object.defineProperty(document, 'hidden', {
        configurable: true,
        get: () => state === 'hidden',
      });
      document.dispatchEvent(new Event('visibilitychange'));
    },
    hidden ? 'hidden' : 'visible',
  );
}

// The stored files as the next visit loads them.
export async function storedFiles(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/saves');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
          get.onsuccess = () => resolve(get.result);
          get.onerror = () => reject(get.error);
        };
      }),
  );
}

// The saved files' bytes as the page holds them.
export const savedBytes = page =>
  page.evaluate(() =>
    ['TAVIQ1.DAT', 'TAVIQ2.DAT']
      .map(name => Array.from(riddlePage.storage.read('/saves', name) || []))
      .join('|'),
  );

// Checks that the storage holds the two files and no temporary, after `what`.
export async function assertTheTwoFilesStored(page, what) {
  assert.deepEqual(
    (await storedFiles(page)).sort(),
    ['/saves/TAVIQ1.DAT', '/saves/TAVIQ2.DAT'],
    `${what}: the storage holds the two files and no temporary`,
  );
}
