// The cave of the assassins' ambush (930..938): assassins waylay the party
// at the first mouth (930); in the inner hall the villain shows himself as
// a hologram and calls a machine out of the wall (931); a hall holds one of
// the eight dragons (932) and a side chamber a beast that joins the party
// as a summon once beaten (936); a crossroads (933), a save point (934), a
// passage (935), a room out to another sector (937) and the second mouth,
// which marks the cave visited on the world overview (938). 939 stays
// empty.
#include <string>

#include "frame/story_flags.h"
#include "scripts/chapter5_second_part/dragon_battle.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

const Speaker kAssassin{"刺客"};
const Speaker kMachine{"マシン"};
// Sprite looks: the hologram is drawn one layer above map 931's inert event at (10, 8), the dragon
// is event 43 of map 932, and the beast is event 31 of map 936.
constexpr int16_t LookHologram = 1208;
constexpr int16_t LookDragon = 76;
constexpr int16_t LookPlayfulBeast = 1079;

void Map930(ScriptWriter& w) {
  // Exit 2 at (20, 33) lands in 935 at (11, 10), one row below 935's exit 1 at (11, 9). That exit
  // in turn lands here at (20, 32), one row above this one. Every exit between two maps of this
  // file keeps the same one-cell offset.
  w.Exit(1, Warp(134, 63, 89, FaceDownAlt)).At(20, 6);
  w.Exit(2, Warp(935, 11, 10, FaceKeep)).At(20, 33);
  // Examining any of the three cells (19..21, 11) across the passage starts the ambush. The
  // blocker look stays there until the flag set after battle 172 brings in event 4.
  w.Event(3).Area(19, 11, 21, 11).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  Talk(w, OpMessage, kAssassin, {"見つけたぞ……◆まちかねた。"});
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1), {"だれだ！"});
  w.Add(MemberAsLeader(0));
  Talk(w, OpMessage, kAssassin,
       {"われらは　" + std::string(names::kAntagonist) + "さまの◆しもべ。",
        "おまえたちを　おって◆この　空間まで　来たのだ。", "この　ほらあなが◆おまえたちの　はかばと◆なる。",
        "おまえたちが　いては◆じゃまなのだ。", "にげばは　ないぞ。◆かくごを　きめよ。",
        "ここで　しまつ　すれば◆われらの　役目も　おわる。", "いくぞ！◆かかれ！"});
  w.Add(Battle(172));
  w.Add(SetFlag(flags::kAssassinsAmbushDone));
  w.Last(UnlockInput());
  w.ExpectNext(18);
  // Event 4 lies one layer above event 3 on the same three cells and shows while condition 1
  // holds, that is, once the ambush flag is set. It covers the blocker, so the scene cannot start
  // again.
  w.Event(4).Layer(1).Area(19, 11, 21, 11).Sprite(LookInvisible).Trigger(0).Condition(1);
  w.Condition(1, IfFlagSet(flags::kAssassinsAmbushDone));
  w.Treasure(31, 12, 24, 3, 921, 21);
}

