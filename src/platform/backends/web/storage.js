// SPDX-License-Identifier: GPL-2.0-or-later
// The saved games in the browser's storage: the files of the saves directory as the IndexedDB
// entries that Emscripten's IDBFS loads at start-up. A store writes the files of the directory
// in one transaction that it opens at once: begun in the handler of a page being hidden or
// closed, all its requests are with the browser before the handler returns. The game
// stores once per save, when only the two files are left (files_flushed).
import {game} from './runtime.js';
import {lease as tabLease} from './tab_lease.js';

export const storage = (() => {
  // Every path the storage may hold: a path removed from the directory is deleted from the
  // storage at every later store (deleting a path it does not hold costs nothing).
  let stored = new Set();
  let lease = null; // without Web Locks

  const files = directory =>
    game.FS.readdir(directory)
      .filter(name => name !== '.' && name !== '..')
      .map(name => `${directory}/${name}`)
      .filter(path => game.FS.isFile(game.FS.stat(path).mode));

  return {
    // Resolves once this page owns the saved games: one page at a time, through a Web Lock held
    // for the page's life (the browser lets it go when the tab is closed or its process dies),
    // or where there are no Web Locks through the lease of tab_lease.js. `waiting` is called
    // first when another page owns them; `lost`, when another tab took over the lease from
    // this one (it then stores nothing more).
    own(waiting, lost) {
      if (!navigator.locks) {
        lease = tabLease;
        lease.onLost(lost);
        return lease.take(waiting);
      }
      const name = 'twisting-riddle saved games';
      const forever = () => new Promise(() => {});
      return new Promise(resolve => {
        navigator.locks.request(name, {ifAvailable: true}, lock => {
          if (lock) {
            resolve();
            return forever();
          }
          waiting();
          navigator.locks.request(name, () => {
            resolve();
            return forever();
          });
          return null;
        });
      });
    },

    // The page goes away (not into the back-forward cache, `persisted`): another tab may own
    // the saved games at once.
    leave(persisted) {
      if (lease && !persisted) lease.giveUp();
    },

    // The bytes of file `name` of the directory; null when there is none.
    read(directory, name) {
      try {
        return game.FS.readFile(`${directory}/${name}`);
      } catch (error) {
        return null;
      }
    },

    // Mounts the browser's storage at `directory` and loads the files it holds; resolves to
    // whether the browser gave them. Refused, `directory` is an ordinary directory in memory,
    // whose stores store nothing.
    async open(directory) {
      const {FS} = game;
      const {IDBFS, MEMFS} = FS.filesystems;
      // A file's fsync stores nothing by itself: Emscripten's would store the whole directory
      // and suspend the game until the browser has done so, which a page being closed never
      // sees. The backend stores the directory when a save's files have been flushed
      // (files_flushed).
      const syncfs = IDBFS.syncfs;
      IDBFS.syncfs = (mount, populate, callback) => {
        if (populate) syncfs(mount, populate, callback);
        else callback(null);
      };
      FS.mkdir(directory);
      FS.mount(IDBFS, {}, directory);
      try {
        await new Promise((resolve, reject) => {
          FS.syncfs(true, error => (error ? reject(error) : resolve()));
        });
      } catch (error) {
        FS.unmount(directory);
        FS.mount(MEMFS, {}, directory);
        return false;
      }
      stored = new Set(files(directory));
      return true;
    },

    // Stores the files of the directory; resolves when the browser has committed them. With
    // `strict`, the browser reports the commit only once the files are on disk (a save the
    // game waits for); without, it may report earlier, so that the store of a page going away
    // is not held up.
    store(directory, strict) {
      return new Promise((resolve, reject) => {
        const {FS} = game;
        const {IDBFS} = FS.filesystems;
        const db = IDBFS.dbs[directory];
        if (!db) {
          reject(new Error('no storage'));
          return;
        }
        if (lease && !lease.held()) {
          const error = new Error('another tab has taken over the saved games');
          error.name = 'TakenOver';
          reject(error);
          return;
        }
        let transaction;
        const present = files(directory);
        try {
          transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite', {
            durability: strict ? 'strict' : 'default',
          });
          const entries = transaction.objectStore(IDBFS.DB_STORE_NAME);
          for (const path of present) {
            const stat = FS.stat(path);
            entries.put(
              {timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path)},
              path,
            );
          }
          for (const path of stored) if (!present.includes(path)) entries.delete(path);
          // Committed at once: the page may be gone before its next task (a keep, or a tab
          // closed right after a save).
          if (transaction.commit) transaction.commit();
        } catch (error) {
          if (transaction) transaction.abort();
          reject(error);
          return;
        }
        for (const path of present) stored.add(path);
        transaction.addEventListener('complete', () => resolve());
        transaction.addEventListener('abort', () =>
          reject(transaction.error || new Error('storage refused')),
        );
      });
    },
  };
})();
