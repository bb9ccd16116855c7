#pragma once
// Which collision layers touch which: a symmetric matrix over layers 0..31, kept as one bit
// mask per layer so that it maps straight onto a broadphase group and mask.
#include <array>
#include <cstdint>

namespace eng::physics {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  static bool Valid(int layer) { return layer >= 0 && layer < kLayers; }
  static std::uint32_t Bit(int layer) { return std::uint32_t{1} << layer; }

  // Invalid layers are ignored (and answer "no").
  void Set(int a, int b, bool collide);
  bool Collide(int a, int b) const;
  std::uint32_t Mask(int layer) const { return Valid(layer) ? masks_[layer] : 0u; }

 private:
  std::array<std::uint32_t, kLayers> masks_ = Everything();
  static std::array<std::uint32_t, kLayers> Everything() {
    std::array<std::uint32_t, kLayers> m{};
    m.fill(~std::uint32_t{0});
    return m;
  }
};

}  // namespace eng::physics
