/*
 * Draws whole frames from a FrameDesc. Create checks the GL version, settles the quality and
 * builds what the first frame needs; the uploads hand out indices into the mesh and texture lists.
 * Render sorts the items with Prepare, then draws the shadow map, the solid meshes, the
 * background, the see-through meshes, the particles and the canvas, an order that the depth test
 * and the blending rely on. The passes share GlState, which Render invalidates first, and the
 * counters in stats. ReadPixels fetches the result from the window's framebuffer.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/gl_api.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/gl_particle_pass.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_shaders.h"
#include "engine/render/gl_state.h"
#include "engine/render/gl_targets.h"
#include "engine/render/gl_ui_pass.h"

namespace eng {
namespace {

void SetVec3(GLint location, Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }

// An item ready to draw: its mesh, where it is and how big, in world terms.
struct Prepared {
  // The mesh pointers lead into Impl::meshes and hold only until that vector grows. Prepare fills
  // them anew for each frame, and no upload happens while Render runs.
  const GlMesh* mesh;
  const GlMesh* shadowMesh;
  Mat4 model;
  glm::mat3 normalMatrix;
  Color tint;
  float viewDepth;
  bool mirrored;  // a negative scale turns the winding over
};

// Locations in the lit program, -1 until EnsureMeshPrograms fills them in. GL ignores a write to
// -1, so a uniform the shader compiler removed does no harm.
struct LitUniforms {
  GLint viewProj = -1, model = -1, normalMatrix = -1, lightViewProj = -1, tint = -1;
  GLint normalOffset = -1, shadowMap = -1, shadowTexel = -1, shadowOn = -1, shadowStrength = -1;
  GLint keyDir = -1, keyColor = -1, fillDir = -1, fillColor = -1, skyDir = -1, skyColor = -1;
  GLint groundColor = -1, toCamera = -1, rimColor = -1, highlightColor = -1, highlight = -1;
  GLint shadowTaps = -1;
};

// Mesa's software rasterisers and others that draw on the CPU.
bool SoftwareRenderer(const std::string& name) {
  for (const char* s : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "swrast"})
    if (name.find(s) != std::string::npos) return true;
  return false;
}

}  // namespace

// The renderer's GL objects and the lists a frame passes from step to step. Its destructor deletes
// GL objects, so it must run while the context is still current.
struct GlRenderer::Impl {
  GlRendererSettings settings;
  bool gles = false;
  GlState state;
  GlProgram lit, depth, outline, background;
  LitUniforms litU{};
  GLint depthLightViewProj = -1, depthModel = -1;
  GLint outlineViewProj = -1, outlineModel = -1, outlineNormalMatrix = -1, outlineViewport = -1,
        outlineWidth = -1, outlineColor = -1;
  GLint backgroundTop = -1, backgroundBottom = -1;
  GlUiPass ui;
  GlParticlePass particles;
  GlSceneTarget target;
  GlShadowMap shadow;
  bool shadowReady = false;
  // Three states, so a build that failed is remembered and not tried again every frame.
  enum class Programs { kNotYet, kReady, kFailed };
  Programs meshPrograms = Programs::kNotYet;
  Programs particleProgram = Programs::kNotYet;
  // Has no attributes. Core GL refuses to draw without a vertex array bound, and the background
  // has no vertex data.
  GLuint emptyVao = 0;
  std::vector<GlMesh> meshes;
  std::vector<GLuint> textures;
  int windowSamples = 0;
  int ownSamples = 0;
  Vec2 viewport{0.0f};
  RenderStats stats;
  bool warnedMesh = false;
  int framesDrawn = 0;
  std::vector<Prepared> opaque, outlined, translucent;
  std::vector<Prepared> shadowItems;  // what casts: on screen or just off it
  std::vector<Sphere> casters;        // their bounds, for the light's volume

  ~Impl() {
    for (GlMesh& m : meshes) ReleaseGlMesh(m);
    for (const GLuint t : textures)
      if (t) glDeleteTextures(1, &t);
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
  }

  bool Build();
  // Built at the first frame that needs them; false (logged once) when they cannot be.
  bool EnsureMeshPrograms();
  bool EnsureParticleProgram();
  void Prepare(const FrameDesc& frame, const Mat4& view);
  ShadowFrustum ShadowPass();
  void BackgroundPass(const FrameDesc& frame);
  // Sets the lit program's frame uniforms, then draws the opaque and the outlined items.
  void MeshPass(const FrameDesc& frame, const Mat4& viewProj, const ShadowFrustum& light);
  void TranslucentPass();
  void DrawLit(const Prepared& p, float highlight);
  void DrawOutline(const Prepared& p, const Mat4& viewProj);
};

bool GlRenderer::Impl::Build() {
  // What every frame draws, the loading screen's first one included: the background and the
  // canvas. The mesh and particle programs wait for the first frame that draws them; a software
  // GL spends a good share of the way to the first frame compiling them.
  if (!background.Build("background", std::string(shaders::kCommon) + shaders::kBackgroundVertex,
                        std::string(shaders::kCommon) + shaders::kBackgroundFragment, gles) ||
      !ui.Init(gles))
    return false;
  backgroundTop = background.Uniform("uTop");
  backgroundBottom = background.Uniform("uBottom");
  glGenVertexArrays(1, &emptyVao);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_SAMPLES, &windowSamples);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // A multisampled window needs no target of its own. Otherwise the wish is cut to what GL allows:
  // asked 4 with a maximum of 8 gives 4, while asked 1 falls to 0 below.
  ownSamples = windowSamples > 1 ? 0 : std::min(settings.msaaSamples, int(maxSamples));
  if (ownSamples < 2) ownSamples = 0;
  GLint box[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, box);
  viewport = {float(box[2]), float(box[3])};
  return true;
}

bool GlRenderer::Impl::EnsureMeshPrograms() {
  if (meshPrograms != Programs::kNotYet) return meshPrograms == Programs::kReady;
  meshPrograms = Programs::kFailed;
  const std::string common = shaders::kCommon;
  auto build = [&](GlProgram& p, const char* name, const char* vs, const char* fs) {
    return p.Build(name, common + vs, common + fs, gles);
  };
  if (!build(lit, "lit", shaders::kLitVertex, shaders::kLitFragment) ||
      !build(depth, "depth", shaders::kDepthVertex, shaders::kDepthFragment) ||
      !build(outline, "outline", shaders::kOutlineVertex, shaders::kOutlineFragment)) {
    log::Error("renderer: the mesh programs did not build; meshes are not drawn");
    return false;
  }
  auto u = [&](const char* name) { return lit.Uniform(name); };
  litU.viewProj = u("uViewProj");
  litU.model = u("uModel");
  litU.normalMatrix = u("uNormalMatrix");
  litU.lightViewProj = u("uLightViewProj");
  litU.tint = u("uTint");
  litU.normalOffset = u("uNormalOffset");
  litU.shadowMap = u("uShadowMap");
  litU.shadowTexel = u("uShadowTexel");
  litU.shadowOn = u("uShadowOn");
  litU.shadowStrength = u("uShadowStrength");
  litU.keyDir = u("uKeyDir");
  litU.keyColor = u("uKeyColor");
  litU.fillDir = u("uFillDir");
  litU.fillColor = u("uFillColor");
  litU.skyDir = u("uSkyDir");
  litU.skyColor = u("uSkyColor");
  litU.groundColor = u("uGroundColor");
  litU.toCamera = u("uToCamera");
  litU.rimColor = u("uRimColor");
  litU.highlightColor = u("uHighlightColor");
  litU.highlight = u("uHighlight");
  litU.shadowTaps = u("uShadowTaps");
  depthLightViewProj = depth.Uniform("uLightViewProj");
  depthModel = depth.Uniform("uModel");
  outlineViewProj = outline.Uniform("uViewProj");
  outlineModel = outline.Uniform("uModel");
  outlineNormalMatrix = outline.Uniform("uNormalMatrix");
  outlineViewport = outline.Uniform("uViewport");
  outlineWidth = outline.Uniform("uWidth");
  outlineColor = outline.Uniform("uColor");
  // A size of 0, or a shadow map that cannot be made, is no failure here: the meshes are then
  // drawn without shadows.
  shadowReady = settings.shadowMapSize > 0 && shadow.Init(settings.shadowMapSize);
  meshPrograms = Programs::kReady;
  return true;
}

bool GlRenderer::Impl::EnsureParticleProgram() {
  if (particleProgram == Programs::kNotYet) {
    particleProgram = particles.Init(gles) ? Programs::kReady : Programs::kFailed;
    if (particleProgram == Programs::kFailed)
      log::Error("renderer: the particle program did not build; particles are not drawn");
  }
  return particleProgram == Programs::kReady;
}

void GlRenderer::Impl::Prepare(const FrameDesc& frame, const Mat4& view) {
  opaque.clear();
  outlined.clear();
  translucent.clear();
  shadowItems.clear();
  casters.clear();
  const Camera& cam = frame.camera;
  const float halfH = cam.orthographicSize;
  const float halfW = halfH * (frame.viewport.x / frame.viewport.y);
  // Things just off screen may still throw a shadow into it.
  constexpr float kShadowMargin = 2.0f;
  for (const DrawItem& item : frame.items) {
    if (item.mesh < 0 || std::size_t(item.mesh) >= meshes.size() ||
        !meshes[std::size_t(item.mesh)].vao) {
      if (!warnedMesh) log::Warning("renderer: draw item with unknown mesh {}", item.mesh);
      warnedMesh = true;
      continue;
    }
    if (item.tint.a <= 0.0f) continue;
    const GlMesh& full = meshes[std::size_t(item.mesh)];
    // The longest of the three axes, so the sphere still covers a mesh scaled unequally: scales of
    // 1, 2 and 1 double the radius.
    const float scale =
        std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                  glm::length(Vec3(item.model[2]))});
    const Sphere world{Vec3(item.model * Vec4(full.bounds.centre, 1.0f)),
                       full.bounds.radius * scale};
    // A few tens of pixels across cannot show the full mesh's curves; the shadow map sees every
    // object that small.
    const GlMesh* coarse = full.coarse >= 0 ? &meshes[std::size_t(full.coarse)] : nullptr;
    // Diameter on screen: 2 * radius over a visible height of 2 * halfH, times the pixels of that
    // height. A radius of 0.5 at a half height of 13 on 960 pixels is about 37.
    const float pixels = world.radius / halfH * frame.viewport.y;
    const GlMesh& mesh = coarse && pixels < settings.coarseBelowPixels ? *coarse : full;
    // UploadMesh adds a coarser level after the finer one, so the indices rise along the chain and
    // this walk ends.
    const GlMesh* coarsest = &full;
    while (coarsest->coarse >= 0) coarsest = &meshes[std::size_t(coarsest->coarse)];
    const GlMesh& shadowMesh = *coarsest;
    const Vec3 v = Vec3(view * Vec4(world.centre, 1.0f));
    auto outside = [&](float margin) {
      const float r = world.radius + margin;
      return std::abs(v.x) > halfW + r || std::abs(v.y) > halfH + r || v.z + r < cam.nearPlane ||
             v.z - r > cam.farPlane;
    };
    const glm::mat3 linear(item.model);
    const float det = glm::determinant(linear);
    if (std::abs(det) < 1e-12f) continue;  // squashed flat: nothing to see, no normals to have
    // The inverse transpose keeps normals square to the surface under unequal scales: a stretch of
    // 2 along x halves a normal's x. A negative determinant means the item is mirrored.
    const Prepared p{&mesh,     &shadowMesh, item.model, glm::transpose(glm::inverse(linear)),
                     item.tint, v.z,         det < 0.0f};
    // Decided before culling. At a half height of 13, an item of radius 1 centred 15.5 above the
    // middle is past 14 and not drawn, yet within 16 and still casts. Items less than half opaque
    // cast nothing.
    if (item.tint.a >= 0.5f && !outside(kShadowMargin)) {
      casters.push_back(world);
      shadowItems.push_back(p);
    }
    if (outside(0.0f)) {
      ++stats.itemsCulled;
      continue;
    }
    // Blending wins over the outline: a see-through item goes to translucent even when its outline
    // flag is set.
    if (item.tint.a < 0.999f)
      translucent.push_back(p);
    else
      (item.outline ? outlined : opaque).push_back(p);
  }
  // Near to far, so the depth test spares the shading of what is hidden (the tray under the
  // pile); see-through items far to near, so they blend over what stands behind them.
  std::sort(opaque.begin(), opaque.end(),
            [](const Prepared& a, const Prepared& b) { return a.viewDepth < b.viewDepth; });
  std::sort(translucent.begin(), translucent.end(),
            [](const Prepared& a, const Prepared& b) { return a.viewDepth > b.viewDepth; });
}

// Draws the casters' depth as the light sees them and returns the light's volume, which MeshPass
// needs to look the shadows up. With no map or no casters it returns a default volume and touches
// no GL state.
ShadowFrustum GlRenderer::Impl::ShadowPass() {
  if (!shadowReady || casters.empty()) return {};
  stats.shadowCasters = int(casters.size());
  const ShadowFrustum light = FitShadowFrustum(settings.light.toKey, casters, shadow.Size());
  glBindFramebuffer(GL_FRAMEBUFFER, shadow.Framebuffer());
  state.Viewport(0, 0, shadow.Size(), shadow.Size());
  state.DepthWrite(true);
  glClear(GL_DEPTH_BUFFER_BIT);
  state.DepthTest(true);
  state.CullBack(true);
  state.Stencil(false);
  state.Scissor(false);
  state.SetBlend(Blend::Off);
  // Pushes the stored depths away from the light, more on steep slopes, so lit surfaces do not
  // shadow themselves through rounding.
  state.PolygonOffset(true);
  glPolygonOffset(1.5f, 2.0f);
  state.UseProgram(depth.Id());
  glUniformMatrix4fv(depthLightViewProj, 1, GL_FALSE, glm::value_ptr(light.viewProjection));
  for (const Prepared& p : shadowItems) {
    glUniformMatrix4fv(depthModel, 1, GL_FALSE, glm::value_ptr(p.model));
    // Front faces wind clockwise. Mirroring turns them over, and without this switch culling would
    // drop the wrong side.
    state.FrontFaceClockwise(!p.mirrored);
    state.BindVertexArray(p.shadowMesh->vao);
    p.shadowMesh->Draw();
    ++stats.drawCalls;
    stats.shadowTriangles += p.shadowMesh->indexCount / 3;
  }
  // Left on, it would shift the depths of the scene's passes as well.
  state.PolygonOffset(false);
  return light;
}

void GlRenderer::Impl::BackgroundPass(const FrameDesc& frame) {
  // Drawn at the far plane after the opaque meshes, so it only fills what they left empty.
  state.DepthTest(true);
  state.DepthWrite(false);
  state.CullBack(false);
  state.SetBlend(Blend::Off);
  state.UseProgram(background.Id());
  SetVec3(backgroundTop, Vec3(frame.clearTop));
  SetVec3(backgroundBottom, Vec3(frame.clearBottom));
  state.BindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

// Needs the lit program in use with the frame uniforms from MeshPass; it sets only what differs
// per item.
void GlRenderer::Impl::DrawLit(const Prepared& p, float highlight) {
  glUniformMatrix4fv(litU.model, 1, GL_FALSE, glm::value_ptr(p.model));
  glUniformMatrix3fv(litU.normalMatrix, 1, GL_FALSE, glm::value_ptr(p.normalMatrix));
  glUniform4f(litU.tint, p.tint.r, p.tint.g, p.tint.b, p.tint.a);
  glUniform1f(litU.highlight, highlight);
  state.FrontFaceClockwise(!p.mirrored);
  state.BindVertexArray(p.mesh->vao);
  p.mesh->Draw();
  ++stats.drawCalls;
  ++stats.itemsDrawn;
  stats.triangles += p.mesh->indexCount / 3;
}

// Draws the item's mesh again and leaves the outline program in use, so the caller must switch
// back before the next DrawLit. The caller also turns culling off, which is why no winding is set
// here.
void GlRenderer::Impl::DrawOutline(const Prepared& p, const Mat4& viewProj) {
  state.UseProgram(outline.Id());
  glUniformMatrix4fv(outlineViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniformMatrix4fv(outlineModel, 1, GL_FALSE, glm::value_ptr(p.model));
  glUniformMatrix3fv(outlineNormalMatrix, 1, GL_FALSE, glm::value_ptr(p.normalMatrix));
  glUniform2f(outlineViewport, viewport.x, viewport.y);
  // The width is given for a viewport 960 pixels high and scales with it: 3 there becomes 6 at
  // 1920.
  glUniform1f(outlineWidth, settings.outlineWidth * viewport.y / 960.0f);
  SetVec3(outlineColor, Vec3(settings.outlineColor));
  state.BindVertexArray(p.mesh->vao);
  p.mesh->Draw();
  ++stats.drawCalls;
}

void GlRenderer::Impl::MeshPass(const FrameDesc& frame, const Mat4& viewProj,
                                const ShadowFrustum& light) {
  // See-through items count too: TranslucentPass sets no frame uniforms and draws with the ones
  // left in the lit program here.
  if (opaque.empty() && outlined.empty() && translucent.empty()) return;
  const LightRig& rig = settings.light;
  state.DepthTest(true);
  state.DepthWrite(true);
  state.CullBack(true);
  state.SetBlend(Blend::Off);
  state.UseProgram(lit.Id());
  const bool shadowed = shadowReady && light.texelSize > 0.0f;
  glUniformMatrix4fv(litU.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniformMatrix4fv(litU.lightViewProj, 1, GL_FALSE, glm::value_ptr(light.viewProjection));
  glUniform1f(litU.normalOffset, light.texelSize * 1.5f);
  glUniform1i(litU.shadowMap, 1);
  // The blur is set in world units, within what the taps can cover without showing steps.
  const float mapSize = float(std::max(shadow.Size(), 1));
  const float texels = rig.shadowSoftness / std::max(light.texelSize, 1e-6f);
  // A softness of 0.05 over texels 0.02 wide is 2.5 texels, held to 1.5; on a map of 1024 that is
  // a step of about 0.00146 in texture coordinates. The lower limits above keep both divisions off
  // zero when there is no map.
  const float tap = std::clamp(texels, 1.0f, 1.5f) / mapSize;
  glUniform2f(litU.shadowTexel, tap, tap);
  glUniform1f(litU.shadowOn, shadowed ? 1.0f : 0.0f);
  glUniform1f(litU.shadowStrength, rig.shadowStrength);
  glUniform1f(litU.shadowTaps, settings.shadowTaps > 1 ? 9.0f : 1.0f);
  SetVec3(litU.keyDir, rig.toKey);
  SetVec3(litU.keyColor, rig.keyColor);
  SetVec3(litU.fillDir, rig.toFill);
  SetVec3(litU.fillColor, rig.fillColor);
  SetVec3(litU.skyDir, rig.skyAxis);
  SetVec3(litU.skyColor, rig.skyColor);
  SetVec3(litU.groundColor, rig.groundColor);
  // In an orthographic view the direction to the camera is the same at every point, so one value
  // serves the whole frame.
  SetVec3(litU.toCamera, -frame.camera.Forward());
  SetVec3(litU.rimColor, rig.rimColor);
  SetVec3(litU.highlightColor, rig.highlightColor);
  // The sampler stays bound to unit 1 even without shadows; the shader then ignores it.
  state.BindTexture(1, GL_TEXTURE_2D, shadowReady ? shadow.Texture() : 0);
  for (const Prepared& p : opaque) DrawLit(p, 0.0f);

  // The held object marks its pixels in the stencil; its outline then fills only around them.
  if (!outlined.empty()) {
    state.Stencil(true);
    // Item by item, mark and then outline. The stencil starts at 0 from Render's clear and the
    // marks stay, so an outline also spares the pixels of items marked before it.
    for (const Prepared& p : outlined) {
      state.UseProgram(lit.Id());
      glStencilFunc(GL_ALWAYS, 1, 0xff);
      // Writes the 1 only where the depth test passes, so hidden parts of the item leave no mark.
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      DrawLit(p, 1.0f);
      glStencilFunc(GL_NOTEQUAL, 1, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      state.CullBack(false);
      DrawOutline(p, viewProj);
      state.CullBack(true);
    }
    state.Stencil(false);
    state.UseProgram(lit.Id());
  }
}

// Comes after the background, which would otherwise paint over these items, since they write no
// depth to hold it off. They still test against the solid meshes' depth, so what stands in front
// hides them.
void GlRenderer::Impl::TranslucentPass() {
  if (translucent.empty()) return;
  state.DepthTest(true);
  state.DepthWrite(false);
  state.CullBack(true);
  state.SetBlend(Blend::Alpha);
  state.UseProgram(lit.Id());
  for (const Prepared& p : translucent) DrawLit(p, 0.0f);
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GlRenderer::~GlRenderer() = default;

// Needs a current GL context. The quality is settled before Build, because Build reads the sample
// count that low quality sets to 0. Returns null when GL is too old or Build fails.
std::unique_ptr<GlRenderer> GlRenderer::Create(const GlRendererSettings& settings) {
  const bool desktop = GlIsDesktop();
  const int version = GlVersion();
  if (desktop ? version < 33 : version < 30) {
    log::Error("renderer: GL {} {} is too old (3.3 core or GLES 3.0 needed)", desktop ? "" : "ES",
               version);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->settings = settings;
  impl->gles = !desktop;
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string device = name ? name : "";
  // A reference into the stored settings, so the choice made here replaces Auto and is what
  // Quality() reports.
  RenderQuality& quality = impl->settings.quality;
  if (quality == RenderQuality::Auto)
    quality = SoftwareRenderer(device) ? RenderQuality::Low : RenderQuality::High;
  if (quality == RenderQuality::Low) {
    GlRendererSettings& s = impl->settings;
    s.msaaSamples = 0;
    // A cap, not a target: 2048 becomes 512, while 256 or 0 stays as set.
    s.shadowMapSize = std::min(s.shadowMapSize, 512);
    s.shadowTaps = 1;
    s.coarseBelowPixels = std::max(s.coarseBelowPixels, 1e6f);
  }
  if (!impl->Build()) return nullptr;
  log::Info("renderer: {} ({} quality), {} samples ({}), shadow map {} with {} taps", device,
            quality == RenderQuality::Low ? "low" : "high",
            std::max(impl->ownSamples, impl->windowSamples),
            impl->ownSamples ? "own target" : "window", std::max(impl->settings.shadowMapSize, 0),
            impl->settings.shadowTaps > 1 ? 9 : 1);
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

// Returns an index into meshes, or -1 for refused data. A first mesh with two coarser levels takes
// entries 0, 1 and 2 and returns 0; the next mesh gets 3. If a coarser level is refused, the mesh
// stays usable without it.
int GlRenderer::UploadMesh(const MeshData& mesh) {
  GlMesh m = UploadGlMesh(mesh);
  if (!m.vao) return -1;
  impl_->meshes.push_back(m);
  const int id = int(impl_->meshes.size()) - 1;
  // The coarser levels follow as entries of their own that no id handed out names.
  if (mesh.coarse)
    if (const int coarse = UploadMesh(*mesh.coarse); coarse >= 0)
      impl_->meshes[std::size_t(id)].coarse = coarse;
  return id;
}

// Expects tightly packed rows of 1 or 4 bytes per pixel and returns an index into textures, or -1.
// It binds with plain GL calls that GlState does not see, so Render's Invalidate has to come
// before the next drawing.
int GlRenderer::UploadTexture(int width, int height, const std::uint8_t* pixels,
                              bool singleChannel) {
  if (width <= 0 || height <= 0 || !pixels) {
    log::Warning("renderer: texture {}x{} not uploaded", width, height);
    return -1;
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // At GL's default alignment of 4, a single-channel row of 5 pixels would be read as 8 bytes and
  // the picture would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, singleChannel ? GL_R8 : GL_RGBA8, width, height, 0,
               singleChannel ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // A couple of mip levels keep text crisp when the canvas is drawn smaller, without the coarse
  // levels that would bleed neighbouring glyphs together.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
  // The levels are averaged here: a software GL spends a tenth of a second generating them for
  // the font atlas, on the way to the first frame.
  {
    const int channels = singleChannel ? 1 : 4;
    // Each level is averaged from the one before, the first straight from the caller's pixels.
    const std::uint8_t* level = pixels;
    std::vector<std::uint8_t> made;
    int w = width, h = height;
    for (int mip = 1; mip <= 2 && (w > 1 || h > 1); ++mip) {
      const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
      std::vector<std::uint8_t> next(std::size_t(nw) * nh * channels);
      // Row by row, each output texel the average of its 2x2 (the last row and column repeat
      // where a size is odd).
      for (int y = 0; y < nh; ++y) {
        const std::uint8_t* r0 = &level[std::size_t(std::min(2 * y, h - 1)) * w * channels];
        const std::uint8_t* r1 = &level[std::size_t(std::min(2 * y + 1, h - 1)) * w * channels];
        std::uint8_t* out = &next[std::size_t(y) * nw * channels];
        for (int x = 0; x < nw; ++x) {
          const std::size_t a = std::size_t(std::min(2 * x, w - 1)) * channels;
          const std::size_t b = std::size_t(std::min(2 * x + 1, w - 1)) * channels;
          // The added 2 rounds to nearest: 10, 10, 11 and 11 sum to 42, and 44 / 4 is 11. The sum
          // is an int, so the bytes do not overflow.
          for (int c = 0; c < channels; ++c)
            out[std::size_t(x) * channels + c] =
                std::uint8_t((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
        }
      }
      glTexImage2D(GL_TEXTURE_2D, mip, singleChannel ? GL_R8 : GL_RGBA8, nw, nh, 0,
                   singleChannel ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, next.data());
      // This may free the pixels just read from, so level has to point at the new ones before the
      // next turn.
      made = std::move(next);
      level = made.data();
      w = nw;
      h = nh;
    }
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  impl_->textures.push_back(texture);
  return int(impl_->textures.size()) - 1;
}

void GlRenderer::Render(const FrameDesc& frame) {
  Impl& r = *impl_;
  const int width = int(frame.viewport.x), height = int(frame.viewport.y);
  if (width <= 0 || height <= 0) return;
  r.viewport = frame.viewport;
  r.stats = {};
  // Uploads bind textures and vertex arrays with plain GL calls, so what GlState remembers from
  // the last frame may no longer hold.
  r.state.Invalidate();
  glCullFace(GL_BACK);
  // Equal depths pass, so a background at the far plane still shows against the cleared depth of
  // 1.
  glDepthFunc(GL_LEQUAL);

  const float aspect = frame.viewport.x / frame.viewport.y;
  const Mat4 view = frame.camera.View();
  const Mat4 viewProj = frame.camera.Projection(aspect) * view;
  r.Prepare(frame, view);
  // If the mesh programs fail, the emptied lists leave the mesh passes nothing to do, and the
  // background, particles and canvas still appear.
  if ((!r.opaque.empty() || !r.outlined.empty() || !r.translucent.empty() ||
       !r.shadowItems.empty()) &&
      !r.EnsureMeshPrograms()) {
    r.opaque.clear();
    r.outlined.clear();
    r.translucent.clear();
    r.shadowItems.clear();
    r.casters.clear();
  }
  const ShadowFrustum light = r.ShadowPass();

  // If the target cannot be made, the frame goes straight to the window's framebuffer.
  const bool own = r.ownSamples > 0 && r.target.Ensure(width, height, r.ownSamples);
  glBindFramebuffer(GL_FRAMEBUFFER, own ? r.target.Framebuffer() : 0);
  r.state.Viewport(0, 0, width, height);
  // glClear obeys the depth mask and the scissor box, so both are set before it.
  r.state.DepthWrite(true);
  r.state.Scissor(false);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  r.MeshPass(frame, viewProj, light);
  r.BackgroundPass(frame);
  r.TranslucentPass();
  if (!frame.particles.empty() && r.EnsureParticleProgram()) {
    r.particles.Draw(frame.particles, frame.camera, viewProj, r.state);
    ++r.stats.drawCalls;
  }
  if (frame.ui) {
    r.ui.Draw(*frame.ui, frame.viewport, r.textures, r.state);
    r.stats.drawCalls += r.ui.LastDrawCalls();
  }
  if (own) r.target.ResolveTo(0);
  // A driver that refuses something says so at once; asking later would only slow frames down.
  if (r.framesDrawn++ < 2)
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
      log::Error("renderer: GL error 0x{:x} in the first frames", error);
}

// Reads at the size of the last frame drawn and gives the top row first. out is resized before the
// read, so a failed read does not leave its old picture in place.
bool GlRenderer::ReadPixels(Image& out) {
  const int width = int(impl_->viewport.x), height = int(impl_->viewport.y);
  if (width <= 0 || height <= 0) return false;
  out.width = width;
  out.height = height;
  out.rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
  // Drops old errors so that the check below speaks of this read alone. The limit of 8 keeps a
  // context that reports errors without end from holding the loop.
  for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  if (glGetError() != GL_NO_ERROR) {
    log::Error("renderer: frame could not be read back");
    return false;
  }
  // GL hands rows bottom first.
  const std::size_t row = std::size_t(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // Swaps pairs of rows from the outside in: at a height of 5, rows 0 and 4, then 1 and 3, while
  // row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = out.rgba.data() + std::size_t(y) * row;
    std::uint8_t* b = out.rgba.data() + std::size_t(height - 1 - y) * row;
    std::copy(a, a + row, swap.data());
    std::copy(b, b + row, a);
    std::copy(swap.data(), swap.data() + row, b);
  }
  return true;
}

Vec2 GlRenderer::ViewportSize() const { return impl_->viewport; }
void GlRenderer::Finish() { glFinish(); }
RenderStats GlRenderer::LastStats() const { return impl_->stats; }
int GlRenderer::Samples() const { return std::max(impl_->ownSamples, impl_->windowSamples); }
RenderQuality GlRenderer::Quality() const { return impl_->settings.quality; }

}  // namespace eng
