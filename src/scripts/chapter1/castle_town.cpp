// The castle town (552) and its buildings: the small magic shop (557), the
// magic shop with three counters (558), the mansion of the ship builder's
// father with its finds and the renaming service (559), a house (560), the
// inn with the item shop (561) and the weapon, accessory and armour shop
// (562). The castle (553..556) has a file of its own. Outside the castle
// gate the builder waits after the audience (flag 48) to own up that the
// ship has drifted away; townspeople speak a second set of lines once the
// world has changed (flag 218).
#include <string>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookBuilder = 40;
constexpr int16_t LookMat = 1051;
// The builder stands as walker 9, still, whatever the flags.
constexpr int16_t kBuilderWalker = WalkerTrigger(9, 9);

// A townsperson standing or walking, whose lines are written next.
void Talker(ScriptWriter& w, int e, int x, int y, int look, int trigger) {
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

void TownDoors(ScriptWriter& w) {
  w.Exit(1, Warp(113, 74, 61, FaceDown)).Area(35, 57, 37, 57);
  w.Exit(2, Warp(557, 10, 16, FaceKeep)).At(9, 23);
  w.Exit(3, Warp(559, 19, 27, FaceKeep)).At(26, 30);
  w.Exit(4, Warp(558, 7, 16, FaceKeep)).At(43, 32);
  w.Exit(5, Warp(562, 9, 15, FaceKeep)).At(44, 45);
  w.Exit(6, Warp(561, 17, 26, FaceKeep)).At(28, 47);
  w.Exit(7, Warp(560, 10, 16, FaceKeep)).At(10, 43);
  w.Exit(8, Warp(553, 20, 37, FaceKeep)).At(36, 9);
}

void Townspeople(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  w.ExpectNext(13);
  Talker(w, 12, 4, 19, 26, WalkerTrigger(0, 4));
  w.Lines(OpMessage, {"この　あたりで　だいじな◆ものを　おとしちゃったの。", "土に　うもれて◆いないかしら……。"});
  Talker(w, 13, 34, 49, 36, WalkerTrigger(0, 1));
  w.Lines(OpMessage, {names::Place(9) + "へ　ようこそ。◆この　道の　先に◆お城が　あります。"});
  w.ExpectNext(16);
  Talker(w, 17, 24, 17, 38, WalkerTrigger(0, 6));
  w.Lines(OpMessage,
          {"きのう　へんな　じゅもんを◆となえる　人を　見たんだ。", "なんの　じゅもん◆だったのかなあ。"});
  Talker(w, 14, 15, 43, 36, WalkerTrigger(0, 2));
  w.Lines(OpMessage, {changed ? "なくなった　船が◆船の墓場で　見つかる◆ことも　あるらしい。"
                              : "兵士が　魔物を◆見まわって　いるから◆町の　中は　安全だよ。"});
  Talker(w, 15, 43, 18, 36, WalkerTrigger(0, 3));
  w.Lines(OpMessage, {changed ? "たからを　さがす　一家が◆この町を　通って　いったよ。"
                              : "世界には　めずらしい◆たからが　ねむって◆いるそうだ。"});
  w.ExpectNext(20);
  Talker(w, 16, 17, 30, 33, WalkerTrigger(0, 5));
  if (!changed) {
    w.Add(Message("内海の　まんなかに◆ふうじられた　塔が◆あるんだ。"));
    w.Add(PlaceKnown(21));
    w.Last(Message("むかしから　だれも◆近づけないそうだ。"));
  } else {
    w.Lines(OpMessage, {"内海の　塔の　まわりの◆水が　ひいたそうだよ。"});
  }
}

// The builder owns up outside the castle gate: the ship drifted away to
// the ship graveyard, and she goes ahead through the eastern cave.
void BuilderAtTheGate(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Wait(25));
  w.Chain(Face(0, FaceLeft));
  w.Speech(1, OpMessage, {"あなたは◆さっきの……。"});
  w.Chain(Face(9, FaceRight));
  w.Add(Says(speakers::kShipBuilder, "待ってたよ。◆ちょっと　話が　あってね。"));
  w.Speech(4, OpMessage, {"船の　ことですか？"});
  w.Chain(Face(9, FaceDown));
  w.Add(Says(speakers::kShipBuilder, "そう　その　船◆なんだけど……。"));
  w.Add(Message("じつは　ね……。"));
  w.Speech(1, OpMessage, {"どうしたんですか？"});
  w.Add(WalkerStep(9, StepDown, 2));
  w.Chain(Face(0, FaceDown));
  w.Add(Says(speakers::kShipBuilder, "王さまの　前では◆言えなかったんだけど……。"));
  w.Add(Says(speakers::kShipBuilder, "船が　いま◆手もとに　ないんだ。"));
  w.Add(Says(Member(1), "ええっ！？"));
  w.Chain(Face(9, FaceUp));
  w.Add(Says(speakers::kShipBuilder, "このまえの　あらしの◆夜に　つなが　切れてね。"));
  w.Add(WalkerStep(9, StepUp, 2));
  w.Chain(Face(9, FaceRight));
  w.Chain(Face(0, FaceLeft));
  w.Add(Says(speakers::kShipBuilder, "気づいた　ときには◆もう　沖へ　ながされてた。"));
  w.Add(Says(speakers::kShipBuilder, "ずっと　さがして◆いたんだけど……。"));
  w.Add(Says(Member(1), "それで　船は◆どこに？"));
  w.Add(Says(speakers::kShipBuilder, "潮の　ながれから◆すると……。"));
  w.Add(Says(speakers::kShipBuilder, "北の　船の墓場に◆ながれついて　いるはずだよ。"));
  w.Add(Says(speakers::kShipBuilder, "かじの　ない　船は◆みんな　あそこへ◆行きつくんだ。"));
  w.Speech(3, OpMessage, {"船の墓場……。"});
  w.Add(Says(speakers::kShipBuilder, "船は　がんじょうに◆作ってある。◆きっと　ぶじさ。"));
  w.Add(Message("*3（……ほんとうに◆だいじょうぶかな。）"));
  w.Add(MemberAsLeader(0));
  w.Add(Says(speakers::kShipBuilder, "東の　山の　洞窟を◆ぬければ　船の墓場に◆出られるよ。"));
  w.Add(PlaceKnown(10));
  w.Add(Message("先に　行って　待ってるからね！"));
  w.Add(WalkerStep(9, StepDown, 2));
  w.Chain(Face(0, FaceDown));
  for (int k = 0; k < 8; ++k) w.Add(WalkerStep(9, StepDown, 2));
  w.Speech(1, OpMessage, {"……行こう。◆船の墓場へ！"});
  w.Add(MemberAsLeader(0));
  w.Chain(Music(70));
  w.Add(ClearFlag(flags::kBuilderAtGate));
  w.Last(UnlockInput());
}

