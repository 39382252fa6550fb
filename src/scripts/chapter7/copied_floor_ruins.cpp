// The ruins of copied floors in the second world (910..925): an entrance
// hall, a maze whose floors are copies of one another (913 and 919; 914,
// 916 and 917; 915, 918, 920 and 921), each built by one block and leading
// on by its id, with one of the eight dragons and a guard machine before
// the way up; a hall with a save point, the floor of the talking chest whose
// rings clear its 28 obstacles, a corridor, and the room of the enemy's
// general, who offers an alliance, is refused, fought and leaves a key.
#include <string>

#include "frame/story_flags.h"
#include "scripts/chapter7/chapter7_patterns.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using speakers::kTalkingChest;

constexpr int16_t LookGuardMachine = 1167;
constexpr int16_t LookTalkingChest = 1186;
constexpr int16_t LookTalkingChestOpen = 1187;
constexpr int16_t LookObstacle = 1123;
constexpr int16_t LookGeneral = 47;

// The ring that clears an obstacle, and the key item the general leaves.
constexpr int32_t kRing = 899;
constexpr int32_t kGeneralsKey = 4;

void Map910(ScriptWriter& w) {
  w.Exit(1, Warp(140, 32, 47, FaceDownAlt)).Area(9, 16, 10, 16);
  w.Exit(2, Warp(911, 27, 7, FaceKeep)).At(8, 30);
  w.Exit(3, Warp(912, 30, 7, FaceKeep)).At(11, 30);
  w.Chest(31, 9, 25, 21);
  w.ItemGet(3, 900, 21);
  w.Chest(33, 10, 25, 22);
  w.ItemGet(16, 901, 22);
}

// The dead end (911) has two chests where the way on (912) has two more
// stairs.
void Map911And912(ScriptWriter& w) {
  w.Exit(1, Warp(910, 8, 29, FaceKeep)).At(27, 6);
  w.Exit(2, Warp(910, 11, 29, FaceKeep)).At(30, 6);
  if (w.MapId() == 911) {
    w.Treasure(32, 28, 37, 299, 902, 21);
    w.Treasure(34, 29, 37, 4, 903, 22);
    return;
  }
  w.Exit(3, Warp(919, 14, 28, FaceKeep)).At(24, 41);
  w.Exit(4, Warp(913, 26, 28, FaceKeep)).At(33, 41);
}

// Both copies share their chests' flags: opened in one, open in the other.
void Map913And919(ScriptWriter& w) {
  w.Exit(1, Warp(912, 24, 40, FaceKeep)).At(14, 27);
  w.Exit(2, Warp(912, 33, 40, FaceKeep)).At(27, 27);
  w.Exit(3, Warp(914, 28, 36, FaceKeep)).At(7, 11);
  constexpr struct {
    int32_t e, x, y, item, flag, c;
  } kChests[] = {{31, 46, 36, 572, 904, 21}, {33, 12, 43, 84, 905, 22}, {35, 15, 43, 72, 906, 23}};
  for (const auto& chest : kChests) {
    w.Chest(chest.e, chest.x, chest.y, chest.c);
    w.ItemGet(chest.item, chest.flag, chest.c);
  }
}

// The dragon's floor; its two ways on lead by the copy's id.
void Map914To917(ScriptWriter& w) {
  const int16_t id = w.MapId();
  w.Exit(1, Warp(919, 7, 12, FaceKeep)).At(28, 37);
  w.Exit(2, Warp(id == 916 ? 921 : 915, 22, 39, FaceKeep)).At(22, 7);
  w.Exit(3, Warp(id == 917 ? 921 : 920, 38, 39, FaceKeep)).At(33, 8);
  w.Chest(31, 17, 48, 21);
  w.ItemGet(860, 907, 21);
  w.Chest(33, 47, 13, 22);
  w.ItemGet(833, 908, 22);
  w.ExpectNext(12);
  chapter7::EightDragonBattle(w, {43, 34, 15, 75, 267, flags::kCopiedRuinsDragon, 7});
}

