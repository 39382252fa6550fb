// The return to the real world on the continent that rose from the sea
// (779..789): the dark room where the party comes to (779), the house of
// the armoured corps' captain and his second, who found the party and now
// leave on their travels (780), its storeroom (781), and the town (782)
// with its inn and shops (783..785, 787), the scholars' house (786) and the
// hidden shop whose keeper also renames the party's members (789). 788 is
// left empty.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

constexpr int16_t LookShopStaff = 23;
constexpr int16_t LookScholar = 4;

// The counter's invisible event in front of its keeper, whose commands
// follow.
EventWriter Counter(ScriptWriter& w, int e, int x, int y) {
  return w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(0).Commands();
}

void Bottom(ScriptWriter& w, const Speaker& speaker, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessageBottom, speaker, lines);
}

// A person of the town: the look, the trigger (a facing for one who stands,
// a walker's trigger for one who walks) and the lines, the last one ending
// the talk.
void Townsperson(ScriptWriter& w, int e, int x, int y, int16_t look, int16_t trigger,
                 const std::vector<std::string>& lines) {
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
  w.Lines(OpMessage, lines);
}

// The party comes to in the dark and is carried on to the friends' house.
void Map779(ScriptWriter& w) {
  w.Step(1).At(7, 10);
  w.Add(LockInput());
  w.Add(HoldMusic());
  w.Add(Wait(20));
  w.Add(Message("…………。"));
  w.Add(Wait(10));
  for (const int facing : {FaceLeftAlt, FaceRightAlt}) {
    w.Add(Face(0, facing));
    w.Add(Wait(10));
  }
  w.Add(Face(0, FaceDownAlt));
  w.Add(Wait(30));
  w.Add(Says(Member(1), "ここは……？"));
  w.Add(Message("「気が　ついたか。」"));
  w.Add(ClearFlag(flags::kDoorGuardianBeaten));
  w.Add(ClearFlag(flags::kTalkingChestPaid));
  w.Add(ClearFlag(flags::kTalkingChestOpen));
  w.ExpectNext(17);
  w.Last(Warp(780, 7, 10, FaceKeep, WarpAtOnce));
}

// Two friends walk out of the house, a chained step of the second and a
// step of the captain at a time.
void WalkOut(ScriptWriter& w, std::initializer_list<std::pair<int, int>> steps) {
  for (const auto& [second, captain] : steps) {
    w.Chain(WalkerStep(2, second, 1));
    w.Add(WalkerStep(1, captain, 1));
  }
}

// Both friends jump: up and down again, eight frames a step.
void Jump(ScriptWriter& w, std::initializer_list<int> slots) {
  const StepOptions hop = {.no_count = true, .keep_facing = true};
  for (const int direction : {StepUp, StepDown}) {
    for (size_t k = 0; k < slots.size(); ++k) {
      const int slot = slots.begin()[k];
      const ScriptCommand step = WalkerStep(slot, direction, 8, hop);
      if (k + 1 < slots.size()) {
        w.Chain(step);
      } else {
        w.Add(step);
      }
    }
  }
}

