// The small procedures that draw one fighter or one called monster on the
// back buffer, and a fighter's centre. A member's sprite is drawn by
// DrawMemberSprite (ui/party_sprite.h), which the menus share.
#pragma once

#include <cstdint>

#include "ui/party_sprite.h"

namespace qrzt {

struct Game;

// Enemy sprite forms of DrawEnemySprite.
enum EnemySpriteMode : int32_t { EnemyNormal = 0, EnemyActing = 1, EnemyFalling = 2 };

// The centre of fighter 0..11 on axis 1 (x) or 2 (y): the box's corner plus
// half its size.
int32_t GetFighterCenter(const Game& g, int32_t fighter, int32_t axis);

// Party slot `fighter` (0..3) drawn in `pose` by DrawMemberSprite, the pose
// recorded as the fighter's last (the animations redraw a fighter in it);
// for a fighter above 3 it only records the pose.
void DrawPartySprite(Game& g, int32_t fighter, int32_t x, int32_t y, int32_t pose);

// Enemy slot 4..11 with its box's top-left corner at (x, y): normal, acting
// (one growth step bigger) or falling (squeezed toward its feet by the fall
// stage), with growth, bobbing, the band split, the shrunk and changed
// forms, the fall sound and the countdown. Records the mode as the fighter's
// pose; a slot below 4 draws nothing.
void DrawEnemySprite(Game& g, int32_t fighter, int32_t x, int32_t y, int32_t mode);

// Called monster 1..13 centred on (cx, cy); other indexes draw nothing.
void DrawCalledMonster(Game& g, int32_t index, int32_t cx, int32_t cy);

// The called monster kept on screen by CalledMonsterTimer (100 x frames +
// index), blinking at (95, 95); counts the timer down.
void DrawCalledMonsterIdle(Game& g);

}  // namespace qrzt
