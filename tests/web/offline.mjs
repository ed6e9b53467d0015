// Browser test of the page away from the network and out of sight: after one visit the
// service worker has the bundle, so with the server stopped the game still starts from the
// title screen, goes on to the main menu and plays; a hidden page runs no frames until it is
// shown again.
//
//   node tests/web/offline.mjs [BUNDLE_DIR]        (npm ci in tests/web first)
//
// Exit 0 passed, 1 failed, 77 skipped (no chromium or no bundle).
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromiumFlags, findChromium, startWebServer } from '../../tools/web_harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const bundle = path.resolve(process.argv[2] || path.join(root, 'build', 'web'));

function skip(why) {
  console.log('SKIPPED: ' + why);
  process.exit(77);
}
const chromiumPath = findChromium();
if (!chromiumPath) skip('chromium is not on PATH');
if (!existsSync(path.join(bundle, 'sw.js'))) skip('no web bundle with a service worker in ' + bundle);
const { chromium } = await import('playwright-core');


const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

let { server, url } = await startWebServer(bundle);
const profile = mkdtempSync(path.join(tmpdir(), 'hl-chromium-'));
let context;
try {
  context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    viewport: { width: 1280, height: 720 },
    args: chromiumFlags,
  });
  const page = context.pages()[0] || (await context.newPage());
  const pageErrors = [];
  page.on('pageerror', (error) => pageErrors.push(String(error)));
  const started = () => page.waitForFunction(() => window.hl && window.hl.ready(), null, { timeout: 30000 });
  const state = () => page.evaluate(() => window.hl.state());
  const frames = () => page.evaluate(() => window.hl.status().frames);

  // First visit: the service worker installs with the whole bundle.
  await page.goto(url + 'index.html', { waitUntil: 'load' });
  await started();
  const installed = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return !!registration.active;
  });
  check(installed, 'the service worker is installed after the first visit');

  // The server goes away; the page comes from the copy and the game starts at the title.
  server.kill();
  await new Promise((r) => server.once('exit', r));
  await page.goto(url + 'index.html', { waitUntil: 'load' });
  await started();
  check((await state()).scene === 'FirstScene', 'offline, the game starts at the title screen');
  await page.waitForFunction(() => window.hl.state().scene === 'MainMenu', null, { timeout: 15000 });
  check(true, 'and goes on to the main menu by itself');
  check((await page.evaluate(() => window.hl.script({ t: 0, tap: 'PlayButton' }))) === '', 'Play is pressed');
  await page.waitForFunction(() => window.hl.state().scene === 'LevelMenu', null, { timeout: 15000 });
  check(true, 'the level menu loads offline');

  // Out of sight: no frames. Back in sight: frames again.
  const hide = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await hide(true);
  const hiddenAt = await frames();
  await page.waitForTimeout(700);
  const hiddenAfter = await frames();
  check(hiddenAfter - hiddenAt <= 1, `a hidden page runs no frames (${hiddenAfter - hiddenAt} in 0.7 s)`);
  await hide(false);
  await page.waitForFunction((n) => window.hl.status().frames > n + 5, hiddenAfter, { timeout: 5000 });
  check(true, 'shown again, the game runs on');
  check(pageErrors.length === 0, 'no page errors' + (pageErrors.length ? ': ' + pageErrors.join(' | ') : ''));
} catch (error) {
  failures.push(String(error));
  console.log('FAIL ' + error);
} finally {
  if (context) await context.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
console.log(failures.length ? `${failures.length} check(s) failed` : 'offline test passed');
process.exit(failures.length ? 1 : 0);
