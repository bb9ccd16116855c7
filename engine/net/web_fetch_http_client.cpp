/*
 * Runs each GET as a browser fetch and brings its outcome back to C++ in two stages. Get files the
 * request under an id and starts the script, which ends by calling tripile_fetch_done with that
 * client and id. That builds an HttpResult, and OnFetchDone moves the request from pending_ to
 * finished_. Only Pump marks requests done. The script's map of clients and ids mirrors pending_,
 * and an id missing from either side makes a late answer a no-op.
 */
#include "engine/net/web_fetch_http_client.h"

#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace eng {
namespace {

// kind: 0 success, 1 connection, 2 protocol, 3 data, as HttpResult::Kind.
// The page keeps its running fetches per client, so a client that goes away aborts its own and
// no answer reaches it afterwards.
// The JavaScript below is the page's own language, kept out of the C++ formatter's hands.
// clang-format off
EM_JS(void, tripile_fetch_start, (FetchHttpClient* client, int id, const char* urlText,
                                  double maxBytes, double connectMs, double totalMs), {
  const url = UTF8ToString(urlText);
  const all = Module.tripileFetches || (Module.tripileFetches = new Map());
  let mine = all.get(client);
  if (!mine) {
    mine = new Map();
    all.set(client, mine);
  }
  const abort = new AbortController();
  let why = "";
  const connectTimer = setTimeout(() => {
    why = "Connection timed out after " + connectMs + " milliseconds";
    abort.abort();
  }, connectMs);
  const totalTimer = setTimeout(() => {
    why = "Operation timed out after " + totalMs + " milliseconds";
    abort.abort();
  }, totalMs);
  mine.set(id, abort);
  const done = (kind, status, body, error) => {
    clearTimeout(connectTimer);
    clearTimeout(totalTimer);
    const live = Module.tripileFetches && Module.tripileFetches.get(client);
    if (!live || !live.delete(id)) return;
    const size = body ? body.length : 0;
    const bodyPtr = _malloc(Math.max(1, size));
    if (size) HEAPU8.set(body, bodyPtr);
    const text = error || "";
    const errorPtr = _malloc(lengthBytesUTF8(text) + 1);
    stringToUTF8(text, errorPtr, lengthBytesUTF8(text) + 1);
    _tripile_fetch_done(client, id, kind, status, bodyPtr, size, errorPtr);
    _free(bodyPtr);
    _free(errorPtr);
  };
  const message = (e) => (e && e.message ? e.message : String(e));
  (async () => {
    let response;
    try {
      // The connect timer stops once this resolves, which is when the headers are in, while the
      // total timer keeps running through the body. Either one sets its reason before aborting, so
      // the catch blocks report the timeout rather than the browser's abort message.
      response = await fetch(url, {signal: abort.signal, redirect: "follow",
                                   credentials: "omit", cache: "no-store"});
    } catch (e) {
      done(1, 0, null, why || ("Could not fetch: " + message(e)));
      return;
    }
    clearTimeout(connectTimer);
    const status = response.status;
    const declared = Number(response.headers.get("content-length"));
    const tooLarge = "Response body is larger than the limit of " + maxBytes + " bytes";
    if (declared > maxBytes) {
      // Refused on the declared length alone, before any of the body is read. A missing header
      // reads as 0 and an unparsable one as NaN; neither exceeds the limit, so those answers go on
      // to the count below.
      abort.abort();
      done(3, status, null, tooLarge);
      return;
    }
    const parts = [];
    let size = 0;
    try {
      const reader = response.body.getReader();
      for (;;) {
        const r = await reader.read();
        if (r.done) break;
        size += r.value.length;
        // A body of exactly the limit passes. With a limit of 1048576, chunks of 1000000 and 48576
        // bytes are kept, and one byte more ends the fetch.
        if (size > maxBytes) {
          // A server that sent no length, or a wrong one, is stopped here; nothing is kept.
          abort.abort();
          done(3, status, null, tooLarge);
          return;
        }
        parts.push(r.value);
      }
    } catch (e) {
      done(1, status, null, why || ("Could not read the answer: " + message(e)));
      return;
    }
    const body = new Uint8Array(size);
    let at = 0;
    for (const p of parts) {
      // Chunks land end to end: with lengths 3 and 5, the first is copied to offset 0 and the
      // second to offset 3, filling the 8 bytes counted.
      body.set(p, at);
      at += p.length;
    }
    const line = "HTTP " + status + (response.statusText ? " " + response.statusText : "");
    done(status >= 400 ? 2 : 0, status, body, status >= 400 ? line : "");
  })();
});

// The client's entry goes before its fetches are aborted. Each abort makes a fetch fail and reach
// done, which then finds no entry and returns without calling into the destroyed client.
EM_JS(void, tripile_fetch_forget, (FetchHttpClient* client), {
  const all = Module.tripileFetches;
  const mine = all && all.get(client);
  if (!mine) return;
  all.delete(client);
  for (const abort of mine.values()) abort.abort();
});
// clang-format on

bool IsHttpUrl(std::string_view url) {
  auto lower = [](std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
  };
  // Eight characters are enough for the longer prefix, and substr simply gives less for a shorter
  // or empty URL, which then matches neither.
  const std::string head = lower(url.substr(0, 8));
  return head.starts_with("http://") || head.starts_with("https://");
}

}  // namespace