// The guard machine's floor; in 921 a chest with a monster stands on the
// machine's cell and there is no way up.
void Map915To921(ScriptWriter& w) {
  const int16_t id = w.MapId();
  const bool back_to_914 = id == 918 || id == 920 || id == 921;
  const bool side_to_914 = id == 915 || id == 918 || id == 921;
  w.Exit(2, Warp(back_to_914 ? 914 : 916, 33, 9, FaceKeep)).At(38, 40);
  w.Exit(3, Warp(side_to_914 ? 914 : 917, 22, 8, FaceKeep)).At(22, 40);
  if (id == 921) {
    w.Chest(31, 30, 5, 21);
    w.Add(Message("宝箱の　中から◆魔物が　とびだしてきた！"));
    w.Add(Battle(231));
    w.ItemGet(709, 909, 21);
    return;
  }
  w.Exit(4, Warp(922, 8, 17, FaceKeep)).At(30, 4);
  w.Cover(5, 1).At(30, 5);
  w.Event(6).At(30, 5).Sprite(LookGuardMachine).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  w.Add(Message("ピピピ……◆しんにゅうしゃを　はっけん。"));
  w.Add(Battle(244));
  w.Add(Message("ガ……ガガ……◆きのうを　ていし　します……"));
  Blink(w, flags::kGuardMachineBeaten, 3);
  w.ExpectNext(20);
  w.Last(UnlockInput());
  w.Condition(1, IfFlagSet(flags::kGuardMachineBeaten));
}

void Map922(ScriptWriter& w) {
  w.DoorWarp(1, "", Music(102), Warp(918, 30, 5, FaceKeep)).At(8, 18);
  w.Step(2).At(8, 4);
  w.Add(ClearFlag(367));
  w.Chain(Music(103));
  w.Last(Warp(923, 19, 32, FaceKeep));
  w.SavePoint(11).At(8, 12);
}

// The obstacles that a ring clears, in the floor's order.
constexpr int32_t kObstacles[][2] = {
    {16, 27}, {15, 25}, {15, 22}, {14, 19}, {19, 19}, {22, 17}, {25, 25}, {25, 22}, {25, 19}, {25, 16},
    {25, 13}, {18, 16}, {9, 14},  {14, 14}, {15, 14}, {20, 12}, {22, 12}, {21, 8},  {14, 9},  {11, 9},
    {11, 8},  {13, 6},  {14, 5},  {6, 30},  {6, 31},  {7, 31},  {8, 31},  {8, 32},
};

