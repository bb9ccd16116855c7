/*
 * Answers HTTP requests on the loopback interface from a single background thread, one connection
 * at a time. Run accepts a client, and Serve reads its request head, records the target, asks the
 * handler and sends the encoded reply. The target list is shared with the test's thread under a
 * mutex, while the held connections are touched by the destructor only after the thread has been
 * joined.
 */
#include "support/http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string_view>

namespace tripile::test {

namespace {

constexpr auto kLifetime = std::chrono::seconds(20);
constexpr int kMaxConnections = 64;
// Limits each single wait, not the whole exchange: a client that keeps sending or reading slowly
// gets a new 2 s each time.
constexpr int kIoTimeoutMs = 2000;
constexpr std::size_t kMaxRequestHead = 16 * 1024;

bool WaitFor(int fd, short events) {
  pollfd p{fd, events, 0};
  // A hang-up counts as ready, so that the following recv or send finds out about it. A timeout or
  // poll error gives false.
  return poll(&p, 1, kIoTimeoutMs) == 1 && (p.revents & (events | POLLHUP)) != 0;
}

// Reads up to the blank line that ends the request head.
std::string ReadHead(int fd) {
  std::string head;
  char buffer[2048];
  // The whole head is searched again after each read because the blank line may be split between
  // two. On a timeout or hang-up the part read so far is returned.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestHead) {
    if (!WaitFor(fd, POLLIN)) break;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  return head;
}

// "GET /a?b HTTP/1.1" gives "/a?b".
std::string TargetOf(std::string_view head) {
  // A head without two spaces gives an empty target, which is still recorded and passed to the
  // handler.
  const std::size_t first = head.find(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t second = head.find(' ', first + 1);
  if (second == std::string_view::npos) return {};
  return std::string(head.substr(first + 1, second - first - 1));
}

void SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    if (!WaitFor(fd, POLLOUT)) return;
    // send may take only part of the data, so the rest goes round again. MSG_NOSIGNAL turns a
    // closed connection into an error instead of a SIGPIPE that would end the test process.
    const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return;  // the client hung up, e.g. on refusing a large body
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string Encode(const CannedResponse& r) {
  std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + r.reason + "\r\n";
  if (r.sendLength) out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
  for (const auto& [name, value] : r.headers) out += name + ": " + value + "\r\n";
  out += "Connection: close\r\n\r\n";
  out += r.body;
  return out;
}

}  // namespace

HttpTestServer::HttpTestServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port, and getsockname below reads back which one.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(listener_);
    listener_ = -1;
    return;
  }
  port_ = ntohs(address.sin_port);
  // Started last, when the listener and port are set. After a failed setup there is no thread and
  // the port stays 0.
  thread_ = std::thread([this] { Run(); });
}

HttpTestServer::~HttpTestServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  for (const int fd : held_) close(fd);
  if (listener_ >= 0) close(listener_);
}

std::string HttpTestServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> HttpTestServer::Targets() const {
  const std::lock_guard lock(mutex_);
  return targets_;
}

void HttpTestServer::Run() {
  const auto deadline = std::chrono::steady_clock::now() + kLifetime;
  int served = 0;
  while (!stop_ && served < kMaxConnections && std::chrono::steady_clock::now() < deadline) {
    pollfd p{listener_, POLLIN, 0};
    // The short wait lets the loop notice stop_ and the deadline while no client comes.
    if (poll(&p, 1, 20) != 1) continue;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    ++served;
    Serve(client);
  }
}

void HttpTestServer::Serve(int client) {
  const std::string target = TargetOf(ReadHead(client));
  {
    // Recorded before the reply, so a client that has its answer can already find its target in
    // Targets.
    const std::lock_guard lock(mutex_);
    targets_.push_back(target);
  }
  const CannedResponse response = handler_(target);
  if (response.silent) {
    held_.push_back(client);
    return;
  }
  SendAll(client, Encode(response));
  shutdown(client, SHUT_WR);
  close(client);
}

}  // namespace tripile::test
