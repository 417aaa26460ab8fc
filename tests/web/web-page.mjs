// What the browser test and the browser benchmarks share: the page served from this machine
// (tools/serve-web.py, with or without the isolation headers) and the headless Chromium that draws
// it through SwiftShader.
import { spawn, execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// The flags every run starts Chromium with.
export const chromiumArgs = [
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

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {
      // not on PATH: the next name
    }
  }
  throw new Error("no Chromium on PATH (set CHROMIUM to its path)");
}

// The page server, on a port the system picks (so each server is an origin of its own). `more` are
// further arguments of tools/serve-web.py (--https, --bind), `env` its environment.
export async function startServer(pageDir, isolated, more = [], env = process.env) {
  const serverArgs = [path.join(root, "tools/serve-web.py"), "--port", "0", "--quiet", "--dir", path.resolve(pageDir), ...more];
  if (!isolated) serverArgs.push("--no-isolation");
  const server = spawn("python3", serverArgs, { stdio: ["ignore", "pipe", "inherit"], env });
  const url = await new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", (chunk) => {
      text += chunk;
      const match = /at (https?:\/\/\S+)/.exec(text);
      if (match) resolve(match[1]);
    });
    server.on("exit", (code) => reject(new Error(`the page server stopped (exit ${code})`)));
  });
  return { server, url };
}
