// A static file server for the web build's folder: the right types (a .wasm must be served as
// application/wasm to compile while it downloads), gzip for a browser that asks for it, and no
// caching, so a rebuilt page is always the one loaded. Loopback unless told otherwise.
//   node serve.mjs DIR [--port N] [--host ADDR]
// Prints "serving DIR at http://ADDR:PORT/" once it listens. Used by scripts/web.sh --serve and
// by the browser test.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".png": "image/png",
  ".css": "text/css; charset=utf-8",
  ".data": "application/octet-stream",
};

export function serve(root, { port = 0, host = "127.0.0.1" } = {}) {
  const base = resolve(root);
  const zipped = new Map();  // path -> [mtime, gzip bytes]
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url, "http://x");
      let path = normalize(join(base, decodeURIComponent(url.pathname)));
      if (path !== base && !path.startsWith(base + sep)) {
        res.writeHead(403).end();
        return;
      }
      let info = await stat(path).catch(() => null);
      if (info && info.isDirectory()) {
        path = join(path, "index.html");
        info = await stat(path).catch(() => null);
      }
      if (!info || !info.isFile()) {
        res.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
        return;
      }
      const headers = {
        "Content-Type": TYPES[extname(path)] || "application/octet-stream",
        "Cache-Control": "no-store",
      };
      let body = await readFile(path);
      if (/\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
        const known = zipped.get(path);
        if (!known || known[0] !== info.mtimeMs) zipped.set(path, [info.mtimeMs, gzipSync(body, { level: 9 })]);
        body = zipped.get(path)[1];
        headers["Content-Encoding"] = "gzip";
      }
      headers["Content-Length"] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === "HEAD" ? undefined : body);
    } catch (e) {
      res.writeHead(500).end(String(e));
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => {
      const a = server.address();
      const shown = a.family === "IPv6" ? `[${a.address}]` : a.address;
      done({ server, url: `http://${shown}:${a.port}/` });
    });
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const dir = args.find((a, i) => !a.startsWith("--") && !(args[i - 1] || "").startsWith("--"));
  const opt = (name, def) => {
    const i = args.indexOf(name);
    return i >= 0 ? args[i + 1] : def;
  };
  if (!dir) {
    console.error("usage: node serve.mjs DIR [--port N] [--host ADDR]");
    process.exit(2);
  }
  const { url } = await serve(dir, { port: Number(opt("--port", 8080)), host: opt("--host", "127.0.0.1") });
  console.log(`serving ${resolve(dir)} at ${url}`);
}
