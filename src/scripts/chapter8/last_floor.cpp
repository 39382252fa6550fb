// The last floor of the last dungeon (1330..1336), where the souls of the
// dead gather and wander: the arrival hall, the hall of the renaming
// family's ancestor, the hall of the speaking souls, a side room with a
// glowing object, the hall before the prince's spirit, the hall of the
// prince's spirit with its monster chests, and the antechamber of the core
// with the key's guardian and the summoner's spirit. The core (1337..1339)
// is the next stretch's.
#include <string>

#include "frame/story_flags.h"
#include "scripts/chapter8/chapter8_idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace chapter8;

using speakers::kStranger;

// Each speaker wraps a proper name for Talk and Says. The scenes below open with kStranger and
// switch to the named speaker once a member has called the character by name, as PrincesSpirit and
// SummonersSpirit do.
const Speaker kAncestor{names::kRenamersAncestor};
const Speaker kPrince{names::kFallenPrince};
const Speaker kKeeper{names::kKeyGuardian};
const Speaker kSummoner{names::kSummoner};

// A wandering soul: walker slot e - 50, bobbing while spoken to. Souls
// that say nothing name no command.
struct Soul {
  // e is the event number and also fixes the trigger, 1000 + e - 50, so e = 58 gives trigger 1008.
  // A facing of 0 is the default and leaves the event's facing unset.
  int e, x, y, look, facing = 0;
};

// Writes one event per soul, and every soul in one call shares one script. The script is 0 for the
// silent crowds, or the number of a message block written just before: Map1332 passes 13 after its
// ExpectNext(13), and Map1335 passes 57 after ExpectNext(57).
void Souls(ScriptWriter& w, std::initializer_list<Soul> souls, int script) {
  for (const Soul& s : souls) {
    auto ev = w.Event(s.e);
    // The trigger is derived from e rather than stored, so renumbering a soul's event also moves
    // its trigger.
    ev.At(s.x, s.y).Sprite(s.look).Trigger(1000 + s.e - 50).TalkBob(1).Script(script);
    if (s.facing != 0) ev.Facing(s.facing);
  }
}

// The party looks round the floor of the dead as it arrives.
void Arrival(ScriptWriter& w) {
  // Input stays locked from here until the closing UnlockInput. Member 1 leads, so the first line
  // and the looking round are played by that member; member 0 leads again before the flag is set.
  w.Add(LockInput());
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Wait(20));
  w.Add(Says(Member(1), "ここは……？", OpMessageBottom));
  // Looks left, then right, waiting 10 frames each time, before facing down again.
  for (const int facing : {FaceLeftAlt, FaceRightAlt}) {
    w.Add(Face(0, facing));
    w.Add(Wait(10));
  }
  w.Add(Face(0, FaceDownAlt));
  // Pans 160 up, left, down and right in turn. Each nonzero axis gets speed offset / 80, so {0,
  // -160} gives speeds (0, -2) and {160, 0} gives (2, 0). An 80-frame wait follows each pan.
  for (const auto& [x, y] : {std::pair{0, -160}, {-160, 0}, {0, 160}, {160, 0}}) {
    w.Add(PanView(x, y, x == 0 ? 0 : x / 80, y == 0 ? 0 : y / 80));
    w.Add(Wait(80));
  }
  w.Speech(2, OpMessage, {"人が　たくさん……。", "でも　みんな◆すけて　見える。"});
  w.Speech(3, OpMessage, {"死んだ　者の◆たましいが◆集まって　いるのか。"});
  w.Speech(4, OpMessage,
           {"見おぼえの　ある◆顔も　あるね……。", "ここは　死者の◆世界なんだ。", "気を　ひきしめて◆行こう。"});
  w.Add(MemberAsLeader(0));
  // Map1330's condition 1 tests kArrivalSeen, and event 4 on the same tile (6, 5) depends on that
  // condition.
  w.Add(SetFlag(flags::kArrivalSeen));
  w.Last(UnlockInput());
}

