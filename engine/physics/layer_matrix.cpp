/*
 * Writes each layer pair into both layers' masks, so a lookup needs to read only one.
 */
#include "engine/physics/layer_matrix.h"

namespace eng::physics {

void LayerMatrix::Set(int a, int b, bool collide) {
  if (!Valid(a) || !Valid(b)) return;
  if (collide) {
    masks_[a] |= Bit(b);
    masks_[b] |= Bit(a);
  } else {
    masks_[a] &= ~Bit(b);
    masks_[b] &= ~Bit(a);
  }
}

bool LayerMatrix::Collide(int a, int b) const {
  // Valid must come first: a layer of 32 would index past masks_.
  return Valid(a) && Valid(b) && (masks_[a] & Bit(b)) != 0;
}

}  // namespace eng::physics
