// A drive shared by link, in the browser: a replay recorded by the game under node becomes a link
// (--share-link), and the page opened at that link asks WATCH, RACE or PLAY before the game starts;
// RACE starts the game with the drive to race as its ghost, WATCH plays the drive, and a link
// cut short is told to the player while the game starts as usual. The page's share offer (what SHARE
// DRIVE hands the drive to) shows and copies a link that opens to race the same drive again.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

// The fragment ("#drive=...") of the autopilot's demo, made by the node build beside the page's folder
// (node's own fetch would have its loader fetch the wasm by URL).
function demoFragment(pageDir) {
  const game = ["--no-experimental-fetch", path.join(pageDir, "..", "kerbside.js")];
  const replay = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "kerbside-share-")), "demo.replay");
  execFileSync(process.execPath, [...game, "--demo", "--headless", "--record", replay], { stdio: "ignore" });
  return execFileSync(process.execPath, [...game, "--share-link", replay], { encoding: "utf8" }).trim();
}

// Opens the page at `address` in a fresh profile and presses the offer's `option` (its picture first,
// given `shotPath`).
async function openAndChoose(browser, address, option, watchConsole, shotPath = "") {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1 });
  const watch = watchConsole(page);
  await page.goto(address, { waitUntil: "load" });
  await page.waitForSelector("#shared-drive", { visible: true, timeout: 60000 });
  if (shotPath) await page.screenshot({ path: shotPath });
  await page.click(`#shared-${option}`);
  return { context, page, watch };
}

const seen = (watch, pattern, ms) => watch.waitFor(pattern, ms).then(() => true, () => false);

export async function sharedDrive(browser, url, pageDir, { check, watchConsole, out }) {
  console.log("== a drive shared by link");
  const fragment = demoFragment(pageDir);
  check(/^#drive=[A-Za-z0-9_-]+$/.test(fragment) && url.length + fragment.length <= 2048,
        `share link: level 1's demo in a link of ${url.length + fragment.length} characters (at most 2 KB)`);

  const race = await openAndChoose(browser, url + fragment, "race", watchConsole, path.join(out, "share-offer.png"));
  check(await seen(race.watch, /racing a level 1 drive as a ghost/, 60000), "share link: RACE takes the link's drive as the ghost");
  check(await seen(race.watch, /main menu interactive/, 60000), "share link: RACE then starts the game");
  await race.page.evaluate((drive) => window.Module.kerbsideShareDrive(drive), fragment);
  const shared = await race.page.waitForSelector("#drive-link input", { visible: true, timeout: 10000 }).then(
    (field) => field.evaluate((element) => element.value), () => "");
  await race.page.screenshot({ path: path.join(out, "share-link-shown.png") });
  check(shared === url + fragment, `share link: SHARE DRIVE's link is the page's address with the drive (${shared.length} characters)`);
  await race.context.close();
  const again = await openAndChoose(browser, shared || url, "race", watchConsole);
  check(await seen(again.watch, /racing a level 1 drive as a ghost/, 60000),
        "share link: the shared link opens to race the same drive");
  await again.context.close();

  const watchIt = await openAndChoose(browser, url + fragment, "watch", watchConsole);
  check(await seen(watchIt.watch, /watching a shared drive of level 1/, 60000), "share link: WATCH plays the link's drive");
  await watchIt.context.close();

  const cut = await openAndChoose(browser, url + fragment.slice(0, 300), "race", watchConsole);
  const told = await cut.page.waitForSelector("#link-refused", { visible: true, timeout: 60000 }).then(
    (box) => box.evaluate((element) => element.textContent), () => "");
  await cut.page.screenshot({ path: path.join(out, "share-link-refused.png") });
  check(/damaged/.test(told), `share link: a link cut short is told ("${told.slice(0, 70)}...")`);
  check(await seen(cut.watch, /main menu interactive/, 60000), "share link: after a bad link the game starts as usual");
  await cut.context.close();
}
