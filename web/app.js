// Page glue for the WebAssembly build: fetches the program's .wasm and .data with a real
// progress bar, starts the Emscripten module with them, goes full screen on the first tap, and
// shows a notice while the browser restores a lost WebGL context. bundle.json (written by
// tools/web_build.sh) names the program and the sizes of its files.
//
// window.hl is the page's test hook into the game (see src/app/web/WebFront.h):
//   hl.state()         the game state, as the headless trace's final "state" line
//   hl.script(step)    applies one scenario step now (an object or a JSON line); '' or the error
//   hl.status()        frames, draw calls, canvas size, touches, context and sound state
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const statusLine = document.getElementById('status');
  const notice = document.getElementById('notice');

  function setStatus(text) { statusLine.textContent = text; }
  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = !text;
  }
  function fail(text) {
    setStatus(text);
    progress.style.background = '#d9534f';
    console.error(text);
  }

  // Reads a response body chunk by chunk so the bar moves while the bytes arrive.
  async function fetchWithProgress(url, onBytes) {
    const response = await fetch(url, { cache: 'no-cache' });
    if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
    if (!response.body || !response.body.getReader) {
      const buffer = await response.arrayBuffer();
      onBytes(buffer.byteLength);
      return buffer;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      onBytes(value.length);
    }
    const bytes = new Uint8Array(received);
    let offset = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, offset);
      offset += chunk.length;
    }
    return bytes.buffer;
  }

  // Full screen and landscape on the first tap (browsers allow both only inside a gesture).
  let wentFullscreen = false;
  function goFullscreen(event) {
    if (wentFullscreen || event.pointerType !== 'touch') return;
    wentFullscreen = true;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request) return;
    Promise.resolve(request.call(root, { navigationUI: 'hide' }))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});  // refused (desktop, iOS Safari): play on in the window
  }
  window.addEventListener('pointerup', goFullscreen, { passive: true });

  // Browsers start sound only after a gesture: the game's OpenAL makes its AudioContext at
  // start-up, so remember every context made and resume them on the first taps and keys.
  const audioContexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    window.AudioContext = class extends NativeAudioContext {
      constructor(...args) {
        super(...args);
        audioContexts.push(this);
      }
    };
  }
  function resumeAudio() {
    for (const context of audioContexts) {
      if (context.state === 'suspended') context.resume().catch(() => {});
    }
  }
  for (const gesture of ['pointerup', 'touchend', 'keydown']) {
    window.addEventListener(gesture, resumeAudio, { passive: true, capture: true });
  }

  // Ask for the WebGL 2 context now, so the browser's GPU side starts up while the files
  // download; the program gets this same context later (same attributes as GameWindow).
  try {
    canvas.getContext('webgl2', { alpha: false, depth: true, stencil: false, antialias: true,
                                  premultipliedAlpha: false, preserveDrawingBuffer: false,
                                  powerPreference: 'high-performance' });
  } catch (e) { /* the program reports a missing WebGL 2 itself */ }

  canvas.addEventListener('webglcontextlost', () => showNotice('Restoring graphics\u2026'));
  canvas.addEventListener('webglcontextrestored', () => showNotice(''));

  // A few of the game's options may come from the page address, for tests and demos:
  //   index.html?scene=Sandbox&pref=total_score=130&offline=1&autoplay=1&record=1
  // Only these pass; the game checks the scene name against its build list. With record=1 the
  // game writes down what the player does and the page offers it as a file for the headless
  // runner (./play --headless --script FILE).
  const recording = new URLSearchParams(window.location.search).get('record');
  const recordingOn = recording !== null && recording !== '0';
  function argumentsFromAddress() {
    const args = [];
    const query = new URLSearchParams(window.location.search);
    for (const [key, value] of query) {
      if (key === 'scene' || key === 'pref') args.push('--' + key, value);
      else if (['offline', 'autoplay', 'no-audio', 'no-shadows'].includes(key) && value !== '0') args.push('--' + key);
    }
    if (recordingOn) args.push('--record', 'page');
    return args;
  }

  // The recording so far, as a file to save.
  function offerRecording() {
    const button = document.createElement('button');
    button.id = 'save-recording';
    button.textContent = 'Save recording';
    button.style.cssText = 'position:fixed;right:8px;top:8px;z-index:10;padding:6px 10px;' +
      'font:14px sans-serif;opacity:0.8';
    button.addEventListener('click', () => {
      const text = window.hl.recording() || '';
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], { type: 'application/x-ndjson' }));
      link.download = 'homelife-recording.jsonl';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    });
    document.body.appendChild(button);
  }

  async function start() {
    const bundleResponse = await fetch('bundle.json', { cache: 'no-cache' });
    if (!bundleResponse.ok) throw new Error('bundle.json: HTTP ' + bundleResponse.status);
    const bundle = await bundleResponse.json();
    const name = bundle.app;
    const sizes = bundle.files || {};
    const wanted = [name + '.wasm', name + '.js'].concat(sizes[name + '.data'] ? [name + '.data'] : []);
    const total = wanted.reduce((sum, f) => sum + (sizes[f] || 0), 0) || 1;
    let received = 0;
    const onBytes = (n) => {
      received += n;
      const fraction = Math.min(1, received / total);
      progress.style.width = (fraction * 100).toFixed(1) + '%';
      setStatus('Loading\u2026 ' + Math.round(fraction * 100) + '%');
    };

    // All files at once; the script itself is fetched here too so it counts on the bar.
    const [wasm, data, script] = await Promise.all([
      fetchWithProgress(name + '.wasm', onBytes),
      sizes[name + '.data'] ? fetchWithProgress(name + '.data', onBytes) : Promise.resolve(null),
      fetchWithProgress(name + '.js', onBytes),
    ]);
    setStatus('Starting\u2026');
    window.hlFilesAt = performance.now();

    window.Module = {
      arguments: argumentsFromAddress(),
      canvas: canvas,
      wasmBinary: wasm,
      // The file packager asks for its .data here instead of downloading it again.
      getPreloadedPackage: () => data,
      locateFile: (path) => path,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onFirstFrame: () => {
        window.hlFirstFrameAt = performance.now();
        loading.classList.add('done');
        setTimeout(() => { loading.style.display = 'none'; }, 400);
        if (recordingOn) offerRecording();
        canvas.focus();
      },
      onAbort: (what) => fail('The game stopped: ' + what),
    };
    const blob = new Blob([script], { type: 'text/javascript' });
    const tag = document.createElement('script');
    tag.src = URL.createObjectURL(blob);
    tag.onerror = () => fail('Could not start ' + name + '.js');
    document.body.appendChild(tag);
  }

  const call = (name, fallback) => {
    const M = window.Module;
    return M && M['_' + name] && window.hlFirstFrameAt !== undefined ? JSON.parse(M.UTF8ToString(M['_' + name]())) : fallback;
  };
  window.hl = {
    ready: () => window.hlFirstFrameAt !== undefined,
    state: () => call('hl_state', null),
    status: () => call('hl_status', null),
    recording: () => {
      const M = window.Module;
      return M && M._hl_recording && window.hlFirstFrameAt !== undefined ? M.UTF8ToString(M._hl_recording()) : null;
    },
    script: (step) => {
      const M = window.Module;
      if (!M || window.hlFirstFrameAt === undefined) return 'the game has not started';
      const line = typeof step === 'string' ? step : JSON.stringify(step);
      return M.ccall('hl_script', 'string', ['string'], [line]);
    },
  };

  start().catch((error) => fail('Loading failed: ' + error.message));

  // A hidden page pauses: no frames, no sound, until the player comes back.
  document.addEventListener('visibilitychange', () => {
    const M = window.Module;
    if (!M || window.hlFirstFrameAt === undefined || !M.pauseMainLoop) return;
    if (document.hidden) {
      M.pauseMainLoop();
      for (const context of audioContexts) context.suspend().catch(() => {});
    } else {
      M.resumeMainLoop();
      resumeAudio();
    }
  });

  // After the first visit the game starts offline (see sw.js). Browsers allow a service worker
  // only on https or this machine's own address.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
})();
