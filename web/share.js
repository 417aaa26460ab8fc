// A drive shared by link (#drive=... in the page's address): before the game starts, the page asks
// whether to WATCH it or RACE it as a ghost (or just PLAY), and hands the game the link with that
// choice on its command line. A link the game cannot play is told here by the game
// (Module.onKerbsideLinkRefused), which then starts as usual. Nothing is sent anywhere: the drive is
// in the fragment, which the browser never sends to the server.
(function () {
  var kKey = "drive=";
  var at = location.hash.indexOf(kKey);
  Module["arguments"] = Module["arguments"] || [];
  var args = Module["arguments"];  // the game reads this array when main starts
  var kPanel = "position:fixed;left:50%;transform:translateX(-50%);z-index:10;display:flex;flex-wrap:wrap;" +
               "align-items:center;justify-content:center;gap:14px;padding:16px 20px;border-radius:12px;" +
               "background:rgba(16,24,32,0.96);color:#eee;box-shadow:0 4px 16px rgba(0,0,0,0.5);" +
               "font:18px/1.4 system-ui,sans-serif;max-width:90vw;text-align:center;";
  var kButton = "font:inherit;font-weight:bold;color:#101820;background:#f2b705;border:0;border-radius:10px;" +
                "padding:12px 24px;min-height:48px;min-width:96px;cursor:pointer;";

  function panel(id, text, top) {
    var box = document.createElement("div");
    box.id = id;
    box.setAttribute("style", kPanel + "top:" + top + ";");
    var line = document.createElement("div");
    line.textContent = text;
    line.style.flexBasis = "100%";
    box.appendChild(line);
    document.body.appendChild(box);
    return box;
  }

  function button(box, label, then) {
    var press = document.createElement("button");
    press.type = "button";
    press.textContent = label;
    press.setAttribute("style", kButton);
    press.id = "shared-" + label.toLowerCase();
    press.addEventListener("click", then, { once: true });
    box.appendChild(press);
  }

  Module["onKerbsideLinkRefused"] = function (why) {
    var box = panel("link-refused", "This shared drive cannot be played: " + why + ".", "max(12px, env(safe-area-inset-top))");
    button(box, "OK", function () { box.remove(); });
  };

  // SHARE DRIVE: the game hands over the fragment; the link is this page's address with it, copied
  // to the clipboard where the browser allows and shown to be copied by hand where it does not.
  Module["kerbsideShareDrive"] = function (fragment) {
    var link = location.origin + location.pathname + location.search + fragment;
    var box = panel("drive-link", "Send this link to a friend to watch or race your drive:", "max(12px, env(safe-area-inset-top))");
    var field = document.createElement("input");
    field.readOnly = true;
    field.value = link;
    field.setAttribute("style", "font:inherit;width:min(60vw,520px);padding:8px;border-radius:8px;border:0;");
    box.appendChild(field);
    button(box, "OK", function () { box.remove(); });
    field.select();
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(link).catch(function () {});
  };

  if (at < 0) return;
  var link = location.hash.slice(at);
  Module["preRun"] = Module["preRun"] || [];
  Module["preRun"].push(function () {
    addRunDependency("kerbside-shared-drive");
    var box = panel("shared-drive", "A friend shared a drive with you.", "60%");
    function choose(option) {
      return function () {
        if (option) args.push(option, link);
        box.remove();
        removeRunDependency("kerbside-shared-drive");
      };
    }
    button(box, "WATCH", choose("--watch-link"));
    button(box, "RACE", choose("--race-link"));
    button(box, "PLAY", choose(""));
  });
})();
