/*
 * Builds the chest screen as a stack of layers under one root and returns the parts that change
 * later. The order of creation is the order of drawing: header, tap area, foreground, then a
 * second canvas area with the hint and the close button. That second area comes after the
 * foreground so that dimming the chest leaves its controls bright. The root starts hidden.
 */
#include "game/shell/popups/chest_layer.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/scene/palette.h"
#include "game/shell/tap_area.h"
#include "game/shell/texts.h"
#include "game/shell/ui_kit.h"

namespace tripile {
namespace {

using eng::RectTransform;

void Shadowed(eng::Text& t) {
  t.shadow.enabled = true;
  t.shadow.offset = {0.0f, 6.0f};
  t.shadow.color = {0.1f, 0.0f, 0.3f, 0.4f};
}

}  // namespace

ChestLayerParts BuildChestLayer(eng::Widget& parent) {
  ChestLayerParts p;
  p.root = ui::MakeScreenLayer(parent, "LevelChest");

  auto content = ui::MakeCanvasArea(*p.root, "ChestContent");
  p.header = content->Add<eng::Widget>();
  p.header->name = "ChestHeader";
  p.header->rect = RectTransform::Stretch();
  p.title = ui::MakeText(*p.header, "ChestTitle",
                         RectTransform::At({0.5f, 0.0f}, {0.0f, 330.0f}, {960.0f, 150.0f}),
                         Tr("chest.title"), 110.0f, palette::kButtonText, true);
  Shadowed(*p.title);
  // The subtitle is not among the returned parts; it is hidden together with the title through the
  // header.
  auto subtitle = ui::MakeText(*p.header, "ChestMessage",
                               RectTransform::At({0.5f, 0.0f}, {0.0f, 460.0f}, {900.0f, 90.0f}),
                               Tr("chest.message"), 56.0f, palette::kButtonText, true);
  Shadowed(*subtitle);

  p.tapArea = p.root->Add<ui::TapArea>();
  p.tapArea->name = "ChestTap";
  p.tapArea->rect = RectTransform::Stretch();

  p.forground = p.root->Add<eng::UiImage>();
  p.forground->name = "ChestForeground";
  p.forground->rect = RectTransform::Stretch();
  // Black with alpha 0: the layer is there from the start but dims only once its alpha is raised.
  p.forground->SetColor({0.0f, 0.0f, 0.0f, 0.0f});

  auto front = ui::MakeCanvasArea(*p.root, "ChestFront");
  auto hint = ui::MakePanel(
      *front, "ChestTapToOpen",
      RectTransform::At({0.5f, 1.0f}, {0.0f, -300.0f}, {620.0f, 140.0f}, {0.5f, 1.0f}),
      palette::kHudPill, eng::ui_style::kPill);
  ui::MakeText(*hint, "ChestTapToOpenText", RectTransform::Stretch(16.0f), Tr("chest.tap"), 62.0f,
               palette::kTitle, true);
  p.tapToOpen = hint;
  // The button takes the hint's place, 280 to 440 above the bottom edge against the hint's 300 to
  // 440, so the hint should be hidden before this is shown.
  p.closeButton = ui::MakeButton(
      *front, "ChestClose",
      RectTransform::At({0.5f, 1.0f}, {0.0f, -280.0f}, {620.0f, 160.0f}, {0.5f, 1.0f}),
      Tr("chest.close"), palette::kButtonGreen, nullptr);
  p.closeButton->bevel = 10.0f;
  p.closeButton->SetActive(false);
  p.root->SetActive(false);
  return p;
}

}  // namespace tripile
