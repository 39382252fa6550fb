// The ancient tower: its ground floor in three versions (590 sealed, 591
// opened, 870 drained in the second world, with the travelling bard), the
// floors above it (592..597) with their stairs, a walkable decoration, a
// sound tile and six chests. The crystal chamber (598..601) has a file of its
// own. The basement range hands map 870 over to this procedure.
#include <string>

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookBard = 81;

// A closed chest on layer 0 with its item-get run, and the opened chest over
// it once the flag is set.
void Chest(ScriptWriter& w, int e, int x, int y, int item, int flag, int c) {
  w.Chest(e, x, y, c);
  w.ItemGet(item, flag, c);
}

// Examining the sealed spot shakes the floor, opens the seal and reloads the
// floor opened, with the party where it stood.
void TheSeal(ScriptWriter& w) {
  w.Event(3).At(18, 14).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(OpSound, "0803");
  w.Add(OpShake, "035 035");
  w.Add(OpWait, "00020");
  w.Add(OpSound, "0807");
  w.Add(OpSetFlag, "0065 1");
  w.Last(OpWarp, "0591 018 015 0 0");
}

// The door up, open once the seal is broken, and the stairs to the basement.
void OpenedDoorAndStairs(ScriptWriter& w) {
  w.Exit(3, "0592 020 027 0 1").Area(17, 14, 19, 14);
  w.Step(4).At(11, 22);
  w.Chain(OpMusic, "002");
  w.Add(OpCaption, names::kTowerBasement);
  w.Last(OpWarp, "0871 006 028 7 1");
}

// The bard of the drained tower: his story once (greeting old friends by
// name), one line after it, and gone once the basement's key item is taken.
void TheBard(ScriptWriter& w) {
  w.Event(50).At(17, 20, 0).Sprite(LookBard).Trigger(TriggerExamine).Commands();
  w.Add(OpLockInput, "1");
  if (w.Flag(2005) == 1) {
    w.Add(OpMessage, "おお　また　会えたね！◆" + std::string(names::kBard) + "だよ。◆おぼえているかい？");
  } else {
    w.Add(OpMessage, "やあ　旅の　かたがた。◆わたしは　さすらいの◆吟遊詩人さ。");
  }
  w.Add(OpSetFlag, "2050 1");
  w.Add(OpSetFlag, "2005 1");
  for (const char* line : {"この塔には　むかし◆クリスタルが　あったんだ。",
                           "クリスタルを　うしなって◆塔を　かこむ　水も◆ひいてしまった。",
                           "その水が　地下への　道を◆かくしていたのさ。", "いまは　ごらんの　とおりだよ。"}) {
    w.Add(OpMessage, line);
  }
  w.Add(OpPanView, "0048 0000 001 000");
  w.Add(OpWait, "00048");
  w.Add(OpMessage, "この先に　なにが　あるのかは◆だれも　しらない。");
  w.Add(OpPanView, "-048 0000 -01 000");
  w.Add(OpWait, "00048");
  w.Last(OpLockInput, "0");
  w.Event(51).At(17, 20, 1).Sprite(LookBard).Trigger(TriggerExamine).Condition(20).Commands();
  w.Last(OpMessage, "地下への　道か……。◆うたに　なりそうだね。");
  w.Event(52).At(17, 20, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(21);
  w.Condition(20, CondFlagSet, "2050");
  w.Condition(21, CondFlagSet, "497");
}

void GroundFloor(ScriptWriter& w) {
  const int16_t id = w.MapId();
  w.Exit(1, "0108 010 080 1 1").Area(17, 25, 19, 25);
  w.Exit(2, "0593 019 027 0 1").Area(8, 16, 10, 16);
  if (id == 590) {
    TheSeal(w);
  } else {
    OpenedDoorAndStairs(w);
  }
  if (id == 870) TheBard(w);
  Chest(w, 5, 13, 17, 12, 735, 1);
  Chest(w, 7, 13, 18, 175, 736, 2);
  Chest(w, 9, 13, 19, 831, 737, 3);
}

constexpr MapBlock kBlocks[] = {{590, GroundFloor}, {591, GroundFloor}, {870, GroundFloor}};

}  // namespace

void AreaScript590To601(Game& g, int16_t map_id) {
  ScriptWriter(g, map_id).EraseTables(false);
  BuildMapBlock(g, map_id, kBlocks);
}

// Only the drained ground floor is written of the basement range so far; its
// other maps keep the loader's erased tables.
void AreaScript870To879(Game& g, int16_t map_id) {
  if (map_id == 870) AreaScript590To601(g, map_id);
}

}  // namespace qrzt
