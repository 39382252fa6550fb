// The canal crossing (573), where a monster under the hull stops the ship
// and leaves a crystal shard with a job for every member, and the airship
// engineer's workshop (574), where she builds the second airship once the
// party brings the missing part. Ids 575..579 are left empty. The procedure
// erases the tables once more before any block, which takes away the
// marker objects the loader puts on maps of chip set 5.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookEngineer = 40;
constexpr int16_t LookWorkObject = 1018;
constexpr int16_t LookLeader = 1;
constexpr int kLeaderFigureSlot = 6;
constexpr int kRecipeEvent = 34;

// The monster under the hull, the shard it drops and job 22.
void CanalBoss(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Wait(50));
  w.Add(Says(Member(1), "船が　とまった……？"));
  w.Add(Says(Member(3), "船の　下に◆なにか　いるぞ！"));
  w.Add(Battle(50));
  w.Add(Says(Member(1), "やったか……。"));
  w.Add(MessageBottom("魔物の　口から◆なにかが　こぼれおちた。"));
  w.Add(Says(Member(1), "クリスタルの◆かけらだ！"));
  w.Add(Says(Member(2), "どうして　魔物が◆かけらを？"));
  w.Add(Says(Member(2), "かけらって　あちこちに◆ちらばってるのかな。"));
  w.Add(Says(Member(1), "わからない。◆でも　力を　かんじる……。"));
  w.Chain(HoldMusic());
  for (int round = 0; round < 3; ++round) {
    for (const int facing : {FaceDown, FaceRight, FaceUp, FaceLeft}) w.Add(Face(0, facing));
  }
  w.Add(Face(0, FaceDown));
  w.Add(Face(0, FaceRight));
  w.Chain(Sound(809));
  w.Chain(Wait(100));
  w.Add(Message("かけらから　「" + w.JobName(22) + "」の◆ジョブを　さずかった！"));
  w.Add(GrantJobToAll(22));
  w.Add(ResumeMusic());
  w.Add(SetFlag(flags::kCanalMonsterBeaten));
  w.Add(Says(Member(1), "よし　先を◆いそごう。"));
  w.Last(UnlockInput());
}

void MapCanal(ScriptWriter& w) {
  w.Condition(1, IfFlagSet(flags::kCanalMonsterBeaten));
  w.Exit(1, Warp(114, 13, 30, FaceKeep)).Area(22, 42, 39, 42);
  w.Exit(2, Warp(114, 13, 23, FaceKeep)).Area(22, 6, 39, 6);
  w.Step(3).Area(22, 16, 39, 16);
  CanalBoss(w);
  w.Cover(4, 1).Area(22, 16, 39, 16);
}

// The engineer at one work spot while the leader's figure turns to it (in
// its other step frame): her flag on, the turn, the wait (none when empty),
// her flag off.
void WorkSpot(ScriptWriter& w, int flag, int frame, int wait) {
  w.Add(SetFlag(flag));
  w.Add(Face(kLeaderFigureSlot, frame));
  if (wait != 0) w.Add(Wait(wait));
  w.Add(ClearFlag(flag));
}

// A round of her work: north, west, south and east; the fast rounds leave
// out the wait at the eastern spot. The north spot's flag is the finished
// airship's; the south and east spots share theirs with the volcano
// village's cook and the coast town's hungry man.
void WorkRound(ScriptWriter& w, int wait, int east_wait) {
  WorkSpot(w, flags::kNewAirshipBuilt, FaceUpAlt, wait);
  WorkSpot(w, 167, FaceLeftAlt, wait);
  WorkSpot(w, flags::kVillageCookRecipe, FaceDownAlt, wait);
  WorkSpot(w, flags::kHungryManMet, FaceRightAlt, east_wait);
}

void ClosingLines(ScriptWriter& w) {
  w.Add(Says(speakers::kShipBuilder, "この　飛空艇なら◆山も　こえられるわ。"));
  w.Add(Says(speakers::kShipBuilder, "船は　南の　はずれに◆とめてあるからね。"));
}

