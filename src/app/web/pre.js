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
    removeRunDependency('splotchly-saves');
  });
});

// Copies the data folder into IndexedDB. IDBFS writes every changed file in one transaction,
// which commits whole or not at all; a copy asked for while one runs follows it.
Module.splotchlyPersist = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('splotchly: the game could not be saved to IndexedDB: ' + err);
      else Module.splotchlyCopies = (Module.splotchlyCopies || 0) + 1;
      if (again) {
        again = false;
        run();
      }
    });
  }
  return function () {
    if (running) again = true;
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