FetchHttpClient::FetchHttpClient(HttpLimits limits) : limits_(limits) {}

FetchHttpClient::~FetchHttpClient() { tripile_fetch_forget(this); }

std::shared_ptr<HttpRequest> FetchHttpClient::Get(std::string url) {
  auto request = std::make_shared<HttpRequest>(url);
  if (!IsHttpUrl(url)) {
    HttpResult r;
    r.kind = HttpResult::Kind::ConnectionError;
    r.error = "Protocol not supported: only http and https are fetched";
    // A refused URL takes the same road as a finished fetch, so the caller sees it done only after
    // the next Pump, not on return from Get.
    finished_.push_back({request, std::move(r)});
    return request;
  }
  const int id = nextId_++;
  // Only a weak reference is held, so the caller alone keeps the request alive. Dropping it does
  // not stop the fetch; its result is discarded in Pump.
  pending_.push_back({id, request});
  tripile_fetch_start(this, id, url.c_str(), static_cast<double>(limits_.maxBodyBytes),
                      static_cast<double>(limits_.connectTimeout.count()),
                      static_cast<double>(limits_.totalTimeout.count()));
  return request;
}

void FetchHttpClient::OnFetchDone(int id, HttpResult result) {
  const auto it =
      std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
  if (it == pending_.end()) return;
  finished_.push_back({it->request, std::move(result)});
  pending_.erase(it);
}

void FetchHttpClient::Pump() {
  std::vector<Finished> ready;
  ready.swap(finished_);
  for (auto& f : ready)
    if (auto request = f.request.lock()) Finish(*request, std::move(f.result));
}

std::unique_ptr<HttpClient> MakeHttpClient(HttpLimits limits) {
  return std::make_unique<FetchHttpClient>(limits);
}

}  // namespace eng

// The page's script hands a finished fetch back here; the body and the error are copied.
extern "C" EMSCRIPTEN_KEEPALIVE void tripile_fetch_done(eng::FetchHttpClient* client, int id,
                                                        int kind, int status, const char* body,
                                                        int bodySize, const char* error) {
  eng::HttpResult r;
  // The numbers must stay in step with those the script passes to done; one not listed here
  // becomes a connection error.
  r.kind = kind == 0   ? eng::HttpResult::Kind::Success
           : kind == 2 ? eng::HttpResult::Kind::ProtocolError
           : kind == 3 ? eng::HttpResult::Kind::DataProcessingError
                       : eng::HttpResult::Kind::ConnectionError;
  r.status = status;
  // The body is taken by length, so zero bytes inside it survive. The other kinds come with no
  // body from the script.
  if (r.kind == eng::HttpResult::Kind::Success || r.kind == eng::HttpResult::Kind::ProtocolError)
    r.body.assign(body, static_cast<std::size_t>(std::max(bodySize, 0)));
  r.error = error ? error : "";
  client->OnFetchDone(id, std::move(r));
}