// She takes the part, works for two days and parks the new airship.
void Construction(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Says(speakers::kShipBuilder, "それよ！　わたしが◆ほしかった　部品は！"));
  w.Add(TakeKeyItem(6));
  w.Add(Says(speakers::kShipBuilder, "まってて。◆すぐに　くみたてるから。"));
  w.Chain(PanView(0, 384, 0, 4));
  w.Add(Wait(90));
  for (const int wait : {20, 10, 5}) WorkRound(w, wait, wait);
  for (int round = 0; round < 6; ++round) WorkRound(w, 2, 0);
  w.Add(Face(kLeaderFigureSlot, FaceDown - 1));
  w.Add(Message("そして　２日が　すぎた……。"));
  w.Add(Message("あたらしい　飛空艇が◆できあがった！"));
  w.Chain(PanView(0, -384, 0, -4));
  w.Add(Says(speakers::kShipBuilder, "できたわ！"));
  w.Add(Says(speakers::kShipBuilder, "どう？◆すごいでしょう？"));
  w.Add(MessageBottom("……………………"));
  w.Add(SetFlag(flags::kNewAirshipBuilt));
  ClosingLines(w);
  w.Add(ParkAirshipAt114());
  w.Last(UnlockInput());
}

void EngineerAtHome(ScriptWriter& w) {
  w.Event(11).At(6, 31, 0).Sprite(LookEngineer).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, speakers::kShipBuilder,
          {"いらっしゃい。◆ここは　わたしの　工房よ。",
           "いつか　あれた　海も◆こえられる　飛空艇を◆つくるのが　ゆめなの。", "ゆっくり◆していってね。"});
  w.Event(12).At(6, 31, 1).Sprite(LookEngineer).Trigger(TriggerExamine).Condition(1).Commands();
  w.Lines(
      OpMessage, speakers::kShipBuilder,
      {"手紙は　とどいた？", "新しい　飛空艇は◆ほとんど　できてるの。", "あとは　部品が◆ひとつ　たりないだけ。"});
  w.Event(13).At(6, 31, 2).Sprite(LookEngineer).Trigger(TriggerExamine).Condition(2).Commands();
  Construction(w);
  w.Event(14).At(6, 31, 3).Sprite(LookEngineer).Trigger(TriggerExamine).Condition(3).Commands();
  ClosingLines(w);
  w.Last(UnlockInput());
}

void MapWorkshop(ScriptWriter& w) {
  w.Condition(1, IfFlagSet(flags::kLetterRead));
  w.Condition(2, IfFlagSet(flags::kTrialStoneTaken));
  w.Condition(3, IfFlagSet(flags::kNewAirshipBuilt));
  w.Condition(4, IfFlagSet(167));
  w.Condition(5, IfFlagSet(flags::kVillageCookRecipe));
  w.Condition(6, IfFlagSet(flags::kHungryManMet));
  w.Condition(12, IfFlagSet(flags::kCanalRecipeLearned));
  w.Exit(1, Warp(114, 39, 22, FaceKeep)).At(18, 38);
  EngineerAtHome(w);
  // Her work spots, north, west, south and east, two with a work object.
  w.Event(21).At(6, 5).Sprite(LookEngineer).Trigger(7).Condition(3);
  w.Event(22).At(3, 7).Sprite(LookEngineer).Trigger(3).Condition(4);
  w.Event(32).At(2, 7).Sprite(LookWorkObject).Trigger(TriggerExamine).Condition(4);
  w.Event(23).At(6, 11).Sprite(LookEngineer).Trigger(1).Condition(5);
  w.Event(24).At(6, 12).Sprite(LookWorkObject).Trigger(TriggerExamine).Condition(5);
  w.Event(25).At(13, 8).Sprite(LookEngineer).Trigger(5).Condition(6);
  w.Event(31).At(6, 8).Sprite(LookLeader).Trigger(WalkerTrigger(9, kLeaderFigureSlot));
  w.Event(kRecipeEvent).At(13, 4).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(56), flags::kCanalRecipeLearned, w.RecipeLearned(56));
  w.Event(33).At(13, 4, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(12);
}

constexpr MapBlock kBlocks[] = {
    {573, MapCanal}, {574, MapWorkshop}, {575, nullptr}, {576, nullptr},
    {577, nullptr},  {578, nullptr},     {579, nullptr},
};

}  // namespace

std::span<const MapBlock> CanalWorkshopBlocks() { return kBlocks; }

}  // namespace qrzt
