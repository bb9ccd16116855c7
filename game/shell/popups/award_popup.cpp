/*
 * Builds the award popup's widget tree in one call and hands back shared pointers to its parts.
 * The tree is made back to front: the backdrop, then a canvas area with the title, the lines and
 * the button. The caller fills in pictures and amounts afterwards, and has to activate the root,
 * the lines it needs and the button separately.
 */
#include "game/shell/popups/award_popup.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/scene/palette.h"
#include "game/shell/texts.h"
#include "game/shell/ui_kit.h"

namespace tripile {
namespace {

using eng::RectTransform;

// The lines' centres, from the middle of the canvas: the single one, then the pair.
constexpr eng::Vec2 kLineAt[3] = {{0.0f, -80.0f}, {-250.0f, -80.0f}, {250.0f, -80.0f}};

}  // namespace

AwardPopupParts BuildAwardPopup(eng::Widget& parent) {
  AwardPopupParts p;
  p.root = ui::MakeScreenLayer(parent, "AwardPopup");

  p.background = p.root->Add<eng::UiImage>();
  p.background->name = "AwardBackground";
  p.background->rect = RectTransform::Stretch();
  // The backdrop starts at alpha 0, so activating the root alone does not darken the screen.
  p.background->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
  p.background->SetAlpha(0.0f);

  auto content = ui::MakeCanvasArea(*p.root, "AwardContent");
  p.title = ui::MakeText(*content, "AwardTitle",
                         RectTransform::At({0.5f, 0.5f}, {0.0f, -560.0f}, {900.0f, 140.0f}),
                         Tr("award.title"), 104.0f, palette::kGold, true);
  p.title->shadow.enabled = true;
  p.title->shadow.offset = {0.0f, 6.0f};
  p.title->shadow.color = {0.0f, 0.0f, 0.0f, 0.4f};

  for (std::size_t i = 0; i < p.lines.size(); ++i) {
    const std::string name = "AwardItem" + std::to_string(i);
    AwardLineParts& line = p.lines[i];
    line.root = content->Add<eng::Widget>();
    line.root->name = name;
    // kLineAt needs an entry for every line. The pair's centres are 500 apart and the boxes 512
    // wide, so the boxes overlap by 12, while the 460 wide amounts still stand 40 apart.
    line.root->rect = RectTransform::At({0.5f, 0.5f}, kLineAt[i], {512.0f, 760.0f});
    line.image = line.root->Add<eng::Widget>();
    line.image->name = name + "Image";
    // The picture hangs from the line's top (coins 512 tall, the others 384, centred in the same
    // place), the amount stands at its foot.
    line.image->rect = RectTransform::At({0.5f, 0.0f}, {0.0f, 256.0f}, {384.0f, 384.0f});
    line.amount = ui::MakeText(
        *line.root, name + "Amount",
        RectTransform::At({0.5f, 1.0f}, {0.0f, -40.0f}, {460.0f, 130.0f}, {0.5f, 1.0f}), "", 110.0f,
        palette::kButtonText, true);
    line.amount->wrap = false;
    line.amount->shadow.enabled = true;
    line.amount->shadow.offset = {0.0f, 6.0f};
    line.amount->shadow.color = {0.0f, 0.0f, 0.0f, 0.45f};
    line.root->SetActive(false);
  }

  // The button gets no click handler here; the caller attaches one through the returned part.
  p.continueButton = ui::MakeButton(
      *content, "AwardContinue", RectTransform::At({0.5f, 0.5f}, {0.0f, 520.0f}, {600.0f, 160.0f}),
      Tr("award.continue"), palette::kButtonGreen, nullptr);
  p.continueButton->bevel = 10.0f;
  p.continueButton->SetActive(false);
  p.root->SetActive(false);
  return p;
}

}  // namespace tripile
