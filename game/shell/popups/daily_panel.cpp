/*
 * Lays out a card of day tiles once and restyles them each time the panel is shown. Build makes
 * the tiles, their award pictures and hidden ticks from the span of days; Show then marks each
 * tile as taken, today's or still to come, and opens the card. Build has to run first, as Show
 * does nothing without a root. The take button hands control to onTake, or just closes the panel
 * when none is set.
 */
#include "game/shell/popups/daily_panel.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/style.h"
#include "engine/ui/text.h"
#include "game/rewards/award_manager.h"
#include "game/rewards/daily_reward.h"
#include "game/scene/palette.h"
#include "game/shell/award_pictures.h"
#include "game/shell/texts.h"

namespace tripile {
namespace {

using eng::RectTransform;

constexpr float kCardWidth = 980.0f;
constexpr float kCardHeight = 1330.0f;
constexpr eng::Vec2 kTile{200.0f, 290.0f};
constexpr float kGap = 20.0f;
constexpr float kRowY[2] = {520.0f, 845.0f};  // the rows' centres, from the card's top

// Where tile i stands and how wide it is: four in the first row, then two and the wide last day.
RectTransform TileRect(int i) {
  // A step is 220, so the first row's centres are -330, -110, 110 and 330. The last day is centred
  // at 220 and 420 wide, which puts its right edge at 430, flush with the fourth tile above, and
  // leaves the usual gap of 20 to day six.
  const float step = kTile.x + kGap;
  if (i < 4) return ui::FromTop((static_cast<float>(i) - 1.5f) * step, kRowY[0], kTile);
  if (i < 6) return ui::FromTop((static_cast<float>(i - 4) - 1.5f) * step, kRowY[1], kTile);
  return ui::FromTop(step, kRowY[1], {2.0f * kTile.x + kGap, kTile.y});
}

}  // namespace

// The span does not own the days, so they must stay alive until Build has read them.
DailyPanel::DailyPanel(Services& services, std::span<const DailyDay> days)
    : PopupBase(services), days_(days) {}

void DailyPanel::Build(eng::Widget& parent) {
  MakeCard(parent, "DailyPanel", {kCardWidth, kCardHeight}, Tr("daily.title"), Tr("daily.message"));
  popup_.message->rect = ui::FromTop(0.0f, 235.0f, {kCardWidth - 120.0f, 120.0f});
  // With fewer than seven days the remaining tiles and ticks stay null, and Show skips them; days
  // beyond the seventh are ignored.
  for (std::size_t i = 0; i < tiles.size() && i < days_.size(); ++i) {
    const std::string id = "DailyDay" + std::to_string(i + 1);
    const RectTransform rect = TileRect(static_cast<int>(i));
    auto tile = ui::MakePanel(*card, id, rect, palette::kCardInset, 36.0f, false);
    tiles[i] = tile;
    ui::MakeText(*tile, id + "Label",
                 RectTransform::At({0.5f, 0.0f}, {0.0f, 44.0f}, {180.0f, 56.0f}),
                 Tr("daily.day", {std::to_string(i + 1)}), 42.0f, palette::kTitle, true);
    int count = 0;
    for (const Award& a : days_[i].awards)
      if (a.type != RewardType::None) ++count;
    // The awards share the tile's width in equal columns. Two awards on a 200 wide tile get
    // columns of 100, pictures of 76 and centres at -50 and 50; a single one is capped at 116. A
    // day without awards counts as one column to avoid dividing by zero.
    const float width = rect.sizeDelta.x;
    const float column = width / static_cast<float>(count > 0 ? count : 1);
    const float picture = std::min(column - 24.0f, 116.0f);
    int n = 0;
    for (const Award& a : days_[i].awards) {
      if (a.type == RewardType::None) continue;
      const float x = column * (static_cast<float>(n) + 0.5f) - width * 0.5f;
      const std::string part = id + "Award" + std::to_string(n);
      ui::MakeAwardPicture(*tile, part,
                           RectTransform::At({0.5f, 0.0f}, {x, 150.0f}, {picture, picture}),
                           AwardManager::SpriteIndex(a.type));
      auto amount = ui::MakeText(
          *tile, part + "Amount",
          RectTransform::At({0.5f, 0.0f}, {x, 245.0f}, {column - 8.0f, 56.0f}),
          Tr("reward.amount", {std::to_string(a.amount)}), 44.0f, palette::kTitle, true);
      amount->wrap = false;
      // Only drawn awards are counted, so a skipped None leaves no gap in the columns or the ids.
      ++n;
    }
    // Taken days get a green tick over their reward.
    auto tick = ui::MakePanel(*tile, id + "Tick",
                              RectTransform::At({0.5f, 0.0f}, {0.0f, 160.0f}, {96.0f, 96.0f}),
                              palette::kButtonGreen, eng::ui_style::kPill);
    tick->outline = {6.0f, palette::kPanel};
    auto mark = ui::MakeText(*tick, id + "TickMark", RectTransform::Stretch(), "\u2713", 64.0f,
                             palette::kButtonText, true);
    mark->autoShrink = false;
    tick->SetActive(false);
    ticks[i] = tick;
  }
  takeButton = ui::MakeButton(*card, "DailyTake", ui::FromTop(0.0f, 1165.0f, {620.0f, 160.0f}),
                              Tr("daily.take"), palette::kButtonGreen, [this] {
                                // onTake is read at the click, so it can be set after Build. When
                                // it is set, the panel does not close itself.
                                if (onTake)
                                  onTake();
                                else
                                  Hide();
                              });
  takeButton->bevel = 10.0f;
}

void DailyPanel::Show(int today) {
  if (!root) return;
  today_ = today;
  // Every property is set for both cases, because the tiles keep their look from the last showing.
  // With today at 2, tiles 0 and 1 are faded and ticked, tile 2 is gold and enlarged, and 3 to 6
  // are plain.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles[i]) continue;
    const int day = static_cast<int>(i);
    const bool isToday = day == today;
    tiles[i]->SetColor(isToday ? palette::kGoldLight : palette::kCardInset);
    tiles[i]->outline =
        isToday ? eng::Outline{10.0f, palette::kGold} : eng::Outline{4.0f, palette::kStarEmpty};
    tiles[i]->shadow.enabled = isToday;
    tiles[i]->SetScale(isToday ? 1.06f : 1.0f);
    tiles[i]->SetAlpha(day < today ? 0.7f : 1.0f);
    ticks[i]->SetActive(day < today);
  }
  Open();
}

}  // namespace tripile
