// Page glue for the WebAssembly build: fetches the program's .wasm and .data with a real
// progress bar, starts the Emscripten module with them, goes full screen on the first tap, and
// shows a notice while the browser restores a lost WebGL context. bundle.json (written by
// tools/web_build.sh) names the program and the sizes of its files.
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

  // Ask for the WebGL 2 context now, so the browser's GPU side starts up while the files
  // download; the program gets this same context later (same attributes as DesktopWindow).
  try {
    canvas.getContext('webgl2', { alpha: false, depth: true, stencil: false, antialias: true,
                                  premultipliedAlpha: false, preserveDrawingBuffer: false,
                                  powerPreference: 'high-performance' });
  } catch (e) { /* the program reports a missing WebGL 2 itself */ }

  canvas.addEventListener('webglcontextlost', () => showNotice('Restoring graphics\u2026'));
  canvas.addEventListener('webglcontextrestored', () => showNotice(''));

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

  start().catch((error) => fail('Loading failed: ' + error.message));
})();
