// The event commands: one small function per command code, given the
// command's argument text (fields in fixed character columns) and returning
// the wait in frames that the event pauses after it (0 = none). The
// interpreter finds them through EventCommandOf.
#pragma once

#include <cstdint>
#include <string_view>

namespace qrzt {

struct Game;

using EventCommand = int32_t (*)(Game& g, std::string_view arg);

// The command of a code, or nullptr for a code without a meaning.
EventCommand EventCommandOf(int32_t code);

namespace commands {

// Messages, the caption, flags and learned things, items, gold, jobs, the
// party, travel, shops, battles and the game's flow.
int32_t OpCaption(Game& g, std::string_view arg);
int32_t OpMessage(Game& g, std::string_view arg);
int32_t OpMessageBottom(Game& g, std::string_view arg);
int32_t OpChoice(Game& g, std::string_view arg);
int32_t OpChoiceBottom(Game& g, std::string_view arg);
int32_t OpSetFlag(Game& g, std::string_view arg);
int32_t OpLearnRecipe(Game& g, std::string_view arg);
int32_t OpKeyItem(Game& g, std::string_view arg);
int32_t OpSetSwitch(Game& g, std::string_view arg);
int32_t OpLearnTechnique(Game& g, std::string_view arg);
int32_t OpPlaceKnown(Game& g, std::string_view arg);
int32_t OpPlaceVisited(Game& g, std::string_view arg);
int32_t OpItem(Game& g, std::string_view arg);
int32_t OpGold(Game& g, std::string_view arg);
int32_t OpGrantJob(Game& g, std::string_view arg);
int32_t OpRecoverParty(Game& g, std::string_view arg);
int32_t OpClearStatuses(Game& g, std::string_view arg);
int32_t OpWarp(Game& g, std::string_view arg);
int32_t OpBoardVehicle(Game& g, std::string_view arg);
int32_t OpOpenShop(Game& g, std::string_view arg);
int32_t OpBattle(Game& g, std::string_view arg);
int32_t OpLockInput(Game& g, std::string_view arg);
int32_t OpSpecial(Game& g, std::string_view arg);
int32_t OpPrologueMode(Game& g, std::string_view arg);

// Walkers and the leader, pauses and screen motion, sound and music,
// pictures and the view.
int32_t OpWalkerStep(Game& g, std::string_view arg);
int32_t OpLeaderStep(Game& g, std::string_view arg);
int32_t OpWalkerRoute(Game& g, std::string_view arg);
int32_t OpFace(Game& g, std::string_view arg);
int32_t OpWalkerSprite(Game& g, std::string_view arg);
int32_t OpHideLeader(Game& g, std::string_view arg);
int32_t OpLeaderOverride(Game& g, std::string_view arg);
int32_t OpWait(Game& g, std::string_view arg);
int32_t OpShake(Game& g, std::string_view arg);
int32_t OpFlash(Game& g, std::string_view arg);
int32_t OpFlashColor(Game& g, std::string_view arg);
int32_t OpPanView(Game& g, std::string_view arg);
int32_t OpSound(Game& g, std::string_view arg);
int32_t OpMusic(Game& g, std::string_view arg);
int32_t OpHoldMusic(Game& g, std::string_view arg);
int32_t OpKeepFieldMusic(Game& g, std::string_view arg);
int32_t OpShowOverlay(Game& g, std::string_view arg);
int32_t OpMoveOverlay(Game& g, std::string_view arg);
int32_t OpMapDrawMode(Game& g, std::string_view arg);
int32_t OpNoWorldView(Game& g, std::string_view arg);
int32_t OpDeferPicture(Game& g, std::string_view arg);
int32_t OpLoadPicture(Game& g, std::string_view arg);
int32_t OpStartEffect(Game& g, std::string_view arg);

}  // namespace commands

// Shared by the commands: true when v lies in lo .. hi (0 .. size - 1);
// otherwise the fault is reported (naming what) and the caller does nothing.
bool CommandValueInRange(const Game& g, int32_t v, int32_t lo, int32_t hi, const char* what);
bool CommandIndexInTable(const Game& g, int32_t v, int32_t size, const char* what);

}  // namespace qrzt
