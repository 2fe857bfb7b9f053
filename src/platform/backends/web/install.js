// SPDX-License-Identifier: GPL-2.0-or-later
// Installed and offline: the page registers its service worker (sw.js) where the browser allows
// one. A new build found while the page runs is let take over then; it starts at the next load.
// Without a worker the page works the same, from the network.

// Registers the worker; main.js calls it once this build's files have all loaded (the game's
// runtime is running).
export function registerWorker() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker
    .register('sw.js')
    .then(registration => {
      const takeOver = () => registration.waiting && registration.waiting.postMessage('take-over');
      takeOver();
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed') takeOver();
        });
      });
    })
    .catch(() => {});
}
