// The battle message line and the announcement: which window is drawn
// (read off the back buffer at its left edge), what happens to the
// message, and MessageShown.
#include "battle/display/battle_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

// Whether a window's left edge was drawn at x (rows 30..34).
bool EdgeAt(const platform::Surface& s, int x) {
  // Any non-zero pixel in a 3-pixel-wide strip over rows 30 to 34 counts as a drawn window edge.
  for (int y = 30; y < 35; ++y)
    for (int dx = 0; dx < 3; ++dx)
      if (s.Pixel(x + dx, y) != 0) return true;
  return false;
}

// The window each case expects, as the checks below read it: the message's edge is looked for at x
// 55, the announcement's at 100, the shifted announcement's at 140.
enum Window { None, Message, Announcement, ShiftedAnnouncement };

TEST(BattleMessageLine, TheMessageOrTheAnnouncement) {
  struct Case {
    std::string name;
    std::function<void(Game&)> setup;
    Window window;
    std::string message_after;
  };
  const Case cases[] = {
      {"between actions nothing is drawn and the message waits", [](Game& g) { g.frame.MessageText = "Hi"; }, None,
       "Hi"},
      {"during an action the message shows once",
       [](Game& g) {
         g.battle.ActionPhase = 2;
         g.frame.MessageText = "Hi";
       },
       Message, ""},
      {"pending reactions count as an action",
       [](Game& g) {
         // ActionPhase stays 0 here, so only the pending count makes this frame count as an
         // action.
         g.battle.BattleVars.PendingReactions() = 1;
         g.frame.MessageText = "Hi";
       },
       Message, ""},
      {"the special-effect message is shown over the announcement",
       [](Game& g) {
         g.battle.ActionPhase = 1;
         // The effect message wins even though action 40 has a name that could be announced.
         g.battle.EffectMessage = "Boom";
         g.battle.CurrentAction.ActionId() = 40;
       },
       Message, ""},
      {"no message: the current action is announced",
       [](Game& g) {
         g.battle.ActionPhase = 1;
         g.battle.CurrentAction.ActionId() = 40;
       },
       Announcement, ""},
      {"the scrolling battle moves the announcement right, not the message",
       [](Game& g) {
         // Only the announcement moves, from x 100 to x 140.
         g.battle.BattleKind = 5;
         g.battle.ActionPhase = 1;
         g.battle.CurrentAction.ActionId() = 40;
       },
       ShiftedAnnouncement, ""},
      {"during a reaction the answered action is announced",
       [](Game& g) {
         g.battle.ActionPhase = 2;
         g.battle.CurrentAction.ActionId() = 40;
         // The checks read only the window, not which name was written in it.
         g.battle.BattleVars.ReactionTarget() = 3;
         g.battle.ResolvingAction = 41;
       },
       Announcement, ""},
      {"an answered action without a name shows nothing",
       [](Game& g) {
         g.battle.ActionPhase = 2;
         g.battle.CurrentAction.ActionId() = 42;
         // Neither 42 nor 43 gets a display name below, so no window is drawn and MessageShown
         // stays 0.
         g.battle.ResolvingAction = 43;
       },
       None, ""},
      {"the item action names the item and keeps the message",
       [](Game& g) {
         g.battle.ActionPhase = 2;
         // ActionId stays 0; ResolvingAction 333 alone picks the item announcement, and the
         // message text is not consumed.
         g.battle.ResolvingAction = 333;
         g.frame.MessageText = "Hi";
       },
       Announcement, "Hi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own Game, so no state carries over; the names are set before setup so a
    // case could replace them.
    Game g;
    g.display.BackBuffer = platform::MakeSurface(320, 240);
    g.db.ActionTexts.DisplayName(40) = "Fire";
    g.db.ActionTexts.DisplayName(41) = "Ice";
    c.setup(g);
    DrawBattleMessage(g);
    const platform::Surface& s = *g.display.BackBuffer;
    EXPECT_EQ(EdgeAt(s, 55), c.window == Message);
    EXPECT_EQ(EdgeAt(s, 100), c.window == Announcement);
    EXPECT_EQ(EdgeAt(s, 140), c.window == ShiftedAnnouncement);
    // MessageShown is 1 exactly when some window was drawn.
    EXPECT_EQ(g.battle.MessageShown, c.window == None ? 0 : 1);
    EXPECT_EQ(g.frame.MessageText, c.message_after);
  }
}

}  // namespace
}  // namespace qrzt
