#pragma once
// Fetches the level sheet as CSV from the spreadsheet service's export endpoint. The fetch runs
// as a routine of this component that waits a frame at a time until the request is done.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace tripile {

class CVSLoader : public eng::Behaviour {
 public:
  using TextHandler = std::function<void(const std::string&)>;

  // Path and query of the export; "*" takes the spreadsheet id, the tab id goes after "gid=".
  static constexpr std::string_view ExportUrlTemplate = "/spreadsheets/d/*/export?format=csv&gid=";
  static constexpr std::string_view kDefaultHost = "https://docs.google.com";

  explicit CVSLoader(eng::HttpClient* http = nullptr) : http_(http) {}
  void SetHttpClient(eng::HttpClient* http) { http_ = http; }

  std::vector<std::string> levelGidIds;  // tab ids; only the first is used
  std::string host{kDefaultHost};        // scheme and host of the export endpoint

  // The export URL of the sheet's first tab, both ids percent-encoded; empty when no tab id is
  // set.
  std::string BuildUrl(std::string_view sheetId) const;
  // Starts the fetch; onText gets the body if it arrives. A failure is one error line.
  void Download(std::string_view sheetId, TextHandler onText);

 private:
  eng::Routine DownloadRoutine(std::string url, TextHandler onText);
  eng::HttpClient* http_;
};

}  // namespace tripile
