// Two tabs of the game on one origin hand the store to each other (the page's lock and take-over);
// in every order of writes and hand-overs that the lock allows, no write that either tab made is lost:
// the tab that holds the store last has them all, and so has the browser's storage. A write is a file
// in the player's folder copied by the page's saver, as the store's own writes are: a purchase is one
// write, a level's coins and the level they unlock one more, made together.
//
//   node tests/web/two-tabs-test.mjs --page build/web/page [--isolation on|off]
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

import { chromiumArgs, findChromium, startServer } from "./web-page.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const options = { page: path.join(root, "build/web/page"), isolation: "on" };
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, "");
  if (!(key in options) || process.argv[i + 1] === undefined) {
    console.error("usage: two-tabs-test.mjs [--page DIR] [--isolation on|off]");
    process.exit(2);
  }
  options[key] = key === "page" ? path.resolve(process.argv[i + 1]) : process.argv[i + 1];
}

const failures = [];
function check(condition, what) {
  console.log(`${condition ? "ok  " : "FAIL"} ${what}`);
  if (!condition) failures.push(what);
}

// The steps of each order. A tab is "A" or "B"; A opens first and holds the store.
//   write: files written and one save asked for, not waited for (a copy may be under way)
//   saved: the same, waited for until the browser's storage has them
//   writeOnTakeOver: the files are written the moment another tab asks for the store, while this
//     tab makes its last copy
//   takeOver: the waiting tab takes the store over; the other lets go
const kOrders = [
  { name: "a purchase saved, then taken over", steps: [["A", "saved", ["bus2"]], ["B", "takeOver"]] },
  {
    name: "two purchases while a copy runs, taken over at once",
    steps: [["A", "write", ["bus2"]], ["A", "write", ["bus3"]], ["B", "takeOver"]],
  },
  {
    name: "a level's coins won while the last copy runs",
    steps: [["A", "saved", ["bus2"]], ["A", "writeOnTakeOver", ["coins-level1", "unlocked-level2"]], ["B", "takeOver"]],
  },
  {
    name: "taken over, bought there, taken back and over again",
    steps: [
      ["A", "saved", ["bus2"]],
      ["B", "takeOver"],
      ["B", "write", ["coins-level1", "unlocked-level2"]],
      ["A", "takeOver"],
      ["A", "write", ["bus3"]],
      ["B", "takeOver"],
      ["B", "saved", ["coins-level2"]],
    ],
  },
];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A tab of the game; `started` resolves each time its game reaches the menu.
async function openTab(context, url) {
  const page = await context.newPage();
  const tab = { page, errors: [], menus: 0 };
  page.on("console", (message) => {
    if (/main menu interactive/.test(message.text())) tab.menus += 1;
    if (/Aborted|exception/i.test(message.text())) tab.errors.push(message.text());
  });
  page.on("pageerror", (error) => tab.errors.push(error.message));
  await page.goto(url, { waitUntil: "load" });
  return tab;
}

async function waitUntil(what, condition, ms = 60000) {
  for (const started = Date.now(); Date.now() - started < ms; await sleep(100)) if (await condition()) return;
  throw new Error(`${what}: not within ${ms} ms`);
}

const kFolder = "/libsdl/";

function writeFiles(page, names) {
  return page.evaluate(
    (folder, names) => {
      for (const name of names) FS.writeFile(folder + name, name);
      Module.kerbsideSave();
    },
    kFolder,
    names,
  );
}

function writeOnTakeOver(page, names) {
  return page.evaluate(
    (folder, names) => {
      // Created after the page's own channel, so the page hears the request first.
      new BroadcastChannel("kerbside-store").onmessage = (event) => {
        if (event.data !== "take-over") return;
        for (const name of names) FS.writeFile(folder + name, name);
        Module.kerbsideSave();
      };
    },
    kFolder,
    names,
  );
}

