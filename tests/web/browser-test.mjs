// The web build played in a real browser: headless Chromium at a phone's screen loads the
// served page and
//   1. shows the loading screen, then level 0;
//   2. ignores a second finger while the first is down;
//   3. plays level 0 to its win by touch taps at the objects' screen positions;
//   4. is hidden and shown again (the background path) and plays on;
//   5. after a reload finds the progress kept (the browser's storage);
//   6. shows the portrait game centred in landscape;
// with no console error or failed request on the way. Also: an unreachable level sheet plays
// the built-in levels, a bad option in the address is refused, a seed's run repeats, and a
// browser without WebGL 2 is told so in plain words.
//   node browser-test.mjs --site DIR [--pictures DIR]
// The pictures of those moments go to --pictures (web-*.png), by default build-web/pictures.
// Prints one line per check and "N passed, N failed" at the end; exits non-zero on a failure.
import { mkdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { PHONE, canvasBox, hook, launch, sleep, touchTap, waitForMoment, watch } from "./browser.mjs";
import { serve } from "./serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const opt = (name, def) => (args.includes(name) ? args[args.indexOf(name) + 1] : def);
const site = resolve(opt("--site", join(here, "../../build-web/site")));
const pictures = resolve(opt("--pictures", join(here, "../../build-web/pictures")));
mkdirSync(pictures, { recursive: true });

let passed = 0;
let failed = 0;
const check = (ok, what, detail = "") => {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ` (${detail})` : ""}`);
  return ok;
};
const picture = (page, name) => page.screenshot({ path: join(pictures, `web-${name}.png`) });

// Taps where the autoplayer would, until the victory popup shows; false if it never does.
async function playToWin(page, maxTaps = 60) {
  for (let taps = 0; taps < maxTaps; ) {
    const ui = await hook(page, "ui");
    if (ui.popups.includes("VictoryPopup")) return { won: true, taps };
    const p = await hook(page, "nextTap");
    if (p) {
      await touchTap(page, p);
      taps++;
      await sleep(250);
    } else {
      await sleep(100);
    }
  }
  return { won: false, taps: maxTaps };
}

const { server, url } = await serve(site);
const { browser, close } = await launch();
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const seen = watch(page);
  await page.setViewport(PHONE);
  await page.evaluateOnNewDocument(() => {
    window.tripileKeepFirstFrame = true;
  });
  const address = `${url}?seed=1`;
  await page.goto(address);

  // 1. The loading screen first, then level 0 on the field.
  await waitForMoment(page, "first-frame");
  const first = await page.evaluate(() => window.Module.tripilePage.firstFrame);
  writeFileSync(join(pictures, "web-loading.png"),
                Buffer.from(first.picture.replace(/^data:image\/png;base64,/, ""), "base64"));
  check(first.ui.controls.some((c) => c.id === "LoadingSlider"),
        "the first frame is the loading screen", JSON.stringify(first.ui).slice(0, 80));
  await waitForMoment(page, "playable");
  const box = await canvasBox(page);
  check(box.width === PHONE.width && box.height === PHONE.height,
        "the canvas fills the phone's screen", `${box.width}x${box.height}`);
  const costs = await hook(page, "frameCosts");
  check(costs.drawable[0] === PHONE.width * 3 && costs.drawable[1] === PHONE.height * 3,
        "it draws at the device pixel ratio", costs.drawable.join("x"));
  const start = await hook(page, "report");
  check(start.level === 0 && start.field > 0, "level 0 is on the field", JSON.stringify(start));
  await picture(page, "level-0");

  // 2. A second finger is ignored: the first is held on an empty spot above the boxes,
  // and the second taps an object meanwhile. Nothing may go to the bar.
  {
    const target = await hook(page, "nextTap");
    const client = await page.createCDPSession();
    const first = { x: box.x + box.width * 0.5, y: box.y + box.height * 0.14, id: 1 };
    const second = { x: box.x + target.x, y: box.y + target.y, id: 2 };
    await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [first] });
    await sleep(80);
    await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [first, second] });
    await sleep(80);
    await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [first] });
    await sleep(80);
    await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await client.detach();
    await sleep(400);
    const after = await hook(page, "report");
    check(after.field === start.field && after.history === 0,
          "a second finger is ignored", `field ${after.field} of ${start.field}, in the bar ${after.history}`);
  }

  // 3. Level 0 played to its win by touch.
  const play = await playToWin(page);
  check(play.won, "level 0 is won by touch taps", `${play.taps} taps`);
  // The stars fill in; a software-drawn page shows a frame every few hundred ms, and each counts
  // for a tenth of a second of game time at the most.
  await sleep(6000);
  await picture(page, "won");
  // A drag across the page and a long press moved, zoomed and selected nothing.
  {
    const client = await page.createCDPSession();
    const at = (x, y) => [{ x: box.x + x, y: box.y + y, id: 1 }];
    await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(200, 700) });
    for (let y = 700; y >= 100; y -= 60)
      await client.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(200, y) });
    await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await client.detach();
    await sleep(200);
    const still = await page.evaluate(() => ({
      scroll: [window.scrollX, window.scrollY],
      scale: window.visualViewport ? window.visualViewport.scale : 1,
      selected: String(window.getSelection()),
    }));
    check(still.scroll[0] === 0 && still.scroll[1] === 0 && still.scale === 1 && !still.selected,
          "the page neither scrolls, zooms nor selects under the finger", JSON.stringify(still));
  }

  // 4. Hidden and shown: the game pauses and saves, then plays on.
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await sleep(300);
  const hiddenStored = await page.evaluate(
    () => new Promise((done) => {
      const open = indexedDB.open("/data");
      open.onerror = () => done(false);
      open.onsuccess = () => {
        const db = open.result;
        const names = Array.from(db.objectStoreNames);
        if (!names.length) return done(false);
        const get = db.transaction(names[0]).objectStore(names[0]).getAllKeys();
        get.onsuccess = () => done(get.result.map(String));
        get.onerror = () => done(false);
      };
    }));
  check(Array.isArray(hiddenStored) && hiddenStored.some((k) => k.endsWith("/prefs.sqlite3")),
        "the player's data is in IndexedDB once the page is hidden", JSON.stringify(hiddenStored));
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  const afterShow = await hook(page, "ui");
  check(afterShow.popups.includes("VictoryPopup"), "shown again, the game is where it was",
        afterShow.popups.join(","));

  // 5. A reload keeps the progress: the next level is the current one.
  await page.reload();
  await waitForMoment(page, "started");
  await sleep(1500);
  const reloaded = await hook(page, "report");
  check(reloaded.level === 1, "after a reload the progress is kept", `level ${reloaded.level}`);
  await picture(page, "reloaded");

  // 6. Landscape: the portrait game, centred.
  await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width });
  await sleep(1200);
  const wide = await canvasBox(page);
  const centred = Math.abs(wide.x + wide.width / 2 - PHONE.height / 2) <= 1;
  check(wide.height === PHONE.width && wide.width < wide.height && centred,
        "landscape shows the portrait game centred", `${wide.width}x${wide.height} at ${wide.x}`);
  await picture(page, "landscape");
  check(seen.problems.length === 0, "no console error or failed request",
        seen.problems.slice(0, 5).join("; "));
  await page.close();
  await context.close();

  // An unreachable level sheet (a loopback port nobody listens on): the built-in levels. The
  // browser reports the refused request and the game its failed download, as on the desktop;
  // nothing else may go wrong.
  {
    const closed = createServer();
    await new Promise((done) => closed.listen(0, "127.0.0.1", done));
    const sheetHost = `http://127.0.0.1:${closed.address().port}`;
    await new Promise((done) => closed.close(done));
    const other = await browser.createBrowserContext();
    const p = await other.newPage();
    const w = watch(p);
    await p.setViewport(PHONE);
    await p.goto(`${url}?seed=1&sheet-host=${encodeURIComponent(sheetHost)}&sheet-id=x&sheet-gid=0`);
    await waitForMoment(p, "playable");
    await sleep(1500);
    const r = await hook(p, "report");
    const others = w.problems.filter(
      (x) => !x.includes(sheetHost) && !/ERR_CONNECTION_REFUSED|Level sheet download failed/.test(x));
    check(r.source === "built-in" && r.level === 0 && others.length === 0,
          "an unreachable level sheet plays the built-in levels", `${r.source}; ${others.join("; ")}`);
    await other.close();
  }

  // A bad option in the page's address: said on the console, and the game starts as usual.
  {
    const other = await browser.createBrowserContext();
    const p = await other.newPage();
    const w = watch(p);
    await p.setViewport(PHONE);
    await p.goto(`${url}?level=abc`);
    await waitForMoment(p, "playable");
    const r = await hook(p, "report");
    const said = w.lines.some((l) => l.includes("--level") && l.includes("abc"));
    check(r.level === 0 && said && w.problems.length === 0,
          "a bad option in the address is refused and the game starts", `level ${r.level}`);
    await other.close();
  }

  // A seed's run repeats in the page: level 49 poured and played by the autoplayer for five
  // seconds of game time, twice, each in a page of its own, leaves the field the same.
  {
    const runOnce = async () => {
      const other = await browser.createBrowserContext();
      const p = await other.newPage();
      await p.goto(`${url}?measure`);
      await p.waitForFunction(() => window.tripileRuntimeReady !== undefined, { timeout: 60_000 });
      const r = await p.evaluate(() => {
        const ptr = window.Module._tripile_measure_frames(49, 300);
        const text = window.Module.UTF8ToString(ptr);
        window.Module._free(ptr);
        return JSON.parse(text);
      });
      await other.close();
      return r;
    };
    const a = await runOnce();
    const b = await runOnce();
    check(a.fieldAtEnd.length > 0 && a.fieldAtEnd === b.fieldAtEnd && a.taps === b.taps,
          "a seed's run repeats in the page", `${a.taps} taps, ${a.fieldAtEnd.split(";").length - 1} objects left`);
  }

  // A browser without WebGL 2 is told so on the page.
  {
    const other = await browser.createBrowserContext();
    const p = await other.newPage();
    await p.setViewport(PHONE);
    await p.evaluateOnNewDocument(() => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : real.call(this, kind, ...rest);
      };
    });
    await p.goto(url);
    await p.waitForFunction(() => document.documentElement.dataset.tripile === "cannot-run", { timeout: 10_000 });
    const said = await p.evaluate(() => document.getElementById("notice").innerText);
    check(/WebGL 2/.test(said), "without WebGL 2 the page says so", said.slice(0, 60));
    await p.screenshot({ path: join(pictures, "web-no-webgl2.png") });
    await other.close();
  }
} catch (e) {
  check(false, "the browser test ran to its end", e.stack || String(e));
} finally {
  await close();
  server.close();
}
console.log(`pictures in ${pictures}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
