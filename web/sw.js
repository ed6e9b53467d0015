// The page's service worker: it keeps a copy of the game's own files, so that after one visit
// the game starts and plays without a network. The network comes first (a rebuilt bundle shows
// on the next visit); the copy answers when the network fails. Anything that is not a plain GET
// of this site's own files - other sites, HEAD probes such as the game's internet check - goes
// straight to the network and is never answered from the copy.
'use strict';

const CACHE = 'homelife-bundle';
const PAGE = ['./', 'index.html', 'app.js', 'bundle.json', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
              'pages/privacy.html', 'pages/terms.html', 'pages/more-games.html', 'pages/rate.html', 'pages/style.css'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const response = await fetch('bundle.json', { cache: 'no-cache' });
    const bundle = response.ok ? await response.json() : { files: {} };
    await cache.addAll(PAGE.concat(Object.keys(bundle.files || {})));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // One copy per file whatever the page's options (index.html?scene=...).
  const key = url.origin + url.pathname;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(key, response.clone());
      return response;
    } catch (offline) {
      const copy = await cache.match(key);
      if (copy) return copy;
      throw offline;
    }
  })());
});
