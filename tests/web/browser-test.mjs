// The browser build played as a player would, in headless Chromium (software WebGL through
// SwiftShader), at a desktop size with the mouse and at a phone's landscape size with touches:
// the consent form accepted, the menu, level selection, bus selection, level 1 started and the bus
// driven by the on-screen accelerator (at the phone's size in tilt mode, chosen in the settings, and
// steered by deviceorientation events), the browser's Back pausing the level; then a reload keeps the
// progress (no consent form again), QUIT on the main menu says the tab may be closed and the way
// back leads to the game again, a browser without WebGL 2 is told so,
// the browser's storage missing, refusing or full leaves the game playing with its saving notice up,
// a second tab waits until it takes the game over, the icons are PNGs of their sizes, a new deploy
// is offered at the next menu screen, and with the server gone the service worker's copy still
// starts the game. Every step's
// screenshot must show content. The page is served with the cross-origin isolation headers, so the
// game's threads run on web workers; a server without them gets the variant without threads, and
// once its service worker serves the page, the threaded one.
//
//   node tests/web/browser-test.mjs --page build/web/page --out DIR [--figures FILE] [--isolation off]
// --figures writes the measured figures (load to menu, frame rate and the 3D view's scale, memory)
// as JSON. --isolation off plays through on a server without the headers (the variant without
// threads), for its figures.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

import { sharedDrive } from "./shared-drive.mjs";
import { chromiumArgs, findChromium, startServer } from "./web-page.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const options = parseArguments(process.argv.slice(2));
fs.mkdirSync(options.out, { recursive: true });

// The UI canvas is 1920x1080 units, scaled to fit the window and centred, y up.
const kCanvas = { width: 1920, height: 1080 };
const kControls = {
  consent: [-250, -190],
  play: [0, -90],
  level1: [-600, 200],
  busPlay: [0, -399],
  helpOk: [0, -250],
  // The pedals keep to the screen's bottom-right corner of the safe area; see cornerPoint.
  accelerator: { fromRight: 210, fromBottom: 220 },
  settings: [-420, -440],
  controlsTilt: settingsButton("Controls", "Tilt"),
  // BACK keeps to the safe area's bottom-left corner.
  settingsBack: { fromLeft: 200, fromBottom: 100 },
  // The main menu's question whether to leave (the back key asks it): its QUIT button.
  quit: [-220, -100],
};

// Where a row's button of the settings screen lies, read from its scene (rows come and go).
function settingsButton(row, button) {
  const scene = JSON.parse(fs.readFileSync(path.join(root, "assets/scenes/Settings.json"), "utf8"));
  const child = (object, name) => object.children.find((c) => c.name === name);
  const canvas = scene.objects.find((o) => o.name === "Canvas");
  const rowObject = child(canvas, row);
  const buttonObject = child(rowObject, button);
  const at = (object) => object.position ?? [0, 0, 0];
  return [0, 1].map((axis) => at(canvas)[axis] + at(rowObject)[axis] + at(buttonObject)[axis]);
}
const kSizes = [
  { name: "desktop", viewport: { width: 1280, height: 720, deviceScaleFactor: 1 }, touch: false },
  {
    name: "phone",
    viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
    touch: true,
    // Steered by tilting the phone: the page's deviceorientation events reach the game.
    tilt: true,
    userAgent:
      "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36",
  },
];

const failures = [];
const figures = { sizes: {} };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function parseArguments(args) {
  const parsed = { page: path.join(root, "build/web/page"), out: path.join(root, "build/web/browser-test"), figures: "", isolation: "on" };
  for (let i = 0; i < args.length; i += 2) {
    const key = args[i].replace(/^--/, "");
    const value = args[i + 1];
    if (!(key in parsed) || value === undefined || (key === "isolation" && !["on", "off"].includes(value))) {
      console.error("usage: browser-test.mjs [--page DIR] [--out DIR] [--figures FILE] [--isolation on|off]");
      process.exit(2);
    }
    parsed[key] = key === "isolation" ? value : path.resolve(value);
  }
  parsed.isolated = parsed.isolation === "on";
  return parsed;
}

function check(condition, what) {
  console.log(`${condition ? "ok  " : "FAIL"} ${what}`);
  if (!condition) failures.push(what);
  return condition;
}

function canvasPoint(viewport, control) {
  const scale = Math.min(viewport.width / kCanvas.width, viewport.height / kCanvas.height);
  const [x, y] = Array.isArray(control) ? control : cornerPoint(viewport, scale, control);
  return { x: viewport.width / 2 + x * scale, y: viewport.height / 2 - y * scale };
}

