// Start-up benchmark of the web build against the toolchain's floor. Serves a minimal GLFW +
// WebGL 2 page and the game's bundle on 127.0.0.1, opens each in a fresh headless chromium
// (new profile, new browser process) `runs` times, alternating, and prints the medians of
// navigation to first frame, their ratio, and the gzip-compressed size of every file each page
// fetched. For the game it also prints the median of each start-up mark the page sets
// (performance.mark "hl:*"), which shows where the time goes.
//
//   node bench/start/web.mjs MINIMAL_DIR GAME_DIR [--runs N] [--query ?scene=...]
//       [--max-ratio R] [--max-bytes B] [--play SECONDS]
//
// --play (default 20, 0 for none): then lets the bot play the scene for that long in one more
// browser and prints the page's frame times (hl.status().frameTimes): the median and 90th
// percentile of the game's own work per frame and of the whole frame, start to start.
//
// With --max-ratio / --max-bytes it exits 1 when the game misses them.
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { chromiumFlags, findChromium, startWebServer } from '../../tools/web_harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const require = createRequire(path.join(root, 'tests', 'web', 'package.json'));
const { chromium } = require('playwright-core');

const options = { runs: 7, query: '?scene=FullPrototypeLevel01', maxRatio: 0, maxBytes: 0, play: 20 };
const dirs = [];
for (let i = 2; i < process.argv.length; ++i) {
  const a = process.argv[i];
  if (a === '--runs') options.runs = Math.max(1, parseInt(process.argv[++i], 10) || 1);
  else if (a === '--query') options.query = process.argv[++i];
  else if (a === '--max-ratio') options.maxRatio = parseFloat(process.argv[++i]);
  else if (a === '--max-bytes') options.maxBytes = parseInt(process.argv[++i], 10);
  else if (a === '--play') options.play = Math.max(0, parseFloat(process.argv[++i]) || 0);
  else dirs.push(path.resolve(a));
}
if (dirs.length !== 2) {
  console.error('usage: node web.mjs MINIMAL_DIR GAME_DIR [--runs N] [--query Q] [--max-ratio R] [--max-bytes B]');
  process.exit(2);
}
const chromiumPath = findChromium();


