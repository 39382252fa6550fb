// State of the event scripts: the runner record, the current map's command
// table and shop rows (both filled by the area scripts and erased on every
// map entry), the message and caption windows' texts and the picture
// overlay that event commands put over the field.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "events/screen_effects_state.h"
#include "frame/game_vars.h"
#include "frame/tables.h"

namespace qrzt {

// Command codes of the command table.
enum EventOpCode : int16_t {
  OpCaption = -1,
  OpMessage = 1,
  OpMessageBottom = 2,
  OpWalkerStep = 3,
  OpLeaderStep = 4,
  OpSetFlag = 5,
  OpWarp = 7,
  OpItem = 10,
  OpGold = 12,
  OpGrantJob = 15,
  OpWalkerRoute = 16,
  OpOpenShop = 17,
  OpBattle = 18,
  OpSound = 19,
  OpMusic = 20,
  OpHideLeader = 21,
  OpFace = 22,
  OpWait = 23,
  OpShake = 24,
  OpRecoverParty = 25,
  OpFlash = 26,
  OpHoldMusic = 27,
  OpLockInput = 28,
  OpPanView = 29,
  OpLeaderOverride = 30,
  OpBoardVehicle = 31,
  OpShowOverlay = 32,
  OpKeepFieldMusic = 33,
  OpMapDrawMode = 34,
  OpStartEffect = 35,
  OpNoWorldView = 36,
  OpLearnRecipe = 37,
  OpKeyItem = 38,
  OpMoveOverlay = 39,
  OpSetSwitch = 40,
  OpChoice = 41,
  OpChoiceBottom = 42,
  OpLearnTechnique = 43,
  OpDeferPicture = 44,
  OpFlashColor = 45,
  OpLoadPicture = 46,
  OpWalkerSprite = 47,
  OpPrologueMode = 48,
  OpClearStatuses = 49,
  OpPlaceKnown = 50,
  OpPlaceVisited = 51,
  OpSpecial = 99,
};

// The current map's event commands 0..999: code, next index (0 ends the
// event) and the same-frame flag, with a parallel column of argument texts.
struct ScriptTableT : Table2<int16_t, 1000, 3> {
  int16_t& ScriptCode(int i) { return (*this)(i, 0); }
  int16_t ScriptCode(int i) const { return (*this)(i, 0); }
  int16_t& ScriptNext(int i) { return (*this)(i, 1); }
  int16_t ScriptNext(int i) const { return (*this)(i, 1); }
  int16_t& ScriptContinue(int i) { return (*this)(i, 2); }
  int16_t ScriptContinue(int i) const { return (*this)(i, 2); }
};
constexpr int kScriptCount = 1000;

// The kinds of shop: column 0 of a shop row, the shop OpOpenShop opens.
enum ShopKindValue : int16_t {
  ShopKindInn = 0,
  ShopKindWeapons = 1,
  ShopKindMagic = 2,
  ShopKindItems = 3,
  ShopKindArmour = 4,
  ShopKindAccessories = 5,
  ShopKindIngredients = 6,
  ShopKindProcessing = 7,
  ShopKindSynthesis = 8,
};

// Shop rows 0..99: the kind (column 0) and up to eight wares (columns 1..8,
// the list ends at the first 0; an inn's column 1 is the price of a night).
struct ShopTableT : Table2<int16_t, kShopRows, 9> {
  int16_t& ShopKind(int r) { return (*this)(r, 0); }
  int16_t ShopKind(int r) const { return (*this)(r, 0); }
  int16_t& ShopGoods(int r, int k) { return (*this)(r, 1 + k); }  // k 0..7
  int16_t ShopGoods(int r, int k) const { return (*this)(r, 1 + k); }
};

// The runner record that ties the field and the interpreter together:
// eleven slots as the game holds them, 8..10 unused.
struct EventStateT : Table1<int16_t, 11> {
  QRZT_SLOT(int16_t, Command, 0)  // the command being run; 0 no event
  QRZT_SLOT(int16_t, TileX, 1)    // the running event's tile
  QRZT_SLOT(int16_t, TileY, 2)
  QRZT_SLOT(int16_t, Wait, 3)         // frames left before the next command may run
  QRZT_SLOT(int16_t, MessageOpen, 4)  // 1 while the message window is open
  QRZT_SLOT(int16_t, Pending, 5)      // the command to run once the wait and message are over; 0 none
  QRZT_SLOT(int16_t, Layer, 6)        // the running event's layer 0..9
  QRZT_SLOT(int16_t, TalkFacing, 7)   // the facing given to the examined character; 0 none
};

constexpr size_t kScriptFaultsKept = 16;

struct EventsState {
  EventStateT EventState{};

  ScriptTableT ScriptTable;
  Table1<std::string, 1000> ScriptText{};
  ShopTableT ShopTable;

  // The message window's typewriter count (200 = all shown) and the caption.
  int16_t MessageReveal = 0;
  std::string CaptionText;

  // The picture overlay: an enemy sheet 1..14 (0 off) and the part of it
  // drawn over the field.
  int16_t OverlayPicture = 0;
  int16_t OverlayX = 0;
  int16_t OverlayY = 0;
  int16_t OverlaySrcX = 0;
  int16_t OverlaySrcY = 0;
  int16_t OverlayWidth = 0;
  int16_t OverlayHeight = 0;

  // The full-screen effect slots (events/screen_effects.h runs them).
  ScreenEffectSlotsT ScreenEffectSlots;

  // The faults the area script reported while it built the current map's
  // tables (the first kScriptFaultsKept); erased with the tables.
  std::vector<std::string> ScriptFaults;
};

}  // namespace qrzt
