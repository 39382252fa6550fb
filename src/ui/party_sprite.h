// A party member's battle sprite: drawn in a pose with its afterimages, the
// shrunk form and the blindness mark, the same in battle and in the menus.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Poses of the party battle sheets that the menus use.
enum PartyPose : int32_t {
  PoseStanding = 0,
  PoseWeak = 10,
  PoseVictory = 11,
  PoseFallen = 12,
};

// Draws party row `member` (0..3) in `pose` (the 27 x 27 cell at 27 x pose
// of its sheet) with its top-left corner at (x, y); another row draws
// nothing. In battle DrawPartySprite (battle/display/fighter_sprites.h)
// draws it and records the pose.
void DrawMemberSprite(Game& g, int32_t member, int32_t x, int32_t y, int32_t pose);

// A member (0..3) outside battle: fallen at 0 HP, weak while poisoned or
// petrified (over fallen), else standing.
void DrawPartyMemberPose(Game& g, int32_t member, int32_t x, int32_t y);

}  // namespace qrzt
