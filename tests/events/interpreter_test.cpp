// The event interpreter on a fresh game: chains of same-frame commands, the
// largest wait, the pending command, Esc on a chain, choices, the cap on a
// looping chain, indexes past the table, the end of the game, the
// message preparation and the continuation step. The field's side of the
// protocol (count the wait down, close the message) is played by Frame()
// and CloseMessage() below.
#include "events/interpreter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/registration.h"
#include "frame/game.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

class InterpreterTest : public testing::Test {
 protected:
  void Start(int16_t first) {
    state.Command() = first;
    RunEventScript(g, state.Command());
  }
  // One frame of the field: the wait counts down, then the continuation
  // step runs.
  void Frame() {
    if (state.Wait() > 0) state.Wait() -= 1;
    ContinueEvent(g);
  }
  void CloseMessage() {
    state.MessageOpen() = 0;
    g.frame.MessageText.clear();
  }
  // Writes a command's columns directly, as scripts may.
  void Put(int i, int16_t code, int16_t next, int16_t chained, std::string text) {
    t.ScriptCode(i) = code;
    t.ScriptNext(i) = next;
    t.ScriptContinue(i) = chained;
    g.events.ScriptText[static_cast<size_t>(i)] = std::move(text);
  }

  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  EventStateT& state = g.events.EventState;
  ScriptTableT& t = g.events.ScriptTable;
};

TEST_F(InterpreterTest, AChainRunsInOneCallAndKeepsTheLargestWait) {
  AddChainedEventCommand(g, 1, OpWait, "00003");
  AddChainedEventCommand(g, 2, OpSetFlag, "0100 1");
  AddEventCommand(g, 3, OpWait, "00010");
  SetLastEventCommand(g, 4, OpSetFlag, "0101 1");
  Start(1);
  EXPECT_EQ(g.EventFlags[100], 1);
  EXPECT_EQ(state.Command(), 3);
  EXPECT_EQ(state.Wait(), 10);
  EXPECT_EQ(state.Pending(), 4);
  EXPECT_EQ(g.GameVars[EventRunning], 1);
  EXPECT_EQ(g.GameVars[WalkersHeld], 1);
  // Ten frames of rest, then the pending command; then the event ends.
  for (int f = 0; f < 9; ++f) Frame();
  EXPECT_EQ(g.EventFlags[101], 0);
  Frame();
  EXPECT_EQ(g.EventFlags[101], 1);
  EXPECT_EQ(state.Pending(), 0);
  Frame();
  EXPECT_EQ(state.Command(), 0);
  EXPECT_EQ(g.GameVars[EventRunning], 0);
}

TEST_F(InterpreterTest, ALinkOfZeroEndsTheChainAndUndefinedCodesOnlyFollowTheirLinks) {
  Put(1, 6, 2, 1, "0100 1");  // code 6 means nothing
  Put(2, 77, 3, 1, "");
  Put(3, 250, 4, 1, "");
  Put(4, -5, 5, 1, "");
  Put(5, OpSetFlag, 0, 1, "0102 1");  // chained, but nothing follows
  Start(1);
  EXPECT_EQ(g.EventFlags[100], 0);
  EXPECT_EQ(g.EventFlags[102], 1);
  EXPECT_EQ(state.Command(), 5);
  EXPECT_EQ(state.Wait(), 0);
  EXPECT_EQ(state.Pending(), 0);
}

TEST_F(InterpreterTest, EscStopsAChainAndLeavesNothingPending) {
  AddChainedEventCommand(g, 1, OpSetFlag, "0100 1");
  AddChainedEventCommand(g, 2, OpSetFlag, "0101 1");
  SetLastEventCommand(g, 3, OpSetFlag, "0102 1");
  g.host.keys.Press(platform::VkEscape);
  Start(1);
  EXPECT_EQ(g.EventFlags[100], 1);
  EXPECT_EQ(g.EventFlags[101], 0);
  EXPECT_EQ(state.Pending(), 0);
  // A press since the last read counts too, once.
  g.host.keys.Release(platform::VkEscape);
  g.host.keys.Press(platform::VkEscape);
  g.host.keys.Release(platform::VkEscape);
  Start(2);
  EXPECT_EQ(g.EventFlags[101], 1);
  EXPECT_EQ(g.EventFlags[102], 0);
  Start(2);
  EXPECT_EQ(g.EventFlags[102], 1);
}

