/*
 * Stacks one card per quest in a panel that grows with them. Build has to run first, since AddCard
 * hangs its row on the card made there; each AddCard then takes the next place, hands the new
 * widgets to the QuestItem and refits the panel. The count of cards only goes up, so a quest's
 * place is fixed by the order of the calls.
 */
#include "game/shell/popups/quests_panel.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/style.h"
#include "engine/ui/text.h"
#include "game/rewards/quest_item.h"
#include "game/scene/palette.h"
#include "game/shell/award_pictures.h"
#include "game/shell/texts.h"

namespace tripile {
namespace {

using eng::RectTransform;

constexpr float kPanelWidth = 960.0f;
constexpr float kCardWidth = 880.0f;
constexpr float kFirstCardY = 400.0f;  // the first card's centre, from the panel's top
constexpr float kBottomMargin = 60.0f;
constexpr float kSlot = 230.0f;  // the chest or the claim button, on the card's right

}  // namespace

QuestsPanel::QuestsPanel(Services& services) : PlainPopup(services) {}

void QuestsPanel::Build(eng::Widget& parent) {
  MakeCard(parent, "Quests", {kPanelWidth, 600.0f}, Tr("quests.title"), Tr("quests.message"));
  closeButton = ui::MakeCloseButton(popup_, "QuestsClose", [this] {
    Hide();
    if (onClose) onClose();
  });
  popup_.message->rect =
      RectTransform::At({0.5f, 0.0f}, {0.0f, 220.0f}, {kPanelWidth - 120.0f, 90.0f});
  // With no cards yet this gives the minimum height of 600.
  Fit();
}

void QuestsPanel::AddCard(QuestItem& quest) {
  const std::string id = "Quest" + std::string(QuestTypeName(quest.questType));
  // Centres for the first three cards are 400, 660 and 920.
  const float y = kFirstCardY + static_cast<float>(cards_) * kCardSpacing;
  ++cards_;
  // The card slides across the screen: a holder at its resting place keeps its row, the card
  // itself moves inside it.
  auto row = card->Add<eng::Widget>();
  row->name = id + "Row";
  row->rect = RectTransform::At({0.5f, 0.0f}, {0.0f, y}, {kCardWidth, kCardHeight});
  auto face = ui::MakePanel(
      *row, id, RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {kCardWidth, kCardHeight}),
      palette::kCardInset, 44.0f, false);
  face->outline = {4.0f, palette::kStarEmpty};
  // 880 - 230 - 80 gives 570, so the texts and the bar run from 40 to 610, clear of the slot that
  // starts at 656.
  const float textWidth = kCardWidth - kSlot - 80.0f;
  auto title = ui::MakeText(
      *face, id + "Title",
      RectTransform::At({0.0f, 0.0f}, {40.0f, 34.0f}, {textWidth, 70.0f}, {0.0f, 0.0f}), "", 52.0f,
      palette::kTitle, true);
  title->hAlign = eng::HAlign::Left;
  title->wrap = false;
  auto bar = ui::MakeProgressBar(
      *face, id + "Bar",
      RectTransform::At({0.0f, 0.0f}, {40.0f, 126.0f}, {textWidth, 72.0f}, {0.0f, 0.0f}));
  auto progress = ui::MakeText(*bar, id + "Progress", RectTransform::Stretch(), "", 42.0f,
                               palette::kTitle, true);
  progress->wrap = false;

  // The chest and the claim button share this place, so only one of them should be active at a
  // time.
  const RectTransform slot =
      RectTransform::At({1.0f, 0.5f}, {-24.0f, 0.0f}, {kSlot - 30.0f, 150.0f}, {1.0f, 0.5f});
  auto chest = ui::MakeChestPicture(*face, id + "Chest", slot);
  // The button keeps a reference to the quest, not a copy, so the QuestItem must stay alive and at
  // the same address for as long as the button can be tapped.
  auto claim = ui::MakeButton(*face, id + "Claim", slot, Tr("quests.claim"), palette::kButtonGreen,
                              [&quest] { quest.ClaimReward(); });
  claim->bevel = 8.0f;
  claim->SetActive(false);
  claim->interactable = false;

  // From here on the quest holds these widgets and can update them without the panel.
  quest.card = face;
  quest.chest = chest;
  quest.questTitleText = title;
  quest.progressText = progress;
  quest.questProgressSlider = bar;
  quest.claimRewardButton = claim;
  Fit();
}

void QuestsPanel::Fit() {
  if (!card) return;
  // Starts from the top edge of the first row, 400 - 130 = 270, and adds 260 per card and the
  // margin of 60. One card gives 590, which is raised to 600; three give 1110.
  const float height =
      kFirstCardY - kCardSpacing * 0.5f + static_cast<float>(cards_) * kCardSpacing + kBottomMargin;
  card->SetSizeDelta({kPanelWidth, std::max(height, 600.0f)});
}

}  // namespace tripile