// The talking chest stands on two cells that behave as one: it greets the
// party and tops its rings up to five once a visit, then shows open until
// the party leaves the floor and comes back.
void Map923(ScriptWriter& w) {
  w.Exit(1, Warp(922, 8, 5, FaceKeep)).At(19, 33);
  w.Exit(2, Warp(924, 10, 33, FaceKeep)).At(5, 28);
  w.Event(11).At(21, 30).At(3, 6).Sprite(LookTalkingChest).Trigger(TriggerExamine).Commands();
  w.Add(SetFlag(367));
  w.Add(SetFlag(flags::kRuinsChestGreeted));
  w.Add(Sound(806));
  w.Add(Says(kTalkingChest, "やあ◆いらっしゃい！"));
  w.Add(Says(kTalkingChest, "ぼくは　しゃべる◆たからばこ。"));
  w.Add(Says(kTalkingChest, "この　フロアは◆じゃまな◆いわで　いっぱいなんだ。"));
  w.Add(Says(kTalkingChest, "この　ゆびわを◆つかえば◆いわを　ひとつ　けせるよ。"));
  w.Add(Says(kTalkingChest, "５つまで◆あげよう。"));
  w.Add(Says(kTalkingChest, "たりなくなったら◆いちど　フロアを　でて◆もどっておいで。"));
  w.Add(Says(kTalkingChest, "また◆あげるからね！"));
  w.Last(RefillItem899());
  w.Event(12).At(21, 30, 1).At(3, 6, 1).Sprite(LookTalkingChest).Trigger(TriggerExamine).Condition(3).Commands();
  w.Add(SetFlag(367));
  w.Add(Sound(806));
  w.Add(Says(kTalkingChest, "やあ　また◆あったね！"));
  w.Add(Says(kTalkingChest, "ゆびわを◆あげよう。"));
  w.Add(Says(kTalkingChest, "じょうずに◆つかってね！"));
  w.Last(RefillItem899());
  w.Event(13).At(21, 30, 2).At(3, 6, 2).Sprite(LookTalkingChestOpen).Trigger(TriggerExamine).Condition(1);
  EventWriter rock = w.Event(14);
  EventWriter ringed = w.Event(15);
  for (const auto& cell : kObstacles) {
    rock.At(cell[0], cell[1], 0);
    ringed.At(cell[0], cell[1], 1);
  }
  rock.Sprite(LookObstacle).Trigger(TriggerExamine);
  ringed.Sprite(LookObstacle).Trigger(TriggerExamine).Condition(2).Commands();
  w.ExpectNext(20);
  w.Add(LockInput());
  w.Add(SetFlag(367));
  w.Add(TakeItem(kRing));
  w.Add(Sound(265));
  w.Add(ClearEventsAhead());
  w.Last(UnlockInput());
  w.Condition(1, IfFlagSet(367));
  w.Condition(2, IfItemOwned(kRing));
  w.Condition(3, IfFlagSet(flags::kRuinsChestGreeted));
  constexpr struct {
    int32_t e, x, y, item, flag;
  } kChests[] = {{31, 25, 10, 7, 910},  {33, 13, 26, 177, 911}, {35, 10, 17, 5, 912},
                 {37, 21, 15, 8, 913},  {39, 21, 9, 828, 914},  {41, 18, 14, 180, 915},
                 {43, 14, 4, 460, 916}, {45, 4, 4, 68, 917},    {47, 9, 8, 1, 918}};
  int32_t c = 21;
  for (const auto& chest : kChests) {
    w.Chest(chest.e, chest.x, chest.y, c);
    w.ItemGet(chest.item, chest.flag, c);
    ++c;
  }
  w.ExpectNext(62);
  w.Chest(49, 11, 11, 30);
  for (const int32_t item : {57, 58, 59}) w.Add(Item(item));
  w.Add(SetFlag(919));
  w.Add(Sound(806));
  w.Last(
      Message("「" + w.ItemName(57) + "」◆「" + w.ItemName(58) + "」◆「" + w.ItemName(59) + "」を　手に入れた"));
  w.Condition(30, IfFlagSet(919));
  w.Chest(51, 9, 32, 31);
  w.ItemGet(23, 920, 31);
}

void Map924(ScriptWriter& w) {
  w.Step(1).At(10, 34);
  w.Add(ClearFlag(367));
  w.Last(Warp(923, 5, 29, FaceKeep));
  w.Exit(2, Warp(925, 10, 15, FaceKeep)).At(10, 6);
  w.SavePoint(11).At(7, 18);
}

// Walkers 2..5 step up together, one step.
void MembersStepUp(ScriptWriter& w) {
  for (int32_t walker = 2; walker <= 4; ++walker) w.Chain(WalkerStep(walker, StepUp, 1));
  w.Add(WalkerStep(5, StepUp, 1));
}

