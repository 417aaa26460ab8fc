// Keeps the game's files so that it starts offline and from the home screen. The build writes
// the list of files, and a version made from their contents, into service-worker-files.js; a new
// version replaces the old copy whole. Of the two variants only the one the page runs under this
// worker is kept (the page names it in the worker's address): the other would double the download.
importScripts("service-worker-files.js");

var CACHE = "kerbside-" + self.KERBSIDE_VERSION;
var VARIANT = new URL(self.location.href).searchParams.get("variant") === "threads" ? "threads" : "single";

self.addEventListener("install", function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      return cache.addAll(self.KERBSIDE_FILES.concat(self.KERBSIDE_VARIANT_FILES[VARIANT]));
    }).then(function () {
      return self.skipWaiting();
    })
  );
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    caches.keys().then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.indexOf("kerbside-") === 0 && name !== CACHE;
      }).map(function (name) {
        return caches.delete(name);
      }));
    }).then(function () {
      return self.clients.claim();
    })
  );
});

// The cached copy first, the network for anything else. Responses are rebuilt with the isolation
// headers, so that a page served from the cache keeps the shared memory that threads need.
function isolated(response) {
  if (!response || response.status === 0 || response.type === "opaque") return response;
  var headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers: headers });
}

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(event.request, { ignoreSearch: true }).then(function (cached) {
        return cached || fetch(event.request);
      });
    }).then(isolated)
  );
});
