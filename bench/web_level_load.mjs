// Which process limits the browser page's frame rate in level 1: plays to level 1 in headless
// Chromium (SwiftShader) as the browser test does (consent, Play, level 1, the bus, the help page),
// holds the accelerator, and meanwhile reads the CPU time of every thread of the tab's renderer
// and of the GPU process (Linux's /proc), with the frames per second the page saw. A thread near
// 100 % of a core is the limit; SwiftShader draws in several threads of the GPU process.
//
//   node bench/web_level_load.mjs [--page build/web/page] [--size 1280x720@1] [--isolation on|off] [--seconds 4]
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { launchBrowser, loadAverage, root, startServer, viewportOf, parseOptions, runBench } from "./web_page.mjs";

const options = parseOptions(
  { page: path.join(root, "build/web/page"), size: "1280x720@1", isolation: "on", seconds: "4" },
  "web_level_load.mjs [--page DIR] [--size WxH@RATIO] [--isolation on|off] [--seconds N]",
);
const viewport = viewportOf(options.size);
const touch = viewport.hasTouch;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The UI canvas is 1920x1080 units, scaled to fit and centred, y up (as in tests/web/browser-test.mjs).
function point([x, y]) {
  const scale = Math.min(viewport.width / 1920, viewport.height / 1080);
  return { x: viewport.width / 2 + x * scale, y: viewport.height / 2 - y * scale };
}
function accelerator() {
  const scale = Math.min(viewport.width / 1920, viewport.height / 1080);
  const long = Math.max(viewport.width, viewport.height), short = Math.min(viewport.width, viewport.height);
  const inset = long / short > 2 ? (long * 0.035) / scale : 0;
  return [viewport.width / 2 / scale - inset - 210, -viewport.height / 2 / scale + 220];
}
async function tap(page, at) {
  const p = point(at);
  if (touch) await page.touchscreen.tap(p.x, p.y);
  else await page.mouse.click(p.x, p.y);
}

// CPU ticks of each thread of a process: {tid: {name, ticks}}.
function threadTicks(pid) {
  const threads = {};
  for (const tid of fs.readdirSync(`/proc/${pid}/task`)) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/task/${tid}/stat`, "utf8");
      const name = stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")"));
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      threads[tid] = { name, ticks: Number(fields[11]) + Number(fields[12]) };
    } catch {
      // ended meanwhile
    }
  }
  return threads;
}

function chromiumChildren(browserPid, type) {
  const found = [];
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const command = fs.readFileSync(`/proc/${entry}/cmdline`, "utf8");
      if (command.includes(`--type=${type}`)) found.push(Number(entry));
    } catch {
      // gone
    }
  }
  return found;
}

function busiest(pid, before, after, seconds) {
  const hz = Number(execFileSync("getconf", ["CLK_TCK"]).toString());
  const rows = Object.entries(after).map(([tid, t]) => ({
    name: t.name,
    percent: (100 * (t.ticks - (before[tid]?.ticks ?? 0))) / hz / seconds,
  }));
  rows.sort((a, b) => b.percent - a.percent);
  const total = rows.reduce((sum, r) => sum + r.percent, 0);
  return { total, top: rows.slice(0, 5).filter((r) => r.percent >= 1) };
}

async function main() {
  const { server, url } = await startServer(options.page, options.isolation !== "off");
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const scales = [];
    const menu = new Promise((resolve) => page.on("console", (m) => {
      const scale = /3D view at (\d+) %/.exec(m.text());
      if (scale) scales.push(Number(scale[1]));
      if (/main menu interactive/.test(m.text())) resolve();
    }));
    await page.goto(url, { waitUntil: "load" });
    await menu;
    await sleep(4000);
    await tap(page, [-250, -190]);  // the consent form's accept
    await sleep(1000);
    await tap(page, [0, -90]);  // Play
    await sleep(2000);
    await tap(page, [-600, 200]);  // level 1
    await sleep(2000);
    await tap(page, [0, -399]);  // the bus's Play
    await sleep(6000);
    await tap(page, [0, -250]);  // the help page's OK
    await sleep(1000);
    const at = point(accelerator());
    if (touch) await page.touchscreen.touchStart(at.x, at.y);
    else {
      await page.mouse.move(at.x, at.y);
      await page.mouse.down();
    }
    await sleep(1500);
    const renderer = chromiumChildren(browser.process().pid, "renderer");
    const gpu = chromiumChildren(browser.process().pid, "gpu-process");
    const before = Object.fromEntries([...renderer, ...gpu].map((pid) => [pid, threadTicks(pid)]));
    const started = process.hrtime.bigint();
    const seconds = Number(options.seconds);
    const fps = await page.evaluate((ms) => new Promise((resolve) => {
      let frames = 0;
      const start = performance.now();
      (function frame(now) {
        frames += 1;
        if (now - start < ms) requestAnimationFrame(frame);
        else resolve((frames - 1) / ((now - start) / 1000));
      })(start);
    }), seconds * 1000);
    const after = Object.fromEntries([...renderer, ...gpu].map((pid) => [pid, threadTicks(pid)]));
    const measured = Number(process.hrtime.bigint() - started) / 1e9;
    const load = loadAverage();
    console.log(`${options.size}, isolation ${options.isolation}: ${fps.toFixed(1)} fps over ${seconds} s of driving, ` +
      `3D view at ${scales.length ? scales.at(-1) : 100} %, load ${load}`);
    for (const [kind, pids] of [["renderer", renderer], ["GPU process", gpu]])
      for (const pid of pids) {
        const use = busiest(pid, before[pid], after[pid], measured);
        if (use.total < 5) continue;
        console.log(`  ${kind} ${pid}: ${use.total.toFixed(0)} % of a core in all; busiest threads: ` +
          use.top.map((r) => `${r.name} ${r.percent.toFixed(0)} %`).join(", "));
      }
    if (touch) await page.touchscreen.touchEnd();
    else await page.mouse.up();
  } finally {
    await browser.close();
    server.kill();
  }
}

runBench("web_level_load", main);