TEST_F(InterpreterTest, AChoiceGoesOnWithItsLinkOrJumpsToItsTarget) {
  AddEventCommand(g, 1, OpChoice, "040 どうする？◆はい◆いいえ");
  SetLastEventCommand(g, 2, OpSetFlag, "0100 1");
  SetLastEventCommand(g, 40, OpSetFlag, "0101 1");
  for (const int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    Start(1);
    EXPECT_EQ(g.GameVars[ChoiceTarget], 40);
    EXPECT_EQ(g.frame.MessageText, "どうする？◆はい◆いいえ");
    EXPECT_EQ(state.MessageOpen(), 1);
    EXPECT_EQ(state.Wait(), 10);
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_EQ(state.Command(), 1);  // the message holds the event
    g.GameVars[ChoiceAnswer] = answer;
    CloseMessage();
    Frame();
    EXPECT_EQ(g.EventFlags[100 + answer], 1);
    EXPECT_EQ(g.EventFlags[101 - answer], 0);
    Frame();
    EXPECT_EQ(state.Command(), 0);
    g.EventFlags.fill(0);
  }
  // A choice that ends its event leads nowhere, whatever the answer.
  SetLastEventCommand(g, 5, OpChoice, "040 Q◆A◆B");
  Start(5);
  EXPECT_EQ(state.Pending(), 0);
  g.GameVars[ChoiceAnswer] = 1;
  CloseMessage();
  state.Wait() = 0;
  Frame();
  EXPECT_EQ(state.Command(), 0);
  EXPECT_EQ(g.EventFlags[101], 0);
}

TEST_F(InterpreterTest, EveryCallStartsWithTheHoldAndTheChoiceCleared) {
  AddChainedEventCommand(g, 1, OpFace, "00 5");
  AddEventCommand(g, 2, OpWait, "00003");
  SetLastEventCommand(g, 3, OpSetFlag, "0100 1");
  g.GameVars[ChoiceTarget] = 9;
  g.GameVars[ChoiceAnswer] = 1;
  Start(1);
  EXPECT_EQ(g.field.WalkerTable.Facing(0), 5);
  EXPECT_EQ(g.GameVars[WalkersHeld], 1);
  EXPECT_EQ(g.GameVars[ChoiceTarget], 0);
  EXPECT_EQ(g.GameVars[ChoiceAnswer], 0);
  for (int f = 0; f < 3; ++f) Frame();
  EXPECT_EQ(g.EventFlags[100], 1);
  EXPECT_EQ(g.GameVars[WalkersHeld], 0);
}

TEST_F(InterpreterTest, TheInputLockOutlastsTheEventAndOnlyZeroOrOneChangeIt) {
  SetLastEventCommand(g, 1, OpLockInput, "1");
  SetLastEventCommand(g, 2, OpLockInput, "2");
  SetLastEventCommand(g, 3, OpLockInput, "0");
  Start(1);
  Frame();
  EXPECT_EQ(state.Command(), 0);
  EXPECT_EQ(g.GameVars[InputLock], 1);
  Start(2);
  EXPECT_EQ(g.GameVars[InputLock], 1);
  Start(3);
  EXPECT_EQ(g.GameVars[InputLock], 0);
}

TEST_F(InterpreterTest, ALoopingChainStopsAtTheCapAndTheEventEnds) {
  AddChainedEventCommand(g, 5, OpSetFlag, "0010 2");
  Put(6, OpSetFlag, 5, 1, "0011 2");
  Start(5);
  EXPECT_EQ(state.Pending(), 0);
  EXPECT_EQ(state.Wait(), 0);
  // Each command ran half the cap's times: both flags toggled back to 0.
  EXPECT_EQ(g.EventFlags[10], 0);
  EXPECT_EQ(g.EventFlags[11], 0);
  static_assert(kMaxChainedCommands % 4 == 0);
}

