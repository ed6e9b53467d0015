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

  // Once the start has failed, the reason stays on screen: downloads still under way must not
  // write their progress over it.
  let failed = false;
  function setStatus(text) {
    if (!failed) statusLine.textContent = text;
  }
  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = !text;
  }
  // The loading screen waits a moment: a quick start goes straight to the game.
  function revealLoading() {
    const picture = loading.querySelector('img[data-src]');
    if (picture && !picture.src) picture.src = picture.dataset.src;
    loading.classList.remove('later');
  }
  const showLoading = setTimeout(revealLoading, 600);
  // What installing the page and the browser's tab need (see index.html): added once the game
  // is on screen, or has failed to start.
  function linkPageFiles() {
    if (document.querySelector('link[rel="manifest"]')) return;
    for (const [rel, href] of [['manifest', 'manifest.webmanifest'], ['icon', 'icon-192.png'],
                               ['apple-touch-icon', 'icon-192.png']]) {
      let link = document.querySelector(`link[rel="${rel}"]`);
      if (!link) {
        link = document.createElement('link');
        link.rel = rel;
        document.head.appendChild(link);
      }
      if (rel === 'icon') link.type = 'image/png';
      link.href = href;
    }
  }
  // `ways`: links under the reason, each [text, address] ("Try again", the page itself).
  function fail(text, ways = [['Try again', window.location.href]]) {
    linkPageFiles();
    clearTimeout(showLoading);
    revealLoading();
    setStatus(text);
    failed = true;
    progress.style.background = '#d9534f';
    console.error(text);
    let links = document.getElementById('start-ways');
    if (!links) {
      links = document.createElement('div');
      links.id = 'start-ways';
      loading.appendChild(links);
    }
    links.replaceChildren(...ways.map(([label, href]) => {
      const link = document.createElement('a');
      link.textContent = label;
      link.href = href;
      return link;
    }));
  }

  // The game could not start. When one of the address's options is the cause, the page says so
  // in a player's words and offers the same page without it; otherwise it gives the game's own
  // reason. `why` is the game's message ("--quality expects high, low or auto, got ...").
  const addressWords = {
    scene: (v) => 'This link asks for a part of the game called \u201c' + v + '\u201d, and the game has no such part.',
    pref: (v) => 'This link sets a saved value the game cannot use (\u201c' + v + '\u201d).',
    quality: (v) => 'This link asks for a picture quality the game does not have (\u201c' + v +
      '\u201d); it can be high, low or auto.',
  };
  function causeInAddress(why) {
    const query = new URLSearchParams(window.location.search);
    for (const [key, value] of query) {
      if (!addressWords[key]) continue;
      const named = key === 'scene' ? why.includes("'" + value + "'") || why.includes('"' + value + '"')
                                    : why.includes('--' + key);
      if (named) return [key, value];
    }
    return null;
  }
  function addressWithout(key, value) {
    const query = new URLSearchParams();
    for (const [k, v] of new URLSearchParams(window.location.search)) {
      if (k !== key || v !== value) query.append(k, v);
    }
    const rest = query.toString();
    return window.location.pathname + (rest ? '?' + rest : '') + window.location.hash;
  }
  function startFailed(why) {
    const cause = causeInAddress(why);
    if (cause) {
      fail(addressWords[cause[0]](cause[1]), [['Start the game without it', addressWithout(...cause)]]);
    } else {
      const plain = window.location.search ? [['Start the game without the options in the link',
                                               window.location.pathname + window.location.hash]] : [];
      fail('The game could not start: ' + why.replace(/^error: /, '').replace(/ \(see README\.md\)$/, ''),
           [['Try again', window.location.href], ...plain]);
    }
  }

  // The download of a file: the one the page started before it painted, else a new one.
  const early = window.hlEarly || { responses: {} };
  function download(file) {
    const response = early.responses[file] || fetch(file, { cache: 'no-cache' });
    delete early.responses[file];  // a second download of the same file starts afresh
    return response;
  }

  // Reads a response body chunk by chunk so the bar moves while the bytes arrive.
  async function fetchWithProgress(url, onBytes) {
    const response = await download(url);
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

  // Compiles the program while its bytes arrive (the bar still moves); falls back to compiling
  // the whole file when the browser or the server (no application/wasm type) refuses streaming.
  async function compileWasm(url, onBytes) {
    if (WebAssembly.compileStreaming && typeof ReadableStream === 'function') {
      let counted = 0;
      try {
        const response = await download(url);
        if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
        const reader = response.body.getReader();
        const body = new ReadableStream({
          async pull(controller) {
            const { done, value } = await reader.read();
            if (done) {
              controller.close();
              return;
            }
            counted += value.length;
            onBytes(value.length);
            controller.enqueue(value);
          },
        });
        return await WebAssembly.compileStreaming(
          new Response(body, { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } }));
      } catch (error) {
        if (/HTTP/.test(error.message)) throw error;
        onBytes(-counted);  // counted again below
      }
    }
    return WebAssembly.compile(await fetchWithProgress(url, onBytes));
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

  // The drawing size the game's window will ask for (CSS size times the pixel ratio, at most
  // 2), so that its context starts at that size instead of being resized right after.
  function sizeCanvas() {
    const ratio = Math.min(window.devicePixelRatio || 1, 2);
    const w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  }

  canvas.addEventListener('webglcontextlost', () => showNotice('Restoring graphics\u2026'));
  canvas.addEventListener('webglcontextrestored', () => showNotice(''));

  // A few of the game's options may come from the page address, for tests and demos:
  //   index.html?scene=Sandbox&pref=total_score=130&offline=1&autoplay=1&record=1&quality=high
  // Only these pass; the game checks the scene name against its build list. With record=1 the
  // game writes down what the player does and the page offers it as a file for the headless
  // runner (./play --headless --script FILE).
  const recording = new URLSearchParams(window.location.search).get('record');
  const recordingOn = recording !== null && recording !== '0';
  function argumentsFromAddress() {
    const args = [];
    const query = new URLSearchParams(window.location.search);
    for (const [key, value] of query) {
      if (key === 'scene' || key === 'pref' || key === 'quality') args.push('--' + key, value);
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
    // Bottom centre: between the stick and the jump button, clear of the game's own panels.
    button.style.cssText = 'position:fixed;left:50%;bottom:8px;transform:translateX(-50%);' +
      'z-index:10;padding:6px 10px;font:14px sans-serif;opacity:0.8';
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
    let bundle = early.bundle;
    if (!bundle) {
      const bundleResponse = await fetch('bundle.json', { cache: 'no-cache' });
      if (!bundleResponse.ok) throw new Error('bundle.json: HTTP ' + bundleResponse.status);
      bundle = await bundleResponse.json();
    }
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

    // All files at once; the script itself is fetched here too so it counts on the bar. The
    // program compiles while it downloads.
    const [wasmModule, data, script] = await Promise.all([
      compileWasm(name + '.wasm', onBytes),
      sizes[name + '.data'] ? fetchWithProgress(name + '.data', onBytes) : Promise.resolve(null),
      fetchWithProgress(name + '.js', onBytes),
    ]);
    sizeCanvas();
    setStatus('Starting\u2026');
    window.hlFilesAt = performance.now();
    performance.mark('hl:files');

    window.Module = {
      arguments: argumentsFromAddress(),
      canvas: canvas,
      // The module compiled above; only its instance is made here.
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(wasmModule, imports)
          .then((instance) => done(instance, wasmModule))
          .catch((error) => fail('Could not start the game: ' + error.message));
        return {};
      },
      // The file packager asks for its .data here instead of downloading it again.
      getPreloadedPackage: () => data,
      locateFile: (path) => path,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onFirstFrame: () => {
        window.hlFirstFrameAt = performance.now();
        clearTimeout(showLoading);
        loading.classList.add('done');
        setTimeout(() => { loading.style.display = 'none'; }, 400);
        if (recordingOn) offerRecording();
        canvas.focus();
        linkPageFiles();
      },
      onAbort: (what) => fail('The game stopped: ' + what),
      // The game's own reason when it cannot start (an option it refuses, a scene that will
      // not load), called before its main returns.
      onStartFailed: (why) => startFailed(why),
      onRuntimeInitialized: () => performance.mark('hl:runtime'),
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
