// The choices the rules make for a fighter whose turn has come.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void ChooseEnemyAction(Game& g, int16_t fighter);
void ScriptedBossAction(Game& g, int16_t fighter);
void AutoChooseCommand(Game& g, int16_t member);
void PickMonsterAction(Game& g, int16_t fighter);
int16_t PickTerrainAction(Game& g, int16_t fighter);
int16_t SongLearnCheck(Game& g, int16_t singer);

}  // namespace qrzt