void TheGeneralsTalk(ScriptWriter& w) {
  const Speaker general{names::kFirstRival};
  w.Add(Says(Member(1), std::string(names::kFirstRival) + "！"));
  w.Add(PanView(0, -32, 0, -1));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(Says(general, "あわてるな。◆きょうは　はなしが　ある。"));
  w.Add(Says(general, "おまえたちの◆ちからは　よく　わかった。"));
  w.Add(Face(5, FaceDownAlt));
  w.Add(Says(Member(4), "なにを◆たくらんでいる！"));
  w.Add(Face(5, FaceUpAlt));
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(Says(general, "たくらみは　ない。"));
  w.Add(Says(general, "この　せかいは◆いずれ　ひとつに　なる。"));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Says(general, "その　とき　たつのは◆ちからある　ものだけだ。"));
  w.Add(WalkerStep(4, StepUp, 1));
  w.Add(Says(Member(3), "だから　なんだと◆いうの？"));
  w.Add(Says(Member(3), "あなたたちの◆ために　どれだけの◆ひとが……！"));
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Says(general, "ぎせいは◆つきものだ。"));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Says(general, "だが　おまえたちは◆ちがう。"));
  w.Add(Says(general, "おまえたちには◆いきる　かちが　ある。"));
  w.Add(WalkerStep(3, StepUp, 4));
  w.Add(Says(Member(2), "どういう　ことだ？"));
  w.Add(Says(general, "わたしと　くめ。"));
  w.Add(Says(general, "ともに　あたらしい◆せかいを　つくるのだ。"));
  w.Add(Says(general, "ちからも　たからも◆おもいのままだ。"));
  w.Add(Says(general, "わるい　はなしでは◆あるまい。"));
  w.Add(Says(general, "どうだ？"));
  w.Add(Says(Member(2), "……。"));
  w.Add(Says(general, "へんじを　きこう。"));
  w.Add(Says(general, "わたしと　ともに◆くるか？"));
  w.Add(Says(general, "それとも……"));
  w.Add(Says(general, "ここで◆ついえるか。"));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(Says(Member(1), "みんな……"));
  w.Chain(Face(3, FaceRightAlt));
  w.Chain(Face(4, FaceLeftAlt));
  w.Add(Face(5, FaceLeftAlt));
  w.Add(Says(Member(1), "こたえは◆きまってるよな。"));
  w.Add(Face(2, FaceUpAlt));
  w.Add(Says(Member(1), "ことわる！"));
  w.Add(Says(Member(1), "ひとを　ぎせいに　する◆せかいなんて　いらない！"));
  w.Add(Says(Member(1), "おれたちは　おれたちの◆みちを　いく！"));
  w.Chain(Face(3, FaceUpAlt));
  w.Chain(Face(4, FaceUpAlt));
  w.Add(Face(5, FaceUpAlt));
  w.Add(Says(general, "……そうか。"));
  w.Add(Says(general, "おしいな。"));
  w.Add(Says(general, "ならば◆しかたない。"));
  w.Add(Says(general, "ちからで　わからせて◆やろう。"));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(Says(general, "かくごは　いいな？"));
  w.Add(Says(general, "てかげんは◆せんぞ！"));
  // A step in no direction: walker 2 only takes speed 4 for the fight.
  w.Add(WalkerStep(2, 7, 4));
  w.Add(Says(Member(1), "のぞむところだ！"));
  w.Add(Says(general, "ゆくぞ！"));
  w.Add(Says(general, "わが　ちからを◆みるがいい！"));
  w.Add(Says(general, "はあああっ！"));
  w.Add(Says(general, "うおおおおっ！"));
}

void TheBeatenGeneral(ScriptWriter& w) {
  const Speaker general{names::kFirstRival};
  w.Add(Says(general, "ぐっ……"));
  w.Add(Says(general, "まさか……◆これほどとは……"));
  w.Add(Says(general, "みごとだ……"));
  w.Add(Says(general, "わたしの　まけだ。"));
  w.Add(Says(general, "だが……◆おぼえておけ。"));
  w.Add(Says(general, "せかいの　ながれは◆もう　とまらぬ……"));
  w.Add(Face(5, FaceLeftAlt));
  w.Add(Says(Member(4), "まだ　いうのか！"));
  w.Add(Face(1, FaceUpAlt));
  w.Add(Face(5, FaceUpAlt));
  w.Add(Says(general, "……これを◆もっていけ。"));
  w.Add(Says(general, "ひがしの◆ふういんへの　かぎだ。"));
  w.Add(Says(general, "その　さきで◆なにを　みるか……◆おまえたち　しだいだ。"));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Says(general, "さらばだ……"));
  w.Add(Says(general, "せかいの　ゆくすえを◆みとどけて　くれ……"));
}

