#pragma once
// The engine's default look for widgets: white rounded panels on a soft shadow, dark legible
// text, one bright accent. The game paints its own palette over these; they only make an
// unstyled widget look finished rather than like a debug box. Colours are linear, as everywhere
// in the engine (the renderer writes display values); the sRGB form is noted beside each.
#include "engine/core/math.h"

namespace eng::ui_style {

inline constexpr float kCornerRadius = 24.0f;
inline constexpr float kPill = 1.0e4f;  // a radius larger than any widget: clamps to a pill

inline constexpr Color kPanelColor{1.0f, 1.0f, 1.0f, 1.0f};              // #FFFFFF
inline constexpr Color kTextColor{0.027f, 0.033f, 0.080f, 1.0f};         // #2E3350
inline constexpr Color kAccentColor{0.028f, 0.262f, 1.0f, 1.0f};         // #2F8CFF
inline constexpr Color kOnColor{0.045f, 0.597f, 0.144f, 1.0f};           // #3CCB6A
inline constexpr Color kTrackColor{0.716f, 0.768f, 0.855f, 1.0f};        // #DCE3EE
inline constexpr Color kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};              // #FFFFFF
inline constexpr Color kPlaceholderColor{0.323f, 0.366f, 0.462f, 1.0f};  // #9AA3B5

inline constexpr Vec2 kShadowOffset{0.0f, 12.0f};
inline constexpr float kShadowBlur = 32.0f;
inline constexpr Color kShadowColor{0.007f, 0.013f, 0.061f, 0.30f};  // #141E46

inline constexpr float kTextSize = 48.0f;
inline constexpr float kButtonTextSize = 56.0f;

// Feedback of a held button, and the look of anything not interactable.
inline constexpr float kPressedScale = 0.95f;
inline constexpr Color kPressedTint{0.75f, 0.75f, 0.75f, 1.0f};
inline constexpr Color kDisabledTint{0.8f, 0.8f, 0.8f, 0.85f};
inline constexpr float kDisabledSaturation = 0.15f;

}  // namespace eng::ui_style