// A control placed from a bottom corner of the safe area, as the game lays out its pedals and BACK:
// the visible canvas less the page's safe-area insets, none in an emulated phone.
function cornerPoint(viewport, scale, { fromLeft, fromRight, fromBottom }) {
  const halfWidth = viewport.width / 2 / scale;
  const halfHeight = viewport.height / 2 / scale;
  const x = fromLeft !== undefined ? -halfWidth + fromLeft : halfWidth - fromRight;
  return [x, -halfHeight + fromBottom];
}

async function tap(page, size, control) {
  const at = canvasPoint(size.viewport, kControls[control]);
  if (size.touch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
}

async function hold(page, size, control, ms) {
  const at = canvasPoint(size.viewport, kControls[control]);
  if (size.touch) {
    await page.touchscreen.touchStart(at.x, at.y);
    await sleep(ms);
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await sleep(ms);
    await page.mouse.up();
  }
}

// The game's log arrives as console lines; waits for one that matches.
function watchConsole(page) {
  const lines = [];
  const allLines = [];  // never cleared: what the whole visit printed
  const waiters = [];
  page.on("console", (message) => {
    const text = message.text();
    lines.push(text);
    allLines.push(text);
    for (const waiter of [...waiters]) {
      if (!waiter.pattern.test(text)) continue;
      waiters.splice(waiters.indexOf(waiter), 1);
      waiter.resolve(text);
    }
  });
  page.on("pageerror", (error) => {
    lines.push(`page error: ${error.message}`);
    allLines.push(`page error: ${error.message}`);
  });
  return {
    lines,
    allLines,
    waitFor(pattern, ms) {
      const seen = lines.find((line) => pattern.test(line));
      if (seen) return Promise.resolve(seen);
      return new Promise((resolve, reject) => {
        const waiter = { pattern, resolve };
        waiters.push(waiter);
        setTimeout(() => {
          const i = waiters.indexOf(waiter);
          if (i < 0) return;
          waiters.splice(i, 1);
          reject(new Error(`no console line ${pattern} within ${ms} ms`));
        }, ms);
      });
    },
    clear() {
      lines.length = 0;
    },
  };
}

async function shot(page, size, name) {
  const file = path.join(options.out, `${size.name}-${name}.png`);
  await page.screenshot({ path: file });
  return file;
}

// The mean colour ([r, g, b], 0-255) of a rectangle of canvas units, read from a screenshot.
async function meanColour(page, size, [x0, y0, x1, y1]) {
  const a = canvasPoint(size.viewport, [x0, y1]);
  const b = canvasPoint(size.viewport, [x1, y0]);
  const png = await page.screenshot({ encoding: "base64", clip: { x: a.x, y: a.y, width: b.x - a.x, height: b.y - a.y } });
  return page.evaluate(async (data) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < pixels.length; i += 4) for (let c = 0; c < 3; ++c) sum[c] += pixels[i + c];
    return sum.map((total) => total / (pixels.length / 4));
  }, png);
}

async function brightness(page, size, rect) {
  const [r, g, b] = await meanColour(page, size, rect);
  return (r + g + b) / 3;
}

// The minimap, top right of the visible canvas, as pixels: it follows the bus.
async function minimap(page, size) {
  const scale = Math.min(size.viewport.width / kCanvas.width, size.viewport.height / kCanvas.height);
  const clip = { x: size.viewport.width - 360 * scale, y: 140 * scale, width: 320 * scale, height: 320 * scale };
  return page.screenshot({ encoding: "base64", clip });
}

// The deviceorientation angles of a phone whose screen, as the player sees it, is turned `roll`
// degrees in its plane (right edge down) and leans back 30 degrees, for the page's screen angle.
async function sendTilt(page, roll) {
  await page.evaluate((roll) => {
    const rad = Math.PI / 180;
    const angle = ((screen.orientation ? screen.orientation.angle : window.orientation) || 0) * rad;
    const up = Math.sin(60 * rad);
    const sx = -Math.sin(roll * rad) * up, sy = Math.cos(roll * rad) * up, sz = Math.cos(60 * rad);
    const gx = sx * Math.cos(angle) + sy * Math.sin(angle);
    const gy = -sx * Math.sin(angle) + sy * Math.cos(angle);
    const beta = Math.asin(gy) / rad, gamma = Math.atan2(-gx, sz) / rad;
    window.dispatchEvent(new DeviceOrientationEvent("deviceorientation", { alpha: 0, beta, gamma, absolute: false }));
  }, roll);
}

