/*
 * Plays parsed steps on a session in order, turning each into input, passing time or a call to one
 * of the caller's hooks. Screen fractions become canvas points when their step is played. Drag,
 * wheel and key steps run the frames their input needs before the next step starts. A press, type
 * or screenshot step that cannot be done writes its message and stops the run.
 */
#include "game/autoplay/script_runner.h"

#include <ostream>

#include "engine/app/world.h"
#include "engine/core/text_escape.h"
#include "engine/ui/controls_view.h"
#include "game/autoplay/autoplayer.h"
#include "game/scene/game_session.h"

namespace tripile {

int RunScript(GameSession& session, const std::vector<ScriptStep>& steps, const ScriptHooks& hooks,
              std::ostream& err) {
  Autoplayer hand(session);
  using Kind = ScriptStep::Kind;
  for (const ScriptStep& step : steps) {
    const std::string where = "script line " + std::to_string(step.line) + ": ";
    switch (step.kind) {
      case Kind::Tap: {
        // Read again at each step, so a change of screen size during the run is followed. On a
        // canvas 1000 wide, x = 0.5 gives 500.
        const eng::Vec2 size = session.Canvas().screenSize();
        hand.Tap({step.x * size.x, step.y * size.y});
        break;
      }
      case Kind::Drag: {
        // A finger's drag: pressed, moved a little each frame for 0.3 s, let go where it ends.
        const eng::Vec2 size = session.Canvas().screenSize();
        const eng::Vec2 from{step.x * size.x, step.y * size.y};
        const eng::Vec2 to{step.x2 * size.x, step.y2 * size.y};
        // With the frames for the press and the release, a drag takes 20 frames in all.
        constexpr int kFrames = 18;
        session.PointerDown(from);
        // The press gets a frame of its own, so the game handles it before the first move arrives.
        session.Frame(eng::World::kFixedStep);
        for (int i = 1; i <= kFrames; ++i) {
          // The cast keeps the division in floats; in whole numbers it would be 0 until the last
          // frame. i = 9 is halfway and i = 18 is exactly `to`, where the finger is then let go.
          session.PointerMove(from + (to - from) * (static_cast<float>(i) / kFrames));
          session.Frame(eng::World::kFixedStep);
        }
        session.PointerUp(to);
        session.Frame(eng::World::kFixedStep);
        break;
      }
      case Kind::Wheel: {
        const eng::Vec2 size = session.Canvas().screenSize();
        session.PointerWheel({step.x * size.x, step.y * size.y}, step.notches);
        session.Frame(eng::World::kFixedStep);
        break;
      }
      case Kind::Press: {
        // Looked up only now, so the control has to be on screen by this step; nothing here waits
        // for it to appear.
        const auto control = eng::FindControlOnScreen(session.Canvas(), step.argument);
        if (!control || !control->enabled) {
          const std::string id = eng::EscapeAndShorten(step.argument);
          err << where
              << (control ? "the control \"" + id + "\" is disabled"
                          : "no control \"" + id + "\" on screen")
              << " (use the ui step to list them)\n";
          return 1;
        }
        hand.Tap(control->centreOnScreen);
        break;
      }
      case Kind::Type:
        // This step runs no frame of its own.
        if (!session.TextInput(step.argument)) {
          err << where << "no text box is being typed in (press one first)\n";
          return 1;
        }
        break;
      case Kind::Key:
        // ParseScript refuses unknown names. In steps built another way such a name presses
        // nothing, but the frame still runs.
        if (const auto key = ScriptKey(step.argument)) session.KeyDown(*key);
        // The game sees a key in the frame after it is pressed.
        session.Frame(eng::World::kFixedStep);
        break;
      case Kind::Wait:
        session.Advance(static_cast<float>(step.seconds));
        break;
      case Kind::Background:
        // The clock moves between pause and resume, so the game finds the time gone when it comes
        // back. Without the hook the app still pauses and resumes, with no device time added.
        session.OnPause();
        if (hooks.advanceDeviceClock) hooks.advanceDeviceClock(step.seconds);
        session.OnResume();
        // The first frame after coming back.
        session.Frame(eng::World::kFixedStep);
        break;
      case Kind::Screenshot: {
        // A missing hook counts as a failure here, while a missing report or ui hook is passed
        // over and the run goes on.
        const std::string failure =
            hooks.screenshot ? hooks.screenshot(step.argument) : "pictures need a renderer";
        if (!failure.empty()) {
          err << where << "cannot write the picture "
              << eng::EscapeAndShorten(step.argument, eng::kLongQuote) << ": "
              << eng::EscapeAndShorten(failure, eng::kLongQuote) << "\n";
          return 1;
        }
        break;
      }
      case Kind::Report:
        if (hooks.report) hooks.report();
        break;
      case Kind::Ui:
        if (hooks.ui) hooks.ui();
        break;
      case Kind::Quit:
        // Steps after this one are not played.
        session.OnQuit();
        return 0;
    }
  }
  // Running out of steps is success too, but OnQuit is not called on this path.
  return 0;
}

}  // namespace tripile
