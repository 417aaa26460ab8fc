// Runs before the game's main(): the player's folder (SDL's preference path, under /libsdl) is
// mounted from IndexedDB and read back before the game opens its store, and the game saves it
// back after each durable write (Module.kerbsideSave, called from the store).
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/libsdl");
  FS.mount(IDBFS, {}, "/libsdl");
  addRunDependency("kerbside-storage");
  FS.syncfs(true, function (error) {
    if (error) console.error("kerbside: cannot read the saved progress: " + error);
    removeRunDependency("kerbside-storage");
  });
});

(function () {
  var saving = false;
  var again = false;
  // One copy at a time; writes made during a copy are saved by one more copy after it.
  function save() {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.error("kerbside: cannot save the progress: " + error);
      if (Module["onKerbsideSaved"]) Module["onKerbsideSaved"](error);
      if (again) {
        again = false;
        save();
      }
    });
  }
  Module["kerbsideSave"] = save;
})();
