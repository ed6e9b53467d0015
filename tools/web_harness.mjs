// What the browser tests and the start-up benchmark share: our static server started on a free
// port of 127.0.0.1, and Debian's chromium with the flags it needs headless here (SwiftShader
// WebGL 2, no background traffic to a network this machine does not have).
//
//   import { startWebServer, findChromium, chromiumFlags } from '../../tools/web_harness.mjs';
//   const { server, url } = await startWebServer('build/web');

import { spawn, execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

export const chromiumFlags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];

/// The chromium on PATH, or '' when there is none.
export function findChromium() {
  try {
    return execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
}

/// Serves `dir` with tools/web_serve.py; resolves once it says where ({ server, url }).
export function startWebServer(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'tools', 'web_serve.py'), '--dir', dir, '--port', '0', '--quiet'],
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
