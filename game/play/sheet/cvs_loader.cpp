/*
 * Builds the export address from the host, the sheet id and the first tab id, fetches it in a
 * routine and passes the body to a callback. Download checks its settings first and starts the
 * routine only when all are present. A missing setting or a failed request ends in a log line and
 * the callback does not run, so it sees successful bodies only.
 */
#include "game/play/sheet/cvs_loader.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/text_escape.h"

namespace tripile {

std::string CVSLoader::BuildUrl(std::string_view sheetId) const {
  if (levelGidIds.empty()) return {};
  // The path template begins with a slash, so trailing ones on the host are dropped to avoid a
  // double slash.
  std::string_view base = host;
  while (base.ends_with('/')) base.remove_suffix(1);
  std::string url(base);
  const std::string_view path = ExportUrlTemplate;
  const std::size_t slot = path.find('*');
  // Sheet id "A" and tab id "7" give "/spreadsheets/d/A/export?format=csv&gid=7".
  url += path.substr(0, slot);
  url += eng::UrlEncode(sheetId);
  url += path.substr(slot + 1);
  url += eng::UrlEncode(levelGidIds.front());
  return url;
}

void CVSLoader::Download(std::string_view sheetId, TextHandler onText) {
  const bool noTab = levelGidIds.empty() || levelGidIds.front().empty();
  if (sheetId.empty() && noTab) {
    // No sheet configured at all is a normal build, not a fault.
    eng::log::Info("Level sheet: none is configured; the built-in levels are used");
    return;
  }
  if (sheetId.empty()) {
    eng::log::Error("Level sheet: no spreadsheet id is set; the built-in levels stay in use");
    return;
  }
  if (noTab) {
    eng::log::Error("Level sheet: no tab id is set; the built-in levels stay in use");
    return;
  }
  if (!http_) {
    eng::log::Error("Level sheet: no HTTP client; the built-in levels stay in use");
    return;
  }
  StartRoutine(DownloadRoutine(BuildUrl(sheetId), std::move(onText)));
}

eng::Routine CVSLoader::DownloadRoutine(std::string url, TextHandler onText) {
  std::shared_ptr<eng::HttpRequest> request = http_->Get(std::move(url));
  while (!request->IsDone()) co_await eng::NextFrame{};
  const eng::HttpResult& result = request->Result();
  if (result.kind != eng::HttpResult::Kind::Success) {
    eng::log::Error("Level sheet download failed: {}",
                    eng::EscapeAndShorten(result.error, eng::kLongQuote));
    request.reset();
    co_return;
  }
  // Copied before the request is released, since the result may live inside it.
  const std::string text = result.body;
  request.reset();
  if (onText) onText(text);
}

}  // namespace tripile
