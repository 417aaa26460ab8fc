// What the browser benchmarks share: the browser test's page server and Chromium (tests/web/web-page.mjs),
// driven by its puppeteer-core, and how a run's figures are labelled.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

import { chromiumArgs, findChromium, startServer } from "../tests/web/web-page.mjs";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const puppeteer = createRequire(path.join(root, "tests/web/package.json"))("puppeteer-core");

export { startServer };

export function launchBrowser() {
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args: chromiumArgs });
}

export function loadAverage() {
  return execFileSync("cut", ["-d", " ", "-f1-3", "/proc/loadavg"]).toString().trim();
}

// "WxH@RATIO" as a puppeteer viewport; a ratio above 1 is a phone held in landscape, with touch.
export function viewportOf(size) {
  const [, width, height, ratio] = /^(\d+)x(\d+)@([\d.]+)$/.exec(size);
  const phone = +ratio > 1;
  return { width: +width, height: +height, deviceScaleFactor: +ratio, isMobile: phone, hasTouch: phone, isLandscape: phone };
}

// A tap (or a click, without touch) on the UI canvas: 1920x1080 units, scaled to fit, centred, y up.
export async function tapCanvas(page, viewport, [x, y]) {
  const scale = Math.min(viewport.width / 1920, viewport.height / 1080);
  const at = { x: viewport.width / 2 + x * scale, y: viewport.height / 2 - y * scale };
  if (viewport.hasTouch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
}

// Resolves at the game's console line that matches (the page's log arrives as console lines).
export function consoleLine(page, pattern) {
  return new Promise((resolve) => {
    page.on("console", (message) => {
      if (pattern.test(message.text())) resolve(message.text());
    });
  });
}

// The command line's --KEY VALUE pairs over `defaults`; any other word prints `usage` and exits 2.
export function parseOptions(defaults, usage) {
  const options = { ...defaults };
  for (let i = 2; i < process.argv.length; i += 2) {
    const key = process.argv[i].replace(/^--/, "");
    if (!(key in options) || process.argv[i + 1] === undefined) {
      console.error(`usage: ${usage}`);
      process.exit(2);
    }
    options[key] = process.argv[i + 1];
  }
  return options;
}

// Runs a benchmark's `main`, and on an error prints it under the benchmark's name and exits 1.
export function runBench(name, main) {
  main().catch((error) => {
    console.error(`${name}: ${error.stack || error}`);
    process.exit(1);
  });
}
