// The game variables: 100 program-wide 32-bit slots shared by the field,
// the events, the menus, the saves and the battle set-up, erased by a new
// game and saved whole. Their one table, below, gives each slot what it
// holds, where the game writes it, what reads its saved value (its kind,
// GameVarKind) and whether the load clears it. The load refuses a save that
// holds a Held slot outside its range, naming the slot and the range
// (CheckSaveImage), and the code that writes a slot holds to the same
// bounds by their names here; it takes any value of the other slots. Then
// it clears the slots marked load_clears (a Held one only once its range is
// checked): what a running event held, a map change asked for, the wipe's,
// the flash's and the countdown's leftovers, none of which goes on after a
// load.
#pragma once

#include <array>
#include <cstdint>

#include "frame/database.h"
#include "frame/inventory.h"

namespace qrzt {

constexpr int kGameVarCount = 100;

// Named slots of GameVars.
enum GameVar : int {
  EventRunning = 0,
  StepNoTurn = 1,
  StepNoCount = 2,
  StepThrough = 3,
  ScriptedMove = 4,
  ForcedDirection = 5,
  FoundEventLayer = 6,
  ForcedFormation = 7,
  ScriptedInput = 8,
  MessageAtBottom = 9,
  SaveConfirmOpen = 10,
  SnapshotSave = 11,
  WalkersHeld = 13,
  TouchLatch = 31,
  WarpMap = 32,
  WarpX = 33,
  WarpY = 34,
  WarpFacing = 35,
  WarpNow = 36,
  SectorFromWorld = 37,
  FieldQuakeX = 38,
  FieldQuakeY = 39,
  FieldZoom = 40,
  FieldFlashCount = 41,
  FieldFlashNow = 42,
  HideLeader = 43,
  ShopRequest = 44,
  NoTouchEvents = 45,
  SavedMoveType = 47,
  InputLock = 48,
  PanX = 50,
  PanY = 51,
  PanLeftX = 52,
  PanLeftY = 53,
  PanStepX = 54,
  PanStepY = 55,
  LeaderOverride = 56,
  Vehicle = 57,
  ReturnChipset = 58,
  SilentWipe = 59,
  OverlayMoveX = 62,
  OverlayMoveY = 63,
  OverlayStepX = 64,
  OverlayStepY = 65,
  VehicleFlying = 66,
  KeepFieldMusic = 67,
  Countdown = 68,
  HopCounter = 69,
  CaptionPending = 70,
  PendingVehicle = 72,
  MapDrawMode = 73,
  ScreenEffectActive = 74,
  NoWorldView = 75,
  SongUseCount = 76,
  ConditionCounter = 77,
  ChoiceTarget = 78,
  ChoiceAnswer = 79,
  WeaponProcCycle = 81,
  PictureRequest = 83,
  DeferredPicture = 84,
  FieldFlashColor = 85,
  GameCleared = 86,
  ColosseumWon = 87,
  ColosseumPrize = 88,
  DetailItem = 89,
  PrizeDrawn = 90,
  DrawnPrize = 91,
  FloorPuzzleCount = 92,
  NewGameValue = 95,
  NoEncounters = 96,
  StartValue = 97,
};
// Slots 0..30 belong to the running event: they are cleared together when
// it ends.
constexpr int kEventScopedGameVars = 31;

// The bounds the slots share with the code that writes them.
constexpr int32_t kMapSide = 100;     // every map's side in tiles: positions 0..99
constexpr int32_t kFirstMapId = 1;    // map ids kFirstMapId..kMaxMapId; 0 names no map
constexpr int32_t kMaxMapId = 1499;   // the last map id
constexpr int32_t kMaxDirection = 9;  // a direction or facing: 1 down, 3 left, 5 right, 7 up, +1 the second frame
constexpr int kEventLayers = 10;      // the event grid's layers
constexpr int kShopRows = 100;        // the shop table's rows
constexpr int kVehicles = 11;         // the vehicles 1..11, each with its parking places
constexpr int32_t kStoryLeaders = 4;  // the story characters 1..4 that can be drawn as the leader
// A quake counter of 999 starts a quake that lasts until the next: the
// field turns it into kTopQuakeX (kTopQuakeY) and counts it down to 999
// again.
constexpr int32_t kLastingQuake = 999;
constexpr int32_t kTopQuakeX = 1002;
constexpr int32_t kTopQuakeY = 1003;
constexpr int32_t kMaxFieldZoom = 6;          // the encounter flash's zoom
constexpr int32_t kMaxFlashCount = 999;       // a flash's frames
constexpr int32_t kMaxFlashColor = 0xFFFFFF;  // red + 256 green + 65536 blue
constexpr int32_t kTopHop = 17;               // the vehicle climbs to 17 and descends from -17 to 0
constexpr int32_t kMinOverlayStep = -99;      // the picture overlay's step per frame
constexpr int32_t kMaxOverlayStep = 999;
// The countdown's lengths, each its seconds + 1: the special actions' thirty
// and twenty minutes, the guests' battle's two minutes, the dive's five; the
// longest bounds the slot.
constexpr int32_t kCountdown30Minutes = 1801;
constexpr int32_t kCountdown20Minutes = 1201;
constexpr int32_t kGuestBattleCountdown = 121;
constexpr int32_t kDiveCountdown = 301;
constexpr int32_t kLongestCountdown = kCountdown30Minutes;
constexpr int32_t kLastMapDrawMode = 2;    // 0 the tiles, 1 no tiles, 2 the view filled white
constexpr int32_t kMostSongUses = 25000;   // the songs counted
constexpr int32_t kMaxChoiceTarget = 999;  // the command a choice's second answer leads to
constexpr int32_t kWeaponProcCycles = 36;  // the changing weapon's actions come round in 36
constexpr int32_t kMaxPicture = 9999;      // a backdrop picture asked for
constexpr int32_t kFloorPuzzlePanels = 6;  // the floor puzzle's lit panels

// What reads a slot, and so what the load checks of its saved value.
// Whether the load then clears the slot is a fact of its own
// (GameVarRow::load_clears): true of every Cleared slot and of some slots
// of each other kind (MakeTable says which and why).
enum class GameVarKind : uint8_t {
  Held,          // read as held in lo..hi: the load refuses a save outside
  Free,          // every reading, the saved value's too, is safe with any value: the load takes any
  Cleared,       // the game would read a saved value as its own: the load takes any and clears it
  WrittenFirst,  // the game writes it before it reads it, so the saved value is never read: the load takes any
  Unused,        // no code reads it: the load takes any
};

struct GameVarRow {
  const char* what;  // as the load's refusal names it
  GameVarKind kind;
  int32_t lo, hi;
  bool load_clears;  // the load clears it (ClearLoadClearedGameVars)
};

namespace game_vars {

constexpr GameVarRow Held(const char* what, int32_t lo, int32_t hi) {
  return {what, GameVarKind::Held, lo, hi, false};
}
constexpr GameVarRow Free(const char* what) { return {what, GameVarKind::Free, INT32_MIN, INT32_MAX, false}; }
constexpr GameVarRow Cleared(const char* what) { return {what, GameVarKind::Cleared, INT32_MIN, INT32_MAX, true}; }
constexpr GameVarRow WrittenFirst(const char* what) {
  return {what, GameVarKind::WrittenFirst, INT32_MIN, INT32_MAX, false};
}
constexpr GameVarRow Unused(const char* what) { return {what, GameVarKind::Unused, INT32_MIN, INT32_MAX, false}; }
constexpr GameVarRow Flag(const char* what) { return Held(what, 0, 1); }
// A row whose slot the load clears as well.
constexpr GameVarRow LoadClears(GameVarRow r) {
  r.load_clears = true;
  return r;
}

// The table, slot by slot; each row says where the game writes the slot.
constexpr std::array<GameVarRow, kGameVarCount> MakeTable() {
  std::array<GameVarRow, kGameVarCount> t{};
  // Slots 12, 14..30, 46, 49, 60, 61, 71, 80, 82, 93, 94, 98 and 99: no code
  // writes or reads them.
  //
  // The load clears (load_clears) what nothing goes on to finish or release
  // after it; a save can hold such a value only half-way through what wrote
  // it, and no load goes on from there:
  // - what a running event held, since no event runs after a load to
  //   release it: the event's slots 0..30, the touch events switched off for
  //   a scripted step with the move type it kept, the input lock, a caption
  //   or a choice waiting for its message, a view pan under way;
  // - a map change asked for: the load enters the saved map, so the map and
  //   tile asked for, the world sector's mark and the vehicle change the
  //   wipe would make are cleared, as the map entry and the wipe clear them;
  // - the wipe's and the encounter flash's steps, which are not saved: the
  //   load shows the leader the wipe (or a running event) hid, as the wipe's
  //   end does, and draws the tiles the flash zoomed at their size, as the
  //   field does when the flash is over;
  // - the field flash's fill mark, which each frame writes for the next;
  // - the countdown: none runs on after a load.
  // A Held slot among them is still held to its range: the load refuses a
  // save outside it before it clears anything.
  for (GameVarRow& r : t) r = Unused("an unused slot");
  const auto set = [&t](GameVar v, GameVarRow r) { t[static_cast<size_t>(v)] = r; };

  // The running event's slots 0..kEventScopedGameVars - 1: the end of the
  // event clears them, and the load clears them all (below), since no event
  // runs after a load.
  set(EventRunning, Flag("the running event's mark"));  // the event runner
  // The step commands' fields no-count, keep-facing and through (0 or 1),
  // the step's mark (1, cleared by the walkers when it is made), the leader
  // step's direction field.
  set(StepNoTurn, Flag("the scripted step's kept facing"));
  set(StepNoCount, Flag("the scripted step's uncounted mark"));
  set(StepThrough, Flag("the scripted step through walls"));
  set(ScriptedMove, Flag("the scripted step's mark"));
  set(ForcedDirection, Held("the scripted step's direction", 0, kMaxDirection));
  // The field's event search: the found event's layer + 1, 0 for none, read
  // at once after the search.
  set(FoundEventLayer, WrittenFirst("the found event's layer"));
  // OpBattle (a formation row), the colosseum's battle (474 + its rank), the
  // trial rooms' 513 and 514 and the formation drawn for them, the
  // encounter's write-back of the formation fought.
  set(ForcedFormation, Held("the forced formation", 0, FormationData::Rows - 1));
  // OpLeaderStep, 1 during its step; the field's keys read it every frame.
  set(ScriptedInput, Cleared("the scripted leader step's mark"));
  set(MessageAtBottom, Flag("the message's place"));                  // the message and choice commands
  set(SaveConfirmOpen, Flag("the save screen's open confirmation"));  // the save screen
  // 1 while the save screen keeps the game in play in the scratch save, so
  // that the scratch file holds it; 0 when a slot is written. The save
  // screen's slot scan reads a slot file's saved value, as 0 or not: a slot
  // that holds the mark shows no preview.
  set(SnapshotSave, Free("the scratch save's mark"));
  set(WalkersHeld, Flag("the held walkers' mark"));  // OpFace, OpWait; the event runner clears it
  for (int v = 0; v < kEventScopedGameVars; ++v) t[static_cast<size_t>(v)].load_clears = true;

  // The field.
  set(TouchLatch, Flag("the touch latch"));  // a touch event started 1, the leader's next step 0
  // The map change asked for: OpWarp (a map id and tile, or the current
  // ones moved by its offsets), the world map's sector edges, the escape,
  // the countdown's time-over map; the field clears it when it enters the
  // map (and a map's area script may read the tile asked for while it is
  // entered).
  set(WarpMap, Cleared("the map asked for"));
  set(WarpX, Cleared("the position x asked for"));
  set(WarpY, Cleared("the position y asked for"));
  // OpWarp's facing or the leader's, kept by a warp inside the map; the go-
  // ahead, set by OpWarp and at the wipe's step 15 (a wipe inside the map
  // leaves it set) and cleared when the map is entered.
  set(WarpFacing, Held("the facing asked for", 0, kMaxDirection));
  set(WarpNow, Flag("the map change's go-ahead"));
  // The world map's sector edges (1), just before the map change; the map
  // load reads it and clears it.
  set(SectorFromWorld, Cleared("the world sector's mark"));
  // OpShake's fields (0..999); the field turns a lasting quake's 999 into
  // kTopQuakeX or kTopQuakeY and counts every quake down.
  set(FieldQuakeX, Held("the quake counter x", 0, kTopQuakeX));
  set(FieldQuakeY, Held("the quake counter y", 0, kTopQuakeY));
  // The encounter flash's steps.
  set(FieldZoom, LoadClears(Held("the field zoom", 0, kMaxFieldZoom)));
  // OpFlash's and OpFlashColor's frames; the field counts them down.
  set(FieldFlashCount, Held("the flash counter", 0, kMaxFlashCount));
  // The field's flash writes it every frame, for the overhead layer drawn
  // after it and for the next frame's keys, read before the flash.
  set(FieldFlashNow, Cleared("the flash's fill mark"));
  set(HideLeader, LoadClears(Flag("the hidden leader's mark")));  // OpHideLeader, the wipe
  set(ShopRequest, Held("the shop row", 0, kShopRows - 1));       // OpOpenShop
  // OpLeaderStep, 1 during its step; a touch event started reads it.
  set(NoTouchEvents, Cleared("the touch events' lock"));
  // OpWalkerStep: a walker's move type, kept across the step.
  set(SavedMoveType, LoadClears(WrittenFirst("the kept move type")));
  set(InputLock, LoadClears(Flag("the input lock")));  // OpLockInput, the special action that opens the menu
  // The view pan: OpPanView, the boat's steps on and off the water; the
  // field moves the view by the steps until the distances left are 0.
  set(PanX, Cleared("the view pan x"));
  set(PanY, Cleared("the view pan y"));
  set(PanLeftX, Cleared("the view pan left x"));
  set(PanLeftY, Cleared("the view pan left y"));
  set(PanStepX, Cleared("the view pan step x"));
  set(PanStepY, Cleared("the view pan step y"));
  set(LeaderOverride, Held("the story leader", 0, kStoryLeaders));  // OpLeaderOverride
  // OpBoardVehicle (1..11), the landings (0 and back to 1, 3 or 4), the
  // wipe's vehicle change (0, 1, 3, 4).
  set(Vehicle, Held("the vehicle", 0, kVehicles));
  // The world view keeps the field's chip set here on opening and reads it
  // on closing.
  set(ReturnChipset, WrittenFirst("the chip set under the world view"));
  set(SilentWipe, Flag("the silent wipe's mark"));  // the escape 1, the wipe 0
  // OpMoveOverlay: the distances, and the steps the field moves the picture
  // overlay by each frame while a distance is left. A distance that is no
  // whole number of steps is never used up: the field lowers it on as long
  // as the overlay shows.
  set(OverlayMoveX, Free("the overlay's distance x"));
  set(OverlayMoveY, Free("the overlay's distance y"));
  set(OverlayStepX, Held("the overlay's step x", kMinOverlayStep, kMaxOverlayStep));
  set(OverlayStepY, Held("the overlay's step y", kMinOverlayStep, kMaxOverlayStep));
  set(VehicleFlying, Flag("the flying ship's mark"));  // the A key turns it over
  set(KeepFieldMusic, Flag("the kept field music"));   // OpKeepFieldMusic, the ending
  // The special actions (kCountdown30Minutes, kCountdown20Minutes, 0), the
  // guests' battle (kGuestBattleCountdown), the dive (kDiveCountdown); the
  // frame loop counts it down to 1.
  set(Countdown, LoadClears(Held("the countdown", 0, kLongestCountdown)));
  // OpBoardVehicle and the landing refused (1), the wipe's vehicle change
  // (0, 9); the field climbs it to kTopHop and brings a descent up to 0.
  set(HopCounter, Held("the vehicle's height", -kTopHop, kTopHop));
  set(CaptionPending, LoadClears(Flag("the caption's mark")));  // the wipe 1, the field's keys 0
  // The special actions that change the vehicle after a warp (1..5); the
  // wipe makes the change and clears it.
  set(PendingVehicle, Cleared("the vehicle change"));
  set(MapDrawMode, Held("the map drawing mode", 0, kLastMapDrawMode));  // OpMapDrawMode, the colosseum
  set(ScreenEffectActive, Flag("the screen effect's mark"));            // the full-screen effects
  set(NoWorldView, Flag("the world view's lock"));                      // OpNoWorldView
  set(SongUseCount, Held("the songs sung", 0, kMostSongUses));          // the song check, up to kMostSongUses
  // The special actions that raise and lower it by one (the seal tokens
  // gained and spent); read only as 0 or not.
  set(ConditionCounter, Free("the condition counter"));
  // OpChoice's target, the colosseum's jumps (90 to 180).
  set(ChoiceTarget, LoadClears(Held("the choice's target", 0, kMaxChoiceTarget)));
  // The field's keys turn it over; the colosseum's jumps 1.
  set(ChoiceAnswer, LoadClears(Flag("the choice's answer")));
  // The changing weapon's action: counted round 0..35, 3 skipped.
  set(WeaponProcCycle, Held("the weapon's action cycle", 0, kWeaponProcCycles - 1));
  // OpLoadPicture (0..kMaxPicture), the special actions and the title (1,
  // 2), the wipe (the deferred picture); the frame loop loads a picture
  // above 0 and clears the request. Older saves hold values above 10000,
  // which the load clears, so the frame loop reads no more than 10000.
  set(PictureRequest, Free("the picture asked for"));
  // OpDeferPicture (0..kMaxPicture); the special action that pauses the
  // countdown turns it into 1 - itself, which keeps it in 1 - kMaxPicture ..
  // kMaxPicture; the wipe moves a picture above 0 into the request.
  set(DeferredPicture, Held("the deferred picture", 1 - kMaxPicture, kMaxPicture));
  // OpFlashColor's colour, the effect's end mark 1, the flash's white.
  set(FieldFlashColor, Held("the flash colour", 0, kMaxFlashColor));
  set(GameCleared, Flag("the cleared game's mark"));    // the special action at the ending
  set(ColosseumWon, Flag("the colosseum's won mark"));  // the colosseum, the battle set-up, the victory
  // The colosseum: the rank won (0..8), then the prize item drawn for it.
  set(ColosseumPrize, Held("the colosseum prize", 0, kItemIds - 1));
  set(DetailItem, Held("the detailed item", 0, kItemIds - 1));  // the library's item list
  set(PrizeDrawn, Flag("the prize drawn mark"));                // the colosseum
  // The colosseum's prize item, the trial rooms' mark 1.
  set(DrawnPrize, Held("the drawn prize", 0, kItemIds - 1));
  // The floor puzzle's switch panel (kFloorPuzzlePanels), each lit panel
  // one less, any other tile 0.
  set(FloorPuzzleCount, Held("the floor puzzle's count", 0, kFloorPuzzlePanels));
  set(NoEncounters, Flag("the encounters' lock"));  // the item that wards off battles, the E key

  // Written and saved, read by nothing built so far: 2 after a new game; 30
  // after start-up and 31 after a new game.
  set(NewGameValue, Unused("the new game's mark"));
  set(StartValue, Unused("the start's mark"));
  return t;
}

}  // namespace game_vars

inline constexpr std::array<GameVarRow, kGameVarCount> kGameVarTable = game_vars::MakeTable();

constexpr const GameVarRow& GameVarRowOf(int slot) { return kGameVarTable[static_cast<size_t>(slot)]; }

}  // namespace qrzt
