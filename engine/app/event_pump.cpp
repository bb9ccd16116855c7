/*
 * Drains the SDL event queue and passes each event of interest to the matching handler, skipping
 * handlers that are not set. Mouse and touch are merged into one primary pointer, and the window
 * and app events that mean background or foreground become single pause and resume calls. The held
 * finger and the paused state live in the pump between calls, so the same pump must be used each
 * frame.
 */
#include "engine/app/event_pump.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/platform/window.h"

namespace eng {
namespace {

Key KeyFrom(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_F12:
      return Key::F12;
    default:
      return Key::Other;
  }
}

}  // namespace

bool EventPump::Poll(const AppHandlers& h) {
  SDL_Event e;
  bool running = true;
  const Vec2 size = window_.Size();
  auto call = [](const auto& f, auto... args) {
    if (f) f(args...);
  };
  // Quitting does not leave the loop: events queued behind it are still handed on before false is
  // returned.
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        call(h.quit);
        running = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL can make mouse events out of touches; they are dropped because the finger cases
        // below already report them.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        call(h.pointerDown, Vec2{static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        call(h.pointerUp, Vec2{static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        call(h.pointerMove, Vec2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        float notches = e.wheel.preciseY;
        // A flipped wheel reports its values with the opposite sign, so -1 becomes 1 here.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        call(h.wheel, Vec2{static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)},
             notches);
        break;
      }
      case SDL_FINGERDOWN:
        // While one finger is held, further ones are ignored until it lifts.
        if (finger_ >= 0) break;
        finger_ = static_cast<long long>(e.tfinger.fingerId);
        // Touch positions run from 0 to 1 across the window: x 0.5 in a window 800 wide gives 400.
        call(h.pointerDown, Vec2{e.tfinger.x * size.x, e.tfinger.y * size.y});
        break;
      case SDL_FINGERUP:
        if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
        finger_ = -1;
        call(h.pointerUp, Vec2{e.tfinger.x * size.x, e.tfinger.y * size.y});
        break;
      case SDL_FINGERMOTION:
        if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
        call(h.pointerMove, Vec2{e.tfinger.x * size.x, e.tfinger.y * size.y});
        break;
      case SDL_KEYDOWN: {
        // A held key repeats only where repeating means something: Backspace in a text box.
        const Key key = KeyFrom(e.key.keysym.sym);
        if (e.key.repeat == 0 || key == Key::Backspace) call(h.key, key);
        break;
      }
      case SDL_TEXTINPUT:
        call(h.text, std::string_view(e.text.text));
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            call(h.resized,
                 Vec2{static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)});
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            // Minimising can send both events, and the flag lets only the first call pause.
            if (!paused_) {
              paused_ = true;
              call(h.pause);
            }
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
            if (paused_) {
              paused_ = false;
              call(h.resume);
            }
            break;
          default:
            break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (!paused_) {
          paused_ = true;
          call(h.pause);
        }
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (paused_) {
          paused_ = false;
          call(h.resume);
        }
        break;
      case SDL_APP_TERMINATING:
        call(h.quit);
        running = false;
        break;
      default:
        break;
    }
  }
  return running;
}

// Only differences mean anything, as the steady clock's starting point is unspecified.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double s) {
  // A zero or negative time returns at once.
  if (s > 0) std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

}  // namespace eng