// The reunion with the captain and his second, who tell what became of
// the world and leave on their travels.
void TheReunion(ScriptWriter& w) {
  const Speaker& captain = kArmouredCaptain;
  const Speaker& second = kArmouredSecond;
  w.Chain(Face(1, FaceLeftAlt));
  w.Add(Face(2, FaceDownAlt));
  w.Add(Wait(10));
  w.Chain(ResumeMusic());
  w.Chain(Music(26));
  w.Add(WalkerStep(1, StepLeft, 1));
  w.Add(WalkerStep(1, StepLeft, 1));
  w.Add(Face(0, FaceRightAlt));
  w.Add(Says(Member(1), std::string(names::kArmouredCaptain) + "！"));
  w.Add(SetFlag(flags::kDoorGuardianBeaten));
  Bottom(w, second, {"隊長！◆目を　さましましたよ！"});
  w.Add(Face(0, FaceUpAlt));
  w.Add(Face(1, FaceUpAlt));
  w.Add(MemberAsLeader(1));
  Bottom(w, Member(1), {std::string(names::kArmouredSecond) + "も……！"});
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(2, StepDown, 1));
  w.Add(WalkerStep(2, StepRight, 1));
  w.Add(Face(0, FaceRightAlt));
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Face(2, FaceLeftAlt));
  Bottom(w, Member(1), {"ここは　どこだ？"});
  Bottom(w, captain, {"おれたちの　家さ。"});
  w.Add(Face(0, FaceDownAlt));
  Bottom(w, Member(1), {"もとの　世界に◆もどって　きたのか……。"});
  w.Add(Face(0, FaceRightAlt));

  w.ExpectNext(28);
  Bottom(w, captain, {"こんなに　はやく◆また　会えるとはな。", "だが　世界は◆すっかり　かわっちまった。"});
  w.Add(MemberAsLeader(2));
  Bottom(w, Member(2), {"えっ！？"});
  Bottom(w, Member(2), {"クリスタルが◆なくなって　世界は◆どうなったの？"});
  Jump(w, {2, 1});
  w.Add(MessageBottom(std::string(names::kArmouredCaptain) + "・" + names::kArmouredSecond +
                      "「クリスタルが◆なくなった！？」"));
  w.Add(MemberAsLeader(4));
  w.Add(Face(0, FaceDownAlt));
  Bottom(w, Member(4), {"まだ　だれも◆知らないのね……。"});
  w.Add(Face(0, FaceRightAlt));
  w.Add(Face(1, FaceDownAlt));
  Bottom(w, captain, {"それで　わかったぜ。◆世界が　おかしく◆なった　わけが。"});
  w.Add(MemberAsLeader(1));
  w.Add(Face(1, FaceLeftAlt));
  Bottom(w, Member(1), {"世界に　なにが◆あったんだ？"});
  w.Add(WalkerStep(1, StepLeft, 1));
  Bottom(w, captain, {"十日まえ　世界が◆光と　闇に◆つつまれた。"});
  w.Add(Face(1, FaceDownAlt));
  w.Add(Face(2, FaceDownAlt));
  Bottom(w, captain,
         {"大地が　しずみ◆海の　底から◆大陸が　うかびあがった。", "まるで　世界が◆生まれかわった　ようにな。"});
  Bottom(w, Member(1), {"……。"});

  w.ExpectNext(54);
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Face(2, FaceLeftAlt));
  Bottom(w, second,
         {"ここが　その　うかんだ◆大陸　なんです。", "おれたちは　地震で◆海に　なげだされて……",
          "この　大陸に◆ながれついたんですよ。"});
  Bottom(w, captain,
         {"二日まえ　ここで◆おまえたちが　たおれて◆いるのを　見つけた。", "死んでるかと　思ったぜ。",
          "ぶじで　よかった。", "これで　おれたちも◆また　旅に　出られる。"});
  w.Add(Face(2, FaceDownAlt));
  Jump(w, {2});
  Bottom(w, second, {"ええっ！◆また　旅ですか？"});
  w.Add(Face(1, FaceUpAlt));
  Bottom(w, captain, {"ここに　いる　りゆうは◆もう　ない。"});
  Bottom(w, second, {"そんなあ……。"});
  w.Add(Face(1, FaceLeftAlt));
  Bottom(w, captain, {"この　家は　好きに◆つかって　くれ。", "あとは　なんとか◆やって　くれよ。"});
  w.Add(Face(2, FaceLeftAlt));
  Bottom(w, captain, {"もう　会う　ことも◆ないだろう。◆元気でな。"});
  w.Add(MemberAsLeader(0));

  w.ExpectNext(76);
  w.Chain(WalkerStep(2, StepDown, 1));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(Face(2, FaceDownAlt));
  Bottom(w, second, {"い……　いまから◆ですか！？"});
  WalkOut(w, {{StepDown, StepDown},
              {StepDown, StepDown},
              {StepDown, StepRight},
              {StepRight, StepRight},
              {StepRight, StepRight},
              {StepRight, StepRight},
              {StepDown, StepDown}});
  w.Add(SetFlag(flags::kCorpsReunionOver));
  w.Chain(WalkerStep(1, StepRight, 1));
  w.Add(WalkerStep(2, StepRight, 1));
  w.Chain(WalkerStep(1, StepDown, 1));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(ClearFlag(flags::kDoorGuardianBeaten));
  for (const int direction : {StepDown, StepRight, StepDown}) w.Add(WalkerStep(2, direction, 16));
  w.ExpectNext(104);
  w.Last(UnlockInput());
}

