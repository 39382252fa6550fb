// The resort town (1230..1235): a bazaar of six stalls, holidaymakers and
// a hidden find (1230); its inn with the renamer and a recipe (1231); and
// the dungeon in the town's well, opened once the party has learnt of it:
// three floors with chests and a save point (1232..1234) and the deepest
// chamber, where a beast guarding a crystal shard is fought and every
// member gains its job (1235). 1236..1239 stay empty. In the second world
// a holidaymaker knows the way to a distant town through a cave, and the
// beast in the well is a stronger one.
#include <initializer_list>
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

// LookSynthesist uses sprite 14, the same value as the synthesists in the side-quest houses.
constexpr int16_t LookStallKeeper = 23;
constexpr int16_t LookProcessingKeeper = 69;
constexpr int16_t LookSynthesist = 14;
constexpr int16_t LookShard = 1012;
const Speaker kSynthesisKeeper{"合成屋"};
const Speaker kProcessingKeeper{"加工屋"};

// The holidaymaker who found a way to a distant town (second world), or
// who is only bored.
void Holidaymaker(ScriptWriter& w, bool second_world) {
  // Event 13 is written in both worlds; only its script differs.
  w.Event(13).At(24, 39).Sprite(25).Trigger(WalkerTrigger(0, 3)).Commands();
  // Outside the second world, a single line ends the script with Last and the function returns, so
  // no choice is written.
  if (!second_world) {
    w.Last(Message("せっかくの　休みなのに◆なにも　する　ことが　なくて◆たいくつだわ。"));
    return;
  }
  w.Add(Message("ねえ　あなたたち　旅の　人？"));
  w.Add(Message("わたし　すごい　ことを◆見つけちゃったの。◆とおくの　町へ　いく　みちよ。"));
  w.Add(Choice(100, "その　みちを　聞きたい？◆聞かせて◆いまは　いい"));
  w.Add(Message("北の　ほらあなを　ぬけると◆海の　むこうの　町へ◆いけるの。"));
  w.Add(Message("ほらあなの　いりぐちは◆山の　ふもとよ。"));
  // Places 28 and 29 become known only when the player agrees to hear about the way.
  w.Add(PlaceKnown(28));
  w.Add(PlaceKnown(29));
  w.Add(Message("でもね　ほらあなを　出たら◆とても　ひろい　草原なの。◆あるいて　いくのは　むり。"));
  w.Add(Message(std::string(names::kRidingBird) + "が　いるわね。"));
  w.Add(Message(std::string(names::kRidingBird) + "に　のれば◆草原も　すぐに◆こえられるはずよ。"));
  w.Add(Message("わたしは　のれないから◆あきらめたけど……◆あなたたちなら　きっと。"));
  w.Last(Message("とおくの　町で◆いい　ものが　見つかると◆いいわね。"));
  w.JumpTo(100);
  w.Last(Message("あら　ざんねん。"));
}

// The stall keeper who explains processing.
void ProcessingTalk(ScriptWriter& w) {
  w.Event(16).At(24, 24).Sprite(LookProcessingKeeper).Trigger(TriggerExamine).Commands();
  Talk(w, OpMessage, kProcessingKeeper, {"いらっしゃい。◆加工の　店だよ。"});
  // This uses the same choice pattern as Holidaymaker. Label 40 marks the refusal, which is
  // written after JumpTo(40).
  w.Add(Choice(40, "加工の　せつめいを　聞くかい？◆聞く◆いらない"));
  w.Add(Message("　加工は　しょくざいを◆くみあわせて　あたらしい◆しょくざいを　つくる　ことさ。"));
  w.Last(Message("　ざいりょうと　お金が◆ひつようだよ。◆となりの　店で　そろえとくれ。"));
  w.JumpTo(40);
  w.Last(Says(kProcessingKeeper, "そうかい。◆また　いつでも　聞いとくれ。"));
}

