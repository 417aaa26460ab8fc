// What a first visit moves over the wire: the page loaded once in a fresh browser context (no cache,
// no service worker) through a proxy that counts every byte the server sends (headers included, the
// service worker's fetches too), up to the main menu taking input and then until the offline copy
// is kept (the service worker active and the server quiet for two seconds). --link 9,60 emulates a
// link of 9 Mbit/s each way with 60 ms of latency (Chromium's network conditions) for the page's own
// requests, and the time to the menu is read from the page's navigation start.
//
//   node bench/web_first_visit.mjs [--page build/web/page] [--size 915x412@2.625] [--isolation on|off]
//                                  [--link MBIT,MS] [--runs 3]
import net from "node:net";
import path from "node:path";
import { launchBrowser, loadAverage, root, startServer, viewportOf, runBench } from "./web_page.mjs";

function parseArguments(args) {
  const parsed = { page: path.join(root, "build/web/page"), size: "915x412@2.625", isolation: "on", link: "", runs: "3" };
  for (let i = 0; i < args.length; i += 2) {
    const key = args[i].replace(/^--/, "");
    if (!(key in parsed) || args[i + 1] === undefined) {
      console.error("usage: web_first_visit.mjs [--page DIR] [--size WxH@RATIO] [--isolation on|off] [--link MBIT,MS] [--runs N]");
      process.exit(2);
    }
    parsed[key] = args[i + 1];
  }
  parsed.viewport = viewportOf(parsed.size);
  return parsed;
}

const options = parseArguments(process.argv.slice(2));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A TCP proxy in front of the page server; `sent` is every byte it passed back to the browser.
function countingProxy(target) {
  const { hostname, port } = new URL(target);
  const proxy = { sent: 0, lastSent: Date.now() };
  proxy.server = net.createServer((client) => {
    const upstream = net.connect(Number(port), hostname);
    client.pipe(upstream);
    upstream.on("data", (chunk) => {
      proxy.sent += chunk.length;
      proxy.lastSent = Date.now();
    });
    upstream.pipe(client);
    const close = () => {
      client.destroy();
      upstream.destroy();
    };
    client.on("error", close);
    upstream.on("error", close);
  });
  return new Promise((resolve) =>
    proxy.server.listen(0, "127.0.0.1", () => {
      proxy.url = `http://127.0.0.1:${proxy.server.address().port}/`;
      resolve(proxy);
    }),
  );
}

async function visit(browser, proxy) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(options.viewport);
  const encodings = new Map();
  page.on("response", (response) => {
    const name = new URL(response.url()).pathname.replace(/^\//, "") || "index.html";
    encodings.set(name, response.headers()["content-encoding"] || "none");
  });
  if (options.link) {
    const [mbit, latency] = options.link.split(",").map(Number);
    const client = await page.createCDPSession();
    await client.send("Network.enable");
    const bytesPerSecond = (mbit * 1e6) / 8;
    await client.send("Network.emulateNetworkConditions", {
      offline: false, latency, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
    });
  }
  const menu = new Promise((resolve) => page.on("console", (m) => /main menu interactive/.test(m.text()) && resolve()));
  const start = proxy.sent;
  await page.goto(proxy.url, { waitUntil: "load" });
  await Promise.race([menu, sleep(60000)]);
  const beforeMenu = proxy.sent - start;
  const menuAt = await page.evaluate(() => {
    const mark = performance.getEntriesByName("kerbside-menu")[0];
    return mark ? Math.round(mark.startTime) : -1;
  });
  await page.evaluate(() => navigator.serviceWorker.ready);
  while (Date.now() - proxy.lastSent < 2000) await sleep(250);
  const withOfflineCopy = proxy.sent - start;
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname.replace(/^\//, "") || "./");
  });
  await context.close();
  return { beforeMenu, withOfflineCopy, menuAt, encodings, kept };
}

async function main() {
  const { server, url } = await startServer(options.page, options.isolation !== "off");
  const proxy = await countingProxy(url);
  const browser = await launchBrowser();
  try {
    console.log(`load before: ${loadAverage()}; ${options.size}, isolation ${options.isolation}, link ${options.link || "loopback"}`);
    for (let run = 0; run < Number(options.runs); ++run) {
      const figures = await visit(browser, proxy);
      if (run === 0) {
        console.log(`encodings: ${[...figures.encodings].map(([name, coding]) => `${name} ${coding}`).join(", ")}`);
        console.log(`offline copy: ${figures.kept.join(", ")}`);
      }
      const megabytes = (bytes) => (bytes / 1e6).toFixed(2);
      console.log(`before the menu ${megabytes(figures.beforeMenu)} MB, with the offline copy ` +
        `${megabytes(figures.withOfflineCopy)} MB, menu at ${(figures.menuAt / 1000).toFixed(2)} s`);
    }
    console.log(`load after: ${loadAverage()}`);
  } finally {
    await browser.close();
    proxy.server.close();
    server.kill();
  }
}

runBench("web_first_visit", main);
