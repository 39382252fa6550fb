// Placeholders for procedures built elsewhere; removed when they land.
#include <cstdint>

#include "battle/display/battle_backgrounds.h"
#include "battle/display/battle_messages.h"
#include "battle/display/status_window.h"
#include "battle/engine/action_execution.h"
#include "battle/engine/action_phases.h"
#include "battle/input/command_window.h"
#include "battle/input/running_away.h"

namespace qrzt {

// Each phase procedure here returns at once, leaving actor and actionId as passed.
void ActionStartPhase(Game&, int16_t&, int16_t&) {}
void ActionReturnPhase(Game&, int16_t&, int16_t&) {}
void ActionIdlePhase(Game&, int16_t&, int16_t&) {}
void ActionExecutionPhase(Game&, int16_t&, int16_t&) {}
// The battle message, status and background draws put nothing on screen.
void DrawBattleMessage(Game&) {}
void DrawBattleStatus(Game&) {}
void DrawScrollingBackground(Game&) {}
void DrawBackgroundCycle6(Game&) {}
void DrawBackgroundCycle4(Game&) {}
// Does nothing, so EscapeProgress is neither counted nor reset.
void BattleEscape(Game&) {}
// Does nothing, so no command input is read.
void BattleCommand(Game&) {}

}  // namespace qrzt