void Map1230(ScriptWriter& w) {
  // Only a flag value of exactly 1 counts as the second world; this choice picks the
  // holidaymaker's script.
  const bool second_world = w.Flag(flags::kSecondWorld) == 1;
  // Exit 1 is a strip of tiles along row 8, from x 13 to 35. Both exit 1 and exit 2 lead to map
  // 116.
  w.Exit(1, Warp(116, 81, 25, FaceUpAlt)).Area(13, 8, 35, 8);
  w.Exit(2, Warp(116, 82, 26, FaceRightAlt)).At(41, 37);
  // The inn's exit at (17, 31) returns to (32, 26), one tile below this door.
  w.Exit(3, Warp(1231, 17, 30, FaceKeep)).At(32, 25);
  // The stall keepers of events 4 and 5 have no commands. Each ShopCounter below sits one tile
  // beneath a keeper, for example keeper (32, 34) and counter (32, 35).
  w.Event(4).At(32, 34).At(20, 31).At(15, 31).Sprite(LookStallKeeper).Trigger(TriggerExamine);
  w.Event(5).At(21, 23).At(22, 23).Sprite(LookProcessingKeeper).Trigger(TriggerExamine);
  w.ExpectNext(4);
  w.ShopCounter(6, 32, 35, 1, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  w.ShopCounter(7, 20, 32, 2, ShopKindItems, {51, 52, 53, 54, 55, 56});
  w.ShopCounter(8, 15, 32, 3, ShopKindItems, {71, 72, 73, 81, 82, 83, 84});
  w.ShopCounter(9, 21, 24, 4, ShopKindIngredients, {1501, 1503, 1520, 1523, 1539, 1571, 1580, 1583});
  w.ShopCounter(22, 22, 24, 5, ShopKindProcessing, {1560, 1561, 1562, 1572, 1573, 1574, 1575, 1581});
  // Event 23 shows the synthesist. The trigger-0 event 24 on the tile below carries the welcome
  // line and opens the synthesis shop.
  w.Event(23).At(30, 34).Sprite(LookSynthesist).Trigger(TriggerExamine);
  w.Event(24).At(30, 35).Sprite(LookInvisible).Trigger(0).Commands();
  w.Add(MessageBottom("合成屋へ　ようこそ。◆ぶきや　ぼうぐを　あわせて◆あたらしい　ものを　つくるよ。"));
  w.OpenShop(6, ShopKindSynthesis, {1712, 1715, 1718, 1722, 1719});
  w.ExpectNext(11);
  w.Event(11).At(16, 21).Sprite(27).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Last(Message("この　町は　あたたかくて◆一年中　ひとが　あそびに◆くるんだよ。"));
  w.Event(12).At(24, 15).Sprite(37).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Last(Message("バザーには　めずらしい◆しなものが　ならぶのよ。◆見て　いって　ね。"));
  Holidaymaker(w, second_world);
  // The expected value depends on the branch Holidaymaker wrote: 101 after the second-world talk
  // with its choice, 14 after the single line.
  w.ExpectNext(second_world ? 101 : 14);
  w.Event(14).At(29, 27).Sprite(30).Trigger(WalkerTrigger(0, 4)).Commands();
  w.Add(Message("ここの　おんせんは◆さいこうだよ。"));
  w.Last(Message("つかれが　ふっとぶよ。"));
  w.Event(15).At(34, 14).Sprite(35).Trigger(TriggerExamine).Commands();
  w.Add(Message("町の　いど？"));
  w.Last(Message("むかしから　あるけど◆だれも　おりた　ことは◆ないんだよ。"));
  ProcessingTalk(w);
  w.ExpectNext(41);
  // The well: the first descent, and every later one through its last
  // three commands.
  w.Event(17).Area(14, 21, 15, 21).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(1).Commands();
  // This first descent needs condition 1, which is flag kWellNoteRead. Members 1 and 4 speak as
  // leaders in turn, and member 0 is restored before the flag is set.
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1), {"この　いど……◆メモに　かいて　あった◆いどだ！"});
  w.Add(MemberAsLeader(4));
  Talk(w, OpMessage, Member(4), {"おりて　みようぜ。◆なにか　ありそうだ。"});
  w.Add(MemberAsLeader(0));
  // Setting kResortWellOpened meets condition 2, so layer 1's event 18 on the same two tiles takes
  // over from event 17.
  w.Add(SetFlag(flags::kResortWellOpened));
  w.ExpectNext(47);
  w.Event(18).Layer(1).Area(14, 21, 15, 21).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(2).Commands();
  // The party arrives at 1232 (7, 2). Map1232's step at (7, 1) returns it to (14, 22), just below
  // the well.
  w.Add(Warp(1232, 7, 2, FaceDownAlt));
  w.Add(Caption(names::kWellDungeon));
  w.Last(Music(220));
  // The town's hidden chest uses value 674, which follows 669 to 673 used by the well's chests.
  w.Treasure(20, 38, 22, 1113, 674, 20, TreasureHidden);
  w.ExpectNext(54);
  w.Condition(1, IfFlagSet(flags::kWellNoteRead));
  w.Condition(2, IfFlagSet(flags::kResortWellOpened));
}