void Map780(ScriptWriter& w) {
  w.Step(1).At(7, 10);
  TheReunion(w);
  w.Cover(2, 2).At(7, 10);
  // The captain until he has left; his second from his greeting until he
  // has left.
  const int16_t captain = WalkerTrigger(9, 1), second = WalkerTrigger(9, 2);
  w.Event(21).At(12, 10).Sprite(52).Trigger(captain);
  w.Event(22).At(12, 10, 1).Sprite(LookInvisible).Trigger(captain).Condition(2);
  w.Event(23).At(8, 6).Sprite(LookInvisible).Trigger(second);
  w.Event(24).At(8, 6, 1).Sprite(51).Trigger(second).Condition(1);
  w.ExpectNext(105);
  w.Step(3).At(13, 15);
  w.Add(SetNoWorldView(false));
  w.Add(PlaceVisited(53));
  w.Last(Warp(148, 38, 73, FaceKeep));
  w.Exit(4, Warp(781, 10, 14, FaceKeep)).At(8, 5);
  w.Event(10).At(5, 6).At(5, 8).Sprite(LookPot).Trigger(TriggerExamine);
  w.Event(11).At(5, 7).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  w.ItemGet(8, 934, 12);
  w.Event(12).At(5, 7, 1).Sprite(LookPot).Trigger(TriggerExamine).Condition(12);
  w.Condition(1, IfFlagSet(flags::kDoorGuardianBeaten));
  w.Condition(2, IfFlagSet(flags::kCorpsReunionOver));
}

// The storeroom's row of five pots: the first holds a recipe, the fourth an
// item.
void Map781(ScriptWriter& w) {
  w.Exit(1, Warp(780, 8, 6, FaceKeep)).At(10, 15);
  w.Event(3).Area(10, 7, 14, 7).Sprite(LookPot).Trigger(TriggerExamine);
  w.Event(4).At(10, 7).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(21), 576, w.RecipeLearned(21));
  w.Event(5).At(10, 7, 1).Sprite(LookPot).Trigger(TriggerExamine).Condition(12);
  w.Event(6).At(13, 7).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  w.ItemGet(84, 935, 13);
  w.Event(7).At(13, 7, 1).Sprite(LookPot).Trigger(TriggerExamine).Condition(13);
  w.Condition(12, IfFlagSet(576));
}

void Map782(ScriptWriter& w) {
  w.Exit(1, Warp(148, 51, 68, FaceDownAlt)).Border(1, 25, 58, 58).At(16, 25);
  // The doors: the weapon shop has two.
  w.Exit(2, Warp(784, 5, 17, FaceKeep)).At(17, 44);
  w.Exit(3, Warp(783, 9, 17, FaceKeep)).At(6, 49);
  w.Exit(4, Warp(786, 13, 26, FaceKeep)).At(26, 52);
  w.Exit(5, Warp(785, 9, 15, FaceKeep)).At(26, 32);
  w.Exit(6, Warp(784, 15, 17, FaceKeep)).At(20, 44);
  w.Exit(7, Warp(787, 9, 15, FaceKeep)).At(13, 34);
  w.Exit(8, Warp(789, 11, 15, FaceKeep)).At(51, 54);
  w.ExpectNext(9);
  Townsperson(
      w, 10, 10, 56, 25, WalkerTrigger(0, 1),
      {"旅の　かたかね。◆ようこそ　この　町へ。", "封印が　とけたのかのう。◆大陸が　海から◆あらわれる　なんて。"});
  Townsperson(w, 11, 17, 48, 45, WalkerTrigger(1, 2),
              {"呪文を　となえさせても◆きかない　てきが　いる。",
               "そいつは　ＭＰが　たりないか◆だまらされて　いるんだ。"});
  w.Event(12).At(29, 54).Sprite(35).Trigger(WalkerTrigger(9, 3)).Commands();
  w.Add(Message("西の　" + names::Place(50) + "の　魔女なら◆この　大陸の　ことを◆よく　知って　おる。"));
  w.Add(PlaceKnown(50));
  w.Last(Message("そこには　ふしぎな◆魔法陣も　あるそうじゃ。"));
  Townsperson(w, 13, 23, 41, 28, WalkerTrigger(0, 4),
              {"聖なる　守りの　呪文は◆三つ　あるけど……", "かさねがけは　できないの。",
               "あとから　かけた　ほうに◆かわって　しまうのよ。"});
  Townsperson(w, 14, 19, 31, 33, WalkerTrigger(0, 5),
              {"むかし　十三人の　勇者が◆次元の　はざまに◆きえたと　いう。",
               "その　勇者たちも◆大陸と　いっしょに……", "もどって　きたのかも◆しれないね。"});
  w.ExpectNext(22);
  w.Event(15).At(5, 39).At(6, 39).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {"「こら！」", "「その　よごれた　顔を◆この　水で◆あらうんじゃない！」"});
  w.ExpectNext(24);
  w.Treasure(20, 44, 57, 35, 578, 21, TreasureHidden);
}

