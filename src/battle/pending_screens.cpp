// Placeholders for procedures built elsewhere; removed when they land.
#include "battle/display/battle_backgrounds.h"
#include "battle/display/fighter_drawing.h"
#include "battle/rules/job_points/job_points.h"
#include "frame/game.h"

namespace qrzt {

void DrawPartyFighter(Game&, int16_t) {}
void DrawEnemyFighter(Game&, int16_t, int16_t) {}
void DrawScrollingBackground(Game&) {}
int16_t AddJobPoints(Game&, int16_t, int16_t, int16_t) { return 0; }

}  // namespace qrzt
