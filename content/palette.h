#pragma once
// The game's one palette, as sRGB hex codes the way the colours were picked. Main colours (the
// first entries) are bright and far apart so that every type has its own; accents dress details.
#include <cstdint>

namespace tripile::content {

using Rgb = std::uint32_t;  // 0xRRGGBB, sRGB

namespace palette {

// Main colours, one per object type.
inline constexpr Rgb kRed = 0xE02424;
inline constexpr Rgb kOrange = 0xFF7A1A;
inline constexpr Rgb kGold = 0xFFB800;
inline constexpr Rgb kYellow = 0xFFEA3D;
inline constexpr Rgb kLime = 0xA8E01F;
inline constexpr Rgb kSpring = 0x30F040;
inline constexpr Rgb kGreen = 0x2EBD59;
inline constexpr Rgb kMint = 0x5EE6B8;
inline constexpr Rgb kTeal = 0x0E9E8E;
inline constexpr Rgb kCyan = 0x36E0F0;
inline constexpr Rgb kSky = 0x3D9BFF;
inline constexpr Rgb kBlue = 0x2F4FE0;
inline constexpr Rgb kNavy = 0x25389E;
inline constexpr Rgb kViolet = 0x8A3FF0;
inline constexpr Rgb kOrchid = 0xD35CF0;
inline constexpr Rgb kMagenta = 0xE040B0;
inline constexpr Rgb kRose = 0xFF4081;
inline constexpr Rgb kPink = 0xFF9CC8;
inline constexpr Rgb kLavender = 0xC2A8FF;
inline constexpr Rgb kPeach = 0xFFB38A;
inline constexpr Rgb kCoral = 0xFF6F5E;
inline constexpr Rgb kCaramel = 0xC8742E;
inline constexpr Rgb kCream = 0xFFF0C2;
inline constexpr Rgb kSnow = 0xF5F7FA;

// Accents for stalks, leaves, ribbons and faces.
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kInk = 0x2B2F3A;
inline constexpr Rgb kBark = 0x8A5A2B;
inline constexpr Rgb kLeaf = 0x3DBE4A;
inline constexpr Rgb kCherry = 0xE8203A;
inline constexpr Rgb kRibbon = 0xFFD23F;
inline constexpr Rgb kWaffle = 0xF2B766;
inline constexpr Rgb kDough = 0xE9A95B;
inline constexpr Rgb kSilver = 0xC9D3DC;
inline constexpr Rgb kGlass = 0xBFEFFF;
inline constexpr Rgb kWrapper = 0xF7C6D9;
inline constexpr Rgb kRoof = 0xE8453C;
inline constexpr Rgb kBrass = 0xD98C00;
inline constexpr Rgb kEmber = 0xF0641A;

}  // namespace palette
}  // namespace tripile::content
