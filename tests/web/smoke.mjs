// Browser test of the web build: serves build/web on 127.0.0.1, opens the game in Debian's
// chromium (headless, SwiftShader WebGL 2) and plays the Sandbox through the page's touch
// screen and its test hook (window.hl, see src/app/web/WebFront.h):
//   - the page loads without console errors, the wasm and the data file arrive compressed,
//     WebGL 2 is up, and the first frame comes within the target after navigation (measured on
//     a warm browser);
//   - aiming at the toothpaste (hl.script) shows the action button, and a tap on it starts the
//     action (isActionStart), with the click heard and the music playing;
//   - a thumb on the movement stick walks the player (hl.state().player);
//   - two fingers at once are two touches;
//   - prefs survive a reload of the page (local storage);
//   - a lost WebGL context comes back and the same game draws on;
//   - paused with a finger just after collecting, the game stays paused when the interstitial
//     that opened over the pause menu closes;
//   - the main menu shows its banner;
//   - on a touch screen the controls card of a first start shows its touch page and a tap puts
//     it away for good.
//
//   node tests/web/smoke.mjs [BUNDLE_DIR]        (npm ci in tests/web first)
//
// Exit 0 passed, 1 failed, 77 skipped (no chromium or no bundle).
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromiumFlags, findChromium, startWebServer } from '../../tools/web_harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const bundle = path.resolve(process.argv[2] || path.join(root, 'build', 'web'));
const firstFrameTargetMs = 1500;
const width = 1280, height = 720;

function skip(why) {
  console.log('SKIPPED: ' + why);
  process.exit(77);
}

const chromiumPath = findChromium();
if (!chromiumPath) skip('chromium is not on PATH');
if (!existsSync(path.join(bundle, 'index.html'))) skip('no web bundle in ' + bundle + ' (tools/web_build.sh)');
const { chromium } = await import('playwright-core');


const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}
const distance = (a, b) => Math.hypot(a[0] - b[0], a[2] - b[2]);