// Calls use(page) in a fresh browser of its own (a new profile), closed afterwards.
async function inFreshBrowser(use) {
  const profile = mkdtempSync(path.join(tmpdir(), 'hl-bench-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    viewport: { width: 1280, height: 720 },
    deviceScaleFactor: 1,
    args: chromiumFlags,
  });
  try {
    return await use(context.pages()[0] || (await context.newPage()));
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

// One visit in a browser of its own: navigation to first frame, the marks, the files fetched.
async function visit(url) {
  return inFreshBrowser(async (page) => {
    const files = [];
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('response', (response) => {
      if (response.status() === 200 && response.url().startsWith('http')) {
        files.push(response.body().then((body) => ({ name: new URL(response.url()).pathname, body }), () => null));
      }
    });
    await page.goto(url, { waitUntil: 'commit' });
    await page.waitForFunction(() => window.hlFirstFrameAt !== undefined, null, { timeout: 60000, polling: 20 });
    const result = await page.evaluate(() => ({
      firstFrame: window.hlFirstFrameAt,
      marks: performance.getEntriesByType('mark').filter((m) => m.name.startsWith('hl:'))
        .map((m) => [m.name.slice(3), m.startTime])
        .concat(performance.getEntriesByType('resource').flatMap((r) => {
          const file = new URL(r.name).pathname.slice(1);
          return [['asked ' + file, r.startTime], ['fetched ' + file, r.responseEnd]];
        }))
        .concat(performance.getEntriesByType('navigation').map((n) => ['page loaded', n.loadEventStart])),
    }));
    await page.waitForTimeout(300);  // late fetches (icons, manifest) count towards the bundle
    result.files = (await Promise.all(files)).filter(Boolean);
    result.errors = errors;
    return result;
  });
}

// The bot plays for `seconds` in a browser of its own; the page's own frame times.
async function play(url, seconds) {
  return inFreshBrowser(async (page) => {
    await page.goto(url, { waitUntil: 'commit' });
    await page.waitForFunction(() => window.hlFirstFrameAt !== undefined, null, { timeout: 60000, polling: 50 });
    await page.waitForTimeout(seconds * 1000);
    return page.evaluate(() => window.hl.status().frameTimes);
  });
}

const median = (values) => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

function sizes(files) {
  const seen = new Map();
  for (const f of files) seen.set(f.name, { raw: f.body.length, gzip: gzipSync(f.body, { level: 9 }).length });
  return seen;
}

const servers = [];
let failed = false;
try {
  const minimal = await startWebServer(dirs[0]);
  servers.push(minimal.server);
  const game = await startWebServer(dirs[1]);
  servers.push(game.server);
  const pages = [
    { label: 'minimal', url: minimal.url + 'index.html', times: [], marks: {}, files: null },
    { label: 'game', url: game.url + 'index.html' + options.query, times: [], marks: {}, files: null },
  ];
  for (let run = 0; run < options.runs; ++run) {
    for (const p of pages) {
      const r = await visit(p.url);
      if (r.errors.length) console.log(`  ${p.label}: page errors: ${r.errors.join(' | ')}`);
      p.times.push(r.firstFrame);
      for (const [name, t] of r.marks) (p.marks[name] ||= []).push(t);
      if (!p.files) p.files = sizes(r.files);
      console.log(`  run ${run + 1} ${p.label.padEnd(7)} first frame ${r.firstFrame.toFixed(0)} ms`);
    }
  }

  const [m, g] = pages.map((p) => median(p.times));
  console.log('\nstart-up marks of the game page (median ms after navigation):');
  for (const [name, times] of Object.entries(pages[1].marks).sort((a, b) => median(a[1]) - median(b[1]))) {
    console.log(`  ${median(times).toFixed(0).padStart(6)}  ${name}`);
  }
  for (const p of pages) {
    console.log(`\nfiles of the ${p.label} page:`);
    let raw = 0, gz = 0;
    for (const [name, s] of p.files) {
      console.log(`  ${name.padEnd(28)} ${String(s.raw).padStart(9)} ${String(s.gzip).padStart(9)}`);
      raw += s.raw;
      gz += s.gzip;
    }
    console.log(`  ${'total'.padEnd(28)} ${String(raw).padStart(9)} ${String(gz).padStart(9)}`);
    p.gzip = gz;
  }
  const ratio = g / m;
  console.log(`\nminimal page: median first frame ${m.toFixed(0)} ms (${pages[0].times.map((t) => t.toFixed(0)).join(', ')})`);
  console.log(`game page:    median first frame ${g.toFixed(0)} ms (${pages[1].times.map((t) => t.toFixed(0)).join(', ')})`);
  console.log(`ratio game / minimal: ${ratio.toFixed(2)}`);
  console.log(`compressed bundle: game ${(pages[1].gzip / 1e6).toFixed(3)} MB, minimal ${(pages[0].gzip / 1e6).toFixed(3)} MB`);
  if (options.play > 0) {
    const t = await play(pages[1].url + '&autoplay=1', options.play);
    console.log(`\nthe bot playing ${options.play} s in the page (${t.frames} frames after the first 60):`);
    console.log(`  game's own work per frame: median ${t.workMedianMs.toFixed(2)} ms, p90 ${t.workP90Ms.toFixed(2)} ms`);
    console.log(`  whole frame, start to start: median ${t.frameMedianMs.toFixed(2)} ms, p90 ${t.frameP90Ms.toFixed(2)} ms`);
  }
  if (options.maxRatio > 0 && ratio > options.maxRatio) {
    console.log(`FAIL ratio ${ratio.toFixed(2)} is above ${options.maxRatio}`);
    failed = true;
  }
  if (options.maxBytes > 0 && pages[1].gzip > options.maxBytes) {
    console.log(`FAIL compressed bundle ${pages[1].gzip} bytes is above ${options.maxBytes}`);
    failed = true;
  }
} finally {
  for (const s of servers) s.kill();
}
process.exit(failed ? 1 : 0);
