#pragma once
// What the paid operations of the screen flow cost, in coins: the popups show these prices and
// the flow charges them.
namespace tripile::prices {

inline constexpr int kAddTime = 100;
inline constexpr int kClearBar = 100;
inline constexpr int kAddLife = 100;
inline constexpr int kRefill = 400;

}  // namespace tripile::prices
