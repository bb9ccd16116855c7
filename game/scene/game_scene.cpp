#include "game/scene/game_scene.h"

#include <map>

#include <glm/gtc/quaternion.hpp>

#include "content/layout.h"
#include "content/levels.h"
#include "content/object_types.h"
#include "engine/app/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/collect/bar_presenter.h"
#include "game/collect/box.h"
#include "game/collect/boxes_manager.h"
#include "game/level/spawner.h"
#include "game/play/layers.h"
#include "game/play/object_pooler.h"
#include "game/play/selectable_object.h"
#include "game/scene/camera_rig.h"
#include "game/scene/main_installer.h"
#include "game/scene/palette.h"
#include "game/scene/services.h"
#include "game/scene/world_layout.h"
#include "game/shell/audio_manager.h"
#include "game/shell/popups/dev_panel.h"
#include "engine/ui/font.h"
#include "game/shell/sound_bank.h"
#include "game/shell/tutorial.h"
#include "game/shell/ui_manager.h"

namespace tripile {
namespace {

// A fixed, drawn scene object with an optional static collider.
eng::SceneObject& Fixture(Services& s, const std::string& name, eng::Vec3 position, int mesh,
                          eng::SceneObject* parent = nullptr) {
  eng::SceneObject& o = s.world.scene.Create(name, parent);
  o.SetPosition(position);
  o.render.mesh = mesh;
  return o;
}

}  // namespace

GameScene::GameScene(Services& s, GameOptions options)
    : services(s), options_(std::move(options)) {}

GameScene::~GameScene() = default;

std::vector<eng::Behaviour*> GameScene::Managers() const {
  return registry_ ? registry_->All() : std::vector<eng::Behaviour*>{};
}

void GameScene::SetCollisionLayers() {
  auto& p = services.world.physics;
  for (int a = 0; a < 32; ++a)
    for (int b = a; b < 32; ++b) p.SetLayerCollision(a, b, false);
  p.SetLayerCollision(layers::kField, layers::kField, true);
  p.SetLayerCollision(layers::kField, layers::kTrayFloor, true);
  p.SetLayerCollision(layers::kInBox, layers::kInBox, true);
  p.SetLayerCollision(layers::kInBox, layers::kBoxWalls, true);
}

void GameScene::BuildCamera() {
  cameraRigObject = &services.world.scene.Create("Main Camera");
  cameraRigObject->SetPosition(layout::kCameraPosition);
  cameraRigObject->SetRotation(eng::EulerDegrees(-layout::kCameraTiltDeg, 0.0f, 0.0f));
  camera.orthographicSize = layout::kCameraSize;
  cameraRigObject->AddBehaviour<CameraRig>(camera);
}

void GameScene::BuildTray() {
  auto& r = services.renderer;
  auto& physics = services.world.physics;
  const float w = layout::kTrayHalfWidth;
  const float h = (layout::kTrayTopY - layout::kTrayBottomY) * 0.5f;
  const float cy = (layout::kTrayTopY + layout::kTrayBottomY) * 0.5f;
  const int floorMesh = r.UploadMesh(
      eng::BuildRoundedPanel({2 * w + 0.6f, 2 * h + 0.6f, 0.4f}, 0.9f, palette::kTrayFloor));
  Fixture(services, "TrayFloorPanel", {0.0f, cy, layout::kFloorZ + 0.2f}, floorMesh);
  // The colliders are far thicker than what is drawn, reaching away from the tray: a thin one
  // lets a pile pressing on a thin part (a stick, a stem) push it through and out of reach.
  constexpr float kSolidHalf = 1.5f;
  trayFloor = &services.world.scene.Create("TrayFloor");
  trayFloor->SetPosition({0.0f, cy, layout::kFloorZ + kSolidHalf});
  trayFloor->layer = layers::kTrayFloor;
  physics.AddStaticBox(*trayFloor, {w + 2.0f * kSolidHalf, h + 2.0f * kSolidHalf, kSolidHalf});

  // Walls: tall colliders so nothing leaves the tray, low rims drawn.
  const float wallDepth = layout::kFloorZ - layout::kWallTopZ;
  const float wallZ = (layout::kFloorZ + layout::kWallTopZ) * 0.5f;
  struct Wall {
    const char* name;
    eng::Vec3 centre;   // of the drawn rim
    eng::Vec3 half;     // of the drawn rim
    eng::Vec3 outward;  // away from the tray
  };
  const Wall walls[] = {
      {"TrayWallLeft", {-w - 0.25f, cy, wallZ}, {0.25f, h + 0.5f, wallDepth * 0.5f}, {-1, 0, 0}},
      {"TrayWallRight", {w + 0.25f, cy, wallZ}, {0.25f, h + 0.5f, wallDepth * 0.5f}, {1, 0, 0}},
      {"TrayWallBottom",
       {0.0f, layout::kTrayBottomY - 0.25f, wallZ},
       {w + 0.5f, 0.25f, wallDepth * 0.5f},
       {0, -1, 0}},
      {"TrayWallTop",
       {0.0f, layout::kTrayTopY + 0.25f, wallZ},
       {w + 0.5f, 0.25f, wallDepth * 0.5f},
       {0, 1, 0}},
  };
  for (const Wall& wall : walls) {
    eng::SceneObject& o = services.world.scene.Create(wall.name);
    // The inner face stays where the rim's is; the solid grows outward, and along the wall far
    // enough to close the corners.
    const eng::Vec3 across = glm::abs(wall.outward);
    const eng::Vec3 along = eng::Vec3{1.0f, 1.0f, 0.0f} - across;
    o.SetPosition(wall.centre + wall.outward * (kSolidHalf - 0.25f));
    o.layer = layers::kField;
    physics.AddStaticBox(o, across * kSolidHalf + along * (wall.half + 2.0f * kSolidHalf) +
                                eng::Vec3{0.0f, 0.0f, wall.half.z});
    // The drawn rim stands on the floor.
    const eng::Vec3 size{wall.half.x * 2.0f, wall.half.y * 2.0f, layout::kRimHeight};
    const int mesh = r.UploadMesh(eng::BuildRoundedPanel(size, 0.22f, palette::kTrayRim));
    Fixture(services, std::string(wall.name) + "Rim",
            {wall.centre.x, wall.centre.y, layout::kFloorZ - layout::kRimHeight * 0.5f}, mesh);
  }
}

void GameScene::BuildBar() {
  auto& r = services.renderer;
  BarPresenter* bar = Get<BarPresenter>();
  const float half = layout::kCellSpacing * 3.0f;
  const int panel = r.UploadMesh(eng::BuildRoundedPanel(
      {2.0f * half + layout::kCellSpacing + 0.3f, layout::kBarPanelHeight, 0.5f}, 0.6f,
      palette::kBarPanel));
  Fixture(services, "BarPanel", {0.0f, layout::kBarY, layout::kBarPanelZ}, panel);
  const int slot = r.UploadMesh(
      eng::BuildRoundedPanel({layout::kCellSpacing - 0.22f, layout::kBarPanelHeight - 0.5f, 0.2f},
                             0.35f, palette::kBarSlot));
  for (int i = 0; i < BarPresenter::kCellCount; ++i) {
    const float x = (static_cast<float>(i) - 3.0f) * layout::kCellSpacing;
    Fixture(services, "CellSlot" + std::to_string(i), {x, layout::kBarY, layout::kBarPanelZ - 0.3f},
            slot);
    eng::SceneObject& place = services.world.scene.Create("Cell" + std::to_string(i));
    place.SetPosition({x, layout::kBarY, layout::kCellZ});
    bar->AddCellPlace(place);
  }
  // The warning marker moves along y only; its red strip stands above its origin so that the
  // raised marker peeks out over the bar and the lowered one hides behind it.
  eng::SceneObject& warning = services.world.scene.Create("Warning");
  warning.SetPosition({0.0f, BarPresenter::kWarningHiddenY, 0.0f});
  const int strip = r.UploadMesh(eng::BuildRoundedPanel(
      {2.0f * half + layout::kCellSpacing - 0.4f, 1.3f, 0.2f}, 0.5f, palette::kWarning));
  Fixture(services, "WarningStrip",
          {0.0f, BarPresenter::kWarningHiddenY + layout::kWarningStripOffsetY, 0.15f}, strip,
          &warning);
  bar->SetWarning(warning);
}

void GameScene::BuildBoxRow() {
  auto& r = services.renderer;
  BoxesManager* boxesManager = Get<BoxesManager>();
  eng::SceneObject& row = services.world.scene.Create("BoxRow");
  boxesManager->row = &row;

  // The holder of the point sets; the camera fit narrows it on tall screens.
  eng::SceneObject& holder = services.world.scene.Create("BoxPoints");
  holder.SetPosition({0.0f, layout::kBoxRowY, layout::kBoxRowZ});
  int n = 3;
  for (const auto& set : content::BoxPointSets()) {
    eng::SceneObject& s = services.world.scene.Create("Points" + std::to_string(n), &holder);
    for (std::size_t i = 0; i < set.size(); ++i) {
      eng::SceneObject& p = services.world.scene.Create("Point" + std::to_string(i), &s);
      p.SetLocalPosition(set[i]);
    }
    boxesManager->points.push_back(&s);
    ++n;
  }

  // The box template is drawn in world axes: its content sits under a child that undoes the
  // row's fixed rotation of the box.
  const eng::Vec3 size = layout::kBoxSize;
  const float wall = layout::kBoxWall;
  const int boxMesh = r.UploadMesh(eng::BuildOpenBox(size, wall, palette::kBox));
  Services* s = &services;
  ObjectPooler* effects = pooler;
  boxesManager->boxPrefab.name = "Box";
  boxesManager->boxPrefab.build = [s, effects, size, wall, boxMesh](eng::SceneObject& o) {
    auto& scene = s->world.scene;
    const eng::Quat undo = glm::inverse(eng::EulerDegrees(180.0f, 90.0f, -90.0f));
    eng::SceneObject& body = scene.Create("BoxBody", &o);
    body.SetLocalRotation(undo);
    body.render.mesh = boxMesh;
    struct Side {
      eng::Vec3 centre;
      eng::Vec3 half;
    };
    const float hx = size.x * 0.5f, hy = size.y * 0.5f, hz = size.z * 0.5f;
    // Objects are shot into the box at 25 units per second, more than the drawn walls are
    // thick per physics step, so the colliders reach well outward behind what is drawn.
    const float t = 0.45f;
    const Side sides[] = {
        {{0, 0, hz - wall + t}, {hx + t, hy + t, t}},  // floor, at the back
        {{-hx + wall - t, 0, 0}, {t, hy + t, hz}},     // left
        {{hx - wall + t, 0, 0}, {t, hy + t, hz}},      // right
        {{0, -hy + wall - t, 0}, {hx + t, t, hz}},     // bottom
        {{0, hy - wall + t, 0}, {hx + t, t, hz}},      // top
    };
    int i = 0;
    for (const Side& side : sides) {
      eng::SceneObject& w = scene.Create("BoxSide" + std::to_string(i++), &body);
      w.SetLocalPosition(side.centre);
      w.layer = layers::kBoxWalls;
      s->world.physics.AddStaticBox(w, side.half);
    }
    eng::SceneObject& fly = scene.Create("FlyPoint", &body);
    fly.SetLocalPosition({0.0f, 0.0f, -hz - 0.6f});
    o.AddBehaviour<Box>(*s, *effects).flyPoint = &fly;
  };
}

void GameScene::FillPools() {
  auto& r = services.renderer;
  auto typeMeshes = std::make_shared<std::map<std::string, int>>();
  Services* s = &services;
  LevelScope* scope = &levelScope;
  AudioManager* audio = Get<AudioManager>();
  for (const content::ObjectTypeDef& def : content::ObjectTypes()) {
    const int mesh = r.UploadMesh(eng::BuildMesh(def.shape));
    (*typeMeshes)[def.name] = mesh;
    const content::ObjectTypeDef* d = &def;
    Pool pool;
    pool.tag = def.name;
    pool.templ.name = def.name;
    pool.templ.build = [s, scope, audio, d, mesh](eng::SceneObject& o) {
      // Copies wake when first spawned, not when made.
      o.SetActive(false);
      o.tag = tags::kSelectableObject;
      o.layer = layers::kField;
      o.render.mesh = mesh;
      o.SetLocalScale(d->templateScale);
      eng::BodySettings settings;
      settings.mass = 1.0f;
      s->world.physics.AddBody(o, d->shape, settings);
      auto& so = o.AddBehaviour<SelectableObject>(*s, *scope, audio);
      so.id = d->id;
      so.cellScale = d->cellScale;
      so.endRotation = d->endRotation;
      so.yOffset = d->yOffset;
      so.endScales = d->endScales;
    };
    pooler->pools.push_back(std::move(pool));
  }
  // The burst played where an object enters its box, and its first child's sparkle.
  Pool fx;
  fx.tag = Box::kEffectTag;
  fx.templ.name = Box::kEffectTag;
  fx.templ.build = [s](eng::SceneObject& o) {
    o.tag = tags::kParticleEffect;
    eng::ParticleBurstSettings burst;
    burst.count = 16;
    burst.speed = 5.0f;
    burst.lifetime = 0.45f;
    burst.size = 0.32f;
    burst.colorA = palette::kBurstA;
    burst.colorB = palette::kBurstB;
    s->world.particles.AddEmitter(o, burst);
    eng::SceneObject& child = s->world.scene.Create("Sparkle", &o);
    eng::ParticleBurstSettings sparkle = burst;
    sparkle.count = 8;
    sparkle.speed = 2.2f;
    sparkle.lifetime = 0.6f;
    sparkle.size = 0.2f;
    sparkle.colorA = palette::kSparkle;
    sparkle.colorB = palette::kBurstA;
    s->world.particles.AddEmitter(child, sparkle);
  };
  pooler->pools.push_back(std::move(fx));
  // Each box shows a small picture of the type it takes, lying on its floor.
  Get<BoxesManager>()->onBoxCreated = [s, typeMeshes](eng::SceneObject& box,
                                                      const std::string& type) {
    auto it = typeMeshes->find(type);
    if (it == typeMeshes->end()) return;
    eng::SceneObject* body = box.Child(0);
    eng::SceneObject& icon = s->world.scene.Create("BoxIcon", body ? body : &box);
    icon.SetLocalPosition({0.0f, 0.0f, layout::kBoxSize.z * 0.5f - layout::kBoxWall - 0.45f});
    icon.SetLocalRotation(eng::EulerDegrees(-20.0f, 0.0f, 0.0f));
    icon.SetLocalScale(eng::Vec3{0.62f});
    icon.render.mesh = it->second;
    icon.render.tint = {1.0f, 1.0f, 1.0f, 1.0f};
  };
}

void GameScene::ApplySceneSettings() {
  // What a scene file would hold for the managers: content, not collaborators.
  Spawner* spawner = Get<Spawner>();
  spawner->builtInLevels = content::BuiltInLevels();
  spawner->tutorPoints = content::TutorPoints();
  if (options_.fixedLevel) {
    spawner->useLevel = true;
    spawner->fixedLevel = *options_.fixedLevel;
  }
  Get<Tutorial>()->tutorPoints = content::TutorPoints();
  if (auto* dev = Get<DevPanel>()) dev->devMode = options_.dev;
}

std::vector<GameScene::Step> GameScene::Steps() {
  // In the game's start-up order. The weights are each step's rough share of the start-up's
  // time, so the loading bar moves evenly.
  auto installer = std::make_shared<MainInstaller>();
  return {
      {"world", 1.0f,
       [this, installer] {
         auto& scene = services.world.scene;
         SetCollisionLayers();
         BuildCamera();
         BuildTray();
         // The standing parts: the pool and the level sheet survive scene changes on their own
         // objects.
         pooler = &scene.Create("ObjectPooler").AddBehaviour<ObjectPooler>(scene);
         sheet = CreateSheetObjects(scene, services.http, options_.sheet);
         installer->_mainCamera = &camera;
         installer->_cameraRig = cameraRigObject;
         installer->_levelScope = &levelScope;
         installer->_pooler = pooler;
         installer->_sheetHolder = sheet.holder;
         installer->_cameraRigBehaviour =
             cameraRigObject ? cameraRigObject->GetBehaviour<CameraRig>() : nullptr;
       }},
      // The sound bank and the font atlas are made on the start-up helper thread in a window;
      // here they are waited for (or made, when no helper made them).
      {"sounds", 1.0f,
       [this] {
         if (services.audio.Audible())
           SharedSoundBank();
         else
           SharedSoundEffects();
       }},
      {"fonts", 0.5f, [] { eng::Font::Shared(); }},
      {"managers", 1.0f,
       [this, installer] {
         registry_ = std::make_unique<ManagerRegistry>(services, services.world.scene);
         installer->RegisterManagers(*registry_, services);
         // The parts of the world the bar and the box row stand on.
         BuildBar();
         BuildBoxRow();
       }},
      {"meshes", 2.0f, [this] { FillPools(); }},
      {"pools", 4.0f,
       [this, installer] {
         ApplySceneSettings();
         installer->BindSceneManagers(container, *registry_);
         registry_->InjectAll(container);
         registry_->RegisterUpdates();
         registry_->WakeAll();
         // The pools are built first here, then every other start; the screen flow's builds
         // the first level or shows the menu.
         registry_->StartAll();
       }},
  };
}

void GameScene::Build() {
  for (Step& step : Steps()) step.run();
}

}  // namespace tripile
