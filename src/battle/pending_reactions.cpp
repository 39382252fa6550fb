// placeholders for procedures built elsewhere; removed when they land
#include <cstdint>

#include "battle/display/fighter_sprites.h"
#include "frame/game.h"

namespace qrzt {

// The enemy's choice of action: queues nothing here.
void ChooseEnemyAction(Game& /*g*/, int32_t /*fighter*/) {}

// An enemy's sprite: draws nothing here.
void DrawEnemySprite(Game& /*g*/, int32_t /*fighter*/, int32_t /*x*/, int32_t /*y*/, int32_t /*mode*/) {}

}  // namespace qrzt
