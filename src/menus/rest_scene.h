// The rest scene of the inn and of the resting items: the party lies down
// for a few seconds without music, then the field resumes where the music
// left off.
#pragma once

namespace qrzt {

struct Game;

// ModeRestStart, one frame: keeps the music and its position, silences it
// and starts the scene.
void RestStartFrame(Game& g);
// ModeRest, every frame: the sleeping party from 0.5 s to 8.5 s, then after
// 9 s the field with its music again.
void RestFrame(Game& g);

}  // namespace qrzt