// The general's scene: the party's walkers shown in place of the hidden
// leader, the talk, the refusal, the battle, the key, the general's blink;
// last the party is sent back to the corridor.
void TheGeneralsScene(ScriptWriter& w) {
  const bool debug = w.DebugTools();
  const int32_t shift = debug ? 1 : 0;
  w.Add(LockInput());
  w.Add(Says(Speaker{names::kFirstRival}, "よく　きたな。◆まっていたぞ。"));
  if (debug) w.Add(Battle(245));
  w.Add(Music(112));
  w.Add(PanView(0, 144, 0, 1));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Wait(140));
  w.Add(HideLeaderSprite(true));
  w.Add(SetFlag(9));
  w.Add(Says(Speaker{names::kFirstRival}, "ちかくへ　こい。"));
  for (int k = 0; k < 3; ++k) MembersStepUp(w);
  w.Add(WalkerStep(2, StepUp, 1));
  w.ExpectNext(24 + shift);
  TheGeneralsTalk(w);
  w.ExpectNext(83 + shift);
  w.Add(Battle(245));
  TheBeatenGeneral(w);
  w.ExpectNext(100 + shift);
  for (int32_t pass = 0; pass <= 10; ++pass) {
    Blink(w, flags::kTowerLandWayFirst, 1);
    if (pass == 5) w.Add(PanView(0, -112, 0, -1));
  }
  w.ExpectNext(145 + shift);
  w.Add(Wait(40));
  w.Chain(Face(2, FaceDownAlt));
  w.Chain(Face(3, FaceRightAlt));
  w.Chain(Face(4, FaceLeftAlt));
  w.Add(Face(5, FaceLeftAlt));
  w.Add(Says(Member(1), "……きえた。", OpMessageBottom));
  w.Add(Says(Member(1), "この　かぎで　さきへ◆すすめる　はずだ。", OpMessageBottom));
  w.Add(Sound(806));
  w.Add(MessageBottom("「ひがしの鍵」を　手に入れた！"));
  w.Add(KeyItem(kGeneralsKey));
  w.Chain(Music(103));
  w.Add(UnlockInput());
  w.Add(ClearFlag(9));
  w.ExpectNext(158 + shift);
  w.Last(Warp(924, 10, 7, FaceDownAlt));
}

void Map925(ScriptWriter& w) {
  w.Exit(1, Warp(924, 10, 7, FaceKeep)).At(10, 16);
  w.Step(2).At(10, 14);
  TheGeneralsScene(w);
  w.Inert(3).At(10, 14, 1).Condition(1);
  const int16_t general = WalkerTrigger(9, 1);
  w.Event(10).At(10, 6).Sprite(LookGeneral).Trigger(general);
  w.Event(11).At(10, 6, 1).Sprite(LookInvisible).Trigger(general).Condition(1);
  // Walkers 2..5 stand for the members, shown while their flag is set.
  constexpr int32_t kMemberX[] = {10, 9, 11, 12};
  for (int32_t k = 0; k < 4; ++k) {
    const int16_t slot = static_cast<int16_t>(1902 + k);
    const int32_t x = kMemberX[k];
    w.Event(12 + 2 * k).At(x, 13).Sprite(LookInvisible).Trigger(slot);
    w.Event(13 + 2 * k).At(x, 13, 1).Sprite(kMemberLooks[k]).Trigger(slot).Condition(2);
  }
  w.Condition(1, IfFlagSet(flags::kTowerLandWayFirst));
  w.Condition(2, IfFlagSet(9));
}

constexpr MapBlock kBlocks[] = {
    {910, Map910},      {911, Map911And912}, {912, Map911And912}, {913, Map913And919}, {919, Map913And919},
    {914, Map914To917}, {916, Map914To917},  {917, Map914To917},  {915, Map915To921},  {918, Map915To921},
    {920, Map915To921}, {921, Map915To921},  {922, Map922},       {923, Map923},       {924, Map924},
    {925, Map925},      {926, nullptr},      {927, nullptr},      {928, nullptr},      {929, nullptr},
};

}  // namespace

std::span<const MapBlock> CopiedFloorRuinsBlocks() { return kBlocks; }

}  // namespace qrzt