// The villain's hologram speaks and a machine breaks out of the wall.
void HologramScene(ScriptWriter& w) {
  w.Add(LockInput());
  Talk(w, OpMessage, kUnnamed, {"フフフ……◆よくぞ　ここまで◆来たな。", "まっていたぞ。", "こちらだ。"});
  // This pan is mirrored by PanView(0, -64, 0, -1) after the battle. Changing one call without the
  // other leaves the view moved by the difference.
  w.Add(PanView(0, 64, 0, 1));
  w.Add(Wait(30));
  w.Add(Sound(188));
  // Setting kHologramShown between the two waits shows event 11 of map 931, which has condition 1.
  // The ClearFlag after the battle hides it again.
  w.Add(SetFlag(flags::kHologramShown));
  w.Add(Wait(30));
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1), {names::kAntagonist + std::string("！")});
  w.Add(MemberAsLeader(2));
  Talk(w, OpMessage, Member(2), {"あれは……◆まぼろし？"});
  Talk(w, OpMessage, kAntagonist,
       {"わたしの　すがたを◆うつして　いるだけだ。◆ほんものは　ほかに　いる。",
        "おまえたちに◆あそび相手を　よういした。", "たっぷり◆たのしむが　いい。"});
  w.Add(Sound(803));
  // The shake begun here lasts through the lines before the machine wakes. Shake(0, 0) is written
  // just before battle 490.
  w.Add(Shake(999, 999));
  w.Add(Face(0, FaceDownAlt));
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1), {"なんだ！？◆かべが……！"});
  w.Add(MemberAsLeader(0));
  w.Add(Sound(803));
  w.Add(Wait(10));
  w.Add(Sound(803));
  w.Add(Wait(20));
  Talk(w, OpMessage, kAntagonist, {"めざめよ！◆いにしえの　マシンよ！"});
  w.Add(Sound(216));
  Talk(w, OpMessage, kMachine,
       {"ケイコク。◆シンニュウシャ　ハッケン。◆ハイジョ　シマス。", "モード　センメツ。◆キドウ　カンリョウ。"});
  w.Add(Sound(803));
  w.Add(Wait(20));
  w.Add(MemberAsLeader(3));
  Talk(w, OpMessage, Member(3), {"くるぞ！◆みんな　かまえて！"});
  w.Add(Shake(0, 0));
  w.Add(Battle(490));
  Talk(w, OpMessage, kMachine, {"ソンショウ　ジンダイ◆キノウ　テイシ……"});
  w.Add(Face(0, FaceUpAlt));
  Talk(w, OpMessage, kAntagonist,
       {"ほう……◆たおしたか。◆さすがだな。", "だが　これで◆おわりでは　ない。",
        "わたしは　北の　いせきで◆まって　いる。◆来られる　ものならな。",
        "そこで　すべてに◆けりを　つけよう。◆おまえたちの　旅も　おわりだ。", "では　また　会おう。◆フフフ……",
        "さらばだ。"});
  w.Add(PanView(0, -64, 0, -1));
  w.Add(Wait(30));
  w.Add(Sound(188));
  w.Add(ClearFlag(flags::kHologramShown));
  w.Add(Wait(30));
  // kHologramSceneOver drives condition 2 of map 931, which lays event 4 over the step trigger, so
  // the scene plays only once.
  w.Add(SetFlag(flags::kHologramSceneOver));
  w.Add(Face(0, FaceDownAlt));
  w.Add(MemberAsLeader(4));
  Talk(w, OpMessage, Member(4), {"北の　いせき……◆あいつ　なにを◆たくらんで　いる？"});
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1), {"いこう。◆たしかめるしか　ない。"});
  w.Add(MemberAsLeader(0));
  w.Last(UnlockInput());
}

void Map931(ScriptWriter& w) {
  w.Exit(1, Warp(938, 12, 26, FaceKeep)).At(10, 6);
  w.Exit(2, Warp(933, 7, 3, FaceKeep)).At(10, 16);
  w.Inert(10).At(10, 8);
  w.Event(11).At(10, 8, 1).Sprite(LookHologram).Trigger(TriggerStep).Condition(1);
  w.ExpectNext(3);
  // Stepping on any cell of (9..11, 11) runs the scene written right after this line.
  w.Step(3).Area(9, 11, 11, 11);
  HologramScene(w);
  w.ExpectNext(60);
  w.Event(4).Layer(1).Area(9, 11, 11, 11).Sprite(LookInvisible).Trigger(0).Condition(2);
  w.Condition(1, IfFlagSet(flags::kHologramShown));
  w.Condition(2, IfFlagSet(flags::kHologramSceneOver));
}

void Map932(ScriptWriter& w) {
  w.Exit(1, Warp(935, 11, 32, FaceKeep)).At(24, 2);
  w.Exit(2, Warp(933, 20, 17, FaceKeep)).At(24, 29);
  w.Exit(3, Warp(933, 38, 7, FaceKeep)).At(24, 37);
  w.Treasure(31, 17, 37, 62, 922, 21);
  w.Treasure(33, 7, 23, 6, 923, 22);
  w.Treasure(35, 3, 34, 557, 924, 23);
  w.Treasure(37, 35, 20, 8, 925, 24);
  w.ExpectNext(20);
  // Touching the dragon as a walker runs DragonBattle with battle 274. The cover on event 44 uses
  // condition 7, which tests kAssassinsCaveDragon, so the dragon stays covered after the win.
  w.Event(43).At(18, 36).Sprite(LookDragon).Trigger(WalkerTrigger(1, 1)).Speed(0).Commands();
  DragonBattle(w, 274, flags::kAssassinsCaveDragon);
  w.Cover(44, 7).At(18, 36).Trigger(TriggerExamine);
  w.Condition(7, IfFlagSet(flags::kAssassinsCaveDragon));
}

