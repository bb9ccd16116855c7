/*
 * Looks up a displayed text by key and fills in its arguments. A lookup table over the content
 * entries is built once, on the first lookup; each call then picks the variant for the shared
 * language group, which SetLanguageGroup keeps within range because it is used as an unchecked
 * index.
 */
#include "game/shell/texts.h"

#include <map>

#include "content/texts.h"
#include "engine/core/log.h"

namespace tripile {
namespace {

int languageGroup = content::kEnglish;

const std::map<std::string_view, const content::TextEntry*>& Index() {
  static const auto* index = [] {
    // The map holds pointers into the content table rather than copies, and is never freed. If a
    // key occurs twice, the later entry wins.
    auto* m = new std::map<std::string_view, const content::TextEntry*>();
    for (const content::TextEntry& e : content::Texts()) (*m)[e.key] = &e;
    return m;
  }();
  return *index;
}

}  // namespace

void SetLanguageGroup(int group) {
  languageGroup = (group >= 0 && group < content::kLanguageGroupCount) ? group : content::kEnglish;
}

int LanguageGroupInUse() { return languageGroup; }

void ResetLanguage() { languageGroup = content::kEnglish; }

std::string Tr(std::string_view key, std::initializer_list<std::string_view> args) {
  const auto& index = Index();
  auto it = index.find(key);
  if (it == index.end()) {
    eng::log::Warning("Texts: no text under \"{}\"", key);
    return std::string(key);
  }
  std::string_view pattern = it->second->variants[static_cast<std::size_t>(languageGroup)];
  if (pattern.empty()) pattern = it->second->variants[content::kEnglish];
  std::string out;
  out.reserve(pattern.size() + 8);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Only a single digit between braces counts as a placeholder, so "{12}" is copied as it
    // stands.
    if (c == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
        pattern[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '0');
      // A placeholder without a matching argument vanishes from the text.
      if (n < args.size()) out.append(*(args.begin() + n));
      i += 2;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace tripile