// How far the minimap turned from `before` to `after`, in degrees: the map turns so that the bus
// points up, so a turning bus turns it. The city's streets form a grid, so the map's edges run in two
// directions a quarter turn apart: their mean direction (the gradients' angles taken four times over,
// which a quarter turn leaves alike) gives the grid's angle, and the turn is the difference, between
// -45 and 45 degrees.
async function minimapTurnDegrees(page, before, after) {
  return page.evaluate(
    async (before, after) => {
      const gridDegrees = async (data) => {
        const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
        const n = 128;
        const canvas = new OffscreenCanvas(n, n);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0, n, n);
        const pixels = context.getImageData(0, 0, n, n).data;
        const grey = (x, y) => pixels[4 * (y * n + x)] + pixels[4 * (y * n + x) + 1] + pixels[4 * (y * n + x) + 2];
        let c = 0, s = 0;
        for (let y = 1; y < n - 1; ++y)
          for (let x = 1; x < n - 1; ++x) {
            if (Math.hypot(x - n / 2, y - n / 2) < 0.12 * n) continue;  // the bus's own marker
            const gx = grey(x + 1, y) - grey(x - 1, y), gy = grey(x, y + 1) - grey(x, y - 1);
            const m = gx * gx + gy * gy, a = 4 * Math.atan2(gy, gx);
            c += m * Math.cos(a);
            s += m * Math.sin(a);
          }
        return (Math.atan2(s, c) / 4) * (180 / Math.PI);
      };
      const turn = (await gridDegrees(after)) - (await gridDegrees(before));
      return Math.round(((((turn + 45) % 90) + 90) % 90) - 45);
    },
    before,
    after,
  );
}

// The consent form's white panel covers this band right of the menu's Play button. Without the form
// the menu's live street shows there, whose buildings, trees and passing bus are all darker than the
// panel (about 243).
const kConsentProbe = [300, -30, 500, 30];
const kConsentGone = 200;
// The consent form comes up once the ads SDK's thread has answered (on a loaded machine, a few
// seconds after the menu at worst); a moment more lets it settle before it is tapped. Never sooner
// than 1.5 s after the menu: its buttons fly in for the first 2.8 s (the Play button is tapped a
// second after the form).
async function consentFormShows(page, size) {
  await sleep(1500);
  for (const started = Date.now(); Date.now() - started < 15000; await sleep(250)) {
    if ((await brightness(page, size, kConsentProbe)) > 150) {
      await sleep(500);
      return true;
    }
  }
  return false;
}

// The pause page's orange Resume button.
const kResumeProbe = [300, 130, 400, 170];

// Which variant of the game runs: the threaded one has its workers running (the ads SDK's thread
// among them), the other has no worker machinery at all.
async function variant(page) {
  return page.evaluate(() => ({
    isolated: crossOriginIsolated,
    threaded: !!window.kerbsideThreads,
    runningWorkers: typeof PThread === "undefined" ? -1 : PThread.runningWorkers.length,
  }));
}

async function checkVariant(page, what, isolated) {
  const seen = await variant(page);
  check(seen.isolated === isolated, `${what}: the page is ${isolated ? "" : "not "}cross-origin isolated`);
  if (isolated)
    check(seen.threaded && seen.runningWorkers >= 1, `${what}: the threaded build runs, its threads on web workers (${seen.runningWorkers} running)`);
  else check(!seen.threaded && seen.runningWorkers === -1, `${what}: the build without threads runs`);
}

async function menuInteractiveSeconds(watch) {
  const line = await watch.waitFor(/main menu interactive/, 60000);
  return Number(/interactive ([\d.]+) s/.exec(line)[1]);
}

async function framesPerSecond(page, ms) {
  return page.evaluate(
    (ms) =>
      new Promise((resolve) => {
        let frames = 0;
        const start = performance.now();
        function frame(now) {
          frames += 1;
          if (now - start < ms) requestAnimationFrame(frame);
          else resolve((frames - 1) / ((now - start) / 1000));
        }
        requestAnimationFrame(frame);
      }),
    ms,
  );
}

