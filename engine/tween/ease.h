#pragma once
// Easing curves by name. OutQuad is the default curve of every tween.
#include <string_view>

namespace eng {

enum class Ease { Linear, OutQuad, InQuad, InOutBack, OutBack };

float Evaluate(Ease ease, float t);  // t in [0, 1]

}  // namespace eng
