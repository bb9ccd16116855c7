// What the browser test and the benchmark share: Debian's Chromium, headless, with software
// WebGL 2, a fresh profile, and a phone's screen; the page's hooks; touches through the page.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

// The browser: CHROMIUM when set, else chromium (or chromium-browser) on the PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on the PATH; install Debian's chromium or set CHROMIUM");
}

// A phone: 390 x 844 CSS pixels at ratio 3, touch, portrait.
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), "tripile-chromium-"));
  const args = [
    "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    // WebGL 2 without a GPU: ANGLE on SwiftShader, Chromium's software Vulkan.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    // A hidden page keeps its timers; the test hides it on purpose only.
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
    // Sound may start without a gesture in the test, so the audio path runs too.
    "--autoplay-policy=no-user-gesture-required",
    `--user-data-dir=${profile}`,
  ];
  // Chromium will not start as root without it; it is passed for root alone.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  // puppeteer adds --headless itself.
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    protocolTimeout: 120_000,
  });
  const close = async () => {
    await browser.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// Everything the page says on its console, and what went wrong on it: errors, uncaught
// exceptions, requests that failed or were refused.
export function watch(page) {
  const lines = [];
  const problems = [];
  page.on("console", (m) => {
    lines.push(`${m.type()}: ${m.text()}`);
    if (m.type() === "error") problems.push(`console error: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push(`uncaught: ${e.message}`));
  page.on("error", (e) => problems.push(`the page crashed: ${e.message}`));
  page.on("requestfailed", (r) => problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on("response", (r) => {
    if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`);
  });
  return { lines, problems };
}

// The moment the page's game reached, as it marks it on the document: "first-frame",
// "started", "playable" or "cannot-run".
export async function waitForMoment(page, moment, timeout = 60_000) {
  await page.waitForFunction(
    (m) => {
      const seen = window.Module?.tripilePage?.moments || {};
      return m in seen || document.documentElement.dataset.tripile === "cannot-run";
    },
    { timeout, polling: 50 },
    moment,
  );
  const state = await page.evaluate(() => document.documentElement.dataset.tripile);
  if (state === "cannot-run" && moment !== "cannot-run") throw new Error("the page says it cannot run");
}

export const hook = (page, name, ...args) =>
  page.evaluate((n, a) => window.Module.tripilePage[n](...a), name, args);

// The canvas's place on the page, to turn the game's points (CSS pixels of the canvas) into
// the page's.
export const canvasBox = (page) =>
  page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });

// One finger: down at a point of the canvas, held for `holdMs`, up. Real touch events, through
// the page, as a phone's screen sends them.
export async function touchTap(page, point, holdMs = 80) {
  const box = await canvasBox(page);
  const x = box.x + point.x;
  const y = box.y + point.y;
  const client = await page.createCDPSession();
  await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
  await new Promise((r) => setTimeout(r, holdMs));
  await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await client.detach();
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
