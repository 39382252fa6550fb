// Field sprites: the events and walkers of the view, one character or
// object sprite with its animations, lift, shadow and shake, and the look of
// the party leader.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// One sprite per visible tile (its topmost drawable event) and the 17
// walkers, the leader last and on top.
void DrawEventsAndWalkers(Game& g);
// Draws a field character sprite of the given look and facing at (x, y):
// look 1 the party leader, 2..1000 characters, 1001 nothing, above 1001
// objects.
void DrawCharacterSprite(Game& g, int16_t x, int16_t y, int16_t facing, int16_t look);
// The look of the party leader: a vehicle, a story character shown in its
// place, or the first able member.
int16_t GetLeaderSprite(const Game& g);

}  // namespace qrzt
