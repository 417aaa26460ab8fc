// The page as a phone on the same network opens it, at this machine's own address rather than the
// loopback: served over HTTPS (tools/serve-web.py --https) it is a secure context, cross-origin
// isolated, runs the threaded variant and registers its service worker; served over plain HTTP the
// browser grants none of that, and the variant without threads loads and saves all the same.
//
// Chromium is told to accept the server's certificate by its key's fingerprint (for this test only;
// a phone trusts the authority that signed it). Without an address besides the loopback, a made-up
// name that Chromium resolves to the loopback stands in for one: it is not a local name either.
//
//   node tests/web/secure-context-test.mjs --page build/web/page --out DIR
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

import { chromiumArgs, findChromium, startServer } from "./web-page.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const options = { page: path.join(root, "build/web/page"), out: path.join(root, "build/web/secure-context-test") };
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, "");
  if (!(key in options) || process.argv[i + 1] === undefined) {
    console.error("usage: secure-context-test.mjs [--page DIR] [--out DIR]");
    process.exit(2);
  }
  options[key] = path.resolve(process.argv[i + 1]);
}

const failures = [];
function check(condition, what) {
  console.log(`${condition ? "ok  " : "FAIL"} ${what}`);
  if (!condition) failures.push(what);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function machineAddress() {
  for (const entries of Object.values(os.networkInterfaces()))
    for (const entry of entries ?? []) if (entry.family === "IPv4" && !entry.internal) return entry.address;
  return null;
}
const kStandIn = "kerbside-phone.test";
const kConsentKey = "ads.consentStatus";

// The base64 SHA-256 of the certificate's public key, as Chromium's --ignore-certificate-errors-spki-list takes it.
function keyFingerprint(certificateFile) {
  const key = new crypto.X509Certificate(fs.readFileSync(certificateFile)).publicKey.export({ type: "spki", format: "der" });
  return crypto.createHash("sha256").update(key).digest("base64");
}

// The page's address at `host`, from the server's own line (which names the address it is bound to).
function at(url, host) {
  const address = new URL(url);
  address.hostname = host;
  return address.href;
}

async function openGame(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  const errors = [];
  let menus = 0;
  page.on("console", (message) => {
    if (/main menu interactive/.test(message.text())) menus += 1;
    if (/Aborted|exception/i.test(message.text())) errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(error.message));
  const started = async () => {
    const before = menus;
    for (const t = Date.now(); Date.now() - t < 60000; await sleep(100)) if (menus > before) return true;
    return false;
  };
  let menu = started();
  await page.goto(url, { waitUntil: "load" });
  check(await menu, `${url}: the game starts`);
  return {
    context,
    page,
    errors,
    async reload() {
      menu = started();
      await page.reload({ waitUntil: "load" });
      check(await menu, `${url}: the game starts again after a reload`);
    },
  };
}

function pageState(page) {
  return page.evaluate(() => ({
    secure: isSecureContext,
    isolated: crossOriginIsolated,
    threaded: !!window.kerbsideThreads,
    serviceWorker: "serviceWorker" in navigator,
  }));
}

// The store's file as the browser's storage holds it, or null.
function storedStore(page) {
  return page.evaluate(
    () =>
      new Promise((resolve) => {
        const request = indexedDB.open("/libsdl");
        request.onerror = () => resolve(null);
        request.onsuccess = () => {
          const files = request.result.transaction("FILE_DATA").objectStore("FILE_DATA");
          const all = files.getAllKeys();
          all.onsuccess = () => {
            const key = all.result.map(String).find((name) => /\.db$/.test(name));
            if (!key) return resolve(null);
            const file = files.get(key);
            file.onsuccess = () => resolve({ key, bytes: Array.from(file.result.contents) });
          };
        };
      }),
  );
}

async function overHttps(browser, url) {
  console.log(`== HTTPS at ${url}`);
  const game = await openGame(browser, url);
  try {
    const state = await pageState(game.page);
    check(state.secure && state.isolated, `HTTPS: a secure context, cross-origin isolated (${JSON.stringify(state)})`);
    check(state.threaded, "HTTPS: the threaded variant runs");
    const registered = await game.page
      .evaluate(() => Promise.race([navigator.serviceWorker.ready.then((r) => !!r.active), new Promise((r) => setTimeout(() => r(false), 30000))]))
      .catch(() => false);
    check(registered, "HTTPS: the service worker is registered and active");
    const authority = await game.page.evaluate(async () => (await fetch("/kerbside-local-ca.crt")).text());
    check(/BEGIN CERTIFICATE/.test(authority), "HTTPS: the authority a phone installs is served");
    check(game.errors.length === 0, `HTTPS: no script errors${game.errors.length ? ": " + game.errors.join(" | ") : ""}`);
  } finally {
    await game.context.close();
  }
}

async function overPlainHttp(browser, url) {
  console.log(`== plain HTTP at ${url}`);
  const game = await openGame(browser, url);
  try {
    const state = await pageState(game.page);
    check(!state.secure && !state.isolated && !state.serviceWorker,
          `plain HTTP: not a secure context, not isolated, no service worker (${JSON.stringify(state)})`);
    check(!state.threaded, "plain HTTP: the variant without threads runs");
    // The consent form comes up a moment after the menu; accepting it is the first save.
    await sleep(4000);
    const scale = Math.min(1280 / 1920, 720 / 1080);
    await game.page.mouse.click(640 - 250 * scale, 360 + 190 * scale);
    let saved = null;
    for (const t = Date.now(); !saved && Date.now() - t < 15000; await sleep(250)) saved = await storedStore(game.page);
    check(saved !== null, `plain HTTP: the store is saved in the browser's storage (${saved ? saved.key : "nothing"})`);
    await game.reload();
    if (saved) {
      // The consent's row, in the store as saved and as the reloaded game holds it.
      const text = (bytes) => Buffer.from(bytes).toString("latin1");
      const read = await game.page.evaluate((key) => Array.from(FS.readFile(key)), saved.key);
      check(text(saved.bytes).includes(kConsentKey) && text(read).includes(kConsentKey),
            `plain HTTP: the consent is saved, and a reload reads it back (${read.length} bytes)`);
    }
    check(game.errors.length === 0, `plain HTTP: no script errors${game.errors.length ? ": " + game.errors.join(" | ") : ""}`);
  } finally {
    await game.context.close();
  }
}

async function main() {
  if (!fs.existsSync(path.join(options.page, "index.html"))) throw new Error(`no page in ${options.page}`);
  fs.mkdirSync(options.out, { recursive: true });
  const cache = fs.mkdtempSync(path.join(options.out, "cache-"));
  const address = machineAddress();
  const host = address ?? kStandIn;
  console.log(address ? `this machine's address: ${address}` : `no address besides the loopback: ${kStandIn} stands in`);
  const env = { ...process.env, KERBSIDE_WEB_CACHE: cache };
  const secure = await startServer(options.page, true, ["--https", "--bind", "0.0.0.0"], env);
  const plain = await startServer(options.page, true, ["--bind", "0.0.0.0"]);
  const args = [
    ...chromiumArgs,
    `--ignore-certificate-errors-spki-list=${keyFingerprint(path.join(cache, "https", "server.crt"))}`,
    ...(address ? [] : [`--host-resolver-rules=MAP ${kStandIn} 127.0.0.1`]),
  ];
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args });
  try {
    await overHttps(browser, at(secure.url, host));
    await overPlainHttp(browser, at(plain.url, host));
  } finally {
    await browser.close();
    secure.server.kill();
    plain.server.kill();
    fs.rmSync(cache, { recursive: true, force: true });
  }
  console.log(failures.length === 0 ? "secure-context test passed" : `secure-context test FAILED: ${failures.join("; ")}`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(`secure-context test: ${error.stack || error}`);
  process.exit(1);
});
