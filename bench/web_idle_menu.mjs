// The idle main menu's cost in the browser: the page is opened in headless Chromium (SwiftShader),
// the consent given, and after the menu has settled the CPU time of each of this browser's processes
// (all their threads, Linux's /proc) is read over a span of idle menu, as a share of one core.
//
//   node bench/web_idle_menu.mjs [--page build/web/page] [--size 1280x720@1] [--isolation on|off] [--seconds 30]
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { consoleLine, launchBrowser, loadAverage, root, startServer, tapCanvas, viewportOf, parseOptions, runBench } from "./web_page.mjs";

const options = parseOptions(
  { page: path.join(root, "build/web/page"), size: "1280x720@1", isolation: "on", seconds: "30" },
  "web_idle_menu.mjs [--page DIR] [--size WxH@RATIO] [--isolation on|off] [--seconds N]",
);
const viewport = viewportOf(options.size);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const hz = Number(execFileSync("getconf", ["CLK_TCK"]).toString());

// The browser's own process and every process under it (other browsers on the machine are not
// counted), each with its kind and its CPU ticks so far.
function browserProcesses(browserPid) {
  const all = [];
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const command = fs.readFileSync(`/proc/${entry}/cmdline`, "utf8");
      const kind = /--type=([\w-]+)/.exec(command)?.[1] ?? "browser";
      all.push({ pid: Number(entry), parent: Number(fields[1]), kind, ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // ended meanwhile
    }
  }
  const family = new Set([browserPid]);
  for (let grown = true; grown; ) {
    grown = false;
    for (const p of all)
      if (family.has(p.parent) && !family.has(p.pid)) {
        family.add(p.pid);
        grown = true;
      }
  }
  return all.filter((p) => family.has(p.pid));
}

async function main() {
  const { server, url } = await startServer(options.page, options.isolation !== "off");
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const menu = consoleLine(page, /main menu interactive/);
    await page.goto(url, { waitUntil: "load" });
    await menu;
    await sleep(4000);
    await tapCanvas(page, viewport, [-250, -190]);  // the consent form's accept
    // The menu's buttons fly in, the service worker copies the game: both are over by then.
    await sleep(10000);
    const pid = browser.process().pid;
    const before = new Map(browserProcesses(pid).map((p) => [p.pid, p.ticks]));
    const started = process.hrtime.bigint();
    await sleep(Number(options.seconds) * 1000);
    const after = browserProcesses(pid);
    const seconds = Number(process.hrtime.bigint() - started) / 1e9;
    const byKind = {};
    for (const p of after) byKind[p.kind] = (byKind[p.kind] ?? 0) + (p.ticks - (before.get(p.pid) ?? 0));
    const percent = (ticks) => ((100 * ticks) / hz / seconds).toFixed(1);
    const total = Object.values(byKind).reduce((sum, t) => sum + t, 0);
    console.log(`idle menu ${options.size}, isolation ${options.isolation}, ${seconds.toFixed(0)} s, load ${loadAverage()}: ` +
      `${percent(total)} % of a core in all; ` +
      Object.entries(byKind).map(([kind, ticks]) => `${kind} ${percent(ticks)} %`).join(", "));
  } finally {
    await browser.close();
    server.kill();
  }
}

runBench("web_idle_menu", main);
