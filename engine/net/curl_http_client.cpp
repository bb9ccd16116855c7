/*
 * Runs HTTP GETs on one worker thread around a curl multi handle. Get queues a Transfer and wakes
 * the worker, which configures it, drives it and publishes a Finished entry; Pump later completes
 * the request on the caller's thread. The incoming and finished lists and the stop flag are shared
 * under a mutex, while active transfers belong to the worker alone. Without regular calls to Pump,
 * results wait in the finished list.
 */
#include "engine/net/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

namespace {

// How often the worker looks for abandoned requests when nothing else wakes it.
constexpr int kPollMilliseconds = 100;
constexpr std::size_t kMaxStatusLine = 200;

// Global setup has to come before other curl use; call_once also makes a second client, built at
// the same time on another thread, wait until it is done.
void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer; its fields are touched only by the worker once it is queued.
struct Transfer {
  // Weak, so that the caller dropping its request cancels the transfer: DropAbandoned sees it
  // expire.
  std::weak_ptr<HttpRequest> request;
  std::string url;
  std::size_t maxBody = 0;
  CURL* easy = nullptr;
  std::string body;
  std::string statusLine;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  // Curl keeps pointers to this object and its errorBuffer (see Configure), so it must stay at one
  // address until the handle is cleaned up.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }
};

struct Finished {
  std::weak_ptr<HttpRequest> request;
  HttpResult result;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // Comparing with the room left avoids overflow in a sum, and the body never exceeds maxBody, so
  // the subtraction cannot wrap. With a limit of 100 and 90 bytes held, 10 more fit and 11 are
  // refused.
  if (n > t.maxBody - t.body.size()) {
    // Servers that send no length (or lie about it) are stopped here; nothing is kept.
    t.tooLarge = true;
    std::string().swap(t.body);
    // A count other than n makes curl abort with CURLE_WRITE_ERROR; tooLarge lets MakeResult tell
    // this case from other write errors.
    return 0;
  }
  t.body.append(data, n);
  return n;
}

std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  // Every response of a redirect chain starts with its status line; the last one wins.
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
      line.remove_suffix(1);
    // Copied, because curl's header buffer is valid only during the callback.
    t.statusLine = line.substr(0, kMaxStatusLine);
  }
  return n;
}

bool Configure(Transfer& t, const CurlHttpSettings& s) {
  t.easy = curl_easy_init();
  if (!t.easy) return false;
  CURL* e = t.easy;
  // Clamped because curl_off_t is signed and cannot hold the largest size_t. This limit acts on an
  // announced length; WriteBody counts what really arrives.
  const auto maxBody = static_cast<curl_off_t>(
      std::min<std::size_t>(t.maxBody, std::numeric_limits<curl_off_t>::max()));
  curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  // Keeps curl from using signals for timeouts, which do not suit a program with several threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, s.maxRedirects);
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.connectTimeout.count()));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(s.totalTimeout.count()));
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, maxBody);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "tripile/0.1");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &ReadHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  return true;
}

// The order of the checks matters: an oversized body also ends in a curl error, so it is tested
// first. The status is read before that and stays with failed results too. Moves the body out of
// the transfer, so call it once for each.
HttpResult MakeResult(Transfer& t, CURLcode code) {
  HttpResult r;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    r.kind = HttpResult::Kind::DataProcessingError;
    r.error = fmt::format("Response body is larger than the limit of {} bytes", t.maxBody);
    return r;
  }
  if (code != CURLE_OK) {
    const bool dataFault = code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR;
    r.kind = dataFault ? HttpResult::Kind::DataProcessingError : HttpResult::Kind::ConnectionError;
    // Curl does not fill the buffer for every error; the generic text stands in then.
    r.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(code));
    return r;
  }
  // Curl reports CURLE_OK for a 404 here, so the status decides. The body is kept for error
  // answers as well.
  if (r.status >= 400) {
    r.kind = HttpResult::Kind::ProtocolError;
    r.error = t.statusLine.empty() ? fmt::format("HTTP {}", r.status) : t.statusLine;
  } else {
    r.kind = HttpResult::Kind::Success;
  }
  r.body = std::move(t.body);
  return r;
}

HttpResult Failure(std::string error) {
  HttpResult r;
  r.kind = HttpResult::Kind::ConnectionError;
  r.error = std::move(error);
  return r;
}

}  // namespace

struct CurlHttpClient::Worker {
  explicit Worker(const CurlHttpSettings& s) : settings(s) {
    GlobalInitOnce();
    multi = curl_multi_init();
    if (multi) thread = std::thread([this] { Run(); });
  }

