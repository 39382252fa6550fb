// The grounds of the military kingdom's castle: the courtyard (696) with
// its gates, the library's door, the castle entrance and the laboratory's
// door, whose guard stands aside once the king has allowed the party in
// (flag 137); the storeroom (699, and its later version 1400 once the
// throne's mechanism has been worked) and the infirmary (700), where the
// wounded captain lies until he returns to the king (flag 147).

#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookSoldier = 30;
constexpr int16_t LookMat = 1051;
constexpr int16_t LookCaptain = 15;
constexpr int16_t LookNurse = 25;

// A person standing or walking, whose lines are written next.
EventWriter Talker(ScriptWriter& w, int e, int x, int y, int look, int trigger, int layer = 0) {
  EventWriter event = w.Event(e);
  event.At(x, y, layer).Sprite(look).Trigger(trigger).Commands();
  return event;
}

std::string CastleIs() { return std::string("ここは　") + names::kDragoonCastle + "だ。"; }

void Map696(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  w.Exit(1, Warp(697, 20, 12, FaceKeep)).At(4, 20);
  w.Exit(2, Warp(690, 28, 16, FaceKeep)).Area(41, 21, 43, 21);
  w.Exit(3, Warp(690, 15, 24, FaceKeep)).Area(14, 31, 16, 31);
  w.Exit(4, Warp(698, 15, 27, FaceKeep)).Area(14, 4, 16, 4);
  w.ExpectNext(5);
  // The laboratory's door: its music follows the warp.
  w.Step(5).At(42, 7);
  w.Add(Caption(names::kLaboratory));
  w.Add(Warp(701, 24, 36, FaceKeep));
  w.Last(Music(112));
  w.ExpectNext(8);
  if (!changed) {
    Talker(w, 6, 13, 27, LookSoldier, 5);
    w.Lines(OpMessage, {CastleIs(), "旅の　者が　来るのは◆ひさしぶりだな。"});
    Talker(w, 16, 17, 27, LookSoldier, 3);
    w.Lines(OpMessage, {CastleIs(), "旅の　者が　来るのは◆ひさしぶりだな。"});
    Talker(w, 7, 21, 16, LookSoldier, WalkerTrigger(1, 1));
    w.Lines(OpMessage, {"わたしは　飛竜隊の　騎士。", std::string("隊長の　") + names::kDragoonCommander +
                                                          "さまは◆医務室で　ふせって◆おられる。"});
    Talker(w, 17, 21, 16, LookSoldier, WalkerTrigger(1, 1), 1).Condition(4);
    w.Lines(OpMessage, {"隊長は　もどられた。", "だが　まだ　戦場へは◆もどれぬ　おからだだ。"});
    Talker(w, 8, 11, 10, LookSoldier, WalkerTrigger(1, 2));
    w.Lines(OpMessage, {"わが国には　飛竜隊と◆" + std::string(names::kArmouredCorps) + "が　ある。",
                        "ほかに　ひみつの◆部隊が　あると　いう◆うわさも　あるがな。"});
    Talker(w, 9, 25, 12, LookSoldier, WalkerTrigger(1, 3));
    w.Lines(OpMessage, {"城の　中には◆研究所が　ある。", "一般の　者は◆立ち入り　きんしだ。"});
    Talker(w, 20, 42, 8, LookSoldier, 1);
    w.Lines(OpMessage, {"ここから　先は◆研究所だ。◆とおす　わけには　いかん。"});
    w.Event(21).At(42, 8, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(1);
    w.Event(22).At(38, 11).Sprite(14).Trigger(1);
    w.Event(23).At(38, 12).Sprite(LookInvisible).Trigger(0).Commands();
    w.Add(Message("ごうせいの　店だよ。◆ざいりょうを　あわせて◆品物を　つくるのさ。"));
    w.OpenShop(5, ShopKindSynthesis, {1719, 1723, 1724, 1727, 1737, 1738});
    w.Condition(1, IfFlagSet(flags::kLabOpen));
    w.Condition(4, IfFlagSet(flags::kCaptainReturned));
  } else {
    Talker(w, 6, 13, 27, LookSoldier, 5);
    w.Lines(OpMessage, {CastleIs(), "世界が　かわって◆この国は　大陸から◆きりはなされて　しまった。"});
    Talker(w, 16, 17, 27, LookSoldier, 3);
    w.Lines(OpMessage, {CastleIs(), "大きな　魔物と　竜巻の◆伝説が　この国には◆つたわって　いる。"});
    Talker(w, 7, 21, 16, LookSoldier, WalkerTrigger(1, 1));
    w.Lines(OpMessage,
            {"伝説の　やりが◆どこかに　ねむって◆いるそうだ。", "それを　もつ　者は◆天まで　とべるとか。"});
    Talker(w, 8, 11, 10, LookSoldier, WalkerTrigger(1, 2));
    w.Lines(OpMessage, {"対に　なった　２本の◆やりが　あると　いう。"});
    Talker(w, 9, 25, 12, LookSoldier, WalkerTrigger(1, 3));
    w.Lines(OpMessage, {"８ひきの　竜が◆伝説の　武具を◆まもって　いるらしい。"});
    w.Event(22).At(38, 11).Sprite(14).Trigger(1);
    w.Event(23).At(38, 12).Sprite(LookInvisible).Trigger(0).Commands();
    w.Add(Message("ごうせいの　店だよ。"));
    w.Add(Message("軍の　ための　店　だったが◆その　軍も　もう　ない。"));
    w.OpenShop(5, ShopKindSynthesis, {1719, 1723, 1724, 1727, 1737, 1738, 1733});
  }
}

// The storeroom in both its versions; the later one (1400) has no floor
// marks on its east side and a way on to map 1401.
void Storeroom(ScriptWriter& w) {
  const bool later = w.MapId() == 1400;
  w.Exit(1, Warp(698, 25, 18, FaceKeep)).At(5, 15);
  w.Exit(2, Warp(700, 10, 15, FaceKeep)).At(12, 9);
  w.ExpectNext(3);
  Talker(w, 10, 12, 13, 25, WalkerTrigger(1, 1));
  w.Lines(OpMessage, {"この　先が◆医務室です。", "この　へやは　いまは◆物置に　なって　います。"});
  EventWriter marks = w.Event(6).Sprite(LookMat).Trigger(TriggerStep).Passage(2);
  for (int y = 20; y <= 26; ++y) marks.At(12, y);
  for (int x = 12; x <= 22; ++x) marks.At(x, 26);
  if (!later) {
    for (int y = 17; y <= 24; ++y) marks.At(20, y);
    for (int x = 20; x <= 21; ++x) marks.At(x, 24);
  }
  w.ExpectNext(5);
  w.Event(11).At(24, 26).Sprite(LookChestClosed).Trigger(TriggerExamine).Commands();
  w.ItemGet(827, 838, 3);
  w.Event(12).At(24, 26, 1).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(3);
  w.ExpectNext(9);
  w.Treasure(20, 16, 12, 1521, 570, 21, TreasureHidden);
  w.ExpectNext(13);
  w.Blocker(60).At(9, 11).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(10), 571, w.RecipeLearned(10));
  w.Condition(12, IfFlagSet(571));
  w.Event(61).At(9, 11, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(12);
  if (later) w.Exit(13, Warp(1401, 3, 15, FaceKeep)).At(18, 16);
}

void Map700(ScriptWriter& w) {
  w.Exit(1, Warp(699, 12, 10, FaceKeep)).At(10, 16);
  w.Exit(2, Warp(1400, 12, 10, FaceKeep)).At(10, 16, 1).Condition(9);
  w.Condition(9, IfFlagSet(flags::kThroneMechanism));
  w.ExpectNext(3);
  Talker(w, 19, 14, 12, LookNurse, 1);
  w.Add(Says(speakers::kInfirmaryNurse, "隊長さんを◆こんなに　したのは◆どんな　魔物　なのかしら。"));
  w.Last(Message("あんな　ひどい　きずは◆はじめて　見ました。"));
  Talker(w, 22, 14, 12, LookNurse, 1, 1).Condition(4);
  w.Lines(OpMessage,
          {"隊長さんは　ベッドを◆ぬけだして　いって◆しまいました。",
           "もう　たたかえる　からだ◆では　ないかも◆しれないのに……。", "ぶじで　いて　くれると◆いいのですが。"});
  Talker(w, 23, 14, 12, LookNurse, 1, 2).Condition(5);
  w.Lines(OpMessage, {"隊長さんは　また◆戦いに　いって　しまいました。", "わたしには　まつ　ことしか◆できません。",
                      "どうか　ぶじに◆もどって　きて……。"});
  Talker(w, 20, 12, 12, LookCaptain, TriggerStep);
  w.Add(Says(speakers::kKnightsCaptain, "うう……。◆もどれる　ものなら……。"));
  w.Last(Message("なかまの　もとへ……。"));
  w.Event(21).At(12, 12, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(4);
  w.Condition(4, IfFlagSet(flags::kCaptainReturned));
  w.Condition(5, IfFlagSet(flags::kEngineerLeftLab));
  // An undrawn blocker in the doorway's row.
  w.Event(30).At(14, 19).Sprite(LookPot).Trigger(0);
  w.ExpectNext(13);
  w.Treasure(31, 6, 10, 1656, 574, 21, TreasureFixed);
}

// The storeroom's later version, 1400, is handed over by the range
// 1400..1429.
constexpr MapBlock kBlocks[] = {{696, Map696}, {699, Storeroom}, {700, Map700}, {1400, Storeroom}};

}  // namespace

std::span<const MapBlock> CastleGroundsBlocks() { return kBlocks; }

}  // namespace qrzt