const { server, url } = await startWebServer(bundle);
const profile = mkdtempSync(path.join(tmpdir(), 'hl-chromium-'));
let context;
try {
  context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    // The page without its service worker: every request reaches the server (and page.route);
    // offline.mjs tests the service worker.
    serviceWorkers: 'block',
    viewport: { width, height },
    deviceScaleFactor: 1,
    hasTouch: true,
    args: [...chromiumFlags, '--autoplay-policy=no-user-gesture-required'],
  });
  const page = context.pages()[0] || (await context.newPage());
  const consoleErrors = [];
  const consoleLines = [];  // [type, text] of every console message
  page.on('console', (msg) => {
    if (msg.type() === 'error') consoleErrors.push(msg.text());
    consoleLines.push([msg.type(), msg.text()]);
    if (process.env.HL_WEB_TEST_VERBOSE) console.log('     [page] ' + msg.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(String(error)));

  const game = url + 'index.html?scene=Sandbox';
  // Navigation to first frame, twice: the first visit also starts the browser's GPU process
  // (SwiftShader here), the second is what a player with a running browser sees.
  const visit = async (address) => {
    await page.goto(address, { waitUntil: 'load' });
    await page.waitForFunction(() => window.hl && window.hl.ready(), null, { timeout: 30000 });
    return page.evaluate(() => ({ firstFrame: window.hlFirstFrameAt, files: window.hlFilesAt }));
  };
  // The program comes as a compressed copy, which the browser decodes before the game sees it.
  const encodings = {};
  page.on('response', (response) => {
    const file = new URL(response.url()).pathname.split('/').pop();
    if (/\.(wasm|data)$/.test(file)) encodings[file] = response.headers()['content-encoding'] || 'none';
  });
  const cold = await visit(game);
  const sent = Object.entries(encodings).map(([file, coding]) => `${file} ${coding}`).join(', ');
  check(Object.keys(encodings).length === 2 && Object.values(encodings).every((c) => c === 'br' || c === 'gzip'),
        'the wasm and the data file arrive compressed: ' + sent);
  console.log(`     cold browser: first frame ${cold.firstFrame.toFixed(0)} ms after navigation (files in ${cold.files.toFixed(0)} ms)`);
  const warm = await visit(game);
  console.log(`     files in ${warm.files.toFixed(0)} ms, then ${(warm.firstFrame - warm.files).toFixed(0)} ms to start and draw`);
  check(warm.firstFrame <= firstFrameTargetMs, `first frame ${warm.firstFrame.toFixed(0)} ms after navigation (target <= ${firstFrameTargetMs} ms)`);

  const state = () => page.evaluate(() => window.hl.state());
  const status = () => page.evaluate(() => window.hl.status());
  const script = (step) => page.evaluate((s) => window.hl.script(s), step);
  const frames = async (n) => {
    const start = (await status()).frames;
    await page.waitForFunction((target) => window.hl.status().frames >= target, start + n, { timeout: 10000 });
  };

  // The manifest (installing the page) and the icon are linked once the game is on screen.
  const pageFiles = await page.evaluate(async () => Promise.all(
    ['manifest', 'icon', 'apple-touch-icon'].map(async (rel) => {
      const link = document.querySelector(`link[rel="${rel}"]`);
      if (!link) return `${rel}: no link`;
      const response = await fetch(link.href);
      const body = response.ok ? await response.text() : '';
      return `${rel}: ${response.status}` + (rel === 'manifest' && !body.includes('"start_url"') ? ' without start_url' : '');
    })));
  check(pageFiles.every((f) => / 200$/.test(f)), 'the page links its manifest and icons after the first frame: ' + pageFiles.join(', '));
  // A software rasteriser (SwiftShader here) gets the cheaper shading, as on the desktop.
  check(consoleLines.some(([, text]) => text.includes('Renderer: simple shading')), 'simple shading on SwiftShader');

  const webgl2 = await page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl2');
    return gl ? gl.getParameter(gl.VERSION) : null;
  });
  check(webgl2 !== null && webgl2.includes('WebGL 2'), 'WebGL 2 context: ' + webgl2);
  let s = await status();
  check(s.frames > 0 && s.drawCalls > 0 && s.width === width && s.height === height,
        `frames ${s.frames}, draw calls ${s.drawCalls}, canvas ${s.width}x${s.height} at ratio ${s.pixelRatio}`);
  check((await state()).scene === 'Sandbox', 'the Sandbox is loaded');

  // Touches go through the DevTools protocol: Playwright's own tap has one finger and no drag.
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });

  // Once the player has landed in the corner, aim at the toothpaste: the action button shows;
  // a tap on it starts the action.
  await page.waitForTimeout(800);
  check((await script({ t: 0, aim: 'ToothPaste' })) === '', 'hl.script aims at the toothpaste');
  await frames(3);
  const aimed = await state();
  s = await status();
  check(aimed.detectObjectName === 'ToothPaste' && s.buttons.includes('ActionButton'),
        `the view finds "${aimed.detectObjectName}" and shows the action button (${s.buttons.join(', ')})`);
  check(aimed.isActionStart === false, 'no action before the tap');
  // The action button: 150 px square, 40 px from the right edge, 150 px above the bottom.
  const action = { x: width - 40 - 75, y: height - 150 - 75 };
  await touch('touchStart', [{ x: action.x, y: action.y, id: 4 }]);
  await frames(2);
  await touch('touchEnd', []);
  await frames(3);
  s = await status();
  check((await state()).isActionStart === true, 'a tap on the action button starts the action');
  check(s.clicks >= 1, `the button click is heard (${s.clicks} click(s), audio ${s.audioStarted ? 'started' : 'not started'})`);
  check(s.musicPlaying, 'the music plays');
  check(!s.audible || s.musicUnderruns === 0,
        `the streamed music never ran dry (${s.audible ? s.musicUnderruns + ' time(s)' : 'no sound device'})`);

  // Hold the stick forward for a second. The stick sits 150 px from the lower left corner at
  // this screen size.
  const before = (await state()).player;
  const stick = { x: 150, y: height - 150 };
  await touch('touchStart', [{ x: stick.x, y: stick.y, id: 1 }]);
  for (let i = 1; i <= 5; ++i) {
    await touch('touchMove', [{ x: stick.x, y: stick.y - 16 * i, id: 1 }]);
    await page.waitForTimeout(30);
  }
  await page.waitForTimeout(1000);
  await touch('touchEnd', []);
  await frames(3);
  const after = (await state()).player;
  check(distance(before, after) > 1.5, `the stick walks the player (${distance(before, after).toFixed(2)} m)`);
  // Her steps are heard through the same sound device as the music, and it still never ran dry.
  s = await status();
  const steps = Object.entries(s.effects || {}).filter(([clip]) => clip.startsWith('step_'));
  check(steps.length > 0, `the walk is heard: ${JSON.stringify(s.effects)}`);
  check(!s.audible || s.musicUnderruns === 0,
        `the music never ran dry under the effects (${s.audible ? s.musicUnderruns + ' time(s)' : 'no sound device'})`);

  // Two fingers at once.
  await touch('touchStart', [{ x: 600, y: 300, id: 2 }, { x: 900, y: 300, id: 3 }]);
  await frames(2);
  const fingers = (await status()).touches;
  await touch('touchEnd', []);
  await frames(2);
  check(fingers === 2, `two fingers are two touches (${fingers})`);

  // Prefs: a value seeded through the address is saved to local storage; a plain reload reads
  // it back.
  await visit(game + '&pref=total_score=130');
  check((await state()).prefs.total_score === 130, 'a seeded pref is set');
  await visit(game);
  const kept = (await state()).prefs.total_score;
  check(kept === 130, `the pref survives a reload (${kept})`);

  // Recording: with record=1 the page offers what the player did as a headless script; the
  // native runner, when there is one, replays it to the state the page had when it was saved.
  await visit(game + '&record=1');
  await touch('touchStart', [{ x: stick.x, y: stick.y, id: 4 }]);
  for (let i = 1; i <= 4; ++i) {
    await touch('touchMove', [{ x: stick.x + 12 * i, y: stick.y - 16 * i, id: 4 }]);
    await page.waitForTimeout(30);
  }
  await page.waitForTimeout(500);
  await touch('touchEnd', []);
  await frames(3);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-recording')]);
  const recordingFile = path.join(profile, 'recording.jsonl');
  await download.saveAs(recordingFile);
  const recording = readFileSync(recordingFile, 'utf8');
  check(download.suggestedFilename() === 'homelife-recording.jsonl' &&
        recording.startsWith(`{"t":0.0,"size":[${width},${height}]}`) &&
        recording.includes('"scene":"Sandbox"') && recording.includes('"phase":"moved"') &&
        recording.includes('"key":"total_score","value":130'),
        `the page offers the recording (${recording.split('\n').length} lines)`);
  const nativeGame = process.env.HL_NATIVE_GAME;
  if (nativeGame && existsSync(nativeGame)) {
    const seconds = (recording.match(/^# ended after \d+ frames: replay with --seconds (\S+)$/m) || [])[1];
    const want = JSON.parse((recording.match(/^# state (.*)$/m) || [, '{}'])[1]);
    const replay = spawnSync(nativeGame, ['--headless', '--script', recordingFile, '--seconds', seconds || '0', '--trace'],
                             { cwd: root, encoding: 'utf8' });
    const got = replay.status === 0 ? JSON.parse(replay.stdout.trim().split('\n').pop()) : {};
    for (const key of ['t', 'frame', 'kind']) delete got[key];
    check(replay.status === 0 && JSON.stringify(got) === JSON.stringify(want),
          'the page\'s recording replays headless to the same state' +
          (replay.status === 0 ? '' : ': ' + replay.stderr.trim()));
  } else {
    console.log('     (no native build given: the replay of the page\'s recording is not checked)');
  }

  // Lose the context and get it back: the same game must draw on.
  await script({ t: 0, teleport: 'KitchenPoint' });
  await frames(3);
  const where = (await state()).player;
  await page.evaluate(() => {
    window.hlLoseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    window.hlLoseContext.loseContext();
  });
  await page.waitForFunction(() => window.hl.status().contextLost, null, { timeout: 5000 });
  await page.evaluate(() => window.hlLoseContext.restoreContext());
  await page.waitForFunction(() => window.hl.status().restored >= 1, null, { timeout: 5000 });
  const framesBefore = (await status()).frames;
  await frames(5);
  s = await status();
  check(!s.contextLost && s.restored === 1 && s.frames > framesBefore && s.drawCalls > 0,
        `context restored and drawing (draw calls ${s.drawCalls})`);
  check(distance((await state()).player, where) < 0.5, 'the game went on where it was');

  // The store on its own scene, with a score seeded through the address: the ring tab, the
  // cheapest ring, the unlock button; the purchase is saved like any pref.
  await visit(url + 'index.html?scene=Store&pref=total_score=460');
  check((await state()).scene === 'Store', 'the store scene is loaded');
  for (const name of ['RingTab', 'RingSwatch1', 'RingUnlockButton']) {
    check((await script({ t: 0, tap: name })) === '', `hl.script taps ${name}`);
    await frames(3);
  }
  const bought = (await state()).prefs;
  check(bought.RingMaterial01 === 1 && bought.total_score === 260,
        `the cheapest ring is bought (owned ${bought.RingMaterial01}, score ${bought.total_score})`);
  check((await state()).texts.storeScoreTxt === '260', 'the store shows the score left');

  // The levels away from level 1 (the bot plays them in the WebAssembly comparison): in the
  // clinic the mother stepping up to the reception starts its conversation; levels 5 and 6 start
  // in the house with their first task shown.
  await visit(url + 'index.html?scene=FullPrototypeLevel04');
  await frames(3);
  check((await state()).texts.direcionalText === "Go to the receptionist and take Doctor's appointment.",
        'level 4 starts at the clinic with the reception task');
  check((await script({ t: 0, teleport: 'medicalReceptionPoint' })) === '', 'hl.script moves her to the reception');
  await page.waitForFunction(() => window.hl.state().texts.dialogueText === 'Hi! We have an appointment with Dr. Jane.',
                             null, { timeout: 30000 });
  check(true, 'level 4: at the reception the conversation begins');
  await visit(url + 'index.html?scene=FullPrototypeLevel05_Medical');
  await frames(3);
  const evening = await state();
  s = await status();
  check(evening.scene === 'FullPrototypeLevel05_Medical' && s.drawCalls > 0 &&
        evening.texts.direcionalText === "Go to the baby's room and keep baby on cradle.",
        `level 5 starts with the cradle task ("${evening.texts.direcionalText}")`);
  await visit(url + 'index.html?scene=FullPrototypeLevel06');
  await frames(3);
  check((await state()).scene === 'FullPrototypeLevel06' && (await status()).drawCalls > 0, 'level 6 loads and draws');

  // The settings' links open pages of our own from the bundle, in a tab of their own.
  await visit(url + 'index.html?scene=MainMenu');
  check((await script({ t: 0, tap: 'SettingsButton' })) === '', 'hl.script opens the settings');
  await frames(3);
  const [policy] = await Promise.all([context.waitForEvent('page', { timeout: 10000 }),
                                      script({ t: 0, tap: 'PrivacyPolicyButton' })]);
  await policy.waitForLoadState('load');
  check(policy.url() === url + 'pages/privacy.html' && /Privacy policy/.test(await policy.content()),
        `the privacy policy opens from the bundle (${policy.url()})`);
  await policy.close();
  for (const name of ['terms', 'more-games', 'rate']) {
    const got = await page.evaluate(async (n) => (await fetch(`pages/${n}.html`)).status, name);
    check(got === 200, `the bundle has pages/${name}.html (${got})`);
  }

  // The controls card of a first start, on a phone-sized touch screen: its touch page shows (not
  // the keys one), a finger's tap puts it away and the next start shows it no more. A fresh save
  // is cleared from a page of the site without the game, which saves nothing as it goes.
  const freshSave = async () => {
    await page.goto(url + 'probe.txt');
    await page.evaluate(() => localStorage.clear());
  };
  await page.setViewportSize({ width: 844, height: 390 });
  await freshSave();
  await visit(url + 'index.html?scene=FullPrototypeLevel01');
  await frames(3);
  check((await script({ t: 0, tap: 'KeysControls' })) !== '', 'a touch screen gets no keys card');
  check((await state()).prefs.ControlsCardSeen === undefined, 'the card waits for the player');
  await freshSave();
  await visit(url + 'index.html?scene=FullPrototypeLevel01');
  await frames(3);
  check((await script({ t: 0, tap: 'TouchControls' })) === '', 'the card shows the touch controls');
  await frames(3);
  check((await state()).prefs.ControlsCardSeen === 1, 'a tap on it puts the card away');
  await freshSave();
  await visit(url + 'index.html?scene=FullPrototypeLevel01');
  await frames(3);
  await page.touchscreen.tap(422, 300);  // a finger, low in the view: the card goes, the tap looks on
  await frames(3);
  check((await state()).prefs.ControlsCardSeen === 1, "a finger's tap puts the card away");
  await visit(url + 'index.html?scene=FullPrototypeLevel01');
  await frames(3);
  check((await script({ t: 0, tap: 'TouchControls' })) !== '', 'once put away, the card stays away');

  // A rewarded ad on a phone-sized touch screen: the bot plays level 1 to its first reward
  // panel, then the player asks for the ad (the page's own probe.txt passes the internet check),
  // watches it to its end and closes it with a finger; it pays 40.
  await page.setViewportSize({ width: 844, height: 390 });
  await visit(url + 'index.html?scene=FullPrototypeLevel01&autoplay=1');
  await page.waitForFunction(() => window.hl.status().buttons.includes('rewardBonusBtn'), null, { timeout: 30000 });
  await script({ t: 0, autoplay: false });
  const scoreBefore = (await state()).prefs.total_score || 0;  // kept from the visits above
  check((await script({ t: 0, tap: 'rewardBonusBtn' })) === '', 'the player asks for the rewarded ad');
  await page.waitForFunction(() => window.hl.status().ad === 'rewarded', null, { timeout: 10000 });
  await page.waitForFunction(() => window.hl.status().adCloseVisible, null, { timeout: 15000 });
  // The close button: a square of a tenth of the short side, 0.3 of it from the top right.
  const unit = Math.max(32, 390 * 0.1);
  await touch('touchStart', [{ x: 844 - 0.8 * unit, y: 0.8 * unit, id: 7 }]);
  await frames(2);
  await touch('touchEnd', []);
  await page.waitForFunction(() => window.hl.status().ad !== 'rewarded', null, { timeout: 5000 });
  await page.waitForFunction((want) => window.hl.state().prefs.total_score === want, scoreBefore + 40,
                             { timeout: 10000 });
  check(true, 'the rewarded ad was watched, closed by a tap and paid 40');

  // Paused just after collecting: a finger on "Collect 20", then one on the pause button while
  // the internet check is under way (it answers after half a second here, as from far away);
  // the interstitial opens over the pause menu and a finger closes it. The game stays paused
  // and the +20 waits until Resume.
  await page.route('**/probe.txt', async (route) => {
    await new Promise((done) => setTimeout(done, 500));
    await route.continue();
  });
  await visit(url + 'index.html?scene=FullPrototypeLevel01&autoplay=1');
  await page.waitForFunction(() => window.hl.status().buttons.includes('button20'), null, { timeout: 30000 });
  await script({ t: 0, autoplay: false });
  const scoreAtPause = (await state()).prefs.total_score || 0;
  const press = async (name, id) => {
    const p = (await status()).at[name];
    await touch('touchStart', [{ x: p[0], y: p[1], id }]);
    await frames(1);
    await touch('touchEnd', []);
    await frames(1);
  };
  await press('button20', 11);
  await press('PauseButton', 12);
  await page.waitForFunction(() => window.hl.status().ad === 'interstitial', null, { timeout: 10000 });
  check((await status()).buttons.includes('ResumeButton'), 'the interstitial opens over the pause menu');
  await page.waitForFunction(() => window.hl.status().adCloseVisible, null, { timeout: 15000 });
  await touch('touchStart', [{ x: 844 - 0.8 * unit, y: 0.8 * unit, id: 13 }]);
  await frames(2);
  await touch('touchEnd', []);
  await page.waitForFunction(() => window.hl.status().ad === null, null, { timeout: 5000 });
  await page.waitForTimeout(2500);  // longer than the collection's 1.5 s
  s = await status();
  const paused = await state();
  check(s.timeScale === 0 && s.buttons.includes('ResumeButton') && (paused.prefs.total_score || 0) === scoreAtPause,
        `after the ad the game is still paused (time scale ${s.timeScale}, score ${paused.prefs.total_score})`);
  await press('ResumeButton', 14);
  await page.waitForFunction((want) => window.hl.state().prefs.total_score === want, scoreAtPause + 20,
                             { timeout: 10000 });
  check((await status()).timeScale === 1, 'Resume runs the game again and pays the 20');
  await page.unroute('**/probe.txt');

  // The main menu's banner comes 5 s after the menu starts, at the top, over nothing it needs.
  await visit(url + 'index.html?scene=MainMenu');
  await page.waitForFunction(() => window.hl.status().banners === 1, null, { timeout: 15000 });
  check(true, 'the main menu shows its banner');

  // The engine's information lines reach the console as information, not as warnings or
  // errors (the glyph atlas line is one the page always logs).
  const atlasLines = consoleLines.filter(([, text]) => text.includes('Renderer: glyph atlas'));
  check(atlasLines.length > 0 && atlasLines.every(([type]) => type === 'info' || type === 'log'),
        'engine information lines are console information: ' + atlasLines.map(([type]) => type).join(', '));
  check(consoleErrors.length === 0, 'no console errors' + (consoleErrors.length ? ': ' + consoleErrors.join(' | ') : ''));

  // A file that does not come: the loading screen shows the reason, and the downloads still
  // arriving do not write their progress over it.
  await page.route('**/*.data', (route) => route.fulfill({ status: 404, body: 'gone' }));
  await page.goto(game, { waitUntil: 'load' });
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Loading failed'),
                             null, { timeout: 10000 });
  await page.waitForTimeout(1000);
  const shown = await page.evaluate(() => ({
    status: document.getElementById('status').textContent,
    visible: getComputedStyle(document.getElementById('loading')).visibility === 'visible',
  }));
  check(shown.visible && /^Loading failed: .*\.data: HTTP 404$/.test(shown.status),
        `a missing file is named on the loading screen ("${shown.status}")`);
  await page.unroute('**/*.data');
} catch (error) {
  failures.push(String(error));
  console.log('FAIL ' + error);
} finally {
  if (context) await context.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
console.log(failures.length ? `${failures.length} check(s) failed` : 'web test passed');
process.exit(failures.length ? 1 : 0);
