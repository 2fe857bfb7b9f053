// SPDX-License-Identifier: GPL-2.0-or-later
// Chromium-only browser tests of the page's storage: the desktop's files imported continue the
// same game and export as the same bytes, a second import asks first; storage refused at start
// or failing as a save commits reaches the failure box, and the game goes on.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {exported, openPage, replay, runScript, scriptOf, until} from './harness.mjs';

export function storageTests() {
  // The desktop's files imported into a fresh browser continue the same game; a second import
  // asks before replacing them.
  test("the desktop's files import, export as the same bytes and continue the game", async () => {
    const saved = replay(scriptOf('save_reload.script'), 'save');
    const session = await openPage();
    const {page} = session;
    await until(page, st => st.pauseWaits >= 1, null, 'the title');
    const files = ['TAVIQ1.DAT', 'TAVIQ2.DAT'].map(n => path.join(saved.dir, n));
    await page.setInputFiles('#import-files', files);
    await page.waitForFunction(() => document.getElementById('note').textContent !== '');
    assert.equal(await page.textContent('#note'), 'Games imported.', 'the note on the import');
    const out = await exported(page);
    for (const name of ['TAVIQ1.DAT', 'TAVIQ2.DAT']) {
      assert.deepEqual(
        out[name],
        fs.readFileSync(path.join(saved.dir, name)),
        `exported ${name} against the desktop's`,
      );
    }
    await runScript(session, scriptOf('continue.script'), saved.dir, 'imported');
    // Imports replace games only on the title or the main menu: Esc leaves the game first.
    await page.keyboard.press('Escape');
    await until(page, st => st.keys === st.keysAtInputWait, null, 'the menu');
    await page.evaluate(() => {
      document.getElementById('note').textContent = '';
    });
    await page.setInputFiles('#import-files', files);
    await page.waitForFunction(() => document.getElementById('note').textContent !== '');
    assert.match(
      session.boxes.at(-1) ?? 'no box',
      /Replace them\?/,
      'importing over saved games asks first',
    );
    assert.equal(await page.textContent('#note'), 'Nothing imported.', 'No keeps the saved games');
    await session.close();
  });

  // A browser without storage: the failure box, then the game goes on.
  test('storage refused at start reaches the failure box, and the game goes on', async () => {
    const refuse = () => {
      Object.defineProperty(window, 'indexedDB', {
        get() {
          throw new DOMException('no', 'SecurityError');
        },
      });
    };
    const session = await openPage({init: refuse, answers: [true]});
    const desktop = replay('snap title.png\n', 'title');
    await runScript(session, 'snap title.png\n', desktop.dir, 'no storage');
    assert.equal(session.boxes.length, 1, `the boxes shown: ${JSON.stringify(session.boxes)}`);
    assert.match(
      session.boxes[0],
      /^Unhandled Error #75 - twisting-riddle\n\nError in [^]*Path\/File access error\n\nContinue\?$/,
    );
    await session.close();
  });

  // Storage that fails as a save commits (a full quota): the flush fails, the failure box
  // reports it, and the game goes on.
  test('storage failing as a save commits reaches the failure box, and the game goes on', async () => {
    const abortOnCommit = () => {
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (...args) {
        const t = transaction.apply(this, args);
        if (args[1] === 'readwrite' && window.refuseWrites) t.commit = () => t.abort();
        return t;
      };
    };
    const text = scriptOf('save_reload.script').split('# web: reload')[0];
    const desktop = replay(text, 'full');
    const session = await openPage({init: abortOnCommit, answers: [true]});
    await session.page.evaluate(() => {
      window.refuseWrites = true;
    });
    await runScript(session, text, desktop.dir, 'full storage');
    assert.equal(session.boxes.length, 1, `the boxes shown: ${JSON.stringify(session.boxes)}`);
    assert.match(
      session.boxes[0],
      /^Unhandled Error #57 - twisting-riddle\n\nError in [^]*Device I\/O error\n\nContinue\?$/,
    );
    await session.close();
  });
}
