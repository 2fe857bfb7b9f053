// SPDX-License-Identifier: GPL-2.0-or-later
// The page's entry: the page's parts, then the game's runtime (index.js, made by the build),
// started with the module object they share (runtime.js).
import createRiddle from './index.js';
import './gamepad.js';
import './import_export.js';
import {registerWorker} from './install.js';
import {layout} from './layout.js';
import {riddle, status} from './page.js';
import {game} from './runtime.js';
import {storage} from './storage.js';
import './touch.js';

// What the browser tests reach beside riddleStatus; nothing else reads it.
window.riddlePage = {game, riddle, status, storage, layout};

layout.fit();
createRiddle(game).then(registerWorker);
