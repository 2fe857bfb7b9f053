// SPDX-License-Identifier: GPL-2.0-or-later
// One tab at a time owns the saved games where the browser has no Web Locks (Safari before 15.4,
// Firefox before 96): a lease in localStorage that names the owning tab and that the owner
// renews every few seconds. Another tab waits while the lease is renewed, and takes it once the
// owner gives it up (its page closed) or stops renewing it (its page killed, or frozen in the
// background). A tab stores only while the lease names it: an owner that wakes from the
// background after another tab took over stores nothing more, and says so.
export const lease = (() => {
  const kKey = 'twisting-riddle saved games owner';
  const kRenewMs = 2000; // the owner renews the lease this often
  const kLapseMs = 7000; // a lease seen unchanged for this long is free
  // A lease whose last renewal is older than this by the clock is free at once (the owner
  // killed a while ago). The clock may jump, so a younger one is watched for kLapseMs instead.
  const kDeadMs = 60000;
  const kSettleMs = 300; // two tabs taking a free lease at once: the last write counts
  const me = `${Date.now().toString(36)}.${Math.random().toString(36).slice(2)}`;
  let mine = false;
  let lost = () => {};

  const read = () => {
    try {
      return JSON.parse(localStorage.getItem(kKey));
    } catch (error) {
      return null;
    }
  };
  const write = lease => {
    try {
      localStorage.setItem(kKey, JSON.stringify(lease));
    } catch (error) {
      // No localStorage (storage disabled): no other tab can read it either.
    }
  };
  const usable = () => {
    try {
      return !!localStorage;
    } catch (error) {
      return false;
    }
  };
  const same = (a, b) => !!a && !!b && a.owner === b.owner && a.beat === b.beat;

  // The lease names this tab (always so where there is no localStorage to share).
  const holds = () => {
    if (!mine) return false;
    if (!usable()) return true;
    const lease = read();
    return !!lease && lease.owner === me;
  };

  function lose() {
    if (!mine) return;
    mine = false;
    lost();
  }

  function renew() {
    if (!usable()) return;
    if (!holds()) {
      lose();
      return;
    }
    write({owner: me, beat: read().beat + 1, at: Date.now()});
    setTimeout(renew, kRenewMs);
  }

  // Resolves once this tab holds the lease; `waiting` is called first when another tab does.
  function take(waiting) {
    if (!usable()) {
      mine = true;
      return Promise.resolve();
    }
    return new Promise(resolve => {
      let seen = null,
        told = false,
        timer = null;
      const tryTake = () => {
        clearTimeout(timer);
        const lease = read();
        const stale = !lease || same(lease, seen) || !(Date.now() - lease.at < kDeadMs);
        if (!stale) {
          seen = lease;
          if (!told) waiting();
          told = true;
          timer = setTimeout(tryTake, kLapseMs);
          return;
        }
        write({owner: me, beat: 0, at: Date.now()});
        timer = setTimeout(() => {
          const now = read();
          if (!now || now.owner !== me) {
            seen = null;
            tryTake();
            return;
          }
          removeEventListener('storage', freed);
          mine = true;
          setTimeout(renew, kRenewMs);
          resolve();
        }, kSettleMs);
      };
      // The owner gave the lease up: take it at once.
      const freed = event => {
        if (event.key === kKey && event.newValue === null) tryTake();
      };
      addEventListener('storage', freed);
      tryTake();
    });
  }

  // Another tab wrote the lease: it took over from this one.
  addEventListener('storage', event => {
    if (event.key === kKey && !holds()) lose();
  });

  return {
    take,
    // Whether this tab holds the lease; the first time it finds it does not, after holding it,
    // the tab is told it lost it.
    held() {
      const now = holds();
      if (!now) lose();
      return now;
    },
    // `whenLost` is called once when another tab has taken the lease from this one.
    onLost(whenLost) {
      lost = whenLost;
    },
    // The page is going away for good: the next tab may take the lease at once.
    giveUp() {
      if (usable() && holds()) localStorage.removeItem(kKey);
      mine = false;
    },
  };
})();
