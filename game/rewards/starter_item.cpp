/*
 * Shows a starter card as locked or unlocked from what the store holds when Start runs; a key that
 * changes later shows only after another Start.
 */
#include "game/rewards/starter_item.h"

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/data/store_keys.h"
#include "game/shell/texts.h"

namespace tripile {

void StarterItem::Start(const eng::KeyValueStore& store) {
  const auto k = static_cast<std::size_t>(_starterName);
  // A type outside the key tables leaves the card untouched, since its number would index past
  // their end.
  if (k >= keys::kStarterCount) return;
  if (keys::Get(store, keys::kStarterUnlocked[k]) != 0) {
    if (locked) locked->SetActive(false);
    if (unlocked) unlocked->SetActive(true);
    if (mainImage) mainImage->SetColor(imageSprite);
    if (_amountOfStarters)
      _amountOfStarters->SetText(std::to_string(keys::Get(store, keys::kStarterShownCount[k])));
    return;
  }
  if (locked) locked->SetActive(true);
  if (unlocked) unlocked->SetActive(false);
  if (_openAtLevel) _openAtLevel->SetText(Tr("starter.lvl", {std::to_string(openAtLevel)}));
}

}  // namespace tripile
