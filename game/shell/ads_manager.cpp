/*
 * Does two separate jobs: it paces interstitials and flashes notices. The pacing rests on a clock
 * that Update advances and a rewarded-ad flag that the level-start event clears;
 * TryShowInterstitial reads both. Notices go from ShowNotice to FlashNotice, which has one pair of
 * tweens for all texts, so a new notice stops the animation of the one before.
 */
#include "game/shell/ads_manager.h"

#include "engine/ads/ad_service.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/data/store_keys.h"
#include "game/events/game_events.h"

namespace tripile {

AdsManager::AdsManager(const eng::KeyValueStore& store, eng::TweenManager& tweens,
                       eng::AdUnit* interstitial, EventChannel& events)
    : interAdObject(interstitial), store_(store), tweens_(tweens) {
  levelStarted_ = events.Subscribe<events::LevelStarted>(
      [this](const events::LevelStarted&) { rewardedShown_ = false; });
}

void AdsManager::Update(float dt) { sinceInterstitial_ += dt; }

void AdsManager::TryShowInterstitial() {
  if (keys::Get(store_, keys::kCurrentLevel) < kFirstLevelWithInterstitials) return;
  // The gap must be exceeded, not just reached: the clock starts at exactly 180, so Update has to
  // add some time before the first attempt. These returns leave the clock running, so an exit at
  // 200 s held back by a rewarded ad does not start a new gap.
  if (sinceInterstitial_ <= kInterstitialGap || rewardedShown_) return;
  if (keys::Get(store_, keys::kNoAds) == 0 && interAdObject) {
    if (interAdObject->IsReady())
      interAdObject->Present();
    else
      interAdObject->Load();
  }
  // Also with ads off or none ready: the next attempt comes a whole gap later.
  sinceInterstitial_ = 0.0f;
}

void AdsManager::ShowNotice(int kind) {
  if (kind == kNoticeNoAds) {
    FlashNotice(noAds);
  } else if (kind == kNoticeNotEnoughCoins) {
    FlashNotice(notEnoughCoins);
  } else if (kind == kNoticeCannotSave) {
    FlashNotice(cannotSave);
  } else {
    eng::log::Warning("There is no notice of kind {}", kind);
  }
}

void AdsManager::FlashNotice(const std::shared_ptr<eng::Text>& text) {
  // The other notice stops where it is, still showing; no completion hides it.
  noticeRise.Kill(false);
  noticeFade.Kill(false);
  // The texts are null until BuildNotices or a screen sets them.
  if (!text) return;
  // An earlier run may have been cut off partway, so the position and alpha are put back before
  // the tweens start.
  text->SetActive(true);
  text->rect.anchorMin = text->rect.anchorMax = eng::Vec2{0.5f};
  text->SetAnchoredPosition(eng::Vec2{0.0f});
  text->SetColor(eng::Color{1.0f, 1.0f, 1.0f, 1.0f});
  eng::Text* t = text.get();
  // The lambdas hold a raw pointer; this weak one lets the tweens follow the text's lifetime
  // without keeping it alive.
  const std::weak_ptr<const void> life = text;
  // Canvas y points down: rising by h is a y of -h.
  noticeRise = tweens_
                   .Float(
                       life, [t] { return -t->anchoredPosition().y; },
                       [t](float h) {
                         t->SetAnchoredPosition({t->anchoredPosition().x, -h});
                       },
                       kNoticeRise, kNoticeSeconds)
                   .SetEase(eng::Ease::OutQuad)
                   .OnComplete([t] { t->SetActive(false); });
  // Halfway through the second the OutQuad rise is already at 75 of its 100 pixels, while the
  // InQuad fade still leaves alpha at 0.75, so the text stays readable for most of its climb.
  noticeFade = tweens_
                   .Float(
                       life, [t] { return t->color().a; },
                       [t](float a) {
                         eng::Color c = t->color();
                         c.a = a;
                         t->SetColor(c);
                       },
                       0.0f, kNoticeSeconds)
                   .SetEase(eng::Ease::InQuad);
}

void AdsManager::BuildNotices(eng::Widget& parent, const std::string& noAdsText,
                              const std::string& notEnoughCoinsText,
                              const std::string& cannotSaveText) {
  auto make = [&parent](const char* name, const std::string& s) {
    auto t = parent.Add<eng::Text>(s);
    t->name = name;
    t->rect = eng::RectTransform::At({0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 120.0f});
    t->fontSize = 64.0f;
    t->bold = true;
    t->wrap = false;
    t->autoShrink = true;
    t->outline.width = 5.0f;
    t->outline.color = eng::Color{0.0f, 0.0f, 0.0f, 0.8f};
    t->SetActive(false);
    return t;
  };
  noAds = make("NoAdsNotice", noAdsText);
  notEnoughCoins = make("NotEnoughCoinsNotice", notEnoughCoinsText);
  cannotSave = make("CannotSaveNotice", cannotSaveText);
}

}  // namespace tripile
