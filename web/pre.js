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
    addRunDependency("kerbside-storage");
    holdTheStore(read);
  });

  function read() {
    leaveOutIndexFiles();
    FS.mount(IDBFS, {}, "/libsdl");
    mounted = true;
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
  }

  // One tab holds the store at a time (the Web Locks API), so that two tabs' copies never overwrite
  // each other's progress. A second tab waits on its cover and offers to take the game over: the
  // first then makes its last copy, stops copying and lets go, and the second reads what it left.
  var kLock = "kerbside-store";
  var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(kLock) : null;
  function holdTheStore(then) {
    if (!navigator.locks || !channel) {
      then();
      return;
    }
    var hold = function (letGo) {
      channel.onmessage = function (event) {
        if (event.data !== "take-over") return;
        lastCopy(function () {
          mounted = false;
          letGo();
          if (Module["onKerbsideHandedOver"]) Module["onKerbsideHandedOver"]();
        });
      };
      then();
    };
    navigator.locks.request(kLock, { ifAvailable: true }, function (lock) {
      if (!lock) {
        if (Module["onKerbsideOpenElsewhere"]) {
          Module["onKerbsideOpenElsewhere"](function takeOver() {
            navigator.locks.request(kLock, function () {
              return new Promise(hold);
            });
            channel.postMessage("take-over");
          });
        }
        return undefined;
      }
      return new Promise(hold);
    });
  }

  // Waits for the copy under way, then makes one more of whatever it did not hold.
  function lastCopy(done) {
    if (!mounted) {
      done();
      return;
    }
    if (saving) {
      afterCopy = function () { lastCopy(done); };
      return;
    }
    saving = true;
    again = false;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.error("kerbside: the last copy before another tab took over failed: " + error);
      // A write made while this copy ran is not in it.
      if (again) lastCopy(done);
      else done();
    });
  }

  // The store's -shm file is an index of its -wal that SQLite rebuilds from the -wal when it opens:
  // a copy of it (64 KB changed at every write) is never needed. The game folds the -wal into the
  // store's file before each copy, which leaves it empty: an empty log is not needed either. A log
  // that still holds writes is copied. Either left in IndexedDB by an older page is removed by the
  // next copy.
  function withoutIndexFiles(set) {
    for (var name in set.entries) {
      if (/-shm$/.test(name) || (/-wal$/.test(name) && FS.stat(name).size === 0)) delete set.entries[name];
    }
    return set;
  }
  // IDBFS is defined only once the runtime's libraries are, after this file.
  function leaveOutIndexFiles() {
    var localSet = IDBFS.getLocalSet;
    IDBFS.getLocalSet = function (mount, callback) {
      localSet(mount, function (error, set) {
        callback(error, error ? set : withoutIndexFiles(set));
      });
    };
  }

  // IDBFS keeps its database open; one the browser has closed (storage cleared) refuses every later
  // transaction, so after a failure the next copy opens it afresh.
  function forgetDatabases() {
    for (var name in IDBFS.dbs) delete IDBFS.dbs[name];
  }

  var saving = false;
  var again = false;
  var afterCopy = null;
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
      if (afterCopy) {
        var next = afterCopy;
        afterCopy = null;
        next();
        return;
      }
      if (again) {
        again = false;
        save();
      }
    });
  }
  Module["kerbsideSave"] = save;
})();
