/*
 * Names each prerequisite status with the spelling of its enumerator.
 */
#include "engine/analytics/param_analytics.h"

namespace eng {

std::string_view ToString(PrerequisiteStatus status) {
  switch (status) {
    case PrerequisiteStatus::Available:
      return "Available";
    case PrerequisiteStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case PrerequisiteStatus::UnavailableNoStorage:
      return "UnavailableNoStorage";
    case PrerequisiteStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, for instance from a cast.
  return "UnavailableOther";
}

}  // namespace eng
