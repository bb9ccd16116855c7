#pragma once
// Prepares the parameter analytics service when the scene opens: asks it to check what it needs,
// and on the answer, given later on the main loop, makes it ready, or logs one error line with
// the answer. Events are sent as usual either way.
#include <memory>
#include <optional>

#include "engine/analytics/param_analytics.h"
#include "engine/scene/behaviour.h"

namespace tripile {

class AnalyticsStartup : public eng::Behaviour {
 public:
  explicit AnalyticsStartup(eng::ParamAnalytics& analytics);

  // Begins the check.
  void Awake() override;

  // The answer once it has come.
  const std::optional<eng::PrerequisiteStatus>& answer() const { return answer_; }

 private:
  void OnAnswer(eng::PrerequisiteStatus status);

  eng::ParamAnalytics& analytics_;
  std::optional<eng::PrerequisiteStatus> answer_;
  // An answer that comes after this component is gone is dropped.
  std::shared_ptr<AnalyticsStartup*> self_;
};

}  // namespace tripile