// The tile in front of the gate plays the scene while flag 48 is set and
// does nothing once it is clear; walker 9 beside it is the builder while
// she waits.
void Gate(ScriptWriter& w) {
  w.Step(30).At(36, 10);
  w.Step(31).At(36, 10, 1).Condition(2);
  w.Condition(2, IfFlagSet(flags::kBuilderAtGate));
  w.Condition(3, IfFlagClear(flags::kBuilderAtGate));
  BuilderAtTheGate(w);
  w.Cover(32, 3).At(36, 10, 2);
  w.Event(41).At(35, 10).Sprite(LookInvisible).Trigger(kBuilderWalker);
  w.Event(42).At(35, 10, 1).Sprite(LookBuilder).Trigger(kBuilderWalker).Condition(2);
  w.Event(43).At(35, 10, 2).Sprite(LookInvisible).Trigger(kBuilderWalker).Condition(3);
}

void Map552(ScriptWriter& w) {
  // Event 16's lines once the world has changed are two commands shorter.
  const int shorter = w.Flag(flags::kSecondWorld) != 0 ? 2 : 0;
  TownDoors(w);
  w.ExpectNext(9);
  w.Blocker(10).At(13, 19).Commands();
  w.ItemGet(822, 561, 4);
  w.Cover(11, 4).At(13, 19);
  Townspeople(w);
  w.ExpectNext(23 - shorter);
  w.Event(18).At(8, 48).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  w.ItemGet(21, 721, 1);
  w.Event(19).At(8, 48, 1).Sprite(LookPot).Trigger(TriggerStep).Condition(1);
  w.Event(20).At(7, 48).At(7, 49).At(8, 49).At(9, 48).At(9, 49).Sprite(LookPot).Trigger(TriggerStep);
  w.ExpectNext(27 - shorter);
  Gate(w);
  // The scene's 54 commands end just before the index event 32 stands at.
  w.ExpectNext(81 - shorter);
}

