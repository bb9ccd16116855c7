// The web build's budgets, measured in headless Chromium with its software WebGL, beside the
// desktop build in the same run:
//   1. the download: everything the page loads, as the wire carried it (gzip), at most 6 MB;
//   2. from navigation to the first drawn frame (at most 2 s) and to level 0 playable (4 s);
//   3. a frame of logic and physics on level 49, at most 2x the desktop's (the same code:
//      bench/support/frame_costs.h, run by the page and by the desktop's bench_frame_costs);
//   4. the drawn frame of level 49 at 390 x 844 (at ratio 3), reported.
//   node bench.mjs --site DIR [--desktop BUILD] [--runs N] [--out FILE]
// BUILD is a desktop build folder with the benchmarks (default build/). Prints a table and
// writes the figures as JSON to FILE (default build-web/bench.json).
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { cpus } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { PHONE, findChromium, hook, launch, sleep, waitForMoment } from "./browser.mjs";
import { serve } from "./serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const opt = (name, def) => (args.includes(name) ? args[args.indexOf(name) + 1] : def);
const site = resolve(opt("--site", join(here, "../../build-web/site")));
const desktop = resolve(opt("--desktop", join(here, "../../build")));
const runs = Number(opt("--runs", 5));
const outFile = resolve(opt("--out", join(here, "../../build-web/bench.json")));
const level = 49;
const frames = 600;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor((s.length - 1) / 2)] : NaN;
};

// One load of the page in a fresh context: the bytes on the wire per request, and the moments.
async function loadOnce(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  const urls = new Map();
  const bytes = new Map();
  cdp.on("Network.requestWillBeSent", (e) => urls.set(e.requestId, e.request.url));
  cdp.on("Network.loadingFinished", (e) => bytes.set(e.requestId, e.encodedDataLength));
  await page.goto(url);
  await waitForMoment(page, "playable");
  const moments = await page.evaluate(() => ({
    ...window.Module.tripilePage.moments,
    runtime: window.tripileRuntimeReady,
  }));
  await sleep(300);
  const files = {};
  for (const [id, n] of bytes) files[new URL(urls.get(id)).pathname] = n;
  await context.close();
  return { moments, files };
}

// The frame of logic and physics in the page: its own session, no game on the page.
async function webFrames(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(`${url}?measure`);
  await page.waitForFunction(() => window.tripileRuntimeReady !== undefined, { timeout: 60_000 });
  const r = await page.evaluate((l, f) => {
    const ptr = window.Module._tripile_measure_frames(l, f);
    const text = window.Module.UTF8ToString(ptr);
    window.Module._free(ptr);
    return JSON.parse(text);
  }, level, frames);
  await context.close();
  return r;
}

function desktopFrames(threads) {
  const env = { ...process.env };
  if (threads) env.TRIPILE_PHYSICS_THREADS = String(threads);
  const out = execFileSync(join(desktop, "bench/bench_frame_costs"), [String(level), String(frames)],
                           { env, encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
  return JSON.parse(out.trim().split("\n").pop());
}

// The drawn frame of level 49 on the phone's screen: what each frame's drawing costs the page,
// and how often the browser gets to draw one.
async function drawnFrame(browser, url, deviceScaleFactor = PHONE.deviceScaleFactor) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ ...PHONE, deviceScaleFactor });
  await page.goto(`${url}?seed=1&level=${level}`);
  await waitForMoment(page, "playable");
  await sleep(2000);  // past the pour's first second
  const r = await page.evaluate(
    () => new Promise((done) => {
      const draw = [];
      const logic = [];
      const gaps = [];
      let last = performance.now();
      const end = last + 4000;
      const tick = (t) => {
        const c = window.Module.tripilePage.frameCosts();
        draw.push(c.drawMs);
        logic.push(c.logicMs);
        gaps.push(t - last);
        last = t;
        if (t < end) requestAnimationFrame(tick);
        else done({ draw, logic, gaps, drawable: c.drawable });
      };
      requestAnimationFrame(tick);
    }));
  await context.close();
  return {
    drawable: r.drawable,
    frames: r.draw.length,
    drawMedianMs: median(r.draw),
    logicMedianMs: median(r.logic),
    intervalMedianMs: median(r.gaps.slice(1)),
  };
}

