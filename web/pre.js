// Runs before the game's main(): the player's folder (SDL's preference path, under /libsdl) is
// mounted from IndexedDB and read back before the game opens its store, and the game saves it
// back after each durable write (Module.kerbsideSave, called from the store).
//
// The game plays on whatever the browser's storage does: without IndexedDB (some private modes),
// when it refuses to open, fills up or is cleared while playing, the folder stays in memory and
// Module.kerbsideStorageProblem holds what the player is told (the game's saving notice reads it);
// a save that works again clears it.
Module["kerbsideStorageProblem"] = "";
(function () {
  var kNotKept = "Your progress cannot be kept in this browser: its storage is turned off, full or " +
                 "was cleared. You can play on, but what you win is lost when this tab closes.";
  // A browser that never answers the first read would leave the loading cover up for good.
  var kReadPatience = 8000;
  var kRetry = 5000;

  function storageOffered() {
    try {
      return typeof indexedDB !== "undefined" && !!indexedDB;
    } catch (error) {
      // Some private modes refuse even to say.
      return false;
    }
  }

  function notKept(error) {
    console.error("kerbside: the progress is not kept: " + error);
    Module["kerbsideStorageProblem"] = kNotKept;
  }

  var mounted = false;
  Module["preRun"] = Module["preRun"] || [];
  Module["preRun"].push(function () {
    FS.mkdir("/libsdl");
    if (!storageOffered()) {
      notKept("this browser offers no IndexedDB");
      return;
    }
    FS.mount(IDBFS, {}, "/libsdl");
    mounted = true;
    addRunDependency("kerbside-storage");
    var answered = false;
    function readDone(error) {
      if (answered) return;
      answered = true;
      // What could not be read must not be overwritten by this run's fresh folder.
      if (error) {
        mounted = false;
        notKept("cannot read the saved progress: " + error);
      }
      removeRunDependency("kerbside-storage");
    }
    setTimeout(function () { readDone("IndexedDB did not answer"); }, kReadPatience);
    FS.syncfs(true, readDone);
  });

  // IDBFS keeps its database open; one the browser has closed (storage cleared) refuses every later
  // transaction, so after a failure the next copy opens it afresh.
  function forgetDatabases() {
    for (var name in IDBFS.dbs) delete IDBFS.dbs[name];
  }

  var saving = false;
  var again = false;
  var persistenceAsked = false;
  var retry = null;
  // One copy at a time; writes made during a copy are saved by one more copy after it. A failed
  // copy is tried again a little later, so that storage which recovers is used again unasked.
  function save() {
    if (!mounted) return;
    if (saving) {
      again = true;
      return;
    }
    if (!persistenceAsked && navigator.storage && navigator.storage.persist) {
      persistenceAsked = true;
      navigator.storage.persist().catch(function () {});
    }
    saving = true;
    clearTimeout(retry);
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) {
        notKept("cannot save the progress: " + error);
        forgetDatabases();
        retry = setTimeout(save, kRetry);
      } else if (Module["kerbsideStorageProblem"]) {
        console.log("kerbside: the progress is kept again");
        Module["kerbsideStorageProblem"] = "";
      }
      if (Module["onKerbsideSaved"]) Module["onKerbsideSaved"](error);
      if (again) {
        again = false;
        save();
      }
    });
  }
  Module["kerbsideSave"] = save;
})();
