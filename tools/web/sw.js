// The browser build's service worker: it keeps this build's files in a cache
// named by the build's content hash, so the game starts without the network
// and a new build (a new hash, so a new worker) replaces the old files whole.
// tools/web.sh fills in the hash and the file list.
"use strict";
const CACHE = "vantle-{{{ BUILD_HASH }}}";
const FILES = [{{{ BUILD_FILES }}}];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("vantle-") && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// This build's files come from its cache; anything else (and anything the cache
// lacks) from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(request)));
});
