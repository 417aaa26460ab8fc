// What the browser benchmarks share: the page served from this machine (tools/serve-web.py, on a
// port the system picks, with or without the isolation headers), and headless Chromium drawing
// through SwiftShader, driven by the browser test's puppeteer-core (tests/web).
import { spawn, execFileSync } from "node:child_process";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const puppeteer = createRequire(path.join(root, "tests/web/package.json"))("puppeteer-core");

export async function startServer(pageDir, isolated) {
  const serverArgs = [path.join(root, "tools/serve-web.py"), "--port", "0", "--quiet", "--dir", path.resolve(pageDir)];
  if (!isolated) serverArgs.push("--no-isolation");
  const server = spawn("python3", serverArgs, { stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const match = /at (http:\/\/\S+)/.exec(text);
      if (match) resolve(match[1]);
    });
    server.on("exit", (code) => reject(new Error(`the page server stopped (exit ${code})`)));
  });
  return { server, url };
}

export function launchBrowser() {
  const chromium = process.env.CHROMIUM ||
    execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
  const args = [
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--no-first-run",
    "--autoplay-policy=no-user-gesture-required",
    // Chromium refuses to start as root with its sandbox on.
    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
  ];
  return puppeteer.launch({ executablePath: chromium, headless: true, args });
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
