// The page's side of the game, put in front of the compiled program (--pre-js): the browser's
// storage under the data folder, the page's visibility as the game's background path, and the
// hooks the browser test and the benchmark read. `Module` is the one the page set up.

// The data folder lives in IndexedDB (emscripten's IDBFS). It is read in before main runs, and
// written back whenever a file in it changed (the game calls saveIfChanged after every frame)
// and at once when the page is hidden or left.
Module.tripileStorage = (() => {
  const dir = "/data";
  let mounted = false;
  let saving = false;
  let again = false;
  let stamp = "";
  // The files' sizes and change times: a cheap look that says whether anything was written.
  const look = () => {
    let s = "";
    try {
      for (const name of FS.readdir(dir)) {
        if (name === "." || name === "..") continue;
        const st = FS.stat(dir + "/" + name);
        s += name + ":" + st.size + ":" + st.mtime.getTime() + ";";
      }
    } catch (e) {
      return stamp;
    }
    return s;
  };
  const save = () => {
    if (!mounted) return;
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    stamp = look();
    FS.syncfs(false, (err) => {
      saving = false;
      if (err) console.warn("The browser's storage could not be written: " + err);
      if (again) {
        again = false;
        save();
      }
    });
  };
  return {
    dir,
    mount() {
      FS.mkdir(dir);
      try {
        FS.mount(IDBFS, {}, dir);
      } catch (e) {
        console.warn("The browser's storage is not available; progress lasts for this visit");
        return;
      }
      addRunDependency("tripile-data");
      FS.syncfs(true, (err) => {
        if (err)
          console.warn("The browser's storage could not be read (" + err +
                       "); progress lasts for this visit");
        else
          mounted = true;
        stamp = look();
        removeRunDependency("tripile-data");
      });
    },
    saveIfChanged() {
      if (mounted && look() !== stamp) save();
    },
    saveNow() { save(); },
  };
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(() => Module.tripileStorage.mount());

// The game's address on the page, the moments it reports, and the hooks, as one object.
Module.tripilePage = (() => {
  let app = 0;
  const moments = {};
  const text = (ptr) => UTF8ToString(ptr);
  const page = {
    moments,
    attach(address) {
      app = address;
      // Hidden or left: the game's background path (save, hold the countdown, stop drawing).
      document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden") _tripile_page_hidden(app);
        else _tripile_page_shown(app);
      });
      window.addEventListener("pagehide", () => _tripile_page_hidden(app));
      window.addEventListener("pageshow", (e) => {
        if (e.persisted) _tripile_page_shown(app);
      });
    },
    // A test that asks for it before the page loads (window.tripileKeepFirstFrame) gets the
    // first frame as the player saw it, and the screens' tree of that moment: the start-up
    // runs on in the frames after it, sooner than a test can look.
    firstFrame: null,
    event(what) {
      if (!(what in moments)) moments[what] = performance.now();
      if (what === "first-frame" && window.tripileKeepFirstFrame)
        page.firstFrame = { picture: Module.canvas.toDataURL("image/png"), ui: page.ui() };
      document.documentElement.dataset.tripile = what;
      if (Module.onTripileEvent) Module.onTripileEvent(what);
    },
    cannotRun() {
      if (Module.showCannotRun) Module.showCannotRun();
    },
    // Each hook answers null until the game is on the page.
    ui: () => (app ? JSON.parse(text(_tripile_page_ui(app))) : null),
    report: () => (app ? JSON.parse(text(_tripile_page_report(app))) : null),
    nextTap: () => (app ? JSON.parse(text(_tripile_page_next_tap(app))) : null),
    control(id) {
      if (!app) return null;
      const bytes = lengthBytesUTF8(id) + 1;
      const ptr = _malloc(bytes);
      stringToUTF8(id, ptr, bytes);
      const r = JSON.parse(text(_tripile_page_control(app, ptr)));
      _free(ptr);
      return r;
    },
    frameCosts: () => (app ? JSON.parse(text(_tripile_page_frame_costs(app))) : null),
  };
  return page;
})();
