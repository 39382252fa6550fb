/*
 * Runs the current map's event commands and prepares message text. RunEventScript looks up each
 * command's function by its code and calls it with the command's text. It follows the table's next
 * entry while the same-frame flag is set, then leaves the largest wait and the command to resume
 * in the runner record. ContinueEvent, called each frame, resumes only once Wait and MessageOpen
 * are both 0, and OpenMessage sets MessageOpen after drawing the prepared text.
 */
#include "events/interpreter.h"

#include <algorithm>
#include <array>

#include "events/commands.h"
#include "events/message_window.h"
#include "events/script_faults.h"
#include "events/script_text.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "platform/keyboard.h"
#include "ui/keys.h"

namespace qrzt {

namespace {

// Each `to` holds the window's line mark, so the message shows on two lines; these rewrites run
// after the name and prize tokens are replaced.
constexpr std::array<MessageRewrite, 3> kRecipeMessageRewrites{{
    {"「やきにくのレシピ」を手に入れた", "「やきにく」のレシピを◆　　　　　　　　手に入れた！"},
    {"「あやしいナベのレシピ」を手に入れた", "「あやしいナベ」のレシピを◆　　　　　　　　手に入れた！"},
    {"「ドラゴンステーキのレシピ」を手に入れた", "「ドラゴンステーキ」のレシピを◆　　　　　　　　手に入れた！"},
}};

constexpr std::string_view kPrizeToken = "「戦利品」";

// The command of each code -1..99, by code + 1.
constexpr int kLowestCode = -1;
constexpr int kHighestCode = 99;

// Each code goes to slot code - kLowestCode, so code -1 lands in slot 0 and code 99 in slot 100;
// unlisted codes stay null and run nothing.
constexpr std::array<EventCommand, kHighestCode - kLowestCode + 1> MakeCommandTable() {
  std::array<EventCommand, kHighestCode - kLowestCode + 1> t{};
  const auto set = [&t](int code, EventCommand c) { t[static_cast<size_t>(code - kLowestCode)] = c; };
  set(OpCaption, commands::OpCaption);
  set(OpMessage, commands::OpMessage);
  set(OpMessageBottom, commands::OpMessageBottom);
  set(OpWalkerStep, commands::OpWalkerStep);
  set(OpLeaderStep, commands::OpLeaderStep);
  set(OpSetFlag, commands::OpSetFlag);
  set(OpWarp, commands::OpWarp);
  set(OpItem, commands::OpItem);
  set(OpGold, commands::OpGold);
  set(OpGrantJob, commands::OpGrantJob);
  set(OpWalkerRoute, commands::OpWalkerRoute);
  set(OpOpenShop, commands::OpOpenShop);
  set(OpBattle, commands::OpBattle);
  set(OpSound, commands::OpSound);
  set(OpMusic, commands::OpMusic);
  set(OpHideLeader, commands::OpHideLeader);
  set(OpFace, commands::OpFace);
  set(OpWait, commands::OpWait);
  set(OpShake, commands::OpShake);
  set(OpRecoverParty, commands::OpRecoverParty);
  set(OpFlash, commands::OpFlash);
  set(OpHoldMusic, commands::OpHoldMusic);
  set(OpLockInput, commands::OpLockInput);
  set(OpPanView, commands::OpPanView);
  set(OpLeaderOverride, commands::OpLeaderOverride);
  set(OpBoardVehicle, commands::OpBoardVehicle);
  set(OpShowOverlay, commands::OpShowOverlay);
  set(OpKeepFieldMusic, commands::OpKeepFieldMusic);
  set(OpMapDrawMode, commands::OpMapDrawMode);
  set(OpStartEffect, commands::OpStartEffect);
  set(OpNoWorldView, commands::OpNoWorldView);
  set(OpLearnRecipe, commands::OpLearnRecipe);
  set(OpKeyItem, commands::OpKeyItem);
  set(OpMoveOverlay, commands::OpMoveOverlay);
  set(OpSetSwitch, commands::OpSetSwitch);
  set(OpChoice, commands::OpChoice);
  set(OpChoiceBottom, commands::OpChoiceBottom);
  set(OpLearnTechnique, commands::OpLearnTechnique);
  set(OpDeferPicture, commands::OpDeferPicture);
  set(OpFlashColor, commands::OpFlashColor);
  set(OpLoadPicture, commands::OpLoadPicture);
  set(OpWalkerSprite, commands::OpWalkerSprite);
  set(OpPrologueMode, commands::OpPrologueMode);
  set(OpClearStatuses, commands::OpClearStatuses);
  set(OpPlaceKnown, commands::OpPlaceKnown);
  set(OpPlaceVisited, commands::OpPlaceVisited);
  set(OpSpecial, commands::OpSpecial);
  return t;
}

constexpr auto kCommandTable = MakeCommandTable();

bool EscapeDown(Game& g) { return Pressed(g, platform::VkEscape); }

}  // namespace

EventCommand EventCommandOf(int32_t code) {
  if (code < kLowestCode || code > kHighestCode) return nullptr;
  return kCommandTable[static_cast<size_t>(code - kLowestCode)];
}

void RunEventScript(Game& g, int16_t& command) {
  auto& vars = g.GameVars;
  auto& state = g.events.EventState;
  const ScriptTableT& table = g.events.ScriptTable;
  // ContinueEvent has already read ChoiceAnswer and ChoiceTarget before this call, so clearing
  // them here cannot lose a choice's jump.
  vars[WalkersHeld] = 0;
  vars[ChoiceTarget] = 0;
  vars[ChoiceAnswer] = 0;
  for (int run = 0; run < kMaxChainedCommands; ++run) {
    vars[EventRunning] = 1;
    int32_t wait = 0;
    if (command < 0 || command >= kScriptCount) {
      ReportCommandFault(g, "the command index lies outside the command table 0..999; nothing runs");
      return;
    }
    const size_t text_index = static_cast<size_t>(command);
    if (const EventCommand run_command = EventCommandOf(table.ScriptCode(command))) {
      wait = run_command(g, g.events.ScriptText[text_index]);
    }
    // Keeps the chain's largest wait, clamped to 32767: waits of 10 then 5 leave 10, and a wait of
    // 0 or less changes nothing.
    if (wait > 0 && state.Wait() < wait) state.Wait() = static_cast<int16_t>(wait > INT16_MAX ? INT16_MAX : wait);
    // The command may have moved the current index (the leader's step can
    // start the event of the tile it is on; the end of the game erases it).
    if (command < 0 || command >= kScriptCount) return;
    const int16_t next = table.ScriptNext(command);
    const int16_t chained = table.ScriptContinue(command);
    // Only a pausing command parks its successor in Pending, since a chained one runs its
    // successor in this loop; Escape during a chain ends the call without setting Pending.
    if (next > 0 && chained == 0) state.Pending() = next;
    if (EscapeDown(g) || chained == 0 || next == 0) return;
    command = next;
  }
  // Clearing Pending ends the event instead of starting the same loop again on the next frame.
  ReportCommandFault(g, "a chain of %d same-frame commands loops; the event ends", kMaxChainedCommands);
  state.Pending() = 0;
}

void ContinueEvent(Game& g) {
  auto& state = g.events.EventState;
  auto& vars = g.GameVars;
  if (state.Wait() != 0 || state.MessageOpen() != 0) return;
  if (state.Pending() == 0) {
    // With no pending command the event has ended, so its scoped state is reset; while no event
    // runs, this repeats every frame.
    std::fill(vars.begin(), vars.begin() + kEventScopedGameVars, 0);
    std::fill(state.begin(), state.begin() + EventStateT::PendingIndex + 1, int16_t{0});
    return;
  }
  // ChoiceAnswer 1 sends the event to the choice's target instead of the pending command.
  if (vars[ChoiceAnswer] == 1) state.Pending() = Wrap16(vars[ChoiceTarget]);
  state.Command() = state.Pending();
  // Pending is cleared first, so the event ends on the next frame unless the commands run now set
  // it again.
  state.Pending() = 0;
  RunEventScript(g, state.Command());
}

std::span<const MessageRewrite> RecipeMessageRewrites() { return kRecipeMessageRewrites; }

std::string PrepareMessage(const Game& g, std::string text) {
  static constexpr std::array<std::string_view, 4> kNameTokens{"*1", "*2", "*3", "*4"};
  for (int m = 0; m < 4; ++m) ReplaceAll(text, kNameTokens[static_cast<size_t>(m)], g.party.PartyNames(m, 1));
  // The find comes first, so the prize's name is looked up only for texts that hold the token.
  if (text.find(kPrizeToken) != std::string::npos) {
    const std::string prize = "「" + g.db.ItemTexts.MessageNameOr0(g.GameVars[ColosseumPrize]) + "」";
    ReplaceAll(text, kPrizeToken, prize);
  }
  for (const MessageRewrite& r : kRecipeMessageRewrites) ReplaceAll(text, r.from, r.to);
  return text;
}

int32_t OpenMessage(Game& g, std::string_view text) {
  g.frame.MessageText = PrepareMessage(g, std::string(text));
  // Reveal starts at 1, and the draw below types two more characters, so the first frame shows
  // three characters.
  g.events.MessageReveal = 1;
  DrawMessageWindow(g, g.frame.MessageText);
  g.events.EventState.MessageOpen() = 1;
  // RunEventScript raises Wait to at least this 10.
  return 10;
}

}  // namespace qrzt
