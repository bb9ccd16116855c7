/*
 * Awake starts the check and OnAnswer finishes it, recording the status before acting on it, so
 * answer() reports failures too.
 */
#include "game/shell/analytics_startup.h"

#include "engine/core/log.h"

namespace tripile {

AnalyticsStartup::AnalyticsStartup(eng::ParamAnalytics& analytics)
    : analytics_(analytics), self_(std::make_shared<AnalyticsStartup*>(this)) {}

void AnalyticsStartup::Awake() {
  // The callback may outlive this component, so it captures a weak handle instead of a bare
  // `this`.
  const std::weak_ptr<AnalyticsStartup*> self = self_;
  analytics_.CheckPrerequisites([self](eng::PrerequisiteStatus status) {
    if (const auto alive = self.lock()) (*alive)->OnAnswer(status);
  });
}

void AnalyticsStartup::OnAnswer(eng::PrerequisiteStatus status) {
  answer_ = status;
  if (status == eng::PrerequisiteStatus::Available) {
    analytics_.MakeReady();
    return;
  }
  eng::log::Error("Could not resolve all analytics dependencies: {}", eng::ToString(status));
}

}  // namespace tripile
