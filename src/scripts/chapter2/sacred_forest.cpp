// The sacred forest of the forest kingdom (620, 624..628): the entrance,
// whose guards bar the way until the king has welcomed the party (flag 79),
// and the paths and crossroads where three unseen beasts test the party in
// battle and then join it as summons (kSacredForestFirstBeast, kSacredForestSecondBeast and
// kSacredForestThirdBeast); the crossroads'
// chests, a clearing, a dead end with three chests, and the deep forest
// with its shortcuts and the way into the crystal chamber (629, in
// forest_crystal_chamber.cpp). The scenes of the forest's fall (621..623)
// are in forest_fall.cpp; id 630 builds nothing.
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookGuard = 30;
constexpr int16_t LookLog = 1051;  // fallen trunks the party walks over
// The leader's turns while a beast's power comes over the party.
constexpr int32_t kBeastTurns[] = {FaceDown, FaceRight, FaceUp,    FaceLeft, FaceDown, FaceRight, FaceUp,
                                   FaceLeft, FaceDown,  FaceRight, FaceUp,   FaceLeft, FaceDown};
constexpr int kBeastSound = 809;
constexpr int kBeastWait = 100;

const Speaker& kVoice = speakers::kStranger;

// A beast's trial: the flash, its voice from nowhere, the battle, its words
// afterwards, then its power coming over the party (the music held, the
// beast's sound, the leader turning), the beast named as a summon, and the
// beast given with the trial's flag.
void Trial(ScriptWriter& w, std::initializer_list<std::string> challenge, int formation,
           std::initializer_list<std::string> afterwards, int beast, int flag) {
  w.Add(LockInput());
  w.Add(Flash(9));
  w.Add(Wait(15));
  w.Add(Message("どこからともなく◆声が　ひびいた……。"));
  for (const std::string& line : challenge) w.Add(Says(kVoice, line));
  w.Add(Battle(formation));
  for (const std::string& line : afterwards) w.Add(Says(kVoice, line));
  w.Chain(HoldMusic());
  w.Chain(Sound(kBeastSound));
  for (const int32_t facing : kBeastTurns) w.Add(Face(0, facing));
  w.Chain(Wait(kBeastWait));
  w.Add(Message("「" + w.ItemName(beast) + "」が◆しょうかんじゅうに　なった！"));
  w.Add(ResumeMusic());
  w.Add(Item(beast));
  w.Add(SetFlag(flag));
  w.Last(UnlockInput());
}

void Map620(ScriptWriter& w) {
  w.Exit(1, Warp(115, 31, 48, FaceDownAlt)).Area(48, 58, 50, 58);
  w.Exit(2, Warp(624, 18, 27, FaceKeep)).Area(30, 1, 32, 1);
  w.Exit(3, Warp(625, 37, 32, FaceKeep)).Area(9, 10, 9, 15);
  w.ExpectNext(4);
  w.Chest(20, 11, 33, 2);
  w.ItemGet(137, 861, 2);
  w.Chest(22, 49, 9, 3);
  w.ItemGet(23, 862, 3);
  w.ExpectNext(12);
  w.Event(10).Area(48, 56, 50, 56).Sprite(LookGuard).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {"この　森は　" + std::string(names::kForestKingdom) + "が◆まもって　いる。",
                      "用の　ない　者は◆とおす　わけには◆いかない。"});
  w.Cover(11, 1).Area(48, 56, 50, 56);
  w.Condition(1, IfFlagSet(flags::kForestWelcome));
  w.ExpectNext(14);
  w.Event(12).Area(45, 44, 45, 46).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  Trial(w,
        {"ここは　聖なる　森。", "森は　おまえたちを◆ためさねば　ならぬ。",
         "おくへ　すすむに◆ふさわしい　者か◆見せて　もらおう！"},
        79, {"おまえたちなら◆森を　すくえる　かも◆しれぬ。", "わが　ちからを◆かして　やろう。"}, 960,
        flags::kSacredForestFirstBeast);
  w.ExpectNext(45);
  w.Condition(4, IfFlagSet(flags::kSacredForestFirstBeast));
  w.Cover(13, 4).Area(45, 44, 45, 46);
  w.Event(6).Area(23, 37, 26, 37).Sprite(LookLog).Trigger(TriggerStep).Passage(2);
}