// The files of the player's folder the tab holds in memory, and those in the browser's storage.
function inMemory(page) {
  return page.evaluate((folder) => FS.readdir(folder).filter((name) => !name.startsWith(".")), kFolder);
}
function inStorage(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const request = indexedDB.open("/libsdl");
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const keys = request.result.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
          keys.onsuccess = () => {
            request.result.close();
            resolve(keys.result.map(String));
          };
        };
      }),
  );
}

async function takeOver(tabs, name) {
  const taker = tabs[name];
  const menus = taker.menus;
  const waiting = () => taker.page.evaluate(() => !document.getElementById("take-over").classList.contains("gone"));
  const handedOver = () => taker.page.evaluate(() => !document.getElementById("elsewhere").classList.contains("gone"));
  // A tab behind another gets no frames, and a click waits for one.
  await taker.page.bringToFront();
  if (await handedOver()) {
    await taker.page.click("#play-here");
  } else {
    await waitUntil(`${name} offers to take over`, waiting);
    await taker.page.click("#take-over");
  }
  await waitUntil(`${name} starts the game`, async () => taker.menus > menus);
  const other = tabs[name === "A" ? "B" : "A"];
  await waitUntil(`the other tab says it was taken over`, () =>
    other.page.evaluate(() => !document.getElementById("elsewhere").classList.contains("gone")),
  );
}

async function playOrder(browser, url, order) {
  console.log(`== ${order.name}`);
  const context = await browser.createBrowserContext();
  try {
    const tabs = { A: await openTab(context, url) };
    await waitUntil("A starts the game", async () => tabs.A.menus > 0);
    tabs.B = await openTab(context, url);
    const written = [];
    for (const [name, action, files] of order.steps) {
      const { page } = tabs[name];
      if (action === "takeOver") await takeOver(tabs, name);
      else if (action === "writeOnTakeOver") await writeOnTakeOver(page, files);
      else await writeFiles(page, files);
      if (action === "saved") {
        await waitUntil(`${files} saved`, async () => {
          const stored = await inStorage(page);
          return files.every((file) => stored.includes(kFolder + file));
        });
      }
      if (files) written.push(...files);
    }
    const last = tabs[order.steps.findLast(([, action]) => action === "takeOver")[0]];
    const held = await inMemory(last.page);
    const missing = written.filter((file) => !held.includes(file));
    check(missing.length === 0, `${order.name}: the tab holding the store has every write${missing.length ? `; lost ${missing}` : ""}`);
    // The holder's own copy brings its storage up to date.
    await last.page.evaluate(() => Module.kerbsideSave());
    let stored = [];
    await waitUntil("the last copy", async () => {
      stored = await inStorage(last.page);
      return written.every((file) => stored.includes(kFolder + file));
    }, 10000).catch(() => {});
    const lost = written.filter((file) => !stored.includes(kFolder + file));
    check(lost.length === 0, `${order.name}: the browser's storage has every write${lost.length ? `; lost ${lost}` : ""}`);
    check(!stored.some((key) => /-(shm|wal)$/.test(key)) && stored.some((key) => /\.db$/.test(key)),
          `${order.name}: the store is kept as its file alone (${stored.filter((key) => /db/.test(key)).join(", ")})`);
    const errors = [...tabs.A.errors, ...tabs.B.errors];
    check(errors.length === 0, `${order.name}: no script errors${errors.length ? ": " + errors.join(" | ") : ""}`);
  } finally {
    await context.close();
  }
}

async function main() {
  const { server, url } = await startServer(options.page, options.isolation === "on");
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args: chromiumArgs, protocolTimeout: 60000 });
  try {
    for (const order of kOrders) {
      try {
        await playOrder(browser, url, order);
      } catch (error) {
        check(false, `${order.name}: ${error.message}`);
      }
    }
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(failures.length === 0 ? "two-tabs test passed" : `two-tabs test FAILED: ${failures.join("; ")}`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(`two-tabs test: ${error.stack || error}`);
  process.exit(1);
});
