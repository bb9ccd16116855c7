/*
 * Opens an SDL window with a current GL context, or reports why it could not. Window::Create first
 * brings video up through StartVideo, then tries pairs of GL flavour and sample count until one
 * yields a context that is new enough. What has been acquired so far sits in an Impl, so an early
 * return releases it through that destructor. On success the Impl moves into the Window, whose
 * other methods work on it.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/gl_api.h"

namespace eng {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool videoStarted = false;
  bool gles = false;
  bool offscreen = false;
  int samples = 0;

  // The context goes before its window, and both before video. SDL counts the users of a
  // subsystem, so the quit is made only when Create took a count, and video started elsewhere
  // keeps running.
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

struct Attempt {
  bool gles;
  int samples;
};

// SDL reads these attributes when the window and the context are created, so this must run before
// both. The reset clears what the previous attempt asked for.
void RequestAttributes(const Attempt& a) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      a.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.samples);
}

bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// The drivers that draw where nobody sees; SDL falls back to them when no display answers.
bool IsUnseenDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// The display drivers the environment names, in SDL's own order of preference, or empty when
// it names none. Asking for just these keeps SDL from probing the others (and their client
// libraries from printing their own complaints) and from falling back to an unseen driver.
std::string DisplayDrivers() {
#ifdef __EMSCRIPTEN__
  // The page's canvas is the display.
  return "emscripten";
#endif
  std::string drivers;
  if (EnvSet("DISPLAY")) drivers = "x11";
  if (EnvSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

// SDL reads the driver hint once, when video starts; an offscreen window sets it just for that,
// and so does a visible one when the player has not named a driver (SDL_VIDEODRIVER).
WindowFailure StartVideo(bool offscreen, std::string& error) {
  // Once video runs, the driver hint no longer matters and the init below only adds to SDL's
  // count, so the window lands on whichever driver is current.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    const char* current = SDL_GetCurrentVideoDriver();
    if (offscreen && current && std::string(current) != "offscreen")
      log::Warning("window: video already runs on '{}', offscreen window made there", current);
  }
  const bool driverAsked = EnvSet("SDL_VIDEODRIVER");
  std::string forced;
  if (offscreen) {
    forced = "offscreen";
  } else if (!driverAsked && !SDL_WasInit(SDL_INIT_VIDEO)) {
    forced = DisplayDrivers();
    if (forced.empty()) return WindowFailure::kNoDisplay;
  }
  std::optional<std::string> previous;
  if (!forced.empty()) {
    // Copied into a string, because SDL's own pointer may not outlive the change of hint on the
    // next line.
    if (const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER)) previous = hint;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, forced.c_str(), SDL_HINT_OVERRIDE);
  }
  const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Read at once, before the hint calls below can replace SDL's error text.
  if (!ok) error = SDL_GetError();
  if (!forced.empty()) {
    // The reset has to come first: the hint was set at override priority, and a plain SDL_SetHint
    // cannot replace a value of higher priority.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (previous) SDL_SetHint(SDL_HINT_VIDEODRIVER, previous->c_str());
  }
  // A failure counts as a video error when the driver was chosen explicitly, by offscreen or by
  // the player. Otherwise it means that no display answered.
  if (!ok) return offscreen || driverAsked ? WindowFailure::kVideo : WindowFailure::kNoDisplay;
  const char* driver = SDL_GetCurrentVideoDriver();
  // Video that was already running skips the display check above, so an unseen driver can still
  // turn up here. The quit gives back the count just taken, as the caller will not own one.
  if (!offscreen && !driverAsked && driver && IsUnseenDriver(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return WindowFailure::kNoDisplay;
  }
  return WindowFailure::kNone;
}

}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, WindowFailure* failure) {
  // `failure` is optional, so it is checked before each write.
  auto fail = [failure](WindowFailure why) -> std::unique_ptr<Window> {
    if (failure) *failure = why;
    return nullptr;
  };
  if (failure) *failure = WindowFailure::kNone;
  auto impl = std::make_unique<Impl>();
  impl->offscreen = settings.offscreen;
  std::string error;
  if (const WindowFailure why = StartVideo(settings.offscreen, error);
      why != WindowFailure::kNone) {
    // A missing display is not logged here; the caller learns of it through `failure`.
    if (why != WindowFailure::kNoDisplay) log::Error("window: video could not start: {}", error);
    return fail(why);
  }
  impl->videoStarted = true;

  // The renderer multisamples offscreen frames itself, so the offscreen surface needs none.
  const int samples = settings.offscreen ? 0 : std::max(settings.msaaSamples, 0);
  const bool g = settings.gles;
  // The wanted flavour is tried without multisampling before the other flavour is tried at all.
  // With gles off and 4 samples the order is core 4x, core 0x, GLES 4x, GLES 0x.
  const Attempt attempts[] = {{g, samples}, {g, 0}, {!g, samples}, {!g, 0}};
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.offscreen) flags |= SDL_WINDOW_HIDDEN;
  for (const Attempt& a : attempts) {
    if (a.samples > 0 && samples == 0) continue;
    RequestAttributes(a);
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!impl->window) {
      error = SDL_GetError();
      continue;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (impl->context && SDL_GL_MakeCurrent(impl->window, impl->context) == 0) {
      // The flavour is read back from the live context instead of taken from the request, and it
      // picks the minimum version: 30 stands for GLES 3.0, 33 for desktop 3.3.
      const bool gles = !GlIsDesktop();
      const int version = GlVersion();
      if (gles ? version >= 30 : version >= 33) {
        impl->gles = gles;
        impl->samples = a.samples;
        break;
      }
      error = "GL version " + std::to_string(version) + " is too old";
    } else {
      error = SDL_GetError();
    }
    // The window goes too, since its pixel format was chosen from this attempt's attributes.
    // Clearing both pointers keeps ~Impl from freeing them again and lets the check after the loop
    // rely on the context alone.
    if (impl->context) SDL_GL_DeleteContext(impl->context);
    SDL_DestroyWindow(impl->window);
    impl->context = nullptr;
    impl->window = nullptr;
  }
  if (!impl->context) {
    log::Error("window: no GL 3.3 core or GLES 3.0 context ({}x{}{}): {}", settings.width,
               settings.height, settings.offscreen ? ", offscreen" : "", error);
    return fail(WindowFailure::kGlContext);
  }

  const bool vsync = settings.vsync && !settings.offscreen;
  // A refused swap interval is not fatal: it is logged only when vsync was wanted, and the window
  // is returned either way.
  if (SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0 && vsync)
    log::Warning("window: no vsync: {}", SDL_GetError());
  log::Info("window: {}x{} on {}, {} ({}), {}x multisampling", settings.width, settings.height,
            SDL_GetCurrentVideoDriver(), reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)), impl->samples);
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::Swap() { SDL_GL_SwapWindow(impl_->window); }

// In pixels, where Size is in window units. High DPI is allowed, so the two can differ: at a scale
// of 2, an 800x600 window draws 1600x1200.
Vec2 Window::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {float(w), float(h)};
}

Vec2 Window::Size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return {float(w), float(h)};
}

bool Window::IsGles() const { return impl_->gles; }
bool Window::IsOffscreen() const { return impl_->offscreen; }
int Window::Samples() const { return impl_->samples; }
void* Window::NativeHandle() { return impl_->window; }

void Window::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(impl_->window, title.c_str());
}

}  // namespace eng
