// The canal crossing (573), where a monster under the hull stops the ship
// and leaves a crystal shard with a job for every member, and the airship
// engineer's workshop (574), where she builds the second airship once the
// party brings the missing part. Ids 575..579 have no block. The procedure
// erases the tables once more before any block, which takes away the
// marker objects the loader puts on maps of chip set 5.
#include <string>

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookEngineer = 40;
constexpr int16_t LookWorkObject = 1018;
constexpr int16_t LookLeader = 1;
constexpr int kLeaderFigureSlot = 6;
constexpr int kRecipeEvent = 34;

std::string Engineer(const char* line) { return std::string(names::kShipBuilder) + "「" + line + "」"; }

// The monster under the hull, the shard it drops and job 22.
void CanalBoss(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Add(OpWait, "00050");
  w.Add(OpMessage, "*1「船が　とまった……？」");
  w.Add(OpMessage, "*3「船の　下に◆なにか　いるぞ！」");
  w.Add(OpBattle, "00050");
  w.Add(OpMessage, "*1「やったか……。」");
  w.Add(OpMessageBottom, "魔物の　口から◆なにかが　こぼれおちた。");
  w.Add(OpMessage, "*1「クリスタルの　かけらだ！」");
  w.Add(OpMessage, "*2「どうして　魔物が◆かけらを？」");
  w.Add(OpMessage, "*2「かけらって　あちこちに◆ちらばってるのかな。」");
  w.Add(OpMessage, "*1「わからない。◆でも　力を　かんじる……。」");
  w.Chain(OpHoldMusic, "0");
  for (int round = 0; round < 3; ++round) {
    for (const int facing : {FaceDown, FaceRight, FaceUp, FaceLeft}) w.Face(0, facing);
  }
  w.Face(0, FaceDown);
  w.Face(0, FaceRight);
  w.Chain(OpSound, "0809");
  w.Chain(OpWait, "00100");
  w.Add(OpMessage, "かけらから　あたらしい◆ジョブを　さずかった！");
  w.Add(OpGrantJob, "99 022");
  w.Add(OpHoldMusic, "1");
  w.Add(OpSetFlag, "0063 1");
  w.Add(OpMessage, "*1「よし　先を　いそごう。」");
  w.Last(OpLockInput, "0");
}

void MapCanal(ScriptWriter& w) {
  w.Condition(1, CondFlagSet, "0063");
  w.Exit(1, "0114 013 030 0 1").Area(22, 42, 39, 42);
  w.Exit(2, "0114 013 023 0 1").Area(22, 6, 39, 6);
  w.Step(3).Area(22, 16, 39, 16);
  CanalBoss(w);
  w.Cover(4, 1).Area(22, 16, 39, 16);
}

// The engineer at one work spot while the leader's figure turns to it (in
// its other step frame): her flag on, the turn, the wait (none when empty),
// her flag off.
void WorkSpot(ScriptWriter& w, const char* flag, int frame, const char* wait) {
  w.Add(OpSetFlag, std::string(flag) + " 1");
  w.Face(kLeaderFigureSlot, frame);
  if (*wait != '\0') w.Add(OpWait, wait);
  w.Add(OpSetFlag, std::string(flag) + " 0");
}

// A round of her work: north, west, south and east; the fast rounds leave
// out the wait at the eastern spot.
void WorkRound(ScriptWriter& w, const char* wait, const char* east_wait) {
  WorkSpot(w, "0199", FaceUp - 1, wait);
  WorkSpot(w, "0167", FaceLeft - 1, wait);
  WorkSpot(w, "0168", FaceDown - 1, wait);
  WorkSpot(w, "0169", FaceRight - 1, east_wait);
}

void ClosingLines(ScriptWriter& w) {
  w.Add(OpMessage, Engineer("この　飛空艇なら◆山も　こえられるわ。"));
  w.Add(OpMessage, Engineer("船は　南の　はずれに◆とめてあるからね。"));
}

// She takes the part, works for two days and parks the new airship.
void Construction(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Add(OpMessage, Engineer("それよ！　わたしが◆ほしかった　部品は！"));
  w.Add(OpKeyItem, "06 1");
  w.Add(OpMessage, Engineer("まってて。◆すぐに　くみたてるから。"));
  w.Chain(OpPanView, "0000 0384 000 004");
  w.Add(OpWait, "0090");
  for (const char* wait : {"00020", "00010", "00005"}) WorkRound(w, wait, wait);
  for (int round = 0; round < 6; ++round) WorkRound(w, "00002", "");
  w.Face(kLeaderFigureSlot, FaceDown - 1);
  w.Add(OpMessage, "そして　２日が　すぎた……。");
  w.Add(OpMessage, "あたらしい　飛空艇が◆できあがった！");
  w.Chain(OpPanView, "0000 -384 000 -04");
  w.Add(OpMessage, Engineer("できたわ！"));
  w.Add(OpMessage, Engineer("どう？　すごいでしょう？"));
  w.Add(OpMessageBottom, "……………………");
  w.Add(OpSetFlag, "0199 1");
  ClosingLines(w);
  w.Add(OpSpecial, "05");
  w.Last(OpLockInput, "0");
}

void EngineerAtHome(ScriptWriter& w) {
  w.Event(11).At(6, 31, 0).Sprite(LookEngineer).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {Engineer("いらっしゃい。◆ここは　わたしの　工房よ。"),
                      Engineer("いつか　あれた　海も◆こえられる　飛空艇を◆つくるのが　ゆめなの。"),
                      Engineer("ゆっくり　していってね。")});
  w.Event(12).At(6, 31, 1).Sprite(LookEngineer).Trigger(TriggerExamine).Condition(1).Commands();
  w.Lines(OpMessage, {Engineer("手紙は　とどいた？"), Engineer("新しい　飛空艇は◆ほとんど　できてるの。"),
                      Engineer("あとは　部品が◆ひとつ　たりないだけ。")});
  w.Event(13).At(6, 31, 2).Sprite(LookEngineer).Trigger(TriggerExamine).Condition(2).Commands();
  Construction(w);
  w.Event(14).At(6, 31, 3).Sprite(LookEngineer).Trigger(TriggerExamine).Condition(3).Commands();
  ClosingLines(w);
  w.Last(OpLockInput, "0");
}

void MapWorkshop(ScriptWriter& w) {
  w.Condition(1, CondFlagSet, "0116");
  w.Condition(2, CondFlagSet, "0134");
  w.Condition(3, CondFlagSet, "0199");
  w.Condition(4, CondFlagSet, "0167");
  w.Condition(5, CondFlagSet, "0168");
  w.Condition(6, CondFlagSet, "0169");
  w.Condition(12, CondFlagSet, "0559");
  w.Exit(1, "0114 039 022 0 1").At(18, 38);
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
  w.Gift(OpLearnRecipe, "56", 559, w.RecipeLearned(56));
  w.Event(33).At(13, 4, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(12);
}

constexpr MapBlock kBlocks[] = {{573, MapCanal}, {574, MapWorkshop}};

}  // namespace

void AreaScript573To579(Game& g, int16_t map_id) {
  ScriptWriter(g, map_id).EraseTables(false);
  BuildMapBlock(g, map_id, kBlocks);
}

}  // namespace qrzt
