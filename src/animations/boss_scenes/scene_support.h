// Pieces the boss scenes share: an enemy slot's sprite cut at the fighter's
// own size, the whole or a part of it, and the speeches of the scenes.
#pragma once

#include <cstdint>
#include <string_view>

namespace qrzt {
struct Game;
}

namespace qrzt::boss_scenes {

// The part (ox, oy, w, h) of slot s's sprite, counted from the sprite's
// corner on its enemy sheet, to (x, y), clipped, with the colour key.
// Nothing for a slot whose enemy has no loaded sheet.
void BlitSpritePart(Game& g, int32_t s, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t x, int32_t y);
// Slot s's sprite at the fighter's own width and height.
void BlitSprite(Game& g, int32_t s, int32_t x, int32_t y);

// Line `line` (from 1) of the speech of scene `id`; `part` tells apart the
// speeches of one scene (0 where it has one). Empty when there is none.
std::string_view SpeechLine(int32_t id, int32_t part, int32_t line);

}  // namespace qrzt::boss_scenes
