// SPDX-License-Identifier: GPL-2.0-or-later
// The page's clock in the browser tests, for every engine: a script run before the page's own
// replaces Date, so that the time the game reads is the test's. The time is kept in the origin's
// localStorage with the real moment it was set, so that it runs on from there and carries over
// reloads and further tabs; performance.now and the timers stay real. A clock set fixed stands
// still (the timers run on).
export const kClockKey = 'riddle-test-clock';

export function installClock() {
  const RealDate = Date;
  const realNow = RealDate.now.bind(RealDate);
  Object.defineProperty(window, 'riddleRealNow', {value: realNow});
  const now = () => {
    let set = null;
    try {
      set = JSON.parse(localStorage.getItem('riddle-test-clock'));
    } catch (error) {
      // Storage refused: the real clock.
    }
    if (!set) return realNow();
    return set.fixed ? set.time : set.time + (realNow() - set.at);
  };
  function TestDate(...args) {
    if (!new.target) return new RealDate(now()).toString();
    return args.length ? new RealDate(...args) : new RealDate(now());
  }
  TestDate.prototype = RealDate.prototype;
  TestDate.now = () => Math.floor(now());
  TestDate.UTC = RealDate.UTC;
  TestDate.parse = RealDate.parse;
  window.Date = TestDate;
}

// Sets the clock of every page of the origin to `time` (ms since 1970) from now on; `fixed`:
// it stands still there.
export function setClock({time, fixed = false}) {
  localStorage.setItem(
    'riddle-test-clock',
    JSON.stringify({time, fixed, at: window.riddleRealNow()}),
  );
}