void Map557(ScriptWriter& w) {
  w.Exit(1, Warp(552, 9, 24, FaceKeep)).At(10, 17);
  w.Event(2)
      .At(15, 15)
      .At(16, 15)
      .At(15, 7)
      .At(16, 7)
      .At(4, 7)
      .At(5, 7)
      .Sprite(LookMat)
      .Trigger(TriggerStep)
      .Passage(2);
  w.Event(3).At(10, 10).Sprite(4).Trigger(TriggerExamine);
  w.Event(4).At(10, 11).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(3, ShopKindMagic, {955, 956});
  w.ExpectNext(3);
  w.Event(5).At(3, 16).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  w.ItemGet(812, 722, 1);
  w.Event(6).At(3, 16, 1).Sprite(LookPot).Trigger(TriggerExamine).Condition(1);
}

void Map558(ScriptWriter& w) {
  w.Exit(1, Warp(552, 43, 33, FaceKeep)).At(7, 17);
  w.Event(3).At(7, 8).Sprite(23).Trigger(1);
  w.Event(4).At(3, 13).Sprite(23).Trigger(5);
  w.Event(5).At(11, 13).Sprite(23).Trigger(3);
  w.Event(6).At(7, 9).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(3, ShopKindMagic, {919, 920, 921, 922, 923});
  w.Event(7).At(4, 13).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(4, ShopKindMagic, {901, 902, 903, 904, 905});
  w.Event(8).At(10, 13).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(5, ShopKindMagic, {937, 938, 939, 940, 941});
}

// A pot that gives an item once and stays a pot: the find on layer 0 with
// the given trigger, the emptied pot on layer 1 once condition c holds.
void PotFind(ScriptWriter& w, int e, int x, int y, int trigger, int item, int flag, int c) {
  w.Event(e).At(x, y).Sprite(LookPot).Trigger(trigger).Commands();
  w.ItemGet(item, flag, c);
  w.Event(e + 1).At(x, y, 1).Sprite(LookPot).Trigger(TriggerStep).Condition(c);
}

// The builder's father; his lines follow the world and the builder's fate.
void BuildersFather(ScriptWriter& w) {
  Talker(w, 3, 17, 14, 28, WalkerTrigger(0, 3));
  if (w.Flag(flags::kSecondWorld) == 1) {
    w.Lines(OpMessage, speakers::kBuildersFather,
            {"娘の　工房が◆地の　底へ◆しずんで　しまった。", "あの子は　ぶじ◆だろうか……。"});
  } else if (w.Flag(flags::kLaboratoryFangTaken) == 1) {
    w.Lines(OpMessage, speakers::kBuildersFather, {"娘が　ぶじで◆ほんとうに　よかった。"});
  } else {
    w.Lines(OpMessage, speakers::kBuildersFather,
            {"娘が　ちっとも◆家に　帰って　こないんだ。", "……ひとりごとを◆言っても　しかたないな。◆はっはっは。"});
  }
}