// Chromium's processes under the browser's, with their resident memory (Linux's /proc).
function chromiumProcesses(browserPid) {
  const processes = [];
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      const command = fs.readFileSync(`/proc/${entry}/cmdline`, "utf8").replace(/\0/g, " ");
      const rss = /VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${entry}/status`, "utf8"));
      processes.push({ pid: Number(entry), parent, command, rssKB: rss ? Number(rss[1]) : 0 });
    } catch {
      // gone meanwhile
    }
  }
  const family = new Set([browserPid]);
  for (let grown = true; grown; ) {
    grown = false;
    for (const p of processes)
      if (family.has(p.parent) && !family.has(p.pid)) {
        family.add(p.pid);
        grown = true;
      }
  }
  return processes.filter((p) => family.has(p.pid) && p.pid !== browserPid);
}

function largestRssMB(processes, type) {
  const sizes = processes.filter((p) => p.command.includes(`--type=${type}`)).map((p) => p.rssKB);
  return sizes.length ? +(Math.max(...sizes) / 1024).toFixed(1) : 0;
}

async function memory(page) {
  const client = await page.createCDPSession();
  await client.send("Performance.enable");
  const { metrics } = await client.send("Performance.getMetrics");
  const jsHeap = metrics.find((m) => m.name === "JSHeapUsedSize").value;
  const wasmHeap = await page.evaluate(() => (window.Module && Module.HEAP8 ? Module.HEAP8.length : 0));
  await client.detach();
  const processes = page.browser().process() ? chromiumProcesses(page.browser().process().pid) : [];
  return {
    jsHeapMB: +(jsHeap / 2 ** 20).toFixed(1),
    wasmMemoryMB: +(wasmHeap / 2 ** 20).toFixed(1),
    // The tab's renderer (largest: each size has its own), and the GPU process that draws for it.
    rendererRssMB: largestRssMB(processes, "renderer"),
    gpuProcessRssMB: largestRssMB(processes, "gpu-process"),
  };
}

async function playThrough(browser, url, size) {
  console.log(`== ${size.name} ${size.viewport.width}x${size.viewport.height}`);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (size.userAgent) await page.setUserAgent(size.userAgent);
  await page.setViewport(size.viewport);
  const watch = watchConsole(page);
  const result = { size, page, watch, figures: {} };
  const started = Date.now();
  await page.goto(url, { waitUntil: "load" });
  result.figures.menuInteractiveSeconds = await menuInteractiveSeconds(watch);
  result.figures.firstVisitWallSeconds = (Date.now() - started) / 1000;
  await checkVariant(page, size.name, options.isolated);
  check(await consentFormShows(page, size), `${size.name}: a fresh visit shows the consent form`);
  await shot(page, size, "01-consent");
  await tap(page, size, "consent");
  await sleep(1000);
  await shot(page, size, "02-menu");
  check((await brightness(page, size, kConsentProbe)) < kConsentGone, `${size.name}: the consent form closes on a tap`);
  await tap(page, size, "play");
  await sleep(2000);
  await shot(page, size, "03-level-selection");
  if (size.tilt) {
    await tap(page, size, "settings");
    await sleep(2000);
    await tap(page, size, "controlsTilt");
    await sleep(500);
    await shot(page, size, "03-settings-tilt");
    await tap(page, size, "settingsBack");
    await sleep(2000);
  }
  await tap(page, size, "level1");
  await sleep(2000);
  await shot(page, size, "04-bus-selection");
  await tap(page, size, "busPlay");
  await watch.waitFor(/scene MainGameScene|Rotate Type/, 30000).catch(() => {});
  await sleep(3000);
  await shot(page, size, "05-level-help");
  await tap(page, size, "helpOk");
  await sleep(1000);
  const before = await minimap(page, size);
  await shot(page, size, "06-level-start");
  const fpsDuring = framesPerSecond(page, 3000);
  const tilting = size.tilt ? setInterval(() => sendTilt(page, 25).catch(() => {}), 100) : null;
  await hold(page, size, "accelerator", 3000);
  clearInterval(tilting);
  result.figures.levelFps = +(await fpsDuring).toFixed(1);
  // The scale the 3D view is drawn at by then (the game logs each change).
  const scales = watch.lines.map((line) => /3D view at (\d+) %/.exec(line)).filter(Boolean);
  result.figures.worldScalePercent = scales.length ? Number(scales.at(-1)[1]) : 100;
  await shot(page, size, "07-driven");
  const after = await minimap(page, size);
  check(before !== after, `${size.name}: the accelerator moved the bus (the minimap follows it)`);
  const turn = await minimapTurnDegrees(page, before, after);
  if (size.tilt) check(Math.abs(turn) >= 10, `${size.name}: the phone tilted right turned the bus (the minimap turned ${turn} degrees)`);
  else check(Math.abs(turn) <= 6, `${size.name}: untilted, the bus kept its heading (the minimap turned ${turn} degrees)`);
  result.figures.memory = await memory(page);
  // The frame figures (F3), with the scale the 3D view is drawn at, for the screenshot.
  await page.keyboard.press("F3");
  await sleep(700);
  await shot(page, size, "07-figures");
  await page.keyboard.press("F3");
  // The phone's back gesture (the browser's Back) pauses the level and leaves the page where it is.
  await page.goBack();
  await sleep(1500);
  await shot(page, size, "08-back-paused");
  const [r, g, b] = await meanColour(page, size, kResumeProbe);
  check(r > g + 30 && r > b + 90 && page.url().startsWith(url), `${size.name}: Back pauses the level (its Resume button shows)`);
  // The progress reaches IndexedDB a moment after each write.
  await sleep(1500);
  watch.clear();
  await page.reload({ waitUntil: "load" });
  result.figures.reloadMenuInteractiveSeconds = await menuInteractiveSeconds(watch);
  // Longer than the fresh visit took to show the form.
  await sleep(3000);
  await shot(page, size, "09-reloaded");
  check((await brightness(page, size, kConsentProbe)) < kConsentGone,
        `${size.name}: after a reload the consent given is kept`);
  check(
    await page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active)),
    `${size.name}: the service worker is active`,
  );
  if (!size.touch) await quitAndComeBack(page, size);
  return result;
}

// How many times the game has shown a scene (the page's performance marks, one per scene change).
async function timesShown(page, scene) {
  return page.evaluate((name) => performance.getEntriesByName(`kerbside-scene-${name}`).length, scene);
}

// QUIT on the main menu: a page cannot close its tab, so it says the tab may be closed now, and the
// game waits behind that; the way back leads to the menu, which still answers (Play opens the level
// selection), and the page never froze.
async function quitAndComeBack(page, size) {
  await page.keyboard.press("Escape");
  await sleep(700);
  await tap(page, size, "quit");
  await sleep(1000);
  await shot(page, size, "11-quit");
  const cover = await page.evaluate(() => {
    const closed = document.getElementById("closed");
    return closed.classList.contains("gone") ? "" : closed.textContent;
  });
  check(/close this tab/.test(cover), `${size.name}: QUIT says the tab may be closed now`);
  const before = await timesShown(page, "LevelSelection");
  await page.click("#back-to-game");
  await sleep(1000);
  await shot(page, size, "12-back-from-quit");
  await tap(page, size, "play");
  await sleep(2000);
  check((await timesShown(page, "LevelSelection")) > before, `${size.name}: back from QUIT, the menu answers (Play opens the level selection)`);
}

// A host without the isolation headers: the page falls back to the build without threads and plays;
// once its service worker serves the page (adding the headers), a reload runs the threaded build.
async function withoutIsolation(browser) {
  const size = { ...kSizes[0], name: "no-isolation" };
  console.log(`== ${size.name}: served without the isolation headers`);
  const { server, url } = await startServer(options.page, false);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(size.viewport);
    const watch = watchConsole(page);
    await page.goto(url, { waitUntil: "load" });
    const seconds = await menuInteractiveSeconds(watch);
    await checkVariant(page, size.name, false);
    check(await consentFormShows(page, size), `${size.name}: the consent form shows (menu after ${seconds} s)`);
    await shot(page, size, "01-consent");
    await tap(page, size, "consent");
    await sleep(1000);
    check((await brightness(page, size, kConsentProbe)) < kConsentGone, `${size.name}: the consent form closes on a tap`);
    await tap(page, size, "play");
    await sleep(2000);
    await shot(page, size, "02-level-selection");
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1500);
    watch.clear();
    await page.reload({ waitUntil: "load" });
    await menuInteractiveSeconds(watch);
    await checkVariant(page, `${size.name}, reloaded from the service worker`, true);
    await sleep(1500);
    await shot(page, size, "03-reloaded-threaded");
    checkConsole(watch, size.name);
  } finally {
    await context.close();
    server.kill();
  }
}

// The browser's storage failing in each way a player meets: the game still starts and plays on, its
// saving notice says that progress cannot be kept, and what was saved before is not lost. Each case is
// a fresh visit (its own browser context); `before` runs in the page ahead of its scripts, `during`
// breaks the storage once the menu is up and `mend` ends the fault.
const kNotKept = /Saving problem shown: Your progress cannot be kept in this browser/;
const kStorageFaults = [
  {
    name: "no IndexedDB",
    before: () => Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true }),
  },
  {
    name: "IndexedDB refuses to open",
    before: () => {
      IDBFactory.prototype.open = () => {
        throw new DOMException("The open was refused.", "UnknownError");
      };
    },
  },
  {
    name: "storage full",
    during: () => {
      window.kerbsidePut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = () => {
        throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      };
    },
    mend: () => {
      IDBObjectStore.prototype.put = window.kerbsidePut;
    },
  },
];

async function storageFault(browser, url, fault) {
  const size = { ...kSizes[1], name: `storage-${fault.name.replace(/\W+/g, "-")}` };
  console.log(`== ${fault.name}`);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(size.viewport);
    await page.setUserAgent(size.userAgent);
    const watch = watchConsole(page);
    if (fault.before) await page.evaluateOnNewDocument(fault.before);
    await page.goto(url, { waitUntil: "load" });
    const seconds = await menuInteractiveSeconds(watch).catch(() => -1);
    check(seconds > 0, `${fault.name}: the game starts (menu after ${seconds} s)`);
    if (fault.before) {
      const told = await watch.waitFor(kNotKept, 10000).then(() => true, () => false);
      check(told, `${fault.name}: the saving notice says progress cannot be kept`);
      await sleep(1000);
      await shot(page, size, "notice");
    } else {
      // Something saved before the fault: the consent, given once the form is up.
      check(await consentFormShows(page, size), `${fault.name}: the consent form shows`);
      await tap(page, size, "consent");
      await sleep(2000);
      await page.evaluate(fault.during);
      // A write while the storage fails: a setting changed.
      await tap(page, size, "play");
      await sleep(1500);
      await tap(page, size, "settings");
      await sleep(1500);
      await tap(page, size, "controlsTilt");
      const told = await watch.waitFor(kNotKept, 10000).then(() => true, () => false);
      check(told, `${fault.name}: the saving notice says progress cannot be kept`);
      await sleep(500);
      await shot(page, size, "notice");
      await page.evaluate(fault.mend);
      const kept = await watch.waitFor(/Saving problem over: Your progress is being kept again/, 15000).then(() => true, () => false);
      check(kept, `${fault.name}: once the storage works again, the notice says progress is kept again`);
      watch.clear();
      await page.reload({ waitUntil: "load" });
      await menuInteractiveSeconds(watch);
      await sleep(3000);
      check((await brightness(page, size, kConsentProbe)) < kConsentGone, `${fault.name}: after a reload the consent given is kept`);
    }
    checkConsole(watch, fault.name);
  } finally {
    await context.close();
  }
}

// Two tabs of the game: the second waits on its cover, saying the game is open in another tab, and
// starts only when the player takes it over; the first then says it was taken over, and what it had
// saved (the consent) is what the second starts with. Play here, on the first, takes it back.
async function twoTabs(browser, url) {
  const size = { ...kSizes[1], name: "two-tabs" };
  console.log("== two tabs");
  const context = await browser.createBrowserContext();
  const open = async () => {
    const page = await context.newPage();
    await page.setViewport(size.viewport);
    await page.setUserAgent(size.userAgent);
    return { page, watch: watchConsole(page) };
  };
  const shown = (page, id) => page.evaluate((id) => !document.getElementById(id).classList.contains("gone"), id);
  try {
    const first = await open();
    await first.page.goto(url, { waitUntil: "load" });
    await menuInteractiveSeconds(first.watch);
    check(await consentFormShows(first.page, size), "two tabs: the first tab shows the consent form");
    await tap(first.page, size, "consent");
    await sleep(1500);
    const second = await open();
    await second.page.goto(url, { waitUntil: "load" });
    // Its download comes first; on a busy machine that takes a while.
    await second.page
      .waitForFunction(() => /open in another tab/.test(document.getElementById("status").textContent), {
        timeout: 60000,
      })
      .catch(() => {});
    const status = await second.page.evaluate(() => document.getElementById("status").textContent);
    check(/open in another tab/.test(status) && (await shown(second.page, "take-over")),
          `two tabs: the second says the game is open in another tab and offers to take over ("${status}")`);
    check(!second.watch.lines.some((line) => /main menu interactive/.test(line)), "two tabs: the second has not started");
    await second.page.bringToFront();
    await second.page.click("#take-over");
    const started = await menuInteractiveSeconds(second.watch).catch(() => -1);
    check(started > 0, "two tabs: taken over, the second tab starts the game");
    check(await shown(first.page, "elsewhere"), "two tabs: the first tab says the game is open in another tab now");
    await sleep(3000);
    await shot(second.page, size, "taken-over");
    check((await brightness(second.page, size, kConsentProbe)) < kConsentGone, "two tabs: the second tab has the consent the first saved");
    first.watch.clear();
    await first.page.bringToFront();
    await first.page.click("#play-here");
    const back = await menuInteractiveSeconds(first.watch).catch(() => -1);
    check(back > 0 && (await shown(second.page, "elsewhere")), "two tabs: Play here takes the game back to the first tab");
    const copied = await first.page.evaluate(() => new Promise((resolve) => {
      const request = indexedDB.open("/libsdl");
      request.onsuccess = () => {
        const keys = request.result.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
        keys.onsuccess = () => resolve(keys.result);
      };
    }));
    check(copied.some((name) => /\.db$/.test(name)) && !copied.some((name) => /-shm$/.test(name)),
          `two tabs: the store is copied, its -shm index never (${copied.filter((n) => /db/.test(n)).join(", ")})`);
    checkConsole(first.watch, "two tabs, the first");
    checkConsole(second.watch, "two tabs, the second");
  } finally {
    await context.close();
  }
}

// A new deploy reaches a player who has the offline copy: after the deploy a reload still plays the
// kept version, the new one is copied meanwhile, and at the next menu screen the page offers to
// restart; the restart plays the new version, and the old copy is gone.
async function updateArrives(browser) {
  console.log("== a new deploy");
  const size = { ...kSizes[0], name: "update" };
  const folder = fs.mkdtempSync(path.join(options.out, "deploy-"));
  fs.cpSync(options.page, folder, { recursive: true });
  const { server, url } = await startServer(folder, options.isolated);
  const context = await browser.createBrowserContext();
  const deployed = () => page.evaluate(() => !!document.querySelector('meta[name="kerbside-deploy"]'));
  let page = null;
  try {
    page = await context.newPage();
    await page.setViewport(size.viewport);
    const watch = watchConsole(page);
    await page.goto(url, { waitUntil: "load" });
    await menuInteractiveSeconds(watch);
    check(await consentFormShows(page, size), "update: the consent form shows");
    await tap(page, size, "consent");
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1500);
    // The deploy: another page and another list of files (a stale compressed copy is not served).
    const html = path.join(folder, "index.html");
    fs.writeFileSync(html, fs.readFileSync(html, "utf8").replace("<head>", '<head>\n<meta name="kerbside-deploy">'));
    const list = path.join(folder, "service-worker-files.js");
    fs.writeFileSync(list, fs.readFileSync(list, "utf8").replace(/KERBSIDE_VERSION = "[^"]*"/, 'KERBSIDE_VERSION = "deployed"'));
    watch.clear();
    await page.reload({ waitUntil: "load" });
    await menuInteractiveSeconds(watch);
    check(!(await deployed()), "update: the reload after the deploy still plays the kept version");
    const ready = await watch.waitFor(/a new version is ready/, 30000).then(() => true, () => false);
    check(ready, "update: the new version is copied and ready");
    const offered = () => page.evaluate(() => !document.getElementById("update").classList.contains("gone"));
    check(!(await offered()), "update: nothing is offered before the next screen");
    // The menu's buttons fly in for their first 2.8 s.
    await sleep(3000);
    await tap(page, size, "play");
    await sleep(2000);
    await shot(page, size, "offered");
    check(await offered(), "update: the next screen offers to restart into the new version");
    watch.clear();
    await page.click("#restart");
    await menuInteractiveSeconds(watch);
    check(await deployed(), "update: the restart plays the new version");
    const kept = await page.evaluate(() => caches.keys());
    check(kept.length === 1 && kept[0] === "kerbside-deployed", `update: only the new copy is kept (${kept.join(", ")})`);
    checkConsole(watch, "update");
  } finally {
    await context.close();
    server.kill();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The home screens' icons: the manifest's PNGs and the page's apple-touch-icon are served, and each
// is a PNG of the size it claims.
async function icons(url) {
  const pngSize = async (name) => {
    const response = await fetch(new URL(name, url));
    const bytes = Buffer.from(await response.arrayBuffer());
    if (!response.ok || bytes.toString("latin1", 1, 4) !== "PNG") return "not a PNG";
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
  };
  const manifest = await (await fetch(new URL("manifest.webmanifest", url))).json();
  const html = await (await fetch(url)).text();
  const apple = /rel="apple-touch-icon" href="([^"]+)"/.exec(html);
  const wanted = manifest.icons.filter((icon) => icon.type === "image/png").map((icon) => [icon.src, icon.sizes]);
  wanted.push([apple ? apple[1] : "(none)", "180x180"]);
  check(manifest.icons.some((icon) => icon.purpose === "maskable" && icon.sizes === "512x512"), "icons: a maskable one of 512 px");
  for (const [name, sizes] of wanted) {
    const seen = await pngSize(name);
    check(seen === sizes, `icons: ${name} is a PNG of ${sizes} (${seen})`);
  }
}

// No script errors, and the page's thread never blocked on a wait (a threaded build's runtime warns
// of each kind once: a join or a condition wait on the page's thread).
function checkConsole(watch, what) {
  const errors = watch.allLines.filter((line) => /page error|Aborted|exception/i.test(line));
  check(errors.length === 0, `${what}: no script errors${errors.length ? ": " + errors.join(" | ") : ""}`);
  const blocked = watch.allLines.filter((line) => /Blocking on the main thread/i.test(line));
  check(blocked.length === 0, `${what}: the page's thread never waited${blocked.length ? ": " + blocked[0] : ""}`);
}