// The inn with its item, ingredient and processing counters.
void Map783(ScriptWriter& w) {
  w.Exit(1, Warp(782, 6, 50, FaceKeep)).At(9, 18);
  w.Event(3).At(13, 12).At(15, 12).Sprite(LookShopStaff).Trigger(1);
  w.Event(4).At(11, 10).Sprite(LookShopStaff).Trigger(3);
  w.ShopCounter(5, 10, 10, 1, ShopKindInn, {500});
  w.ShopCounter(6, 13, 13, 2, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  w.ShopCounter(7, 15, 13, 3, ShopKindItems, {14, 1206, 4, 21, 22, 23, 815, 816});
  // The ingredient and processing keepers are examined themselves.
  w.Event(9).At(17, 14).Sprite(69).Trigger(TriggerExamine).Commands();
  w.OpenShop(4, ShopKindIngredients, {1501, 1505, 1510, 1514, 1525, 1538, 1580, 1583});
  w.Event(10).At(17, 17).Sprite(69).Trigger(TriggerExamine).Commands();
  w.OpenShop(5, ShopKindProcessing, {1560, 1561, 1562, 1572, 1573, 1574, 1575, 1581});
}

// One keeper for the weapon, armour and accessory counters, who turns to
// the counter the party stands at.
void Map784(ScriptWriter& w) {
  w.Exit(1, Warp(782, 17, 45, FaceKeep)).At(5, 18);
  w.Exit(2, Warp(782, 20, 45, FaceKeep)).At(15, 18);
  w.Event(3).At(5, 12).At(15, 12).Sprite(LookShopStaff).Trigger(1);
  w.Event(4).At(10, 15).Sprite(LookShopStaff).Trigger(WalkerTrigger(9, 1)).Commands();
  w.Add(Message("アクセサリーなら◆ここで　どうぞ。"));
  w.OpenShop(5, ShopKindAccessories, {846, 847, 848, 867});
  w.ShopCounter(5, 5, 13, 1, ShopKindWeapons, {107, 143, 177, 196, 210, 261});
  Counter(w, 6, 9, 15);
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Message("武器なら　こちらへ。"));
  w.OpenShop(4, ShopKindWeapons, {223, 244, 281, 298, 312});
  Counter(w, 7, 11, 15);
  w.Add(Face(1, FaceRightAlt));
  w.Add(Message("防具なら　こちらへ。"));
  w.OpenShop(2, ShopKindArmour, {426, 585, 707, 458, 476, 477, 556, 572});
  w.ShopCounter(8, 15, 13, 3, ShopKindAccessories, {805, 817, 818, 819, 837, 850, 855, 856});
  // The passage behind the counters, and the two tiles that close it off.
  w.Event(10)
      .At(7, 18)
      .At(10, 18)
      .At(7, 19)
      .At(8, 19)
      .At(9, 19)
      .At(10, 19)
      .Sprite(LookOpensTile)
      .Trigger(TriggerStep)
      .Passage(2);
  w.Blocker(11).At(9, 17).At(11, 17);
}

// The magic shop's four counters of six spells.
void Map785(ScriptWriter& w) {
  w.Exit(1, Warp(782, 26, 33, FaceKeep)).At(9, 16);
  w.ShopCounter(3, 13, 10, 3, ShopKindMagic, {946, 947, 948, 949, 950, 951});
  w.ShopCounter(4, 7, 8, 2, ShopKindMagic, {910, 911, 912, 913, 914, 915});
  w.ShopCounter(5, 5, 10, 1, ShopKindMagic, {928, 929, 930, 931, 932, 933});
  w.ShopCounter(6, 11, 8, 4, ShopKindMagic, {991, 992, 993, 994, 995, 996});
  w.Event(7).At(5, 9).At(13, 9).Sprite(LookShopStaff).Trigger(1);
  w.Event(8).At(12, 8).Sprite(LookShopStaff).Trigger(3);
  w.Event(9).At(6, 8).Sprite(LookShopStaff).Trigger(5);
}