TEST_F(InterpreterTest, IndexesPastTheTableRunNothing) {
  AddEventCommand(g, 999, OpSetFlag, "0100 1");
  Start(999);
  EXPECT_EQ(g.EventFlags[100], 1);
  EXPECT_EQ(state.Pending(), 1000);
  Frame();  // runs "command 1000": nothing
  EXPECT_EQ(state.Pending(), 0);
  Frame();
  EXPECT_EQ(state.Command(), 0);
  for (const int16_t i : {int16_t{-1}, int16_t{1000}, int16_t{32767}}) {
    Start(i);
    EXPECT_EQ(state.Wait(), 0);
    EXPECT_EQ(state.Pending(), 0);
  }
  // An event whose first command is 0 runs the empty command 0 and ends.
  Start(0);
  EXPECT_EQ(state.Pending(), 0);
}

TEST_F(InterpreterTest, TheEndOfTheGameErasesTheRunnerAndStopsTheChain) {
  AddChainedEventCommand(g, 1, OpPrologueMode, "");
  SetLastEventCommand(g, 2, OpSetFlag, "0100 1");
  state.TileX() = 4;
  state.Layer() = 2;
  g.battle.BattleVars[7] = 5;
  g.music.MusicResume = 99;
  g.music.SoundOn = 0;
  Start(1);
  EXPECT_EQ(g.frame.GameMode, ModePrologue);
  EXPECT_EQ(g.frame.MusicRequest, 184);
  EXPECT_EQ(g.music.MusicResume, 0);
  EXPECT_EQ(g.music.SoundOn, 1);
  EXPECT_EQ(g.battle.BattleVars[7], 0);
  for (const int16_t v : state) EXPECT_EQ(v, 0);
  EXPECT_EQ(g.EventFlags[100], 0);
}

TEST_F(InterpreterTest, ASecondMessageChainedToAFirstReplacesIt) {
  AddChainedEventCommand(g, 1, OpMessage, "いちばんめ");
  SetLastEventCommand(g, 2, OpMessageBottom, "にばんめ");
  Start(1);
  EXPECT_EQ(g.frame.MessageText, "にばんめ");
  EXPECT_EQ(g.GameVars[MessageAtBottom], 1);
  EXPECT_EQ(g.events.MessageReveal, 3);
  EXPECT_EQ(state.Wait(), 10);
}

TEST(MessagePreparation, NamesThePrizeAndRewritesTheRecipeMessages) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.party.PartyNames(0, 1) = "アルス";
  g.party.PartyNames(1, 1) = "ベル";
  g.party.PartyNames(3, 1) = "ダン";
  g.db.ItemTexts.MessageName(1223) = "ぎんのつるぎ";
  g.GameVars[ColosseumPrize] = 1223;
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"*1と*2と*4", "アルスとベルとダン"},
      {"[*3]", "[]"},  // an empty name leaves nothing
      {"*1*1**2", "アルスアルス*ベル"},
      {"「戦利品」をもらった", "「ぎんのつるぎ」をもらった"},
      {"「やきにくのレシピ」を手に入れた", "「やきにく」のレシピを◆　　　　　　　　手に入れた！"},
      {"「あやしいナベのレシピ」を手に入れた", "「あやしいナベ」のレシピを◆　　　　　　　　手に入れた！"},
      {"「ドラゴンステーキのレシピ」を手に入れた", "「ドラゴンステーキ」のレシピを◆　　　　　　　　手に入れた！"},
      {"「やきにくのレシピ」をひろった", "「やきにくのレシピ」をひろった"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrepareMessage(g, c.in), c.out) << c.in;
  // A prize id outside the item table names nothing.
  g.GameVars[ColosseumPrize] = 5000;
  EXPECT_EQ(PrepareMessage(g, "「戦利品」"), "「」");
}

}  // namespace
}  // namespace qrzt