async function offlineReload(run) {
  const { page, size, watch } = run;
  watch.clear();
  await page.reload({ waitUntil: "load" });
  const seconds = await menuInteractiveSeconds(watch).catch(() => -1);
  check(seconds > 0, `${size.name}: with the server gone, a reload starts the game from the offline copy`);
  await sleep(1000);
  await shot(page, size, "10-offline");
}

// A browser without WebGL 2 gets a clear message, and the game is not started at all.
async function withoutWebGl2(url, chromium, baseArgs) {
  console.log("== without WebGL 2");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: [...baseArgs, "--disable-webgl2"] });
  try {
    const page = await browser.newPage();
    await page.setViewport(kSizes[1].viewport);
    const watch = watchConsole(page);
    await page.goto(url, { waitUntil: "load" });
    await sleep(1500);
    const message = await page.evaluate(() => document.getElementById("status").textContent);
    await page.screenshot({ path: path.join(options.out, "no-webgl2.png") });
    check(/needs WebGL 2/.test(message), `without WebGL 2 the page says so: "${message.slice(0, 60)}..."`);
    check(!watch.lines.some((line) => /Initialization complete/.test(line)), "without WebGL 2 the game is not started");
  } finally {
    await browser.close();
  }
}

async function main() {
  if (!fs.existsSync(path.join(options.page, "index.html"))) throw new Error(`no page in ${options.page}`);
  const { server, url } = await startServer(options.page, options.isolated);
  const args = chromiumArgs;
  const chromium = findChromium();
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
  const runs = [];
  try {
    for (const size of kSizes) {
      const run = await playThrough(browser, url, size);
      runs.push(run);
      figures.sizes[size.name] = { viewport: size.viewport, ...run.figures };
      checkConsole(run.watch, size.name);
    }
    if (options.isolated) await withoutIsolation(browser);
    for (const fault of kStorageFaults) await storageFault(browser, url, fault);
    await twoTabs(browser, url);
    await icons(url);
    await sharedDrive(browser, url, options.page, { check, watchConsole, out: options.out });
    await updateArrives(browser);
    await withoutWebGl2(url, chromium, args);
    server.kill();
    await sleep(300);
    for (const run of runs) await offlineReload(run);
  } finally {
    await browser.close();
    server.kill();
  }
  const shots = fs.readdirSync(options.out).filter((f) => f.endsWith(".png")).map((f) => path.join(options.out, f));
  try {
    execFileSync("python3", [path.join(root, "tools/png-has-content.py"), ...shots], { stdio: "inherit" });
    check(true, `${shots.length} screenshots show content`);
  } catch {
    check(false, "every screenshot shows content");
  }
  if (options.figures) fs.writeFileSync(options.figures, JSON.stringify(figures, null, 2) + "\n");
  console.log(JSON.stringify(figures, null, 2));
  console.log(`${failures.length === 0 ? "browser test passed" : "browser test FAILED: " + failures.join("; ")}`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(`browser test: ${error.stack || error}`);
  process.exit(1);
});
