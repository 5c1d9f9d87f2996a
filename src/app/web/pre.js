// Runs before the game's module starts: mounts the saved data folder from IndexedDB, tells the
// game where its assets are, and mends what this emscripten lacks.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.SPLOTCHLY_ASSETS = '/assets';
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('splotchly-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('splotchly: the saved game could not be read from IndexedDB: ' + err);
    if (Module.trackCopies) Module.splotchlyLoadedDigest = Module.splotchlySavedDigest = persistDigest();
    removeRunDependency('splotchly-saves');
  });
  if (Module.trackCopies) {
    // For the browser tests: a digest of the folder as each copy writes it (IDBFS reads the
    // files inside reconcile, all in one go), to compare with what a restarted page finds.
    Module.splotchlyDigest = persistDigest;
    var reconcile = IDBFS.reconcile;
    IDBFS.reconcile = function (src, dst, callback) {
      var digest = dst.type === 'remote' ? persistDigest() : null;
      if (digest) Module.splotchlyCopyingDigest = digest;
      return reconcile.call(this, src, dst, function (err) {
        if (!err && digest) Module.splotchlySavedDigest = digest;
        callback(err);
      });
    };
  }
});

// FNV-1a over the path and bytes of every file under /persist, in name order.
function persistDigest() {
  var h = 0x811c9dc5;
  function mix(b) { h = Math.imul(h ^ b, 0x01000193) >>> 0; }
  function walk(dir) {
    FS.readdir(dir).sort().forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) return walk(path);
      for (var i = 0; i < path.length; i++) mix(path.charCodeAt(i) & 255);
      var bytes = FS.readFile(path);
      for (var j = 0; j < bytes.length; j++) mix(bytes[j]);
    });
  }
  walk('/persist');
  return h.toString(16);
}

// Copies the data folder into IndexedDB. IDBFS writes every changed file in one transaction,
// which commits whole or not at all; a copy asked for while one runs follows it.
Module.splotchlyPersist = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('splotchly: the game could not be saved to IndexedDB: ' + err);
      else {
        // Read by the browser tests: how many copies completed, and when the last one did.
        Module.splotchlyCopies = (Module.splotchlyCopies || 0) + 1;
        Module.splotchlyCopiedAt = performance.now();
      }
      if (again) {
        again = false;
        run();
      }
    });
  }
  return function () {
    // The browser tests hold new copies for the moment between reading the state and
    // killing the browser; the copy under way, if any, goes on.
    if (running || Module.splotchlyHoldCopies) again = true;
    else run();
  };
})();

// SDL 2.26 resumes its audio context through this helper of later emscriptens: browsers start
// audio suspended until the first tap or key.
if (typeof autoResumeAudioContext === 'undefined') {
  var autoResumeAudioContext = function (ctx, elements) {
    if (!elements) elements = [document, document.getElementById('canvas')];
    ['keydown', 'mousedown', 'touchstart', 'touchend', 'pointerdown'].forEach(function (event) {
      elements.forEach(function (element) {
        if (element) {
          element.addEventListener(event, function () {
            if (ctx.state === 'suspended') ctx.resume();
          }, { once: true });
        }
      });
    });
  };
}

// SDL 2.26's audio calls back into the game through dynCall, which this emscripten leaves out
// unless asked for by a name the build's link line cannot spell: the same, from the table.
if (typeof dynCall === 'undefined') {
  var dynCall = function (sig, ptr, args) {
    var f = getWasmTableEntry(ptr);
    return args && args.length ? f.apply(null, args) : f();
  };
}
