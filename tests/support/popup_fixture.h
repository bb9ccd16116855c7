#pragma once
// The engine services without a scene, for tests of single screens and popups: a world on the
// virtual clock, an in-memory store, a headless renderer and the UI canvas, and taps on controls
// through the real pointer path.
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/ads/memory_ad_service.h"
#include "engine/analytics/memory_analytics.h"
#include "engine/app/world.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/scripted_http_client.h"
#include "engine/purchase/memory_purchase_service.h"
#include "engine/render/renderer.h"
#include "engine/store/memory_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/events/event_channel.h"
#include "game/scene/services.h"
#include "game/state/player_state.h"

namespace tripile::testing {

struct PopupFixture {
  eng::World world;
  eng::MemoryStore store;
  eng::AnalyticsCallLog calls;
  eng::MemoryJsonAnalytics json{&calls};
  eng::MemoryParamAnalytics params{&calls};
  eng::Random random;
  eng::Canvas canvas;
  eng::ScriptedHttpClient http;
  eng::NullAudioDevice audio;
  eng::NullRenderer renderer;
  eng::DeviceClock deviceClock;
  eng::MemoryAdService ads;
  eng::MemoryPurchaseService purchases;
  EventChannel events;
  PlayerState state{store, events};
  Services services{world,  store,        json,           params,         random,        canvas,
                    http,   audio,        renderer,       deviceClock,    ads,           purchases,
                    events, state.wallet, state.progress, state.boosters, state.settings};
  eng::log::Capture log;

  PopupFixture() { canvas.SetScreenSize({540.0f, 960.0f}); }

  void Seconds(float s) { world.Advance(s); }

  // Whether the control is on screen: active with all its parents, and what a tap at its centre
  // reaches (nothing covers it).
  bool Visible(std::string_view id) const {
    auto w = canvas.FindByName(id);
    if (!w || !w->ActiveInHierarchy()) return false;
    return canvas.HitTest(canvas.WidgetRectOnScreen(*w).Center()) == w;
  }

  // Taps the control at its centre, as a finger would; false (and nothing pressed) when it is
  // not on screen.
  bool Press(std::string_view id) {
    if (!Visible(id)) return false;
    const eng::Vec2 at = canvas.WidgetRectOnScreen(*canvas.FindByName(id)).Center();
    canvas.PointerDown(at);
    canvas.PointerUp(at);
    return true;
  }

  std::string TextOf(std::string_view id) const {
    auto t = canvas.Find<eng::Text>(id);
    return t ? t->text() : std::string("<no text " + std::string(id) + ">");
  }
};

}  // namespace tripile::testing
