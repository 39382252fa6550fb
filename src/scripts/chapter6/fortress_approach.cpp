// The passage from the switch-door dungeon to the fortress (1128), where a
// figure in the enemy's shape ambushes the party on the first crossing and
// shows itself as his messenger, and the fortress's first floors (1129 to
// 1131), plain stairs with a chest and a chest that holds a monster.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

// Looks for the figure's second and third event pages: the enemy's shape while flag 2031 is set,
// the messenger while 2032 is set.
constexpr int16_t LookEnemyShape = 64;
constexpr int16_t LookMessenger = 31;
constexpr int32_t kFigure = 1;  // its walker slot

// Written right after Step(3) in Map1128, so it runs when the party crosses that column; it opens
// with LockInput, ends on UnlockInput through Last, and each flag it sets or clears drives a
// condition of that map.
void TheAmbush(ScriptWriter& w) {
  const Speaker enemy{names::kSecondRival};
  const Speaker messenger{names::kThirdRival};
  w.Add(LockInput());
  w.Add(Says(speakers::kStranger, "まっていたぞ……"));
  // Setting 2031 makes condition 1 true, so the figure wears the enemy's shape before it starts
  // walking.
  w.Add(SetFlag(2031));
  w.Add(Face(0, FaceRightAlt));
  w.Steps(kFigure, StepUp, 1, 10);
  w.Steps(kFigure, StepLeft, 1, 3);
  w.ExpectNext(23);
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), std::string(names::kSecondRival) + "！"));
  w.Add(Says(enemy, "砦へは　いかせぬ。"));
  w.Add(Says(enemy, "ここで◆ねむるがいい。"));
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "まって……◆なにか　ようすが　へんよ。"));
  // Blinks flag 2032, which drives condition 2 and with it the messenger's look of the figure.
  Blink(w, 2032, 5, {.wait = 5});
  w.ExpectNext(49);
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "にせものか！"));
  w.Add(MemberAsLeader(0));
  w.Add(Says(messenger, "ばれては◆しかたない。"));
  w.Add(Says(messenger,
             "わたしは　" + std::string(names::kSecondRival) + "さまの◆しもべ　" + names::kThirdRival + "。"));
  w.Add(Says(messenger, "おまえたちの　旅も◆ここまでだ！"));
  w.Add(Battle(499));
  w.Add(Face(kFigure, FaceDownAlt));
  w.Add(Says(messenger, "くっ……　きょうは◆ひいてやる。"));
  w.Add(Says(messenger, "だが　砦の　おくで◆あのかたが　まっているぞ！"));
  // Clearing 2031 drops the enemy's shape, so the figure's look now rests on flag 2032 alone.
  w.Add(ClearFlag(2031));
  Blink(w, 2032, 5, {.wait = 3, .first = 1});
  w.ExpectNext(80);
  w.Add(Wait(10));
  w.Add(Face(0, FaceDownAlt));
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "きえた……"));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "砦は　この　さきだ。◆いそごう。"));
  w.Add(MemberAsLeader(0));
  // Condition 3 turns on Inert(4) over the trigger's cells, so the ambush does not play on later
  // crossings.
  w.Add(SetFlag(flags::kFortressAmbushDone));
  w.ExpectNext(88);
  w.Last(UnlockInput());
}

void Map1128(ScriptWriter& w) {
  // Door 1 leads into the fortress (1129), door 2 back to the switch-door dungeon map 1124.
  w.DoorWarp(1, names::kFortress, Music(219), Warp(1129, 4, 11, FaceKeep)).At(10, 19);
  w.DoorWarp(2, "", Music(147), Warp(1124, 30, 33, FaceKeep)).At(18, 19);
  w.Step(3).Area(12, 7, 12, 9);
  TheAmbush(w);
  w.Inert(4).Layer(1).Area(12, 7, 12, 9).Condition(3);
  // The figure: nothing, the enemy's shape, then the messenger's.
  const int16_t figure = WalkerTrigger(9, kFigure);
  w.Event(20).At(18, 17).Sprite(LookInvisible).Trigger(figure);
  w.Event(21).At(18, 17, 1).Sprite(LookEnemyShape).Trigger(figure).Condition(1);
  w.Event(22).At(18, 17, 2).Sprite(LookMessenger).Trigger(figure).Condition(2);
  w.Condition(1, IfFlagSet(2031));
  w.Condition(2, IfFlagSet(2032));
  w.Condition(3, IfFlagSet(flags::kFortressAmbushDone));
}

void Map1129(ScriptWriter& w) {
  w.Exit(1, Warp(1128, 10, 18, FaceKeep)).At(4, 10);
  w.Exit(2, Warp(1130, 18, 20, FaceKeep)).At(17, 2);
}

void Map1130(ScriptWriter& w) {
  w.Exit(1, Warp(1129, 17, 3, FaceKeep)).At(18, 21);
  w.Exit(2, Warp(1131, 6, 9, FaceKeep)).At(6, 2);
  w.Exit(3, Warp(1131, 7, 20, FaceKeep)).At(7, 14);
  w.Exit(4, Warp(1131, 35, 12, FaceKeep)).At(35, 2);
}

void Map1131(ScriptWriter& w) {
  w.Exit(1, Warp(1130, 6, 3, FaceKeep)).At(6, 10);
  w.Exit(2, Warp(1130, 7, 15, FaceKeep)).At(7, 21);
  w.Exit(3, Warp(1130, 35, 3, FaceKeep)).At(35, 13);
  w.Exit(4, Warp(1132, 7, 20, FaceKeep)).At(7, 23);
  w.Exit(5, Warp(1132, 21, 21, FaceKeep)).At(21, 16);
  w.Exit(6, Warp(1132, 34, 16, FaceKeep)).At(34, 17);
  MonsterChest(w, 31, 35, 7, 288, 621, 21, "宝箱の　中から◆魔物が　とびだしてきた！");
  w.ExpectNext(12);
  w.Treasure(20, 3, 34, 181, 622, 22);
}

// Each entry pairs a map id with the function that writes its events; FortressApproachBlocks hands
// this table out as a span.
constexpr MapBlock kBlocks[] = {{1128, Map1128}, {1129, Map1129}, {1130, Map1130}, {1131, Map1131}};

}  // namespace

std::span<const MapBlock> FortressApproachBlocks() { return kBlocks; }

}  // namespace qrzt