void Map1330(ScriptWriter& w) {
  w.Step(1).At(6, 4);
  w.Chain(Music(208));
  w.Add(Caption(names::kDemonCastle));
  // The step at (6, 4) plays music and a caption before it warps out to map 1305.
  w.Last(Warp(1305, 29, 11, FaceDownAlt));
  w.Exit(2, Warp(1331, 21, 8, FaceDownAlt)).At(15, 5);
  w.ExpectNext(5);
  w.Treasure(20, 43, 20, 35, 474, 20);
  w.Step(3).At(6, 5);
  Arrival(w);
  w.ExpectNext(39);
  w.Cover(4, 1).At(6, 5);
  w.Condition(1, IfFlagSet(flags::kArrivalSeen));
  // Fourteen silent souls, events 51 to 64; only 58 and 61 set a facing.
  Souls(w,
        {{51, 4, 1, 38},
         {52, 1, 11, 28},
         {53, 11, 15, 4},
         {54, 17, 12, 29},
         {55, 22, 3, 31},
         {56, 4, 30, 30},
         {57, 15, 33, 7},
         {58, 20, 24, 60, 1},
         {59, 29, 32, 33},
         {60, 39, 22, 37},
         {61, 37, 14, 84, 1},
         {62, 29, 19, 3},
         {63, 34, 5, 25},
         {64, 24, 21, 23}},
        0);
}

void Map1331(ScriptWriter& w) {
  w.Exit(1, Warp(1330, 15, 6, FaceDownAlt)).At(21, 7);
  // Two exits lead on to map 1332, arriving at (20, 22) and (30, 17); map 1332's exits 1 and 2
  // lead back here.
  w.Exit(2, Warp(1332, 20, 22, FaceUpAlt)).At(21, 32);
  w.Exit(3, Warp(1332, 30, 17, FaceUpAlt)).At(12, 26);
  w.ExpectNext(4);
  // The ancestor answers WalkerTrigger(9, 1) and faces 1. Each talk opens the rename menu and then
  // sets kVillageRenamed, whatever is done in the menu.
  w.Event(11).At(37, 20).Sprite(82).Trigger(WalkerTrigger(9, 1)).TalkBob(1).Facing(1).Commands();
  Talk(w, OpMessage, kAncestor,
       {"わしは　名づけの◆一族の　はじまりの　者じゃ。", "どれ　名前を◆かえて　いくかね？"});
  w.Add(OpenRenameMenu());
  w.Add(SetFlag(flags::kVillageRenamed));
  w.Last(Says(kAncestor, "また　いつでも◆来るが　よい。"));
  w.Treasure(20, 11, 5, 7, 475, 20);
  w.Treasure(22, 36, 30, 219, 476, 21);
  w.Treasure(24, 7, 31, 484, 477, 22);
  Souls(w,
        {{52, 13, 1, 58},
         {53, 14, 19, 35},
         {54, 9, 24, 19},
         {55, 16, 27, 33},
         {56, 24, 35, 17},
         {57, 7, 26, 49},
         {58, 10, 38, 28},
         {59, 28, 28, 28},
         {60, 33, 34, 29},
         {61, 40, 23, 62, 1},
         {62, 34, 17, 30},
         {63, 25, 14, 31},
         {64, 23, 3, 37}},
        0);
}

void Map1332(ScriptWriter& w) {
  w.Exit(1, Warp(1331, 21, 31, FaceUpAlt)).At(20, 23);
  w.Exit(2, Warp(1331, 12, 27, FaceDownAlt)).At(30, 18);
  w.Exit(3, Warp(1333, 9, 15, FaceUpAlt)).At(30, 20);
  w.Exit(4, Warp(1334, 10, 6, FaceDownAlt)).At(20, 37);
  w.Treasure(20, 8, 38, 60, 478, 20);
  w.Treasure(22, 34, 8, 3, 479, 21);
  w.ExpectNext(13);
  // These three messages form script 13, which souls 51 to 53 below share; the other twelve souls
  // say nothing.
  w.Add(Message("あなたたち……◆まだ　生きて　いるのね。"));
  w.Add(Message("だれかが　中心の　力を◆使って　いるせいで……"));
  w.Last(Message("死者の　世界の　つりあいが◆くずれはじめて　いるの。"));
  Souls(w, {{51, 3, 2, 28}, {52, 10, 10, 20}, {53, 15, 22, 31}}, 13);
  Souls(w,
        {{54, 6, 21, 14},
         {55, 2, 32, 38},
         {56, 15, 38, 69},
         {57, 7, 45, 27},
         {58, 23, 39, 41, 1},
         {59, 29, 47, 19},
         {60, 38, 39, 36},
         {61, 32, 28, 26},
         {62, 27, 17, 42, 1},
         {63, 29, 8, 29},
         {64, 37, 1, 3},
         {65, 21, 2, 35}},
        0);
}

