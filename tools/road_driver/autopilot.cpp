/*
 * Drives the game one frame at a time. Frame merges the held keys with this frame's one-off
 * presses, sends them by keyboard or input script, and runs the frame loop. It also counts
 * battles, logs their lengths and watches for a lost battle that returns to the title. Play, Walk,
 * WalkTo, Through, Examine and Use are built from Frame and Press: each waits for a condition on
 * the game state and throws Failure (or Blocked), with Where appended, when its frame budget runs
 * out. When tactics is set, it supplies battle keys before the check-key fallback.
 */
#include "autopilot.h"

#include <sstream>
#include <vector>

#include "battle_tactics.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "party_care.h"
#include "path_search.h"
#include "platform/keyboard.h"

namespace qrzt::road {

namespace {

constexpr int kStepFrames = 60;  // a step that has not begun by then is blocked
constexpr int kStepTries = 3;    // ... and held again after a pause, twice
constexpr int kStepPatience = 25;

// ModeMenu is excluded even when its number falls inside the battle range.
bool InBattle(int mode) { return mode >= ModeBattleOpening && mode <= ModeBattleOver && mode != ModeMenu; }

}  // namespace

// state_ is a reference to the game's event state, so every read sees its current values.
Autopilot::Autopilot(Game& g, KeyPath path) : g_(g), state_(g.events.EventState), path_(path) {}

void Autopilot::Frame() {
  // A key that is both held and pressed this frame goes out only once, because the keys are kept
  // in a set.
  std::set<int> keys = held_;
  keys.insert(this_frame_.begin(), this_frame_.end());
  if (path_ == KeyPath::InputScript) {
    // On the script path, each key is recorded against the current frame number instead of being
    // pressed.
    for (const int vk : keys) g_.host.script.Hold(g_.host.frame_number, vk);
  } else {
    // A key held on the keyboard is pressed again every frame, as a hand
    // pressing it each frame would.
    for (const int vk : keys) g_.host.keys.Press(vk);
  }
  const bool running = RunFrame(g_);
  // One-frame keys are released after the frame unless they are also held, so a held key stays
  // down.
  if (path_ == KeyPath::Keyboard) {
    for (const int vk : this_frame_)
      if (!held_.count(vk)) g_.host.keys.Release(vk);
  }
  this_frame_.clear();
  if (!running) Fail("the program ended");
  const int mode = g_.frame.GameMode;
  const bool battle = InBattle(mode);
  // A battle is counted on the first frame the mode enters the battle range. The formation is
  // re-read on every battle frame, so the log gets the last value seen.
  if (battle && !in_battle_) {
    ++battles;
    battle_start_ = g_.host.frame_number;
  }
  if (battle) battle_formation_ = g_.battle.FormationId;
  if (!battle && in_battle_)
    battle_log.push_back({battle_formation_, static_cast<int>(g_.host.frame_number - battle_start_)});
  in_battle_ = battle;
  // A battle lost for good sends the game back to the title.
  if (mode == ModeBattleLost) lost_formation_ = g_.battle.FormationId;
  if (mode == ModeField) lost_formation_ = 0;
  // Only a title reached while a loss is still recorded fails. Returning to the field clears the
  // record first.
  if (lost_formation_ != 0 && (mode == ModeTitleStart || mode == ModeTitle || mode == ModePrologue))
    Fail("the party fell in battle against formation " + std::to_string(lost_formation_) +
         " and the game went back to the title");
}

void Autopilot::Press(int vk) {
  this_frame_.insert(vk);
  Frame();
}

void Autopilot::Hold(int vk) { held_.insert(vk); }

void Autopilot::Release(int vk) {
  held_.erase(vk);
  if (path_ == KeyPath::Keyboard) g_.host.keys.Release(vk);
}

void Autopilot::Play(const std::function<bool()>& done, const std::string& what, int bound) {
  for (int f = 0; f < bound && !done(); ++f) {
    modes_seen.insert(g_.frame.GameMode);
    const bool not_field = g_.frame.GameMode != ModeField;
    // A tactics key of -1 means tactics has nothing to say, 0 means let a frame pass with no key,
    // and a positive value is pressed.
    if (const int key = tactics ? tactics->Key(g_) : -1; key >= 0) {
      key > 0 ? Press(key) : Frame();
    } else if ((state_.MessageOpen() == 1 && f % 4 == 0) || (not_field && f % 2 == 0)) {
      // The check key is pressed only every fourth frame for an open message and every other frame
      // off the field, so frames without the key come between presses.
      Press(kCheck);
    } else {
      Frame();
    }
  }
  if (!done()) Fail(what);
}

bool FieldQuiet(const Game& g) {
  const EventStateT& st = g.events.EventState;
  // The flash before a random battle holds the field's keys too.
  return g.frame.GameMode == ModeField && st.Command() == 0 && st.MessageOpen() == 0 && st.Pending() == 0 &&
         st.Wait() == 0 && g.GameVars[InputLock] == 0 && g.field.EncounterFlashCount == 0;
}

bool Autopilot::Idle() const { return FieldQuiet(g_); }

bool Autopilot::At(int map, int x, int y) const {
  return g_.play.CurrentMapId == map && g_.play.MapX == x && g_.play.MapY == y && Idle();
}

void Autopilot::CareForParty() {
  // Give receives this autopilot, and a Walk inside it would call back here. caring_ stops that
  // re-entry.
  if (!care || caring_ || !Idle()) return;
  // The lock of the last key runs out while the field stays quiet.
  for (int f = 0; f < 30 && Idle() && g_.frame.KeyWait != 0; ++f) Frame();
  if (!Idle() || g_.frame.KeyWait != 0 || !care->Wanted(g_)) return;
  caring_ = true;
  try {
    care->Give(*this, g_);
  } catch (...) {
    caring_ = false;
    throw;
  }
  caring_ = false;
}

// Each try holds the key for up to kStepFrames. An event that starts mid-step is played out first
// and the key is then held again. After kStepTries tries, Blocked is thrown: 3 tries of 60 frames
// plus 2 pauses of 25 frames is at most 230 frames.
void Autopilot::Walk(int vk, int n) {
  for (int k = 0; k < n; ++k) {
    CareForParty();
    const int map = g_.play.CurrentMapId, x = g_.play.MapX, y = g_.play.MapY;
    const auto stands = [&] { return g_.play.CurrentMapId == map && g_.play.MapX == x && g_.play.MapY == y; };
    // Someone walking about may stand in the way: the step is held again
    // once they have had a moment to move on.
    for (int tries = 1; stands(); ++tries) {
      for (int f = 0; f < kStepFrames && stands(); ++f) {
        if (!Idle()) {
          Release(vk);
          Play([&] { return Idle(); }, "an event before the step");
        }
        Hold(vk);
        Frame();
      }
      Release(vk);
      if (!stands()) break;
      if (tries == kStepTries) {
        std::ostringstream out;
        out << "a step " << platform::KeyName(vk).value_or("?") << " from (" << x << ", " << y << ") on map "
            << map << " (mode " << g_.frame.GameMode << ", message " << state_.MessageOpen() << ", command "
            << state_.Command() << ", key wait " << g_.frame.KeyWait << ")";
        throw Blocked(out.str() + " (" + Where() + ")");
      }
      for (int f = 0; f < kStepPatience; ++f) Frame();
    }
    // Even after moving, the step is not over until the field is quiet and the key lock has
    // cleared.
    Play([&] { return Idle() && g_.frame.KeyWait == 0; }, "the step ends");
  }
}

void Autopilot::WalkTo(int x, int y, bool over_events) {
  constexpr int kTries = 8;
  constexpr int kPatience = 25;  // frames to let a walker move on
  for (int tries = 1;; ++tries) {
    // The path is searched again on every try, starting from wherever the party stands now. An
    // empty path while already on the goal counts as arrived.
    const std::vector<int> keys = PathTo(g_, x, y, over_events);
    const bool no_way = keys.empty() && (g_.play.MapX != x || g_.play.MapY != y);
    if (no_way && tries == kTries) {
      std::ostringstream out;
      out << "no way on map " << g_.play.CurrentMapId << " from (" << g_.play.MapX << ", " << g_.play.MapY
          << ") to (" << x << ", " << y << ")\n"
          << Surroundings(g_, x, y);
      Fail(out.str());
    }
    if (!no_way) {
      try {
        for (const int vk : keys) Walk(vk, 1);
        return;
      } catch (const Blocked&) {
        // Only Blocked is retried, and only until the last try. Any other Failure passes straight
        // out.
        if (tries == kTries) throw;
      }
    }
    for (int f = 0; f < kPatience; ++f) Frame();
    Play([&] { return Idle() && g_.frame.KeyWait == 0; }, "waiting for the way to clear");
  }
}

void Autopilot::Through(int x, int y, int to) {
  WalkTo(x, y);
  Play([&] { return g_.play.CurrentMapId == to && Idle(); }, "through to map " + std::to_string(to));
}

void Autopilot::Through(int x, int y, int to, int to_x, int to_y) {
  Through(x, y, to);
  if (g_.play.MapX != to_x || g_.play.MapY != to_y) {
    std::ostringstream out;
    out << "through (" << x << ", " << y << ") to map " << to << ": landed at (" << g_.play.MapX << ", "
        << g_.play.MapY << "), not (" << to_x << ", " << to_y << ")";
    Fail(out.str());
  }
}

void Autopilot::TurnUp() {
  Hold(platform::VkUp);
  // Holds up for at most 30 frames and stops early once the leader's facing reaches 7 or more.
  for (int f = 0; f < 30 && g_.field.WalkerTable.Facing(0) < 7; ++f) Frame();
  Release(platform::VkUp);
  Play([&] { return Idle() && g_.frame.KeyWait == 0; }, "the turn ends");
}

void Autopilot::Examine() {
  // An event may run to its end in the frame it starts, opening a screen
  // of its own (a shop's counter).
  const auto nothing = [&] {
    return state_.Command() == 0 && state_.MessageOpen() == 0 && g_.frame.GameMode == ModeField;
  };
  // A battle met on the last step may begin while the key is pressed: it
  // is fought, and the thing ahead examined again.
  const auto battle = [&] {
    const int mode = g_.frame.GameMode;
    return g_.field.EncounterFlashCount > 0 || mode == ModeEncounter || InBattle(mode) || mode == ModeBattleOver;
  };
  // Up to three rounds. A battle that starts while checking is fought out before checking again.
  for (int tries = 0; tries < 3; ++tries) {
    for (int f = 0; f < 40 && nothing() && !battle(); ++f) Press(kCheck);
    if (!battle()) break;
    Play([&] { return Idle() && g_.frame.KeyWait == 0; }, "a battle met before examining");
  }
  if (nothing()) Fail("nothing to examine ahead");
}

void Autopilot::Use(int vk, const std::function<bool()>& done, const std::string& what) {
  Press(vk);
  // The single vk press turns the party. Check is then pressed until a command or message starts,
  // or done holds.
  for (int f = 0; f < 40 && !done() && state_.Command() == 0 && state_.MessageOpen() == 0; ++f) Press(kCheck);
  Play(done, what);
}

int Autopilot::Flag(int f) const { return g_.EventFlags[static_cast<size_t>(f)]; }

std::string Autopilot::Where() const {
  std::ostringstream out;
  out << "map " << g_.play.CurrentMapId << " at (" << g_.play.MapX << ", " << g_.play.MapY << "), mode "
      << g_.frame.GameMode;
  return out.str();
}

// Every failure message ends with Where, so it shows the map, position and mode at the moment it
// failed.
void Autopilot::Fail(const std::string& what) const { throw Failure(what + " (" + Where() + ")"); }

}  // namespace qrzt::road
