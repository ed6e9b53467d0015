// Browser smoke test of the web build: serves build/web on 127.0.0.1, opens it in Debian's
// chromium (headless, SwiftShader WebGL 2) and checks that the page loads without console
// errors, WebGL 2 is up, the first frame renders (and how long that takes from navigation),
// two fingers arrive as two touches, and a lost WebGL context comes back without a restart.
//
//   node tests/web/smoke.mjs [BUNDLE_DIR]        (npm install in tests/web first)
//
// Exit 0 passed, 1 failed, 77 skipped (no chromium or no bundle).
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const bundle = path.resolve(process.argv[2] || path.join(root, 'build', 'web'));
const firstFrameTargetMs = 1500;

function skip(why) {
  console.log('SKIPPED: ' + why);
  process.exit(77);
}

let chromiumPath = '';
try {
  chromiumPath = execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
} catch {
  skip('chromium is not on PATH');
}
if (!existsSync(path.join(bundle, 'index.html'))) skip('no web bundle in ' + bundle + ' (tools/web_build.sh)');
const { chromium } = await import('playwright-core');

// Our own static server on a free port; its first lines say where.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'tools', 'web_serve.py'), '--dir', bundle, '--port', '0', '--quiet'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const match = output.match(/Local:\s+(http:\/\/127\.0\.0\.1:\d+\/)/);
      if (match) resolve({ server, url: match[1] });
    });
    server.on('exit', (code) => reject(new Error('web_serve.py exited with ' + code)));
  });
}

const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

const { server, url } = await startServer();
const profile = mkdtempSync(path.join(tmpdir(), 'hl-chromium-'));
let context;
try {
  context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    viewport: { width: 1280, height: 720 },
    hasTouch: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', '--autoplay-policy=no-user-gesture-required'],
  });
  const page = context.pages()[0] || (await context.newPage());
  const consoleErrors = [];
  page.on('console', (msg) => {
    if (msg.type() === 'error') consoleErrors.push(msg.text());
    if (process.env.HL_SMOKE_VERBOSE) console.log('     [page] ' + msg.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(String(error)));

  // Navigation to first frame, twice: the first visit also starts the browser's GPU process
  // (SwiftShader here), the second is what a player with a running browser sees.
  const visit = async () => {
    await page.goto(url + 'index.html', { waitUntil: 'load' });
    await page.waitForFunction(() => window.hlFirstFrameAt !== undefined, null, { timeout: 20000 });
    return page.evaluate(() => ({ firstFrame: window.hlFirstFrameAt, files: window.hlFilesAt }));
  };
  const cold = await visit();
  console.log(`     cold browser: first frame ${cold.firstFrame.toFixed(0)} ms after navigation (files in ${cold.files.toFixed(0)} ms)`);
  const warm = await visit();
  console.log(`     files in ${warm.files.toFixed(0)} ms, then ${(warm.firstFrame - warm.files).toFixed(0)} ms to start and draw`);
  check(warm.firstFrame <= firstFrameTargetMs, `first frame ${warm.firstFrame.toFixed(0)} ms after navigation (target <= ${firstFrameTargetMs} ms)`);

  const status = () => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._hl_demo_status())));
  const webgl2 = await page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl2');
    return gl ? gl.getParameter(gl.VERSION) : null;
  });
  check(webgl2 !== null && webgl2.includes('WebGL 2'), 'WebGL 2 context: ' + webgl2);

  // Let the room settle for a few frames, then read the centre pixel.
  const probe = async () => {
    await page.evaluate(() => Module._hl_demo_request_probe());
    await page.waitForTimeout(300);
    return (await status()).probe;
  };
  let s = await status();
  check(s.frames > 0 && s.drawCalls > 0, `frames ${s.frames}, draw calls ${s.drawCalls}, canvas ${s.width}x${s.height} at ratio ${s.pixelRatio}`);
  const lit = await probe();
  check(lit[0] + lit[1] + lit[2] > 150, 'the room is drawn (centre pixel ' + lit.join(',') + ')');

  // Two fingers at once, through the DevTools protocol (Playwright's tap has one).
  const cdp = await context.newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 300, y: 300, id: 1 }, { x: 900, y: 300, id: 2 }] });
  await page.waitForTimeout(150);
  const touching = (await status()).touches;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  check(touching === 2, 'two fingers seen as two touches (' + touching + ')');

  // Lose the context and get it back: the same program must draw again.
  const framesBefore = (await status()).frames;
  await page.evaluate(() => {
    window.hlLoseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    window.hlLoseContext.loseContext();
  });
  await page.waitForFunction(() => JSON.parse(Module.UTF8ToString(Module._hl_demo_status())).contextLost, null, { timeout: 5000 });
  await page.evaluate(() => window.hlLoseContext.restoreContext());
  await page.waitForFunction(() => JSON.parse(Module.UTF8ToString(Module._hl_demo_status())).restored >= 1, null, { timeout: 5000 });
  await page.waitForTimeout(300);
  s = await status();
  const again = await probe();
  check(!s.contextLost && s.restored === 1 && s.frames > framesBefore, `context restored (frames ${framesBefore} -> ${s.frames})`);
  check(again[0] + again[1] + again[2] > 150 && Math.abs(again[0] - lit[0]) < 40,
        'the room is drawn again after the restore (centre pixel ' + again.join(',') + ')');

  check(consoleErrors.length === 0, 'no console errors' + (consoleErrors.length ? ': ' + consoleErrors.join(' | ') : ''));
} catch (error) {
  failures.push(String(error));
  console.log('FAIL ' + error);
} finally {
  if (context) await context.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
console.log(failures.length ? `${failures.length} check(s) failed` : 'web smoke test passed');
process.exit(failures.length ? 1 : 0);