void Map1333(ScriptWriter& w) {
  w.Exit(1, Warp(1332, 30, 21, FaceDownAlt)).At(9, 16);
  w.SavePoint(20).At(9, 7);
  Souls(w, {{51, 5, 2, 35}, {52, 1, 11, 92}, {53, 6, 13, 28}, {54, 11, 19, 14}, {55, 17, 16, 46}, {56, 16, 3, 29}},
        0);
}

void Map1334(ScriptWriter& w) {
  w.Exit(1, Warp(1332, 20, 38, FaceDownAlt)).At(10, 5);
  // Exit 2 leads on to map 1335, the prince's hall.
  w.Exit(2, Warp(1335, 14, 12, FaceDownAlt)).At(10, 22);
  w.Treasure(20, 14, 11, 37, 480, 20);
  w.Treasure(22, 14, 12, 38, 481, 21);
  Souls(w,
        {{51, 2, 2, 35},
         {52, 6, 11, 71},
         {53, 9, 18, 24},
         {54, 12, 1, 23},
         {55, 22, 7, 2},
         {56, 17, 24, 38},
         {57, 10, 28, 36},
         {58, 11, 26, 7}},
        0);
}

// The prince's spirit thanks the party for the ring, leaves it his gift and
// fades.
void PrincesSpirit(ScriptWriter& w) {
  // Input stays locked through the talk, the gift and the Blink. The spirit speaks as a stranger
  // until member 1 names him, and member 0 leads again for the rest.
  w.Add(LockInput());
  Talk(w, OpMessage, kStranger, {"きみたちは……", "あの　ときの　旅の◆かたがた　ですね。"});
  w.Speech(1, OpMessage, {"王子さま！"});
  Talk(w, OpMessage, kPrince, {"指輪を◆あの人に　とどけて◆くれた　そうですね。", "あの人は◆泣いて　いましたか？"});
  w.Speech(4, OpMessage, {"ええ……◆でも　笑って　いたよ。"});
  w.Add(MemberAsLeader(0));
  Talk(w, OpMessage, kPrince,
       {"そうですか……。", "これで　わたしも◆思いのこす　ことは◆ありません。", "せめてもの　お礼です。"});
  w.Add(Item(1227));
  w.Add(Sound(806));
  // The message takes the name from ItemName(1227), so it matches the item given two commands
  // before.
  w.Add(Message("「" + w.ItemName(1227) + "」を手に入れた"));
  Talk(w, OpMessage, kPrince,
       {"この　先に　世界を◆ほろぼそうと　する者が◆います。", "どうか　世界を……",
        "あの人の　生きる◆世界を　救って　ください。"});
  // kPrinceFaded goes to Blink and is also Map1335's condition 3, which guards Cover 7 on the
  // spirit's tile (5, 40).
  Blink(w, flags::kPrinceFaded, 6, {.wait_first = true});
  w.Last(UnlockInput());
}