void Map624(ScriptWriter& w) {
  w.Exit(1, Warp(620, 31, 2, FaceKeep)).Area(15, 28, 21, 28);
  w.Exit(2, Warp(625, 37, 15, FaceKeep)).Area(2, 10, 2, 16);
  w.ExpectNext(3);
  w.Event(12).At(10, 12).Sprite(LookBlocker).Trigger(0).Commands();
  Trial(w, {"入り口の　けものを◆たおした　そうだな。", "ならば　つぎは◆わたしが　あいてだ！"}, 80,
        {"みごとだ。◆おまえたちの　ちからを◆みとめよう。"}, 959, flags::kSacredForestSecondBeast);
  w.ExpectNext(32);
  w.Event(13).At(10, 12, 1).Sprite(LookInvisible).Trigger(0).Condition(4);
  w.Condition(4, IfFlagSet(flags::kSacredForestSecondBeast));
}

void Map625(ScriptWriter& w) {
  w.Exit(1, Warp(624, 3, 13, FaceKeep)).Area(38, 13, 38, 18);
  w.Exit(2, Warp(620, 10, 13, FaceKeep)).Area(38, 31, 38, 33);
  w.Exit(3, Warp(626, 10, 17, FaceKeep)).Area(21, 1, 23, 1);
  w.Exit(4, Warp(627, 34, 31, FaceKeep)).Area(9, 9, 11, 9);
  w.Exit(5, Warp(628, 37, 14, FaceKeep)).Area(1, 28, 1, 30);
  w.ExpectNext(6);
  w.Chest(8, 16, 31, 1);
  w.ItemGet(16, 863, 1);
  w.Chest(10, 27, 29, 2);
  w.Find(Gold(4000), 864, ScriptWriter::GoldObtained(4000));
  w.Condition(2, IfFlagSet(864));
  w.Chest(12, 30, 34, 3);
  w.ItemGet(860, 865, 3);
  w.ExpectNext(18);
  w.Event(21).At(8, 28).At(8, 29).Sprite(LookBlocker).Trigger(0).Commands();
  Trial(w, {"めずらしい　客だね。", "ちょっと　あそんで◆いかない？"}, 81,
        {"ああ　たのしかった！", "こんどは　わたしが◆ちからを　かす◆ばんだね。"}, 958,
        flags::kSacredForestThirdBeast);
  w.ExpectNext(48);
  w.Condition(4, IfFlagSet(flags::kSacredForestThirdBeast));
  w.Event(22).At(8, 28, 1).At(8, 29, 1).Sprite(LookInvisible).Trigger(0).Condition(4);
}

void Map626(ScriptWriter& w) {
  w.Exit(1, Warp(625, 22, 2, FaceKeep)).Area(9, 18, 11, 18);
  w.SavePoint(7).At(10, 8);
}

void Map627(ScriptWriter& w) {
  w.Exit(1, Warp(625, 10, 10, FaceKeep)).Area(33, 32, 36, 32);
  w.ExpectNext(2);
  w.Chest(10, 14, 12, 1);
  w.ItemGet(8, 866, 1);
  w.Chest(12, 12, 13, 2);
  w.ItemGet(4, 867, 2);
  w.Chest(14, 13, 20, 3);
  w.ItemGet(258, 868, 3);
}

// The long shortcut: the party is hidden, the view slides to the other end
// and the party shows there again.
void Shortcut(ScriptWriter& w, int pan_y, int to_y) {
  w.Add(LockInput());
  w.Add(HideLeaderSprite(true));
  w.Add(PanView(0, pan_y, 0, pan_y / 80));
  w.Add(Wait(80));
  w.Chain(PanView(0, 0, 0, 0));
  w.Add(Warp(628, 25, to_y, FaceKeep, WarpAtOnce));
  w.Add(HideLeaderSprite(false));
  w.Last(UnlockInput());
}

void Map628(ScriptWriter& w) {
  w.Exit(1, Warp(625, 2, 29, FaceKeep)).At(38, 14).At(38, 15);
  w.Exit(2, Warp(628, 30, 14, FaceKeep, WarpAtOnce)).At(10, 14);
  w.Exit(3, Warp(628, 30, 15, FaceKeep, WarpAtOnce)).At(10, 15);
  w.ExpectNext(4);
  w.Step(4).Area(4, 25, 6, 25);
  w.Add(Warp(629, 10, 17, FaceKeep));
  w.Last(Music(184));
  w.Event(5).At(24, 25).At(26, 25).Sprite(LookBlocker).Trigger(TriggerExamine);
  w.ExpectNext(6);
  w.Step(10).At(25, 16).Sprite(LookLog).Passage(2);
  Shortcut(w, -160, 26);
  w.Step(11).At(25, 25).Passage(2);
  Shortcut(w, 160, 15);
}

constexpr MapBlock kBlocks[] = {
    {620, Map620}, {624, Map624}, {625, Map625}, {626, Map626}, {627, Map627}, {628, Map628}, {630, nullptr},
};

}  // namespace

std::span<const MapBlock> SacredForestBlocks() { return kBlocks; }

}  // namespace qrzt