void Map1231(ScriptWriter& w) {
  w.Exit(1, Warp(1230, 32, 26, FaceKeep)).At(17, 31);
  w.Event(4).At(17, 10).Sprite(LookStallKeeper).Trigger(TriggerExamine);
  w.ShopCounter(5, 17, 11, 1, ShopKindInn, {2000});
  // Event 11 is always declared, but it gets a tile, sprite, trigger and Commands() only while
  // kRenamerGone is 0.
  EventWriter renamer = w.Event(11);
  if (w.Flag(flags::kRenamerGone) == 0) renamer.At(4, 10).Sprite(82).Trigger(WalkerTrigger(0, 1)).Commands();
  w.ExpectNext(3);
  Talk(w, OpMessage, kRenamer,
       {"また　会いましたね。◆わたしも　この　宿で◆やすんで　いるんですよ。", "なまえを　かえたく◆なりましたか？",
        "えんりょは　いりません。◆いつでも　どうぞ。"});
  w.Add(OpenRenameMenu());
  // Flag 275 is set after the rename menu has been opened.
  w.Add(SetFlag(275));
  w.Last(Says(kRenamer, "よい　なまえですね。◆たいせつに　してください。"));
  w.Event(12).At(6, 26).Sprite(27).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Lines(OpMessage, {"この　宿の　ベッドは◆ふかふかだよ。", "ひとばん　ねれば◆どんな　つかれも◆とれちゃうよ。"});
  w.Event(13).At(29, 23).Sprite(33).Trigger(WalkerTrigger(0, 3)).Commands();
  w.Last(Message("まいとし　この　町に◆あそびに　くるの。◆ここは　らくえんよ。"));
  w.Event(14).At(34, 23).Sprite(31).Trigger(WalkerTrigger(0, 4)).Commands();
  w.Lines(OpMessage, {"バザーの　合成屋は◆すごうでだよ。", "ぶきを　あずけて◆みると　いい。"});
  w.Event(15).At(29, 28).Sprite(45).Trigger(WalkerTrigger(8, 5)).Commands();
  w.Last(Message("いどの　なかには◆おばけが　いるんだって！"));
  w.ExpectNext(15);
  // Recipe 68 is gifted under flag 589. Once 589 is set, condition 12 brings in event 61's page 1
  // on the same tile.
  w.Event(60).At(2, 22).Sprite(1008).Trigger(TriggerExamine).Condition(0).Commands();
  w.Gift(LearnRecipe(68), 589, w.RecipeLearned(68));
  w.Event(61).At(2, 22, 1).Sprite(1008).Trigger(TriggerExamine).Condition(12);
  w.Condition(12, IfFlagSet(589));
}

void Map1232(ScriptWriter& w) {
  w.Step(1).At(7, 1);
  w.Add(Warp(1230, 14, 22, FaceDownAlt));
  w.Last(Music(193));
  // Each floor's exit lands one tile off its partner. For example, this exit at (20, 37) is
  // matched by Map1233's return to (20, 36).
  w.Exit(2, Warp(1233, 40, 4, FaceKeep)).At(20, 37);
  w.Treasure(20, 32, 10, 8, 669, 20);
  w.Treasure(22, 33, 10, 23, 670, 21);
  w.ExpectNext(12);
}

void Map1233(ScriptWriter& w) {
  w.Exit(1, Warp(1232, 20, 36, FaceKeep)).At(40, 3);
  w.Exit(2, Warp(1234, 10, 2, FaceKeep)).At(35, 47);
  w.Treasure(20, 7, 18, 862, 671, 20);
  w.Treasure(22, 7, 44, 1211, 672, 21);
}