void Map1335(ScriptWriter& w) {
  w.Exit(1, Warp(1334, 10, 23, FaceDownAlt)).At(14, 11);
  w.Exit(2, Warp(1336, 15, 19, FaceUpAlt)).At(38, 44);
  w.Exit(3, Warp(1336, 5, 7, FaceUpAlt)).At(32, 28);
  w.Exit(4, Warp(1336, 25, 7, FaceUpAlt)).At(26, 44);
  w.Treasure(22, 23, 32, 464, 483, 21);
  w.Treasure(24, 38, 5, 252, 484, 22);
  w.ExpectNext(13);
  // Event 5 needs condition 1, kRingDelivered, so the spirit is absent until that flag is set.
  w.Event(5).At(5, 40).Sprite(16).Trigger(WalkerTrigger(0, 1)).Condition(1).TalkBob(1).Commands();
  PrincesSpirit(w);
  w.Cover(7, 3).At(5, 40);
  w.ExpectNext(57);
  w.Add(Message("あなたたちは　はじまりと◆終わりを　つなぐ◆鍵を　持って　いる？"));
  w.Last(Message("鍵の　守りが　なければ◆あの　扉は　通れないよ。"));
  // Soul 52 alone speaks script 57, the two lines about the key; the other fourteen souls are
  // silent.
  Souls(w, {{52, 4, 4, 19}}, 57);
  Souls(w,
        {{53, 1, 19, 2},
         {54, 9, 12, 46},
         {55, 9, 31, 36},
         {56, 14, 46, 28},
         {57, 21, 27, 33},
         {58, 31, 36, 37},
         {59, 35, 46, 31},
         {60, 45, 48, 58},
         {61, 40, 26, 36},
         {62, 31, 22, 49},
         {63, 41, 12, 29},
         {64, 36, 2, 27},
         {65, 30, 11, 20},
         {66, 19, 16, 35}},
        0);
  const std::string_view monster = "たからばこは◆モンスター　だった！";
  // Both chests share the one message and set unlock_first. The first keeps its flag in
  // kPrincesHallMonsterChest, and the second in flag 1033 as written.
  MonsterChest(w, 70, 32, 25, 520, flags::kPrincesHallMonsterChest, 31, monster,
               {.item = 715, .unlock_first = true});
  MonsterChest(w, 72, 26, 41, 521, 1033, 32, monster, {.item = 166, .unlock_first = true});
  w.Condition(1, IfFlagSet(flags::kRingDelivered));
  w.Condition(3, IfFlagSet(flags::kPrinceFaded));
  // The development start meets the prince whether or not his ring came
  // home.
  if (w.DevelopmentStart()) w.WriteFlag(flags::kRingDelivered, 1);
}

// The guardian of the key's power tells the party whether it may take the
// door beside him, and vanishes.
void KeyGuardian(ScriptWriter& w, std::initializer_list<std::string_view> lines) {
  w.Add(LockInput());
  Talk(w, OpMessage, kKeeper, lines);
  // Both guardian variants pass kLaterCorridor to Blink. It is Map1336's condition 2, which guards
  // the invisible step event 14 at (9, 7).
  Blink(w, flags::kLaterCorridor, 6, {.wait_first = true});
  w.Last(UnlockInput());
}

// The summoner's spirit restores the party, warns it of the core and fades,
// leaving a glowing object in her place.
void SummonersSpirit(ScriptWriter& w) {
  // The spirit speaks as a stranger until member 1 names her. The recovery follows her fourth
  // line: sound 134, RecoverParty and Flash(9) come before the message that confirms it.
  w.Add(LockInput());
  w.Add(Says(kStranger, "また　会えたね。"));
  w.Speech(1, OpMessage, {std::string(names::kSummoner) + "！"});
  w.Add(MemberAsLeader(0));
  Talk(w, OpMessage, kSummoner,
       {"わたしの　たましいも◆この　死者の　世界に◆来て　しまった　みたい。", "でも　みんなに　会えて◆よかった。",
        "いまの　わたしに◆できるのは　これだけ。", "さあ　目を　とじて……。"});
  w.Add(Sound(134));
  w.Add(RecoverParty());
  w.Add(Flash(9));
  w.Chain(Message("ＨＰ　ＭＰ　状態が◆すべて　回復した！"));
  w.Add(Wait(10));
  Talk(
      w, OpMessage, kSummoner,
      {"この　先が　虚空の◆中心よ。", "みんなが　追って　きた◆あいつが　そこで◆待って　いる。", "負けないで……。"});
  Blink(w, flags::kSummonerFaded, 6, {.wait_first = true});
  w.Add(Wait(10));
  // kGlowLeft is set after the Blink and the wait. It is Map1336's condition 5, so save point 7 on
  // her tile appears only once she has faded.
  w.Add(SetFlag(flags::kGlowLeft));
  w.Last(UnlockInput());
}