  // Stops and joins the thread before the multi handle is freed, since Run uses it to the end.
  // Transfers still queued or active are dropped without a result.
  ~Worker() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    if (multi) {
      curl_multi_wakeup(multi);
      if (thread.joinable()) thread.join();
      curl_multi_cleanup(multi);
    }
  }

  void Add(std::unique_ptr<Transfer> t) {
    {
      const std::lock_guard lock(mutex);
      // Without a multi handle no thread was started, so the failure is queued here and arrives
      // through Pump like other results.
      if (!multi) {
        finished.push_back({t->request, Failure("The HTTP client could not start")});
        return;
      }
      incoming.push_back(std::move(t));
    }
    // A wake-up sent before the worker reaches curl_multi_poll is not lost: that poll then returns
    // at once.
    curl_multi_wakeup(multi);
  }

  std::vector<Finished> TakeFinished() {
    std::vector<Finished> out;
    const std::lock_guard lock(mutex);
    // Swapping keeps the lock short, and lets Pump finish requests without holding it.
    out.swap(finished);
    return out;
  }

  void Publish(const std::weak_ptr<HttpRequest>& request, HttpResult r) {
    const std::lock_guard lock(mutex);
    finished.push_back({request, std::move(r)});
  }

  // One round takes in new transfers, drops abandoned ones, moves data, collects results and then
  // sleeps until there is activity, a wake-up or the poll limit. Abandoned requests go before
  // curl_multi_perform, so one dropped while still queued does no network work.
  void Run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> fresh;
      {
        const std::lock_guard lock(mutex);
        if (stopping) break;
        fresh.swap(incoming);
      }
      for (auto& t : fresh) Begin(std::move(t));
      DropAbandoned();
      int running = 0;
      curl_multi_perform(multi, &running);
      CollectDone();
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // Handles must leave the multi handle before clear() destroys the transfers, whose destructors
    // clean them up.
    for (auto& [easy, t] : active) curl_multi_remove_handle(multi, easy);
    active.clear();
  }

  void Begin(std::unique_ptr<Transfer> t) {
    if (!Configure(*t, settings)) {
      Publish(t->request, Failure("Cannot create an HTTP transfer"));
      return;
    }
    if (curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
      Publish(t->request, Failure("Cannot start an HTTP transfer"));
      return;
    }
    CURL* easy = t->easy;
    // The easy handle is the key by which CollectDone finds the transfer again.
    active.emplace(easy, std::move(t));
  }

  // A request nobody holds any more is not worth finishing.
  void DropAbandoned() {
    for (auto it = active.begin(); it != active.end();) {
      if (it->second->request.expired()) {
        curl_multi_remove_handle(multi, it->first);
        it = active.erase(it);
      } else {
        ++it;
      }
    }
  }

  void CollectDone() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // Both values are copied out now because removing the handle invalidates msg.
      CURL* easy = msg->easy_handle;
      const CURLcode code = msg->data.result;
      const auto it = active.find(easy);
      if (it == active.end()) continue;
      HttpResult r = MakeResult(*it->second, code);
      curl_multi_remove_handle(multi, easy);
      Publish(it->second->request, std::move(r));
      active.erase(it);
    }
  }

  // Refers to the client's settings_, which must therefore outlive the worker.
  const CurlHttpSettings& settings;
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> incoming;    // guarded by mutex
  std::vector<Finished> finished;                     // guarded by mutex
  bool stopping = false;                              // guarded by mutex
  std::map<CURL*, std::unique_ptr<Transfer>> active;  // worker thread only
  std::thread thread;
};

CurlHttpClient::CurlHttpClient(CurlHttpSettings settings)
    : settings_(settings), worker_(std::make_unique<Worker>(settings_)) {}

CurlHttpClient::~CurlHttpClient() = default;

// Returns at once with the request unfinished. The caller must hold on to it, as the transfer
// keeps only a weak reference.
std::shared_ptr<HttpRequest> CurlHttpClient::Get(std::string url) {
  auto request = std::make_shared<HttpRequest>(url);
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->url = std::move(url);
  t->maxBody = settings_.maxBodyBytes;
  worker_->Add(std::move(t));
  return request;
}

void CurlHttpClient::Pump() {
  // A result whose request has gone in the meantime is discarded.
  for (auto& f : worker_->TakeFinished())
    if (auto request = f.request.lock()) Finish(*request, std::move(f.result));
}

std::unique_ptr<HttpClient> MakeHttpClient(HttpLimits limits) {
  return std::make_unique<CurlHttpClient>(limits);
}

}  // namespace eng
