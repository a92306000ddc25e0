// The page's side of the browser build, run before the game's code.
//
// - Storage: the data folder (/vantle-data) is an IndexedDB-backed folder of
//   Emscripten's file system. It is read back before main() starts; every
//   durable write of the game (engine::CommitDurableWrites) calls
//   Module.vantleStorage.commit(), which copies it to IndexedDB, one copy at a
//   time (a commit during a copy starts another when it ends).
// - Audio: browsers start sound only from a user gesture, so the first touch,
//   click or key resumes the audio context SDL made.
// - Timings: Module.vantleFrames keeps when the first frame was presented and
//   the last frames' pass times and intervals (ms, the page's clock).
// - Queries for tests: Module.vantleState() (the harness's state dump),
//   Module.vantleLocate(name) (a GUI element's drawn rectangle and centre in
//   page pixels), Module.vantleScreenToPage(x, y).
var VANTLE_DATA_DIR = "/vantle-data";

Module.arguments = (Module.arguments || []).concat(["--data-dir", VANTLE_DATA_DIR]);
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  FS.mkdir(VANTLE_DATA_DIR);
  FS.mount(IDBFS, {}, VANTLE_DATA_DIR);
  addRunDependency("vantle-storage");
  FS.syncfs(true, function(error) {
    if (error) console.warn("storage: the saved data could not be read back: " + error);
    removeRunDependency("vantle-storage");
  });
});

Module.vantleStorage = {
  running: false,
  again: false,
  commits: 0,
  copies: 0,
  warned: false,
  waiting: [],
  commit: function() {
    var storage = Module.vantleStorage;
    storage.commits++;
    if (storage.running) { storage.again = true; return; }
    storage.running = true;
    FS.syncfs(false, function(error) {
      storage.running = false;
      storage.copies++;
      if (error && !storage.warned) {
        // Said once: without the browser's storage (a private window may refuse it) the
        // game goes on, and its data lasts until the page is closed.
        storage.warned = true;
        console.warn("storage: the data could not be written to the browser's storage (" + error +
                     "); it lasts only as long as this page");
      }
      if (storage.again) { storage.again = false; storage.commits--; storage.commit(); return; }
      var waiting = storage.waiting; storage.waiting = [];
      waiting.forEach(function(resolve) { resolve(); });
    });
  },
  // Resolves once every commit made so far has reached IndexedDB.
  settled: function() {
    var storage = Module.vantleStorage;
    if (!storage.running) return Promise.resolve();
    return new Promise(function(resolve) { storage.waiting.push(resolve); });
  }
};

Module.vantleFrames = {
  firstFrameAt: 0,
  count: 0,
  passes: [],     // ms the game took for each of the last frames
  intervals: [],  // ms between the last frames' starts
  lastStart: 0,
  keep: 600,
  record: function(startedAt, endedAt) {
    var f = Module.vantleFrames;
    if (f.count === 0) {
      f.firstFrameAt = endedAt;
      Module.setStatus("");
      console.log("page: first frame at " + endedAt.toFixed(0) + " ms");
    }
    f.count++;
    if (f.lastStart) f.intervals.push(startedAt - f.lastStart);
    f.lastStart = startedAt;
    f.passes.push(endedAt - startedAt);
    if (f.passes.length > f.keep) f.passes.shift();
    if (f.intervals.length > f.keep) f.intervals.shift();
  },
  // Sorted figures of the kept frames: {frames, passMedian, passP95, passMax, intervalMedian, intervalP95, intervalMax}.
  summary: function() {
    var f = Module.vantleFrames;
    var at = function(list, q) {
      if (!list.length) return 0;
      var sorted = list.slice().sort(function(a, b) { return a - b; });
      return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    };
    return {frames: f.count, firstFrameAt: f.firstFrameAt,
            passMedian: at(f.passes, 0.5), passP95: at(f.passes, 0.95), passMax: at(f.passes, 1),
            intervalMedian: at(f.intervals, 0.5), intervalP95: at(f.intervals, 0.95),
            intervalMax: at(f.intervals, 1)};
  }
};

