// SPDX-License-Identifier: GPL-2.0-or-later
// The browser suite's WebKit: WebKitGTK's MiniBrowser through WebKitWebDriver (WebDriver classic)
// and selenium-webdriver, in the X server of $DISPLAY. A profile is a session (a MiniBrowser of
// its own, with its own storage); its tabs are the session's windows. WebKitWebDriver has no
// BiDi and so no script run before the page's: a profile's scripts are put at the top of the
// head of a copy of the page, whose service worker is made again for it.
import {spawn} from 'node:child_process';
import net from 'node:net';
import {createRequire} from 'node:module';
import {pageCopy} from '../harness.mjs';

const require = createRequire(import.meta.url);
const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const freePort = () =>
  new Promise(resolve => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });

export async function launch({origin, serveFolder}) {
  if (!process.env.DISPLAY) throw new Error('WebKit needs an X server: DISPLAY is not set');
  const {WebDriver, Key} = require('selenium-webdriver');
  const {Pointer} = require('selenium-webdriver/lib/input');
  const http = require('selenium-webdriver/http');
  const port = await freePort();
  const driverProcess = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`], {
    stdio: 'ignore',
    env: {...process.env, TZ: 'UTC'},
  });
  const server = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 100; ++i) {
    if (
      await fetch(`${server}/status`).then(
        r => r.ok,
        () => false,
      )
    )
      break;
    await new Promise(r => setTimeout(r, 50));
  }
  const keys = {
    ArrowUp: Key.ARROW_UP,
    ArrowDown: Key.ARROW_DOWN,
    ArrowLeft: Key.ARROW_LEFT,
    ArrowRight: Key.ARROW_RIGHT,
    Escape: Key.ESCAPE,
    Enter: Key.ENTER,
    Tab: Key.TAB,
    Backspace: Key.BACK_SPACE,
    PageUp: Key.PAGE_UP,
    PageDown: Key.PAGE_DOWN,
    F2: Key.F2,
    F3: Key.F3,
  };
  const sessions = new Set();
  const copies = new Map(); // the page's copy for each set of scripts
  const pageFor = init => {
    const scripts = init.map(f => `<script>(${f})();</script>`).join('');
    if (!copies.has(scripts)) {
      const name = `webkit${copies.size}`;
      serveFolder(
        name,
        pageCopy(html => html.replace('<head>', `<head>${scripts}`)),
      );
      copies.set(scripts, `${origin}/${name}/`);
    }
    return copies.get(scripts);
  };

  return {
    name: 'webkit',
    closeRunsBeforeUnload: false, // WebKitWebDriver closes a window without beforeunload
    async profile({viewport, init}) {
      const driver = await WebDriver.createSession(new http.Executor(new http.HttpClient(server)), {
        'webkitgtk:browserOptions': {binary: kMiniBrowser, args: ['--automation']},
      });
      sessions.add(driver);
      // The suite bounds its own waits; the driver's 30 s default would cut a slow one short.
      await driver.manage().setTimeouts({script: 120000});
      // The window's size is its outer size: the viewport is set from what the page sees.
      const fit = async () => {
        await driver.manage().window().setRect(viewport);
        const inner = await driver.executeScript('return [innerWidth, innerHeight]');
        await driver
          .manage()
          .window()
          .setRect({width: 2 * viewport.width - inner[0], height: 2 * viewport.height - inner[1]});
      };
      let current = await driver.getWindowHandle();
      let spare = await driver.getWindowHandle(); // a blank window, the next tab's
      const tabOf = handle => {
        const focus = async () => {
          if (current !== handle) await driver.switchTo().window(handle);
          current = handle;
        };
        const run = (fn, arg) =>
          driver.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve((${fn})(arguments[0])).then(value => done({value}),
                                                         error => done({error: String(error)}));`,
            arg,
          );
        return {
          async goto(url) {
            await focus();
            await driver.get(url);
          },
          async reload() {
            await focus();
            await driver.navigate().refresh();
          },
          async evaluate(fn, arg) {
            await focus();
            const result = await run(fn, arg);
            if (result && result.error !== undefined) throw new Error(result.error);
            return result && result.value;
          },
          async press(key) {
            await focus();
            await driver
              .actions()
              .sendKeys(keys[key] || key)
              .perform();
          },
          async tap(x, y) {
            await focus();
            const finger = new Pointer('finger', Pointer.Type.TOUCH);
            await driver
              .actions()
              .insert(
                finger,
                finger.move({x: Math.round(x), y: Math.round(y)}),
                finger.press(),
                finger.release(),
              )
              .perform();
          },
          async setFiles(selector, files) {
            await focus();
            const element = await driver.findElement({css: selector});
            await element.sendKeys(files.join('\n'));
          },
          // The session ends with its last window: a blank one is opened first, for the next tab.
          async close() {
            if ((await driver.getAllWindowHandles()).length === 1) {
              await driver.switchTo().newWindow('tab');
              spare = await driver.getWindowHandle();
            }
            current = null;
            await focus();
            await driver.close();
            const left = await driver.getAllWindowHandles();
            current = left[0];
            await driver.switchTo().window(current);
          },
        };
      };
      const base = pageFor(init);
      return {
        base,
        async newTab() {
          if (spare === null) {
            await driver.switchTo().newWindow('tab');
            current = await driver.getWindowHandle();
          } else {
            await driver.switchTo().window(spare);
            current = spare;
            spare = null;
          }
          const tab = tabOf(current);
          await fit();
          return tab;
        },
        close: () => {
          sessions.delete(driver);
          return driver.quit();
        },
      };
    },
    // Ends the sessions a failed test left open (their MiniBrowsers), then the driver.
    async close() {
      for (const driver of sessions) await driver.quit().catch(() => {});
      driverProcess.kill();
      await new Promise(resolve => driverProcess.once('exit', resolve));
    },
  };
}
