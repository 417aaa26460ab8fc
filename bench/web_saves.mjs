// What each save of the browser page copies into IndexedDB: the page is opened at the settings screen
// and a setting changed 25 times (each change one durable write of the store, copied by the page after
// it); every IndexedDB put is counted, by file, with its bytes.
//
//   node bench/web_saves.mjs [--page build/web/page] [--isolation on|off] [--writes 25]
import path from "node:path";
import { consoleLine, launchBrowser, loadAverage, root, startServer, tapCanvas, viewportOf, parseOptions, runBench } from "./web_page.mjs";

const options = parseOptions(
  { page: path.join(root, "build/web/page"), isolation: "on", writes: "25" },
  "web_saves.mjs [--page DIR] [--isolation on|off] [--writes N]",
);
const viewport = viewportOf("1280x720@1");
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// The settings screen's controls row: two of its choices, tapped in turn.
const kChoices = [[-100, -10], [180, -10]];

// Counts every put into IndexedDB by the page (IDBFS stores a file's whole contents in each).
function countPuts() {
  window.kerbsidePuts = [];
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (value, key) {
    const bytes = value && value.contents ? value.contents.byteLength : 0;
    window.kerbsidePuts.push({ key: String(key), bytes });
    return put.apply(this, arguments);
  };
}

async function main() {
  const { server, url } = await startServer(options.page, options.isolation !== "off");
  const browser = await launchBrowser();
  try {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(countPuts);
    const menu = consoleLine(page, /main menu interactive/);
    await page.goto(url, { waitUntil: "load" });
    await menu;
    await sleep(4000);
    await tapCanvas(page, viewport, [-250, -190]);  // the consent form's accept
    await sleep(1500);
    await tapCanvas(page, viewport, [0, -90]);  // Play
    await sleep(2000);
    await tapCanvas(page, viewport, [-420, -440]);  // the level selection's SETTINGS
    await sleep(2000);
    await page.evaluate(() => { window.kerbsidePuts.length = 0; });
    const writes = Number(options.writes);
    for (let i = 0; i < writes; ++i) {
      await tapCanvas(page, viewport, kChoices[i % 2]);
      await sleep(600);
    }
    await sleep(1500);
    const puts = await page.evaluate(() => window.kerbsidePuts);
    const byFile = {};
    for (const { key, bytes } of puts) {
      const name = path.basename(key);
      byFile[name] ??= { puts: 0, bytes: 0, largest: 0 };
      byFile[name].puts += 1;
      byFile[name].bytes += bytes;
      byFile[name].largest = Math.max(byFile[name].largest, bytes);
    }
    const total = puts.reduce((sum, p) => sum + p.bytes, 0);
    console.log(`${writes} writes, isolation ${options.isolation}, load ${loadAverage()}: ` +
      `${(total / 1024).toFixed(1)} KB put into IndexedDB, ${(total / writes / 1024).toFixed(1)} KB a write`);
    for (const [name, figures] of Object.entries(byFile))
      console.log(`  ${name}: ${figures.puts} puts, ${(figures.bytes / 1024).toFixed(1)} KB, the largest ${(figures.largest / 1024).toFixed(1)} KB`);
  } finally {
    await browser.close();
    server.kill();
  }
}

runBench("web_saves", main);
