// Browser test of a start that meets bad input: a damaged reminder schedule in the page's
// storage is set aside and the game starts anyway; a bad option in the address (an unknown
// scene, a pref that is no number, an unknown quality) is named on the page in a player's words,
// with a link that starts the game without it.
//
//   node tests/web/start_problems.mjs [BUNDLE_DIR]      (npm ci in tests/web first)
//
// Exit 0 passed, 1 failed, 77 skipped (no chromium or no bundle).
import { existsSync } from 'node:fs';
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
if (!existsSync(path.join(bundle, 'index.html'))) skip('no web bundle in ' + bundle);
const { chromium } = await import('playwright-core');

const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

const { server, url } = await startWebServer(bundle);
const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumFlags });
try {
  // Each case in a fresh profile: its own storage, no service worker from the one before.
  const fresh = async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    return { context, page, errors };
  };
  const started = (page) => page.waitForFunction(() => window.hl && window.hl.ready(), null, { timeout: 60000 })
    .then(() => true, () => false);

  const schedules = [
    ['not JSON', '{{{'],
    ['an id that is a string', '{"notifications": [{"id": "111", "channel": "c", "title": "T", "text": "B", "fireTime": 1}]}'],
    ['100000 levels deep', '['.repeat(100000) + ']'.repeat(100000)],
  ];
  for (const [what, text] of schedules) {
    const { context, page, errors } = await fresh();
    await page.goto(url + 'probe.txt');
    await page.evaluate((t) => localStorage.setItem('homelife-notifications', t), text);
    await page.goto(url + 'index.html?scene=Sandbox');
    const ok = await started(page);
    check(ok, `a schedule that is ${what}: the game starts`);
    if (ok) {
      const kept = await page.evaluate(() => localStorage.getItem('homelife-notifications.damaged'));
      check(kept === text, `  and the damaged schedule is kept aside as it was`);
      check((await page.evaluate(() => window.hl.state())).scene === 'Sandbox', '  in the Sandbox');
    } else {
      console.log('     the page says: ' + (await page.textContent('#status')));
    }
    check(errors.length === 0, '  with no page errors ' + errors.join('; '));
    await context.close();
  }

  const options = [
    ['scene=Nope', 'no such part', 'scene'],
    ['pref=total_score%3Dabc', 'saved value the game cannot use', 'pref'],
    ['quality=ultra', 'high, low or auto', 'quality'],
  ];
  for (const [query, words, key] of options) {
    const { context, page } = await fresh();
    await page.goto(url + 'index.html?' + query + '&no-audio=1');
    const shown = await page.waitForFunction((w) => (document.getElementById('status').textContent || '').includes(w),
                                             words, { timeout: 60000 }).then(() => true, () => false);
    const said = await page.textContent('#status');
    check(shown, `?${query}: the page says why ("${said}")`);
    const visible = await page.isVisible('#status');
    check(visible, '  on screen');
    const link = await page.$('#start-ways a');
    const href = link ? await link.getAttribute('href') : '';
    check(link !== null && !href.includes(key + '=') && href.includes('no-audio=1'),
          `  with a link that keeps the rest of the address: ${href}`);
    if (link) {
      await link.click();
      check(await started(page), '  which starts the game');
    }
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
}
if (failures.length) {
  console.log(`${failures.length} failed`);
  process.exit(1);
}
console.log('all passed');