const version = (cmd, a) => {
  try {
    return execFileSync(cmd, a, { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trim().split("\n")[0];
  } catch {
    return "unknown";
  }
};

const { server, url } = await serve(site);
const { browser, close } = await launch();
const result = {
  machine: {
    cpu: cpus()[0]?.model,
    cores: cpus().length,
    load: readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" "),
    chromium: version(findChromium(), ["--version"]),
    node: process.version,
    emscripten: version("emcc", ["--version"]),
  },
};
try {
  await loadOnce(browser, `${url}?seed=1`);  // the browser's own first start is not the page's
  const loads = [];
  for (let i = 0; i < runs; i++) loads.push(await loadOnce(browser, `${url}?seed=1`));
  const files = loads[0].files;
  result.download = { files, totalBytes: Object.values(files).reduce((a, b) => a + b, 0) };
  const pick = (k) => loads.map((l) => l.moments[k]);
  result.startup = {
    runs,
    runtimeReadyMs: median(pick("runtime")),
    firstFrameMs: median(pick("first-frame")),
    playableMs: median(pick("playable")),
    firstFrameAllMs: pick("first-frame"),
    playableAllMs: pick("playable"),
  };
  const web = [];
  const desk = [];
  const deskOne = [];
  for (let i = 0; i < 3; i++) {
    desk.push(desktopFrames());
    deskOne.push(desktopFrames(1));
    web.push(await webFrames(browser, url));
  }
  const summary = (list) => ({
    meanMs: median(list.map((x) => x.meanMs)),
    medianMs: median(list.map((x) => x.medianMs)),
    p90Ms: median(list.map((x) => x.p90Ms)),
    p99Ms: median(list.map((x) => x.p99Ms)),
    taps: list[0].taps,
  });
  result.frames = { level, frames, web: summary(web), desktop: summary(desk), desktopOneThread: summary(deskOne) };
  result.drawn = await drawnFrame(browser, url);
  // The same at ratio 1: a ninth of the pixels, to show what the software rasteriser's share is.
  result.drawnRatio1 = await drawnFrame(browser, url, 1);
} finally {
  await close();
  server.close();
}
writeFileSync(outFile, JSON.stringify(result, null, 2));

const mb = (b) => (b / 1e6).toFixed(2);
const f = result.frames;
const ratio = f.web.meanMs / f.desktop.meanMs;
const rows = [
  ["download (gzip, all the page loads)", `${mb(result.download.totalBytes)} MB`, "<= 6 MB",
   result.download.totalBytes <= 6e6],
  ["navigation to the first drawn frame", `${result.startup.firstFrameMs.toFixed(0)} ms`, "<= 2000 ms",
   result.startup.firstFrameMs <= 2000],
  ["  (of which: the program compiled)", `${result.startup.runtimeReadyMs.toFixed(0)} ms`, "", null],
  ["navigation to level 0 playable", `${result.startup.playableMs.toFixed(0)} ms`, "<= 4000 ms",
   result.startup.playableMs <= 4000],
  [`frame of logic and physics, level ${level}: web, mean`, `${f.web.meanMs.toFixed(3)} ms`, "", null],
  ["  desktop, mean (its physics threads)", `${f.desktop.meanMs.toFixed(3)} ms`, "", null],
  ["  web / desktop, mean", `${ratio.toFixed(2)}x`, "<= 2x", ratio <= 2],
  ["  desktop, mean, one physics thread", `${f.desktopOneThread.meanMs.toFixed(3)} ms`, "", null],
  ["  web: median / p90 / p99", `${f.web.medianMs.toFixed(3)} / ${f.web.p90Ms.toFixed(3)} / ${f.web.p99Ms.toFixed(3)} ms`, "", null],
  ["  desktop: median / p90 / p99", `${f.desktop.medianMs.toFixed(3)} / ${f.desktop.p90Ms.toFixed(3)} / ${f.desktop.p99Ms.toFixed(3)} ms`, "", null],
  [`drawn frame of level ${level}, ${result.drawn.drawable.join("x")} px`, `${result.drawn.drawMedianMs.toFixed(1)} ms`, "report", null],
  ["  frame interval (browser)", `${result.drawn.intervalMedianMs.toFixed(1)} ms`, "report", null],
  [`  at ratio 1 (${result.drawnRatio1.drawable.join("x")} px): drawing / interval`,
   `${result.drawnRatio1.drawMedianMs.toFixed(1)} / ${result.drawnRatio1.intervalMedianMs.toFixed(1)} ms`, "report", null],
];
console.log(`machine: ${result.machine.cpu}, ${result.machine.cores} cores, load ${result.machine.load}`);
console.log(`${result.machine.chromium}; node ${result.machine.node}; ${result.machine.emscripten}`);
for (const [what, value, budget, ok] of rows)
  console.log(`${what.padEnd(52)} ${value.padStart(26)}  ${budget.padEnd(11)} ${ok === null ? "" : ok ? "pass" : "MISS"}`);
for (const [file, n] of Object.entries(result.download.files)) console.log(`  ${file}: ${mb(n)} MB`);
console.log(`figures in ${outFile}`);
