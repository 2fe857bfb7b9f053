// SPDX-License-Identifier: GPL-2.0-or-later
// A tab of the browser suite on a page of Playwright or Puppeteer, whose page APIs agree on
// what the suite uses; `more` gives what differs.
const kKeys = {' ': 'Space'};
// How long a load or a reload may take: with the three engines side by side on a loaded machine
// Firefox's reloads have run past the libraries' 30 s default.
const kNavigationMs = 120000;

export function pageTab(page, more = {}) {
  page.setDefaultNavigationTimeout(kNavigationMs);
  return {
    goto: url => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    press: key => page.keyboard.press(kKeys[key] || key),
    tap: (x, y) => page.touchscreen.tap(x, y),
    setFiles: (selector, files) => page.setInputFiles(selector, files),
    close: () => page.close({runBeforeUnload: true}),
    ...more,
  };
}