void Map1336(ScriptWriter& w) {
  w.Exit(1, Warp(1335, 38, 43, FaceUpAlt)).At(15, 20);
  // Step 2 at (15, 2) is the way into the core: the picture is deferred, then music and a caption
  // play, then the party warps to 1337.
  w.Step(2).At(15, 2);
  w.Add(DeferPicture(5));
  w.Add(Music(148));
  w.Chain(Caption(names::kFortressCore));
  w.Last(Warp(1337, 18, 40, FaceUpAlt));
  w.ExpectNext(6);
  w.Treasure(22, 21, 11, 7, 485, 21);
  // Step 3 and guardian event 13 both need condition 1, kTowerLandWaySecond. With that flag set
  // the guardian lets the party pass and this step leads to map 1279; without it, only event 12
  // speaks its refusal.
  w.Step(3).At(9, 6, 1).Condition(1);
  w.Chain(Music(113));
  w.Add(Caption(names::kLastCorridor));
  w.Last(Warp(1279, 14, 36, FaceDownAlt));
  w.Exit(16, Warp(1335, 32, 27, FaceUpAlt)).At(5, 6);
  w.Exit(17, Warp(1335, 26, 43, FaceUpAlt)).At(25, 6);
  w.ExpectNext(15);
  w.Event(12).At(9, 7).Sprite(95).Trigger(TriggerExamine).Commands();
  KeyGuardian(w, {"わたしは　鍵の　力を◆守る　者。", "おまえたちは　鍵の◆守りを　持たぬ。",
                  "この　扉は　通れぬ。◆このまま　先へ　進むが　よい。"});
  // Event 13 sits on the same tile (9, 7) as event 12 and differs only in condition 1 and its
  // lines.
  w.Event(13).At(9, 7, 1).Sprite(95).Trigger(TriggerExamine).Condition(1).Commands();
  KeyGuardian(w, {"わたしは　鍵の　力を◆守る　者。", "おまえたちは　鍵の◆守りを　持って　いる。",
                  "この　扉は　迷宮の◆はじまりと　終わりを◆つなぐ。　通るが　よい。"});
  w.Event(14).At(9, 7, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2);
  w.ExpectNext(73);
  // The summoner's tile (21, 7) carries four events. Spirit 5 needs kSummonerVanished, invisible 6
  // needs kSummonerFaded, save point 7 needs kGlowLeft, and Cover 8 needs kSummonerVanished clear.
  w.Event(5).At(21, 7).Sprite(83).Trigger(TriggerExamine).Condition(3).TalkBob(1).Facing(1).Commands();
  SummonersSpirit(w);
  w.Event(6).At(21, 7, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(4).TalkBob(1);
  w.ExpectNext(117);
  w.SavePoint(7).At(21, 7, 2).Condition(5);
  w.Cover(8, 6).At(21, 7, 3);
  w.Condition(1, IfFlagSet(flags::kTowerLandWaySecond));
  w.Condition(2, IfFlagSet(flags::kLaterCorridor));
  w.Condition(3, IfFlagSet(flags::kSummonerVanished));
  w.Condition(4, IfFlagSet(flags::kSummonerFaded));
  w.Condition(5, IfFlagSet(flags::kGlowLeft));
  w.Condition(6, IfFlagClear(flags::kSummonerVanished));
}

// Each entry pairs a map number with the function that writes its events, and LastFloorBlocks
// returns a span over this table.
constexpr MapBlock kBlocks[] = {
    {1330, Map1330}, {1331, Map1331}, {1332, Map1332}, {1333, Map1333},
    {1334, Map1334}, {1335, Map1335}, {1336, Map1336},
};

}  // namespace

std::span<const MapBlock> LastFloorBlocks() { return kBlocks; }

}  // namespace qrzt
