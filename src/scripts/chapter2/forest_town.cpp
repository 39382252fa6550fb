// The town of the forest kingdom (602..606): the square with its elder, who
// knows the riding birds and, once the worlds are one (flag 218), sets the
// party a ride around the world; the arms shop with its synthesis counter
// (603), the inn with its item and ingredient counters (604), the magic
// shop (605) and a house built oddly (606). Before the north gate the
// keepers' bird is heard crying once the builder's letter has been read.
// The house of the bird's keepers (607) is in bird_keeper_house.cpp, the
// castle (608..611) in forest_castle.cpp, the riverside house (612..614) in
// riverside_house.cpp; ids 615..619 build nothing.
#include <string>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookElder = 35;
constexpr int16_t LookKeeper = 23;
constexpr int kChallengeReward = 404;

const std::string kKingdom = names::kForestKingdom;
const std::string kBird = names::kKeepersBird;

// A townsperson, whose commands (if any) are written next.
EventWriter Person(ScriptWriter& w, int e, int x, int y, int look, int trigger) {
  return w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

// The elder in the first world: idle talk, then the bird's ways once it is
// lent to the party.
void ElderFirstWorld(ScriptWriter& w) {
  w.ExpectNext(10);
  Person(w, 10, 11, 14, LookElder, TriggerExamine);
  w.Lines(OpMessage, {"わしは　むかし　鳥に◆のって　世界を　まわった◆ものじゃ。"});
  w.Event(16).At(11, 14, 1).Sprite(LookElder).Trigger(TriggerExamine).Condition(3).Commands();
  w.Lines(OpMessage, {"ほう　" + kBird + "を　かりたのか。◆鳥の　のりかたを◆教えて　やろう。",
                      "鳥は　森や　草原を◆かけるが　海や　山は◆こえられん。",
                      "おりる　ときは　鳥を◆まちの　そとに　とめて◆おくのじゃ。",
                      "鳥に　のって　いる◆あいだは　魔物も◆よって　こんぞ。"});
}

// The elder in the second world: greeting, the challenge, its progress,
// the reward and the talk afterwards, one above the other.
void ElderSecondWorld(ScriptWriter& w) {
  w.ExpectNext(10);
  Person(w, 16, 11, 14, LookElder, TriggerExamine);
  w.Lines(OpMessage,
          {"おまえさんたちは◆鳥と　なかが　よいのう。", "また　鳥に　であったら◆わしの　ところへ◆きなされ。"});
  w.Event(17).At(11, 14, 1).Sprite(LookElder).Trigger(TriggerExamine).Condition(4).Commands();
  w.Add(Message("おお　鳥を　つれて◆きたな。◆ひとつ　ためして　みるか。"));
  w.Add(ParkBirdAt134());
  w.Add(SetFlag(flags::kBirdRoundTheWorld));
  w.Last(Message("鳥に　のって　世界を◆ぐるりと　まわって　きなされ。◆ほうびを　やろう。"));
  w.Event(18).At(11, 14, 2).Sprite(LookElder).Trigger(TriggerExamine).Condition(5).Commands();
  w.Lines(OpMessage, {"どうじゃ　世界は◆まわれたかの？"});
  w.ExpectNext(17);
  w.Event(19).At(11, 14, 3).Sprite(LookElder).Trigger(TriggerExamine).Condition(6).Commands();
  w.Add(Message("みごとじゃ！◆よくぞ　世界を◆まわって　きた。"));
  w.Add(Message("おまえさんたちは◆まことの　鳥のり◆じゃのう。"));
  w.Add(Message("やくそくの　ほうびじゃ。◆うけとって　くれ。"));
  w.Add(Item(kChallengeReward));
  w.Add(SetFlag(151));
  w.Add(Sound(kTreasureSound));
  w.Last(Message("「" + w.ItemName(kChallengeReward) + "」を手に入れた"));
  w.Event(20).At(11, 14, 4).Sprite(LookElder).Trigger(TriggerExamine).Condition(7).Commands();
  w.Lines(OpMessage,
          {"みごとじゃ！◆よくぞ　世界を◆まわって　きた。", "おまえさんたちは◆まことの　鳥のり◆じゃのう。"});
}

// The singer and the two townspeople who speak of the wider world.
void TownspeopleFirstWorld(ScriptWriter& w) {
  w.ExpectNext(15);
  Person(w, 13, 31, 44, 25, 3);
  w.Lines(OpMessage, {"ここは　" + kKingdom + "。◆森と　ともに　生きる◆国だよ。"});
  Person(w, 14, 45, 30, 26, WalkerTrigger(0, 4));
  w.Add(Message("うたが　もどって　きたの。◆聞いて　いって！"));
  w.Chain(Music(30));
  w.Add(Message("♪みどりの　森の　おくふかく◆ねむる　ひかりを◆まもりましょう……"));
  w.Last(Music(60));
  Person(w, 15, 32, 34, 30, WalkerTrigger(0, 5));
  w.Lines(OpMessage, {"鳥に　のって　くらす◆人たちの　国が◆あるそうだ。",
                      "その　国では　鳥が◆人を　のせて　どこまでも◆はしるらしい。"});
}

void TownspeopleSecondWorld(ScriptWriter& w) {
  w.ExpectNext(26);
  Person(w, 13, 31, 44, 25, 3);
  w.Lines(OpMessage, {"森の　ようすが◆すっかり　かわって◆しまったよ。"});
  Person(w, 14, 45, 30, 26, WalkerTrigger(0, 4));
  w.Chain(Music(90));
  w.Add(Message("森の　うた　だい２しょう◆「かえる　ひかり」"));
  w.Add(Wait(130));
  w.Add(Message("♪きえた　森の　あとにも◆また　みどりは◆めばえるでしょう……"));
  w.Last(Music(60));
  Person(w, 15, 32, 34, 30, WalkerTrigger(0, 5));
  w.Lines(OpMessage, {"鳥たちの　王さまの◆うわさを　聞いたかい？", "どこかの　遺跡の　おくに◆いるらしいよ。",
                      "すべての　鳥を◆したがえて　いるそうだ。"});
}

// The bird's cry before the north gate, heard once after the letter.
void BirdsCry(ScriptWriter& w) {
  w.Step(21).At(29, 10).Condition(1);
  w.Add(LockInput());
  w.Add(Wait(30));
  w.Add(Message("クェーッ……！"));
  w.Add(SetFlag(flags::kBirdIll));
  w.Add(UnlockInput());
  w.Last(Message("どこかで　鳥の◆なき声が　した……。"));
  w.Cover(22, 2).At(29, 10);
}

void Map602(ScriptWriter& w) {
  w.Exit(1, Warp(109, 43, 22, FaceDownAlt))
      .Area(0, 1, 48, 1)
      .Area(0, 48, 48, 48)
      .Area(1, 0, 1, 48)
      .Area(48, 0, 48, 48);
  w.Exit(2, Warp(607, 18, 24, FaceKeep)).At(9, 22);
  w.Exit(3, Warp(605, 10, 17, FaceKeep)).At(21, 30);
  w.Exit(4, Warp(606, 12, 17, FaceKeep)).At(10, 34);
  w.Exit(5, Warp(603, 8, 14, FaceKeep)).At(39, 28);
  w.Exit(6, Warp(604, 5, 17, FaceKeep)).At(41, 42);
  w.Exit(7, Warp(608, 18, 37, FaceKeep)).Area(28, 9, 30, 9);
  w.ExpectNext(8);
  Person(w, 11, 13, 40, 37, WalkerTrigger(0, 2));
  w.Lines(OpMessage, {"森の　草の　魔物は◆火に　よわいんだ。◆おぼえて　おきな。"});
  Person(w, 12, 19, 44, 37, WalkerTrigger(0, 3));
  w.Lines(OpMessage, {"おのは　ねだんの　わりに◆つよいが　ねらいが◆それやすいんだ。"});
  if (w.Flag(flags::kSecondWorld) == 0) {
    ElderFirstWorld(w);
    TownspeopleFirstWorld(w);
    w.ExpectNext(22);
  } else {
    ElderSecondWorld(w);
    TownspeopleSecondWorld(w);
    w.ExpectNext(35);
  }
  BirdsCry(w);
  w.Condition(1, IfFlagSet(flags::kLetterRead));
  w.Condition(2, IfFlagSet(flags::kBirdIll));
  w.Condition(3, IfFlagSet(flags::kBirdLent));
  w.Condition(4, IfFlagSet(flags::kKeepersBirdJoined));
  w.Condition(5, IfFlagSet(flags::kBirdRoundTheWorld));
  w.Condition(6, IfFlagSet(flags::kBirdWentRound));
  w.Condition(7, IfFlagSet(151));
  // Every visit starts the ride over the checkpoint afresh.
  w.ResetCrossingCheck();
}

void Map603(ScriptWriter& w) {
  w.Exit(1, Warp(602, 39, 29, FaceKeep)).At(8, 15);
  w.Event(2).At(12, 10).At(12, 11).Sprite(LookKeeper).Trigger(3);
  w.Event(3).At(13, 12).Sprite(LookKeeper).Trigger(TriggerExamine);
  w.ShopCounter(5, 11, 10, 1, ShopKindWeapons, {105, 135, 194, 208, 275, 276, 277, 278});
  w.ShopCounter(6, 11, 11, 2, ShopKindArmour, {424, 454, 474, 554, 561, 705});
  w.ShopCounter(7, 13, 13, 3, ShopKindAccessories, {803, 813, 814, 815, 836, 838, 840, 841});
  w.Event(8).At(14, 12).Sprite(14).Trigger(TriggerExamine);
  w.ExpectNext(5);
  w.Event(9).At(14, 13).Sprite(LookInvisible).Trigger(0).Commands();
  w.Add(MessageBottom("この　あたりの◆めずらしい　品を◆ごうせい　するよ。"));
  if (w.Flag(flags::kSecondWorld) == 0) {
    w.OpenShop(5, ShopKindSynthesis, {1704, 1705, 1706});
  } else {
    w.OpenShop(5, ShopKindSynthesis, {1704, 1705, 1706, 1747});
  }
}

void Map604(ScriptWriter& w) {
  w.Exit(1, Warp(602, 41, 43, FaceKeep)).At(5, 18);
  w.Event(3).At(5, 10).At(3, 10).At(2, 10).Sprite(LookKeeper).Trigger(TriggerExamine);
  w.Event(4).At(4, 10).Sprite(69).Trigger(TriggerExamine);
  w.ShopCounter(5, 5, 11, 1, ShopKindInn, {300});
  w.ShopCounter(6, 3, 11, 2, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  w.ShopCounter(7, 2, 11, 3, ShopKindItems, {14, 15, 1206, 4, 21, 22, 23});
  w.ShopCounter(8, 4, 11, 4, ShopKindIngredients, {1501, 1502, 1503, 1504, 1511, 1514, 1538, 1551});
}

void Map605(ScriptWriter& w) {
  w.Exit(1, Warp(602, 21, 31, FaceKeep)).At(10, 18);
  w.Event(2).At(8, 11).At(10, 11).At(12, 11).Sprite(LookKeeper).Trigger(TriggerExamine);
  w.ShopCounter(3, 8, 12, 1, ShopKindMagic, {922, 923, 925, 926, 927});
  w.ShopCounter(4, 10, 12, 2, ShopKindMagic, {904, 905, 907, 908, 909});
  w.ShopCounter(5, 12, 12, 3, ShopKindMagic, {940, 941, 943, 944});
}

void Map606(ScriptWriter& w) {
  w.Exit(1, Warp(602, 10, 35, FaceKeep)).At(12, 18);
  Person(w, 10, 13, 8, 33, WalkerTrigger(0, 5));
  w.Lines(OpMessage, {"どうして　こんな　へんな◆家を　たてたのか……", "じぶんでも　よく◆わからないんだ。"});
  Person(w, 11, 5, 15, 25, WalkerTrigger(0, 4));
  w.Lines(OpMessage, {"へんな　家　でしょう？◆うちの　人が　たてたのよ。"});
}

constexpr MapBlock kBlocks[] = {
    {602, Map602},  {603, Map603},  {604, Map604},  {605, Map605},  {606, Map606},
    {615, nullptr}, {616, nullptr}, {617, nullptr}, {618, nullptr}, {619, nullptr},
};

}  // namespace

std::span<const MapBlock> ForestTownBlocks() { return kBlocks; }

}  // namespace qrzt
