// The old man's house (1433), reached from the sector pair 119 and 144: the
// old man tells the party its own records as they stood when it came in
// (battles fought, monsters defeated, escapes, steps walked, treasure
// opened), and a walker points the way to a cave to the north.
#include <cstdint>
#include <string>

#include "frame/basic_math.h"
#include "frame/state.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookOldMan = 28;
constexpr int32_t kCavePlace = 28;
constexpr int32_t kBridgeTownPlace = 43;

// The battles fought, the monsters defeated and the escapes.
std::string BattleRecord(const ScriptWriter& w) {
  const PlayState& p = w.Records();
  int32_t battles = 0, defeated = 0;
  for (const int16_t n : p.FormationBattleCount) battles += n;
  for (int id = 0; id < 2000; ++id) defeated += p.MonsterRecords(id, 1);
  return "たたかった　かいすう" + Str(battles) + "回◆たおした　魔物の　数" + Str(defeated) +
         "匹◆にげた　かいすう" + Str(p.BattleCounts[0]) + "回";
}

// The steps walked and the treasure opened (the flags of the finds).
std::string TravelRecord(const ScriptWriter& w) {
  return "あるいた　歩数" + Str(w.Records().PlayRecord[1]) + "歩◆あけた　たからばこ" + Str(w.FlagsSet(400, 1999)) +
         "個";
}

void House(ScriptWriter& w) {
  w.Exit(1, Warp(144, 47, 43, FaceUpAlt)).At(10, 24);
  w.Event(2).At(10, 6).Sprite(LookOldMan).Trigger(TriggerExamine).Commands();
  w.Add(Message("わしは　ものしりの◆じいさんじゃ。"));
  w.Add(Message("おまえさんたちの　ことを◆ひとつ　おしえてやろう。"));
  w.ExpectNext(4);
  w.Add(Message(BattleRecord(w)));
  w.Add(Message(TravelRecord(w)));
  w.Add(Message("いつか　もっと　おしえる◆ことが　ふえるかも◆しれんのう。"));
  w.Last(Message("また　来るが　よい。"));
  w.ExpectNext(8);
  w.Event(3).At(13, 19).Sprite(29).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Add(Message("ここから　北に　いくと◆「" + names::Place(kCavePlace) + "」が◆あるよ。"));
  w.Add(PlaceKnown(kCavePlace));
  w.Last(
      Message("くずれていた　橋が◆なおったから　いまは◆" + names::Place(kBridgeTownPlace) + "へも　いけるよ。"));
}

constexpr MapBlock kBlocks[] = {{1433, House}};

}  // namespace

std::span<const MapBlock> OldMansRecordsBlocks() { return kBlocks; }

}  // namespace qrzt
