#pragma once
// The game's colours: one bright, friendly palette for the world and the screens.
#include "engine/core/math.h"

namespace tripile::palette {

inline constexpr eng::Color Rgb(int r, int g, int b, float a = 1.0f) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, a};
}

// Background gradient.
inline constexpr eng::Color kSkyTop = Rgb(126, 196, 255);
inline constexpr eng::Color kSkyBottom = Rgb(176, 140, 255);
// World.
inline constexpr eng::Color kTrayFloor = Rgb(255, 244, 226);
inline constexpr eng::Color kTrayRim = Rgb(255, 206, 150);
inline constexpr eng::Color kBarPanel = Rgb(92, 78, 170);
inline constexpr eng::Color kBarSlot = Rgb(128, 114, 214);
inline constexpr eng::Color kWarning = Rgb(255, 72, 96);
inline constexpr eng::Color kBox = Rgb(255, 186, 74);
inline constexpr eng::Color kBurstA = Rgb(255, 214, 64);
inline constexpr eng::Color kBurstB = Rgb(255, 150, 40);
inline constexpr eng::Color kSparkle = Rgb(255, 255, 235);
// Screens.
inline constexpr eng::Color kPanel = Rgb(255, 255, 255);
inline constexpr eng::Color kPanelShade = Rgb(60, 40, 120, 0.35f);
inline constexpr eng::Color kTitle = Rgb(74, 54, 150);
inline constexpr eng::Color kText = Rgb(70, 60, 110);
inline constexpr eng::Color kButtonGreen = Rgb(76, 200, 110);
inline constexpr eng::Color kButtonBlue = Rgb(74, 156, 255);
inline constexpr eng::Color kButtonOrange = Rgb(255, 150, 54);
inline constexpr eng::Color kButtonText = Rgb(255, 255, 255);
inline constexpr eng::Color kHudPill = Rgb(255, 255, 255, 0.92f);
inline constexpr eng::Color kDim = Rgb(30, 20, 60, 0.55f);
inline constexpr eng::Color kMarker = Rgb(255, 230, 60);

}  // namespace tripile::palette
