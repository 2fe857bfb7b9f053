// SPDX-License-Identifier: GPL-2.0-or-later
// Browser tests of the web page, each a test of node's test runner. First the tests that need
// Chromium (its device emulation, its renderer killed, its performance counters): saves move out
// and in as the desktop's files, storage refused reaches the failure box, the picture scales,
// the page's figures, the title and the status line, axe-core finds nothing to mend, a solve written out is downloaded; none of their pages asks anything of
// another origin. Then the browser suite (suite.mjs) in Chromium, Firefox ESR and WebKitGTK, the
// three side by side where the machine has the cores for it (each with a browser and a server of
// its own).
//
// usage: node [--test-name-pattern=REGEX] [--test-reporter=spec] run.mjs [PAGE_DIR RIDDLE_REPLAY [ENGINE...]]
// With ENGINEs (chromium, firefox, webkit) named, only the browser suite runs, in those.
import os from 'node:os';
import {after, before, describe} from 'node:test';
import {accessibilityTests} from './accessibility.mjs';
import {durableTests} from './durable.mjs';
import {helpTests} from './help.mjs';
import {closeAll} from './harness.mjs';
import {keepTests} from './keep.mjs';
import {offlineTests} from './offline.mjs';
import {pictureTests} from './picture.mjs';
import {recordsTests} from './records.mjs';
import {storageTests} from './storage.mjs';
import {settingsTests} from './settings.mjs';
import {browserSuite} from './suite.mjs';
import {titleTests} from './title.mjs';
import {touchTests} from './touch.mjs';

const named = process.argv.slice(4);
const engines = named.length ? named : ['chromium', 'firefox', 'webkit'];
// Three browsers at once want a core each and one for the rest; with fewer, one after another.
const sideBySide = os.availableParallelism() > engines.length ? engines.length : 1;

after(closeAll);

if (!named.length) {
  describe('Chromium only', {concurrency: 1}, () => {
    accessibilityTests();
    storageTests();
    pictureTests();
    keepTests();
    helpTests();
    settingsTests();
    titleTests();
    recordsTests();
    durableTests();
    touchTests();
    offlineTests();
  });
}

describe('the browser suite', {concurrency: sideBySide}, () => {
  let started = 0;
  before(() => {
    started = Date.now();
  });
  after(() => {
    const seconds = ((Date.now() - started) / 1000).toFixed(0);
    console.log(
      `figure: the browser suite in ${engines.join(', ')}, ${sideBySide} at once, took ${seconds} s`,
    );
  });
  for (const name of engines) browserSuite(name);
});
