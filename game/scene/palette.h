#pragma once
// The game's colours: one bright, friendly palette for the world and the screens.
#include "engine/core/math.h"
#include "engine/render/color.h"

namespace tripile::palette {

// Colours are picked as sRGB bytes, the way designers give them; the renderer works in linear
// light, so they are converted here once.
inline eng::Color Rgb(int r, int g, int b, float a = 1.0f) {
  return eng::Hex((static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
                      static_cast<std::uint32_t>(b),
                  a);
}

// Background gradient.
inline const eng::Color kSkyTop = Rgb(126, 196, 255);
inline const eng::Color kSkyBottom = Rgb(176, 140, 255);
// World.
inline const eng::Color kTrayFloor = Rgb(255, 244, 226);
inline const eng::Color kTrayRim = Rgb(255, 206, 150);
inline const eng::Color kBarPanel = Rgb(92, 78, 170);
inline const eng::Color kBarSlot = Rgb(128, 114, 214);
inline const eng::Color kWarning = Rgb(255, 72, 96);
inline const eng::Color kBox = Rgb(255, 186, 74);
inline const eng::Color kBurstA = Rgb(255, 214, 64);
inline const eng::Color kBurstB = Rgb(255, 150, 40);
inline const eng::Color kSparkle = Rgb(255, 255, 235);
// Screens.
inline const eng::Color kPanel = Rgb(255, 255, 255);
inline const eng::Color kPanelShade = Rgb(60, 40, 120, 0.35f);
inline const eng::Color kTitle = Rgb(74, 54, 150);
inline const eng::Color kText = Rgb(70, 60, 110);
inline const eng::Color kButtonGreen = Rgb(76, 200, 110);
inline const eng::Color kButtonBlue = Rgb(74, 156, 255);
inline const eng::Color kButtonOrange = Rgb(255, 150, 54);
inline const eng::Color kButtonText = Rgb(255, 255, 255);
inline const eng::Color kHudPill = Rgb(255, 255, 255, 0.92f);
inline const eng::Color kDim = Rgb(30, 20, 60, 0.55f);
inline const eng::Color kMarker = Rgb(255, 230, 60);
// Menu, settings and loading screens.
inline const eng::Color kButtonPink = Rgb(255, 92, 140);
inline const eng::Color kButtonPurple = Rgb(146, 98, 240);
inline const eng::Color kCoin = Rgb(255, 196, 40);
inline const eng::Color kCoinEdge = Rgb(236, 142, 22);
inline const eng::Color kCoinShine = Rgb(255, 232, 130);
inline const eng::Color kHeart = Rgb(255, 66, 108);
inline const eng::Color kRingTrack = Rgb(255, 255, 255, 0.45f);
inline const eng::Color kRingFill = Rgb(255, 200, 40);
inline const eng::Color kProgressTrack = Rgb(228, 222, 248);
inline const eng::Color kProgressFill = Rgb(255, 176, 40);
inline const eng::Color kToggleOff = Rgb(206, 200, 226);
inline const eng::Color kRow = Rgb(242, 238, 255);
inline const eng::Color kGlow = Rgb(255, 255, 255, 0.16f);
inline const eng::Color kFade = Rgb(0, 0, 0);
// The logo's letter tiles, left to right, bright like the pile's objects.
inline const eng::Color kLogoTiles[] = {Rgb(255, 92, 140), Rgb(255, 176, 40), Rgb(84, 200, 96),
                                        Rgb(74, 156, 255), Rgb(255, 120, 64), Rgb(146, 98, 240),
                                        Rgb(32, 196, 196)};
// Popups: coins, stars, hearts, quiet buttons and the soft inner panels of a card. The coins of
// the popups are the menu's coins.
inline const eng::Color kGold = kCoin;
inline const eng::Color kGoldDark = kCoinEdge;
inline const eng::Color kGoldLight = kCoinShine;
inline const eng::Color kStarEmpty = Rgb(222, 214, 246);
inline const eng::Color kHeartDark = Rgb(204, 44, 84);
inline const eng::Color kButtonGrey = Rgb(168, 158, 200);
inline const eng::Color kCardInset = Rgb(244, 240, 255);

}  // namespace tripile::palette
