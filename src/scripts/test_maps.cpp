// The development test maps: map 1 with a way out along its bottom row, a
// speaker shown while flag 0 is set, two walkers, two shops, an inn, a save point, the
// renaming service and the colosseum's entry; a door on world sector
// 105 into map 301; and map 301, whose whole border leads back.
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

void TestMap1(ScriptWriter& w) {
  w.WriteFlag(0, 1);
  w.Exit(1, Warp(105, 89, 11, FaceUpAlt)).Trigger(TriggerExamine).Area(0, 14, 19, 14);
  w.Condition(1, IfFlagSet(0));
  w.Event(2).At(4, 4).Sprite(5).Trigger(TriggerExamine).Condition(1).Commands();
  w.Add(Message("テストマップです。"));
  w.Last(Message("出口は下です。"));
  w.Event(3).At(10, 8).Sprite(7).Trigger(WalkerTrigger(0, 1)).Script(2);
  w.PlaceWalker(12, 9, 7, 6, 1);
  // A weapon shop, an item shop and an inn along row 4, talked to from below.
  w.Event(4).At(14, 4).Sprite(5).Trigger(TriggerExamine).Commands();
  w.Add(Message("ぶきや　です。"));
  w.OpenShop(0, 1, {101, 102, 103, 120, 130, 701});
  w.Event(5).At(16, 4).Sprite(5).Trigger(TriggerExamine).Commands();
  w.Add(Message("どうぐや　です。"));
  w.OpenShop(1, 3, {1, 2, 3});
  w.Event(6).At(18, 4).Sprite(5).Trigger(TriggerExamine).Commands();
  w.Add(Message("やどや　です。"));
  w.OpenShop(2, 0, {50});
  w.SavePoint(7).At(12, 5);
  // The renaming service and the colosseum's entry, talked to from below.
  w.Event(8).At(8, 4).Sprite(5).Trigger(TriggerExamine).Commands();
  w.Last(OpenRenameMenu());
  w.Event(9).At(6, 4).Sprite(5).Trigger(TriggerExamine).Commands();
  w.Last(ColosseumEntry());
}

void TestMap105(ScriptWriter& w) { w.Exit(1, Warp(301, 37, 30, FaceLeftAlt)).Trigger(TriggerExamine).At(88, 18); }

void TestMap301(ScriptWriter& w) {
  w.Exit(1, Warp(105, 89, 19, FaceDownAlt)).Trigger(TriggerExamine).Border(0, 0, 39, 39);
}

constexpr MapBlock kTestMaps[] = {{1, TestMap1}, {105, TestMap105}, {301, TestMap301}};

}  // namespace

void BuildTestMap(Game& g, int16_t map_id) { BuildMapBlock(g, map_id, kTestMaps); }

}  // namespace qrzt
