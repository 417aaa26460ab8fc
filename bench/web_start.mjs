// Where the browser page's start goes: loads the page RUNS times in headless Chromium (SwiftShader),
// each in a fresh browser context (no cache, no service worker), and prints the page's performance
// marks (kerbside-*) for each load, from the page's navigation start, up to the main menu taking
// input. --profile DIR also writes each load's JavaScript/wasm CPU profile of the page's thread
// (Chromium's DevTools profiler, .cpuprofile files: a build linked with --profiling-funcs names the
// wasm functions). --fresh-browser starts a browser per load (its first page also waits for the GPU
// process's first WebGL context), as the browser test's first size does.
//
//   node bench/web_start.mjs [--page build/web/page] [--runs 5] [--size 1280x720@1] [--isolation on|off]
//                            [--profile DIR] [--fresh-browser]
import fs from "node:fs";
import path from "node:path";
import { launchBrowser, loadAverage, root, startServer, viewportOf, runBench } from "./web_page.mjs";

function parseArguments(args) {
  const parsed = { page: path.join(root, "build/web/page"), runs: "5", size: "1280x720@1", isolation: "on", profile: "" };
  for (let i = 0; i < args.length; ++i) {
    const key = args[i].replace(/^--/, "");
    if (key === "fresh-browser") {
      parsed.freshBrowser = true;
      continue;
    }
    if (!(key in parsed) || args[i + 1] === undefined) {
      console.error("usage: web_start.mjs [--page DIR] [--runs N] [--size WxH@RATIO] [--isolation on|off] [--profile DIR] [--fresh-browser]");
      process.exit(2);
    }
    parsed[key] = args[++i];
  }
  parsed.viewport = viewportOf(parsed.size);
  return parsed;
}

const options = parseArguments(process.argv.slice(2));

async function load(browser, url, run) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(options.viewport);
  const menu = new Promise((resolve) => page.on("console", (m) => /main menu interactive/.test(m.text()) && resolve()));
  let client = null;
  if (options.profile) {
    client = await page.createCDPSession();
    await client.send("Profiler.enable");
    await client.send("Profiler.setSamplingInterval", { interval: 200 });
    await client.send("Profiler.start");
  }
  await page.goto(url, { waitUntil: "load" });
  await Promise.race([menu, new Promise((resolve) => setTimeout(resolve, 30000))]);
  const marks = await page.evaluate(() =>
    performance.getEntriesByType("mark").filter((m) => m.name.startsWith("kerbside-"))
      .map((m) => [m.name.replace("kerbside-", ""), Math.round(m.startTime)]));
  if (client) {
    const { profile } = await client.send("Profiler.stop");
    fs.mkdirSync(options.profile, { recursive: true });
    fs.writeFileSync(path.join(options.profile, `start-${run}.cpuprofile`), JSON.stringify(profile));
  }
  await context.close();
  return marks;
}

async function main() {
  const { server, url } = await startServer(options.page, options.isolation !== "off");
  let browser = null;
  try {
    console.log(`load before: ${loadAverage()}`);
    for (let run = 0; run < Number(options.runs); ++run) {
      if (!browser || options.freshBrowser) {
        if (browser) await browser.close();
        browser = await launchBrowser();
      }
      const marks = await load(browser, url, run);
      console.log(marks.filter(([name]) => !name.startsWith("scene-") || name === "scene-Menu")
        .map(([name, ms]) => `${name} ${ms}`).join(", "));
    }
    console.log(`load after: ${loadAverage()}`);
  } finally {
    if (browser) await browser.close();
    server.kill();
  }
}

runBench("web_start", main);