(function() {
  var resume = function() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== "running") sdl.audioContext.resume();
    if (sdl && sdl.audioContext && sdl.audioContext.state === "running") {
      ["touchend", "mousedown", "keydown"].forEach(function(type) {
        window.removeEventListener(type, resume, true);
      });
    }
  };
  ["touchend", "mousedown", "keydown"].forEach(function(type) {
    window.addEventListener(type, resume, true);
  });
})();

Module.vantleState = function() {
  var text = Module.ccall("vantle_state_dump", "string", [], []);
  return text ? JSON.parse(text) : null;
};

// Where the game's screen lies in the canvas: the window publishes the very
// rectangle it draws the picture in and maps touches with
// (Module.vantleScreenArea, output pixels; backend/sdl/Letterbox.h).
Module.vantleScreenToPage = function(x, y) {
  var canvas = Module.canvas;
  var rect = canvas.getBoundingClientRect();
  var area = Module.vantleScreenArea;
  if (!area || !area.outputWidth || !area.outputHeight) return null;
  return {x: rect.left + (area.x + x) * rect.width / area.outputWidth,
          y: rect.top + (area.y + (area.height - y)) * rect.height / area.outputHeight};
};

// The named GUI element as drawn, in CSS pixels of the page:
// {x, y (its centre), left, top, width, height}; null when it is not shown.
Module.vantleLocate = function(name) {
  var text = Module.ccall("vantle_locate_element", "string", ["string"], [name]);
  if (!text) return null;
  var at = JSON.parse(text);
  var topLeft = Module.vantleScreenToPage(at.x, at.y + at.height);
  var bottomRight = Module.vantleScreenToPage(at.x + at.width, at.y);
  if (!topLeft || !bottomRight) return null;
  return {x: (topLeft.x + bottomRight.x) / 2, y: (topLeft.y + bottomRight.y) / 2,
          left: topLeft.x, top: topLeft.y,
          width: bottomRight.x - topLeft.x, height: bottomRight.y - topLeft.y};
};

// The Screen Wake Lock, wanted while a round runs (backend/sdl/PlatformAwake.h).
// The browser releases it when the tab is hidden; it is taken again when the
// tab comes back while still wanted. Module.vantleWakeLock.held tells a test.
Module.vantleWakeLock = {
  wanted: false,
  sentinel: null,
  held: false,
  want: function(on) {
    var lock = Module.vantleWakeLock;
    lock.wanted = on;
    if (on) lock.take(); else lock.give();
  },
  take: function() {
    var lock = Module.vantleWakeLock;
    if (lock.sentinel || !navigator.wakeLock || document.visibilityState !== "visible") return;
    navigator.wakeLock.request("screen").then(function(sentinel) {
      if (!lock.wanted) { sentinel.release(); return; }
      lock.sentinel = sentinel;
      lock.held = true;
      sentinel.addEventListener("release", function() {
        if (lock.sentinel === sentinel) { lock.sentinel = null; lock.held = false; }
      });
    }, function(error) {
      console.warn("page: the screen may dim during a round (no wake lock: " + error + ")");
    });
  },
  give: function() {
    var lock = Module.vantleWakeLock;
    var sentinel = lock.sentinel;
    lock.sentinel = null;
    lock.held = false;
    if (sentinel) sentinel.release();
  }
};
document.addEventListener("visibilitychange", function() {
  if (document.visibilityState === "visible" && Module.vantleWakeLock.wanted) Module.vantleWakeLock.take();
});

// The offline copy: a service worker keeps this build's files (tools/web/sw.js).
if ("serviceWorker" in navigator && location.protocol !== "file:") {
  window.addEventListener("load", function() {
    navigator.serviceWorker.register("sw.js").catch(function(error) {
      console.warn("page: no offline copy (" + error + ")");
    });
  });
}