void Map559(ScriptWriter& w) {
  w.Exit(1, Warp(552, 26, 31, FaceKeep)).At(19, 28);
  w.Event(99).Area(15, 11, 26, 11).Sprite(LookPot).Trigger(TriggerStep);
  w.ExpectNext(2);
  PotFind(w, 18, 15, 11, TriggerExamine, 2, 723, 1);
  w.ExpectNext(6);
  PotFind(w, 20, 21, 11, 12, 46, 724, 2);
  w.ExpectNext(10);
  PotFind(w, 22, 3, 10, TriggerExamine, 172, 725, 3);
  w.ExpectNext(14);
  w.Event(24).At(24, 11).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(13), 562, w.RecipeLearned(13));
  w.Condition(12, IfFlagSet(562));
  w.Event(25).At(24, 11, 1).Sprite(LookPot).Trigger(TriggerStep).Condition(12);
  w.ExpectNext(18);
  Talker(w, 2, 21, 25, 35, WalkerTrigger(0, 4));
  w.Add(Message(std::string("ここは　") + names::kBuildersFather + "さまの◆お屋敷で　ございます。"));
  w.Add(SetFlag(flags::kHeardAtBuildersHome));
  w.Last(Message("だんなさまの　おじょうさまが◆王国の　船を◆お作りに　なったのですよ。"));
  w.ExpectNext(21);
  BuildersFather(w);
  // The father's relief is one line, where his other lines are two.
  w.ExpectNext(w.Flag(flags::kSecondWorld) != 1 && w.Flag(flags::kLaboratoryFangTaken) == 1 ? 22 : 23);
  if (w.Flag(flags::kRenamerGone) == 0) {
    Talker(w, 4, 3, 6, 82, 3);
    w.Add(Message("わたしは　ここに　間借りして◆しずかに　くらして　います。"));
    w.Add(Message("さて　しごとを◆しましょうか。"));
    w.Add(OpenRenameMenu());
    w.Add(SetFlag(268));
    w.Last(Message("名前を　かえたく　なったら◆また　どうぞ。"));
  }
}

void Map560(ScriptWriter& w) {
  w.Exit(1, Warp(552, 10, 44, FaceKeep)).At(10, 17);
  w.ExpectNext(2);
  Talker(w, 2, 8, 7, 37, WalkerTrigger(9, 1));
  if (w.Flag(flags::kSecondWorld) == 0) {
    w.Lines(OpMessage, {"町の　北の　海は◆陸に　かこまれた◆内海なんだ。", "外の　海へは◆出られないんだよ。"});
  } else {
    w.Lines(OpMessage, {"かみかざりには◆体を　まもる　ものが◆あるんだ。",
                        "どくや　ねむりを◆ふせいで　くれるのさ。", "旅の　おともに　どうだい？"});
  }
}

void Map561(ScriptWriter& w) {
  w.Exit(1, Warp(552, 28, 48, FaceKeep)).At(17, 27);
  w.Event(2).At(17, 23).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(1, ShopKindInn, {200});
  w.Event(3).At(15, 19).Sprite(LookInvisible).Trigger(0).Commands();
  if (w.Flag(flags::kSecondWorld) == 1) {
    w.OpenShop(3, ShopKindItems, {1, 2, 4, 8, 10, 14, 15, 23});
  } else {
    w.OpenShop(3, ShopKindItems, {1, 2, 4, 8, 9, 10, 11, 1206});
  }
  w.Event(4).At(17, 22).Sprite(23).Trigger(1);
  w.Event(5).At(16, 19).Sprite(23).Trigger(3);
}

void Map562(ScriptWriter& w) {
  w.Exit(1, Warp(552, 44, 46, FaceKeep)).At(9, 16);
  w.Event(2).At(5, 10).At(9, 10).At(13, 10).Sprite(23).Trigger(TriggerExamine);
  w.Event(3).At(5, 11).At(6, 10).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(1, ShopKindWeapons, {103, 133, 160, 172, 191, 206});
  w.Event(4).At(8, 10).At(10, 10).At(9, 11).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(2, ShopKindAccessories, {803, 810, 811, 812, 835});
  w.Event(5).At(12, 10).At(13, 11).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(3, ShopKindArmour, {403, 423, 453, 472, 473, 583, 570, 704});
}

constexpr MapBlock kBlocks[] = {
    {552, Map552}, {557, Map557}, {558, Map558}, {559, Map559}, {560, Map560}, {561, Map561}, {562, Map562},
};

}  // namespace

std::span<const MapBlock> CastleTownBlocks() { return kBlocks; }

}  // namespace qrzt