void Map933(ScriptWriter& w) {
  w.Exit(1, Warp(931, 10, 15, FaceKeep)).At(7, 2);
  w.Exit(2, Warp(932, 24, 28, FaceKeep)).At(20, 16);
  w.Exit(3, Warp(936, 10, 2, FaceKeep)).At(10, 22);
  w.Exit(4, Warp(934, 10, 4, FaceKeep)).At(10, 34);
  w.Exit(5, Warp(932, 24, 36, FaceKeep)).At(38, 6);
  w.Treasure(31, 21, 39, 16, 926, 21);
  w.Treasure(33, 20, 39, 23, 927, 22);
  w.ExpectNext(14);
}

void Map934(ScriptWriter& w) {
  w.Exit(1, Warp(933, 10, 33, FaceKeep)).At(10, 3);
  w.SavePoint(11).At(10, 12);
}

void Map935(ScriptWriter& w) {
  w.Exit(1, Warp(930, 20, 32, FaceKeep)).At(11, 9);
  w.Exit(2, Warp(932, 24, 3, FaceKeep)).At(11, 33);
}

// The playful beast: it wants a game, loses and joins as a summon.
void Map936(ScriptWriter& w) {
  w.Exit(1, Warp(933, 10, 21, FaceKeep)).At(10, 1);
  // Examining the beast runs the whole scene, from the first line through the summon being given.
  w.Event(31).At(10, 28).Sprite(LookPlayfulBeast).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  Talk(w, OpMessage, Member(1), {"なんだ　こいつ？"});
  Talk(w, OpMessage, kUnnamed,
       {"わーい！◆ひさしぶりの　お客さんだ！", "ねえねえ　ぼくと◆あそんで　くれる？",
        "ずっと　ひとりで　たいくつ。", "ぼくに　かったら◆きみたちの　なかまに◆なって　あげても　いいよ！",
        "ほんきで　いくからね！◆まけないよ！", "それっ！"});
  w.Add(Battle(232));
  Talk(w, OpMessage, kUnnamed,
       {"あーあ　まけちゃった。◆きみたち　つよいね！", "やくそくだよ。", "ぼく　なかまに　なる！",
        "こまった　ときは◆いつでも　よんでね！"});
  // Flag 379 is what records the win. Condition 21 tests it to lay invisible event 32 over the
  // beast, so the scene runs only once.
  w.Add(SetFlag(379));
  w.Add(Sound(806));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(18);
  w.FanfareSpin();
  w.Add(Message("◆「" + w.ItemName(967) + "」が◆なかまに　なった！"));
  w.Add(Item(967));
  // Chain puts the music's resumption in the same frame as the wait that follows.
  w.Chain(ResumeMusic());
  w.Add(Wait(10));
  w.Last(UnlockInput());
  w.ExpectNext(39);
  w.Event(32).At(10, 28, 1).Sprite(LookInvisible).Trigger(3).Condition(21);
  w.Condition(21, IfFlagSet(379));
}

// The room's one exit leads out to sector 109 at (45, 69). Map 938's step warps to sector 134 at
// the same cell.
void Map937(ScriptWriter& w) { w.Exit(1, Warp(109, 45, 69, FaceDownAlt)).At(12, 5); }

void Map938(ScriptWriter& w) {
  w.Step(1).At(12, 5);
  // Place 29 is marked visited on the world overview before the warp out to sector 134.
  w.Add(PlaceVisited(29));
  w.Last(Warp(134, 45, 69, FaceDownAlt));
  w.Exit(2, Warp(931, 10, 7, FaceKeep)).At(12, 27);
}

// Id 939 has no script, so it holds no map.
constexpr MapBlock kBlocks[] = {{930, Map930}, {931, Map931}, {932, Map932}, {933, Map933}, {934, Map934},
                                {935, Map935}, {936, Map936}, {937, Map937}, {938, Map938}, {939, nullptr}};

}  // namespace

// Returns the table as a span over the static array, with ids 930..939 in order.
std::span<const MapBlock> AssassinsCaveBlocks() { return kBlocks; }

}  // namespace qrzt
