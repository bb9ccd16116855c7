#pragma once
// The engine services every manager reaches: one bundle, handed to each manager when the scene
// is assembled, so no manager looks anything up globally.
namespace eng {
class World;
class KeyValueStore;
class JsonAnalytics;
class ParamAnalytics;
class Random;
class Canvas;
class HttpClient;
class AudioDevice;
class Renderer;
class DeviceClock;
class AdService;
class PurchaseService;
}  // namespace eng

namespace tripile {

class EventChannel;
class Wallet;
class Progress;
class BoosterStock;
class Settings;

struct Services {
  eng::World& world;
  eng::KeyValueStore& store;
  eng::JsonAnalytics& jsonAnalytics;
  eng::ParamAnalytics& paramAnalytics;
  eng::Random& random;
  eng::Canvas& canvas;
  eng::HttpClient& http;
  eng::AudioDevice& audio;
  eng::Renderer& renderer;
  // The device's wall clock (local and UTC): lives, cooldowns and days; tools can pin it.
  eng::DeviceClock& deviceClock;
  // The interstitial and rewarded ad units.
  eng::AdService& ads;
  // The store of purchases made with money (the packs' offers).
  eng::PurchaseService& purchases;
  // The session's channel of game events.
  EventChannel& events;
  // The owners of what the player has (game/state/).
  Wallet& wallet;
  Progress& progress;
  BoosterStock& boosters;
  Settings& settings;
};

}  // namespace tripile
