// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of the page's settings, which the game reads and changes by the desktop's code:
// each settings text of the table the platform tests read (tests/platform/settings_cases.txt)
// gives the same choices, keys of one's own and lines told on the page; the Keys panel lists the
// game's keys, undo and redo among them, gives and clears one; the options screen, reached by O,
// changes the page's settings, and the bar's buttons and the Keys panel show it. Chromium only.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {here, openPage, replay, runScript, settingsFile, until} from './harness.mjs';

const kStored = 'twisting-riddle settings';

// The table's cases, read as the platform tests read them: [name, text, what it gives].
function settingsCases() {
  const table = fs.readFileSync(path.join(here, '../platform/settings_cases.txt'), 'utf8');
  const cases = [];
  for (const line of table.split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    if (line.startsWith('case ')) {
      cases.push({
        name: line.slice(5),
        text: '',
        gives: {aid: false, mute: false, bindings: [], problems: []},
      });
      continue;
    }
    const {gives} = cases.at(-1);
    if (line === '|' || line.startsWith('| ')) cases.at(-1).text += `${line.slice(2)}\n`;
    else if (line === 'aid on') gives.aid = true;
    else if (line === 'mute on') gives.mute = true;
    else if (line.startsWith('bind ')) gives.bindings.push(line.slice(5));
    else if (line.startsWith('problem ')) gives.problems.push(line.slice(8));
    else throw new Error(`a line the table does not know: ${line}`);
  }
  return cases;
}

// What the page shows of its settings: the bar's buttons and the Keys panel.
const shownSettings = page =>
  page.evaluate(() => ({
    aid: document.getElementById('colour-aid').getAttribute('aria-pressed') === 'true',
    mute: document.getElementById('sound').getAttribute('aria-pressed') === 'false',
    bindings: [...document.querySelectorAll('#own-keys button[data-setting]')]
      .filter(b => b.textContent !== '—')
      .map(b => `${b.dataset.setting} = ${b.textContent}`),
  }));
const stored = page => page.evaluate(key => localStorage.getItem(key), kStored);

// Gives the Keys panel's row of `setting` the key `key`; the panel's line after.
async function giveInPanel(page, setting, key) {
  await page.click('#own-keys-open');
  await page.click(`#own-keys [data-setting="${setting}"]`);
  await page.keyboard.press(key);
  const line = await page.textContent('#own-keys [role="status"]');
  await page.click('#own-keys button:text-is("Close")');
  return line;
}

export function settingsTests() {
  // Each text stored, then the page loaded: the choices and keys the page shows, and the lines
  // the game tells (on the console, as on the desktop's stderr), are the table's.
  test("each settings text of the platform tests' table gives the same on the page", async () => {
    const cases = settingsCases();
    assert.ok(cases.length >= 9, 'the table is read');
    const session = await openPage();
    const {page} = session;
    let told = [];
    page.on('console', message => {
      const text = message.text();
      if (text.startsWith('twisting-riddle: ')) told.push(text.slice('twisting-riddle: '.length));
    });
    for (const c of cases) {
      await page.evaluate(([key, text]) => localStorage.setItem(key, text), [kStored, c.text]);
      told = [];
      await page.reload();
      await until(page, st => st.pauseWaits >= 1, null, `the title: ${c.name}`);
      assert.deepEqual(
        {...(await shownSettings(page)), problems: told},
        c.gives,
        `what the page takes from: ${c.name}`,
      );
      assert.equal(await stored(page), c.text, `the stored text as it was: ${c.name}`);
    }
    await session.close();
  });

  // The Keys panel lists every key the game lets one give, undo and redo too; u given to undo
  // takes a turn back as Backspace does; cleared, u is u again and its line is gone.
  test('the Keys panel gives undo a key of its own and clears it', async () => {
    const start = 'key Enter\nwait\nkey Right Enter\nwait\nkey 8\nwait\nsnap turned.png\n';
    const undo = key => `key ${key}\nwait\nsnap undone.png\n`;
    const after = 'key 8\nwait\nkey u\nwait\nsnap after.png\n';
    const desktop = replay(start + undo('Backspace') + after, 'undo-key');
    const session = await openPage();
    const {page} = session;
    await runScript(session, start, desktop.dir, 'undo key: the game');
    const rows = await page.evaluate(() =>
      [...document.querySelectorAll('#own-keys button[data-setting]')].map(b => b.dataset.setting),
    );
    assert.deepEqual(rows.slice(-3), ['key_pause', 'key_undo', 'key_redo'], 'the last rows');
    assert.equal(rows.length, 15, "the game's keys that take one");
    assert.equal(await giveInPanel(page, 'key_undo', 'u'), '', 'u given to undo');
    await runScript(session, undo('u'), desktop.dir, 'undo key: u for Backspace');
    await page.click('#own-keys-open');
    await page.click('#own-keys button[aria-label="Backspace: undo: clear"]');
    await page.click('#own-keys button:text-is("Close")');
    assert.equal(await stored(page), '', 'the cleared line gone');
    assert.deepEqual((await shownSettings(page)).bindings, [], "no key of one's own");
    await runScript(session, after, desktop.dir, 'undo key: u cleared');
    await session.close();
  });

  // O on the menu: the page's options screen, riddle-replay's pictures. The aid switched there
  // shows on the bar's button; a key given there shows in the Keys panel, and Delete clears it;
  // each change is in the page's stored settings at once.
  test('the options screen by O changes the settings the bar and the Keys panel show', async () => {
    const steps = [
      'key Enter\nwait\nkey Esc\nwait\nkey o\nwait\nsnap options.png\nkey Enter\nwait\nsnap aid.png\n',
      'key Down Down Down Down Down Down Down Down Down Down Enter\nwait\nkey j\nwait\nsnap given.png\n',
      'key Delete\nwait\nsnap cleared.png\n',
      'key Esc\nwait\nsnap menu.png\n',
    ];
    const file = settingsFile('');
    const desktop = replay(steps.join(''), 'options', ['--settings', file]);
    const session = await openPage();
    const {page} = session;
    const seen = [];
    for (const [i, step] of steps.entries()) {
      await runScript(session, step, desktop.dir, `options: step ${i + 1}`);
      seen.push({...(await shownSettings(page)), stored: await stored(page)});
    }
    const aid = {aid: true, mute: false};
    assert.deepEqual(
      seen,
      [
        {...aid, bindings: [], stored: 'colour_aid = on\n'},
        {...aid, bindings: ['key_turn_left = j'], stored: 'colour_aid = on\nkey_turn_left = j\n'},
        {...aid, bindings: [], stored: 'colour_aid = on\n'},
        {...aid, bindings: [], stored: 'colour_aid = on\n'},
      ],
      'the page after each step',
    );
    assert.equal(fs.readFileSync(file, 'utf8'), 'colour_aid = on\n', "riddle-replay's file");
    await session.close();
  });
}