void Map1234(ScriptWriter& w) {
  w.Exit(1, Warp(1233, 35, 46, FaceKeep)).At(10, 1);
  w.Exit(2, Warp(1235, 15, 2, FaceKeep)).At(10, 37);
  w.SavePoint(11).At(14, 4);
  w.Treasure(20, 6, 4, 7, 673, 20);
}

// The beast that guards the shard in the well's deepest chamber.
void WellGuardian(ScriptWriter& w, bool second_world) {
  w.Add(LockInput());
  w.Add(Message("◆うう……　うう……◆だれか……"));
  w.Add(MemberAsLeader(1));
  // The leader faces left, right and down in turn, with Wait(5) after each turn, before member 1
  // speaks.
  for (const int facing : {FaceLeftAlt, FaceRightAlt, FaceDownAlt}) {
    w.Add(Face(0, facing));
    w.Add(Wait(5));
  }
  Talk(w, OpMessage, Member(1), {"なんの　こえだ？"});
  w.Add(MemberAsLeader(0));
  w.Add(Message("うう……　くるしい……◆ここから……◆だして　くれ……"));
  w.Add(Message("かけらが……　わたしを……◆くるわせる……◆はやく……"));
  w.Add(Face(0, FaceUpAlt));
  w.Add(Message("なにかが　ちかづいて　くる！"));
  w.Add(Message("グオオオオッ！"));
  // Formation 392 is used in the second world and 391 otherwise.
  w.Add(Battle(second_world ? 392 : 391));
  Talk(w, OpMessage, Member(1), {"やったか……？"});
  // Flag 96 stays set only during the three members' lines. Map1235's condition 1 ties the shard
  // event 4 to flag 96, so the shard is shown only while they speak.
  w.Add(SetFlag(96));
  Talk(w, OpMessage, Member(2), {"みて！◆クリスタルの　かけらよ！"});
  Talk(w, OpMessage, Member(3), {"この　かけらが◆あの　まものを◆くるわせて　いたのかな。"});
  Talk(w, OpMessage, Member(4), {"これで　やっと◆やすらかに　ねむれるな。"});
  w.Add(ClearFlag(96));
  // kResortWellBeastBeaten is condition 2, which Map1235's Cover on the step tile uses.
  w.Add(SetFlag(flags::kResortWellBeastBeaten));
  w.ExpectNext(26);
  w.FanfareSpin();
  w.Add(Message("かけらから　「" + w.JobName(28) + "」の◆ジョブを　さずかった！◆ちからが　わいて　くる！"));
  w.Add(Wait(30));
  // The job is granted after the announcement and Wait(30); recipe 1 is learnt at the same time.
  w.Add(GrantJobToAll(28));
  w.Add(LearnRecipe(1));
  w.Add(ResumeMusic());
  w.Last(UnlockInput());
}

void Map1235(ScriptWriter& w) {
  const bool second_world = w.Flag(flags::kSecondWorld) == 1;
  w.Exit(1, Warp(1234, 10, 36, FaceKeep)).At(15, 1);
  w.Event(4).At(6, 4).Sprite(LookShard).Trigger(TriggerStep).Condition(1);
  // Step 2 on (6, 5) runs the guardian scene. The shard event 4 sits one tile above it.
  w.Step(2).At(6, 5);
  WellGuardian(w, second_world);
  w.ExpectNext(48);
  // Cover 3 is placed on the same tile as the step trigger and uses condition 2, the beast-beaten
  // flag.
  w.Cover(3, 2).At(6, 5);
  w.Condition(1, IfFlagSet(96));
  w.Condition(2, IfFlagSet(flags::kResortWellBeastBeaten));
}

// Map numbers 1230 to 1235 have builders; 1236 to 1239 are listed with nullptr.
constexpr MapBlock kBlocks[] = {{1230, Map1230}, {1231, Map1231}, {1232, Map1232}, {1233, Map1233},
                                {1234, Map1234}, {1235, Map1235}, {1236, nullptr}, {1237, nullptr},
                                {1238, nullptr}, {1239, nullptr}};

}  // namespace

std::span<const MapBlock> ResortTownBlocks() { return kBlocks; }

}  // namespace qrzt
