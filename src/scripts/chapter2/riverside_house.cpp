// A lone house by a river south of the forest kingdom (612..614): the plot
// with its well, which gives a spell until the spell is known; the main
// room with a resident and a hidden recipe; and a second room with a
// resident, a hidden find and a chest. The plot's whole border leads back
// onto the world map one tile south of its entrance.
#include <string>

#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int kWellSpell = 5;
constexpr int kWellSpellBook = 906;

void Map612(ScriptWriter& w) {
  w.Exit(1, Warp(109, 35, 34, FaceDownAlt)).Border(1, 1, 17, 17);
  w.Exit(2, Warp(613, 7, 15, FaceKeep)).At(9, 9);
  w.ExpectNext(3);
  w.Event(10).At(5, 13).At(6, 13).Sprite(LookBlocker).Trigger(0).Commands();
  w.Add(Message("いどの　中を◆のぞきこんだ。"));
  w.Add(Message("……◆水の　そこで　なにかが◆ひかって　いる。"));
  w.Add(Message("*1は　手を　のばして◆ひろいあげた。"));
  w.Add(Item(kWellSpellBook));
  w.Add(Sound(kTreasureSound));
  w.Last(Message("「" + w.ItemName(kWellSpellBook) + "」を手に入れた"));
  w.Event(11).At(5, 13, 1).At(6, 13, 1).Sprite(LookBlocker).Trigger(0).Condition(1).Commands();
  w.Lines(OpMessage, {"いどの　水は◆つめたくて　すんで　いる。"});
  w.Condition(1, IfSpellLearned(kWellSpell));
}

void Map613(ScriptWriter& w) {
  w.Exit(1, Warp(612, 9, 10, FaceKeep)).At(7, 16);
  w.Exit(2, Warp(614, 11, 16, FaceKeep)).At(14, 9);
  w.ExpectNext(3);
  w.Event(21).At(6, 10).Sprite(28).Trigger(WalkerTrigger(9, 6)).Commands();
  w.Lines(OpMessage, {"この　川に　そって◆北へ　行けば◆" + std::string(names::kForestKingdom) + "だよ。"});
  w.Event(60).At(4, 7).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(36), 402, w.RecipeLearned(36));
  w.Cover(61, 12).At(4, 7);
  w.Condition(12, IfFlagSet(402));
}

void Map614(ScriptWriter& w) {
  w.Exit(1, Warp(613, 14, 10, FaceKeep)).At(11, 17);
  w.ExpectNext(2);
  w.Event(11).At(3, 10).Sprite(25).Trigger(WalkerTrigger(2, 6)).Commands();
  w.Lines(OpMessage, {"南西の　はるか　かなたの◆軍事国家へは◆船では　行けないそうよ。"});
  w.Treasure(20, 4, 7, 1536, 569, 20, TreasureHidden);
  w.Treasure(22, 2, 5, 1118, 495, 22, TreasureChest);
}

constexpr MapBlock kBlocks[] = {{612, Map612}, {613, Map613}, {614, Map614}};

}  // namespace

std::span<const MapBlock> RiversideHouseBlocks() { return kBlocks; }

}  // namespace qrzt
