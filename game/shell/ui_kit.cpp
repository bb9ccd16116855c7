#include "game/shell/ui_kit.h"

#include "engine/ui/style.h"
#include "game/scene/palette.h"

namespace tripile::ui {

std::shared_ptr<eng::Panel> MakePanel(eng::Widget& parent, const std::string& name,
                                      const eng::RectTransform& rect, eng::Color color,
                                      float radius, bool shadow) {
  auto p = parent.Add<eng::Panel>();
  p->name = name;
  p->rect = rect;
  p->SetColor(color);
  p->cornerRadius = radius;
  p->shadow.enabled = shadow;
  return p;
}

std::shared_ptr<eng::Text> MakeText(eng::Widget& parent, const std::string& name,
                                    const eng::RectTransform& rect, const std::string& text,
                                    float size, eng::Color color, bool bold) {
  auto t = parent.Add<eng::Text>(text);
  t->name = name;
  t->rect = rect;
  t->fontSize = size;
  t->bold = bold;
  t->SetColor(color);
  t->autoShrink = true;
  return t;
}

std::shared_ptr<eng::Button> MakeButton(eng::Widget& parent, const std::string& name,
                                        const eng::RectTransform& rect, const std::string& label,
                                        eng::Color color, std::function<void()> onClick) {
  auto b = parent.Add<eng::Button>(label);
  b->name = name;
  b->rect = rect;
  b->SetColor(color);
  b->cornerRadius = eng::ui_style::kPill;
  b->shadow.enabled = true;
  if (b->label()) {
    b->label()->SetColor(palette::kButtonText);
    b->label()->bold = true;
    b->label()->fontSize = 58.0f;
    b->label()->shadow.enabled = true;
    b->label()->shadow.offset = {0.0f, 3.0f};
    b->label()->shadow.color = {0.0f, 0.0f, 0.0f, 0.22f};
  }
  if (onClick) b->onClick.push_back(std::move(onClick));
  return b;
}

Popup MakePopup(eng::Widget& parent, const std::string& name, eng::Vec2 cardSize,
                const std::string& title, const std::string& message) {
  Popup p;
  p.root = MakePanel(parent, name, eng::RectTransform::Stretch(), palette::kDim, 0.0f, false);
  p.root->blocksPointer = true;
  p.card = MakePanel(*p.root, name + "Card",
                     eng::RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, cardSize), palette::kPanel,
                     56.0f, true);
  p.title = MakeText(*p.card, name + "Title",
                     eng::RectTransform::At({0.5f, 0.0f}, {0.0f, 110.0f}, {cardSize.x - 80.0f, 120.0f}),
                     title, 92.0f, palette::kTitle, true);
  p.message = MakeText(*p.card, name + "Message",
                       eng::RectTransform::At({0.5f, 0.0f}, {0.0f, 250.0f}, {cardSize.x - 120.0f, 140.0f}),
                       message, 50.0f, palette::kText, false);
  p.root->SetActive(false);
  return p;
}

}  // namespace tripile::ui