// The scholars and the recipe on their shelf.
void Map786(ScriptWriter& w) {
  w.Exit(1, Warp(782, 26, 53, FaceKeep)).At(13, 27);
  Townsperson(w, 11, 6, 21, LookScholar, 5,
              {"クリスタルは　次元の◆はざまへの　扉を◆ひらく　ことが　できる。",
               "だから　封印にも◆つかわれて　きたのだ。"});
  Townsperson(
      w, 12, 9, 21, LookScholar, 3,
      {"究極の　白魔法と◆黒魔法は　むかし◆賢者に　封印された。", "究極の　時魔法は◆うしなわれて　しまった。"});
  Townsperson(w, 13, 5, 5, LookScholar, WalkerTrigger(1, 1),
              {"いにしえの　戦で◆死んだ　神殿の　騎士たちが……", "よみがえったと　いう◆うわさだ。"});
  w.ExpectNext(8);
  w.Event(55).At(4, 20).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(90), 577, w.RecipeLearned(90));
  w.Event(56).At(4, 20, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(12);
  w.Condition(12, IfFlagSet(577));
}

// The colosseum's rumour, the old man who passes his skill on, and the
// synthesis keeper who serves in his sleep.
void Map787(ScriptWriter& w) {
  w.Exit(1, Warp(782, 13, 35, FaceKeep)).At(9, 16);
  w.Event(13).At(9, 11).Sprite(38).Trigger(5).Commands();
  w.Add(PlaceKnown(12));
  w.Lines(OpMessage, {"大陸と　いっしょに◆封印されて　いた◆闘技場が　あるらしい。",
                      "腕に　おぼえの　ある　者たちが◆あつまって　いるとか。"});
  const int16_t old_man = WalkerTrigger(0, 1);
  w.Event(14).At(6, 13).Sprite(29).Trigger(old_man).Commands();
  w.Add(Message("わしも　大陸と　ともに◆よみがえった　ひとりじゃ。"));
  w.Add(Message("なにかを　のこさねば◆ならぬ　気が　してのう。"));
  w.Add(Message("わしの　わざを◆おまえさんたちに◆つたえよう。"));
  w.Add(Message("よく　見て　おれ。"));
  w.Chain(Sound(806));
  w.Add(LearnRecipe(75));
  w.Add(SetFlag(177));
  // The lesson goes on into his musing.
  w.Add(Message(w.RecipeLearned(75)));
  w.ExpectNext(13);
  w.Event(15).At(6, 13, 1).Sprite(29).Trigger(old_man).Condition(12).Commands();
  w.Last(Message("わしの　使命とは◆なんだったのかのう……。"));
  w.Event(23).At(9, 6).Sprite(14).Trigger(TriggerExamine).Commands();
  w.Add(MessageBottom("むにゃ……◆いらっしゃい……◆むにゃ……。"));
  w.OpenShop(6, ShopKindSynthesis, {1730, 1739, 1740});
  w.Condition(12, IfFlagSet(177));
}

// The hidden shop: the magic counter, and the renaming keeper until the
// renamer has left the coast town.
void Map789(ScriptWriter& w) {
  w.Exit(1, Warp(782, 51, 55, FaceKeep)).At(11, 16);
  w.Event(2).At(11, 11).Sprite(3).Trigger(1);
  w.ShopCounter(3, 11, 12, 3, ShopKindMagic, {942, 961, 962, 964});
  auto keeper = w.Event(17);
  if (w.Flag(flags::kRenamerGone) == 0) keeper.At(13, 13).Sprite(82).Trigger(TriggerExamine);
  keeper.Commands();
  w.Add(Message("よくぞ　この　かくれた◆店を　見つけたな。"));
  w.Add(Message("さて　名前を◆かえたい　者は　いるか？"));
  w.Add(SetFlag(flags::kLastRenamerPlace));
  w.Add(OpenRenameMenu());
  w.Last(Message("また　名前を　かえたく◆なったら　来るが　いい。"));
}

constexpr MapBlock kBlocks[] = {
    {779, Map779}, {780, Map780}, {781, Map781}, {782, Map782},  {783, Map783}, {784, Map784},
    {785, Map785}, {786, Map786}, {787, Map787}, {788, nullptr}, {789, Map789},
};

}  // namespace

std::span<const MapBlock> RisenContinentBlocks() { return kBlocks; }

}  // namespace qrzt
