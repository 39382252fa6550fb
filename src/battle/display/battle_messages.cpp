#include "battle/display/battle_messages.h"

#include <string>

#include "battle/engine/screen_drawing.h"
#include "events/script_text.h"
#include "frame/game.h"
#include "ui/window_draw.h"

namespace qrzt {
namespace {

constexpr int16_t kItemAction = 333;  // the action of a reserved item

// The announcement window, moved right in the scrolling-background battle,
// with the name centred for characters 12 pixels wide.
void Announce(Game& g, const std::string& name) {
  const int32_t o = g.battle.BattleKind == kScrollingBattleKind ? 40 : 0;
  DrawWindow(g, 100 + o, 20, 236 + o, 44);
  UseMessageFont(g);
  const auto width = static_cast<int32_t>(CharCount(name));
  if (g.display.BackBuffer) DrawTextShadowed(g, 159 + o - 6 * width, 24, name, 0);
  UseStandardFont(g);
  g.battle.MessageShown = 1;
}

std::string ReservedItemName(const Game& g) {
  const int actor = g.battle.CurrentAction.Actor();
  if (actor < 0 || actor > 3) return {};
  return g.db.ItemTexts.NameOr0(g.battle.PendingItems(actor, 0));
}

// The name of the action performed, or during a reaction or for an action
// without a name, that of the action being answered; nothing between actions.
void AnnounceAction(Game& g) {
  const BattleState& b = g.battle;
  const bool idle = b.BattleVars.ReactionPhase() <= 0 && b.ActionPhase <= 0;
  const std::string& current = g.db.ActionTexts.DisplayNameOr0(b.CurrentAction.ActionId());
  if (!current.empty() && b.BattleVars.ReactionTarget() == 0 && !idle) {
    Announce(g, current);
    return;
  }
  const std::string& answered = g.db.ActionTexts.DisplayNameOr0(b.ResolvingAction);
  if (!answered.empty() && !idle) Announce(g, answered);
}

}  // namespace

void DrawBattleMessage(Game& g) {
  BattleState& b = g.battle;
  if (!b.EffectMessage.empty()) g.frame.MessageText = b.EffectMessage;
  if (b.BattleVars.PendingReactions() <= 0 && b.ActionPhase != 1 && b.ActionPhase != 2) return;
  if (b.ResolvingAction == kItemAction) {
    Announce(g, ReservedItemName(g));
    return;
  }
  if (!g.frame.MessageText.empty()) {
    DrawMessageWindow(g, g.frame.MessageText);
    g.frame.MessageText.clear();
    b.MessageShown = 1;
    return;
  }
  AnnounceAction(g);
}

}  // namespace qrzt
