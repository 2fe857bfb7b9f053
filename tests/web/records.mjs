// SPDX-License-Identifier: GPL-2.0-or-later
// Browser test of the records on the page: a completed game's best solve written out from the
// records screen (W) is downloaded, and copied, with the text riddle-replay writes; the records
// are there again after a reload. Chromium only.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {openPage, replay, runScript, status} from './harness.mjs';

// The first game of a run at n = 2, difficulty 1 starts solved: a turn and its inverse complete
// it; then the records, W, Esc.
const kCompleted =
  'key Enter\nwait\nkey Down Right Enter\nwait\ntype Ann\nkey Enter\nwait\n' +
  'key 8\nwait\nkey 2\nwait\nkey Enter\nwait\nkey r\nwait\nkey w\nwait\nkey Esc\nwait\n';
const kFile = 'solve-2x2x2-1.txt';

export function recordsTests() {
  test('W on the records screen downloads the best solve and copies it; the records stay', async () => {
    const desktop = replay(kCompleted, 'records');
    const written = fs.readFileSync(path.join(desktop.dir, kFile), 'utf8');
    const session = await openPage();
    const {page, context} = session;
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const downloads = [];
    page.on('download', download => downloads.push(download));
    await runScript(session, kCompleted, desktop.dir, 'records');
    for (let i = 0; i < 100 && !downloads.length; ++i) await new Promise(r => setTimeout(r, 50));
    assert.equal(downloads.length, 1, 'one download');
    assert.equal(downloads[0].suggestedFilename(), kFile);
    assert.equal(fs.readFileSync(await downloads[0].path(), 'utf8'), written);
    assert.equal((await status(page)).filesOffered, 1);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), written);
    assert.equal(
      await page.evaluate(() => document.getElementById('note').textContent),
      `${kFile}: downloaded, and copied.`,
    );
    // The records outlive the visit, in localStorage beside the saved games' storage: after a
    // reload the records screen writes the same solve out again.
    const kept = await page.evaluate(() => localStorage.getItem('twisting-riddle data/records'));
    assert.match(kept, /^twisting-riddle records 1\nrecord [0-9]+ 2 /);
    await page.reload();
    await runScript(
      session,
      'wait\nkey r\nwait\nkey w\nwait\nkey Esc\nwait\n',
      desktop.dir,
      'again',
    );
    for (let i = 0; i < 100 && downloads.length < 2; ++i) await new Promise(r => setTimeout(r, 50));
    assert.equal(downloads.length, 2, 'a download after the reload');
    assert.equal(fs.readFileSync(await downloads[1].path(), 'utf8'), written);
    await session.close();
  });
}
