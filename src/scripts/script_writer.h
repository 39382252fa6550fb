// The writer with which area scripts fill the current map's tables: its
// events, condition rows, commands and shop rows. A writer owns the game and
// the command counter, so a map block reads like its map's tables, one line
// per event and one per command:
//
//   void Cave(ScriptWriter& w) {
//     w.Exit(1, Warp(506, 40, 3, FaceDown)).At(9, 24);
//     w.Treasure(2, 8, 10, 102, 702, 8);              // events 2, 3; commands 2..5
//     w.SavePoint(7).At(16, 10);
//     w.Event(31).At(5, 5).Sprite(27).Trigger(WalkerTrigger(0, 1)).Commands();
//     w.Add(Message("..."));
//     w.Last(Message("..."));
//   }
//
// Commands are written at the counter, which then moves on: Add (the next
// command runs once this one's wait and message are over), Chain (the next
// runs in the same frame), Last (the event ends after it). The treasure and
// item-get builders take four commands and move the counter past them. A
// command that a table writes straight into its columns at the counter is the
// same row as one of Add, Chain and Last; Put writes a row at a fixed index
// with exactly the columns given. An event's first command is the counter
// where its commands begin (EventWriter::Commands); a branch target is a
// fixed index the counter jumps to (JumpTo) before the commands it names,
// and where a map's table fixes the index of the next command (a branch
// target, a shared row), ExpectNext says so and a counter that has drifted
// is reported. Every command is a typed form of scripts/script_commands.h.
//
// Only what a line names is written; every other column keeps what the map
// load left (0). An event id, cell, condition, shop row, command index, flag
// or walker slot outside its table is reported and left out.
//
// A place's file exports its list of map blocks, one short static function
// per block (a block shared by several ids is listed for each), and the
// range table (scripts/area_scripts.cpp) names the lists of each range:
//
//   constexpr MapBlock kBlocks[] = {{504, Map504}, {505, Map505And506}, {506, Map505And506}};
//   std::span<const MapBlock> StartingCaveBlocks() { return kBlocks; }
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "events/event_state.h"       // the command codes Op...
#include "events/treasure.h"          // the treasure kinds
#include "field/field_state.h"        // the looks, triggers and condition kinds
#include "scripts/script_commands.h"  // the typed commands and conditions

namespace qrzt {

struct Game;
struct PlayState;
class ScriptWriter;

// Looks of the set-up forms, besides LookBlocker (1000, blocks, nothing
// drawn) and LookInvisible (1001, nothing drawn, never blocks).
constexpr int16_t LookChestClosed = 1002;
constexpr int16_t LookPot = 1009;        // the same before and after a find
constexpr int16_t LookSavePoint = 1010;  // saving is allowed on its tile
constexpr int16_t LookChestOpened = 1026;

// The trigger of a walker event: move type 0..9 (9 stands still) and slot
// 1..16; a walker that does not wander at first has 50 added. Anything else
// does not compile.
consteval int16_t WalkerTrigger(int move_type, int slot, bool wanders = true) {
  if (move_type < 0 || move_type > 9 || slot < 1 || slot > 16) throw "walker move type 0..9 and slot 1..16";
  return static_cast<int16_t>(1000 + 100 * move_type + slot + (wanders ? 0 : 50));
}

// One event of the event table: its cells and its columns. Cells go on the
// writer's layer (0, or 1 for a cover) unless one is named.
class EventWriter {
 public:
  EventWriter(ScriptWriter& w, int32_t e, int32_t layer = 0);

  // The event on one cell, on every cell of a rectangle, or on the cells of
  // a rectangle's border (a map's edge); Layer sets the layer of the cells
  // that follow.
  EventWriter& At(int32_t x, int32_t y);
  EventWriter& At(int32_t x, int32_t y, int32_t layer);
  EventWriter& Area(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  EventWriter& Border(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  EventWriter& Layer(int32_t layer);

  // The columns 0..8 of the event table.
  EventWriter& Sprite(int32_t look) { return Column(0, look); }
  EventWriter& Trigger(int32_t trigger) { return Column(1, trigger); }
  EventWriter& Condition(int32_t first) { return Column(2, first); }
  EventWriter& Passage(int32_t passage) { return Column(3, passage); }
  EventWriter& Script(int32_t first_command) { return Column(4, first_command); }
  EventWriter& Speed(int32_t speed) { return Column(5, speed); }
  EventWriter& TalkBob(int32_t bob) { return Column(6, bob); }
  EventWriter& Facing(int32_t facing) { return Column(7, facing); }
  EventWriter& AltSprite(int32_t look) { return Column(8, look); }
  // The first command is the writer's counter: the commands written next.
  EventWriter& Commands();

 private:
  EventWriter& Column(int column, int32_t value);
  ScriptWriter& w_;
  int32_t e_;
  int32_t layer_;
  bool ok_;
};

// What a writer read of the game while it built a map, noted for the map
// survey (scripts/map_survey.h), which enters the map again under states
// that answer these reads otherwise. The survey also gives every draw its
// outcome, so that each outcome is built.
struct ScriptReads {
  std::set<int32_t> flags;  // the flags read one by one (not those counted)
  std::set<int32_t> items;  // the items whose owned counts were read
  std::set<int32_t> jobs;   // the jobs asked whether a member has mastered them
  bool cleared = false;
  bool development_start = false;
  bool debug_tools = false;
  bool warp_x = false;
  bool records = false;
  int32_t draw_outcomes = 0;  // the most outcomes of a draw; 0 when nothing was drawn
  // Given by the survey: every draw's outcome (the draw's last where it has
  // fewer), in place of the game's random source.
  std::optional<int32_t> draw;
};

class ScriptWriter {
 public:
  // A writer for the block of map_id whose commands start at first (1 in
  // most blocks, 0 in a few); what it reads of the game is noted in reads
  // when they are given.
  ScriptWriter(Game& g, int16_t map_id, int32_t first = 1, ScriptReads* reads = nullptr);

  // The map id the block is built for.
  int16_t MapId() const { return map_id_; }
  // A flag as it stands while the map is built (0 outside the flags), and a
  // flag written while building.
  int16_t Flag(int32_t f) const;
  void WriteFlag(int32_t f, int32_t value);
  // The flags first..last added up, each set flag 1: how many are set (a
  // count a map reports, such as the treasure opened).
  int32_t FlagsSet(int32_t first, int32_t last) const;
  // Whether the development tools are on while the map is built (one map
  // holds an extra battle then).
  bool DebugTools() const;
  // Whether the game runs in the development start (DebugMode 1).
  bool DevelopmentStart() const;
  // The x of the pending map change (the warp request that brought the
  // party here).
  int16_t PendingWarpX() const;
  // Whether the game has been finished once (the clear mark kept with the
  // game's variables).
  bool GameCleared() const;
  // The owned count of an item as the map is built.
  int16_t ItemCount(int32_t item) const;
  // Whether one of the member slots 0..3 has mastered job j (job level 8).
  bool JobMastered(int32_t j) const;
  // The play records as they stand while the map is built (battles fought,
  // monsters defeated, escapes, steps), for a map that reports them.
  const PlayState& Records() const;
  // The whole game, for the one block that writes beyond the map's tables
  // (the last battle's foe, whose strength lives in the database in memory).
  Game& Whole() { return g_; }
  // A whole number below n drawn from the game's random source while the
  // map is built (a map whose people change at every entry).
  int32_t Draw(int32_t n);

  // An item's name as obtained messages show it, a job's name from the job
  // texts, and the obtained messages of a recipe and of gold.
  std::string ItemName(int32_t item) const;
  std::string JobName(int32_t job) const;
  std::string RecipeLearned(int32_t recipe) const;
  static std::string GoldObtained(int32_t amount);
  // A tile of the map's chips changed, and the encounter zone of a world
  // sector's tile (x, y) read from the world map of the sector's world.
  void Tile(int32_t x, int32_t y, int16_t chip);
  int16_t Zone(int32_t x, int32_t y) const;
  // The cells of the copies of vehicle v (1..11) parked on this map.
  std::vector<std::pair<int32_t, int32_t>> ParkedCells(int32_t v) const;
  // The cell of copy k of vehicle v (1..11), whatever map it stands on.
  std::pair<int32_t, int32_t> ParkedCopyCell(int32_t v, int32_t k) const;

  // The counter: where the next command goes (an event's first command), and
  // a fixed index to go on from (a branch target).
  int32_t Here() const { return i_; }
  void JumpTo(int32_t i) { i_ = i; }
  // The index the map's table gives the next command: a counter elsewhere
  // is reported (the integrity test names it).
  void ExpectNext(int32_t i);

  // Commands at the counter, which moves on by one.
  void Add(const ScriptCommand& command);
  void Chain(const ScriptCommand& command);
  void Last(const ScriptCommand& command);
  // A command written straight into the table at index i: code, text, next
  // link (0 ends the event) and same-frame flag exactly as given, every
  // column of the row. The counter does not move.
  void Put(int32_t i, const ScriptCommand& command, int32_t next = 0, bool chained = false);

  // The treasure and item-get builders (events/treasure.h) at the counter,
  // which moves past their four commands.
  void Treasure(int32_t e, int32_t x, int32_t y, int32_t item, int32_t flag, int32_t c,
                int32_t kind = TreasureChest);
  void ItemGet(int32_t item, int32_t flag, int32_t c);
  void ItemGetOpen(int32_t item, int32_t flag, int32_t c);
  void RecipeGet(int32_t recipe, int32_t flag, int32_t c);

  // Events; the set-up forms write their columns and commands, and the
  // caller names the cells.
  EventWriter Event(int32_t e);
  // An exit or door: invisible, started by stepping on it; one command, the
  // warp (last).
  EventWriter Exit(int32_t e, const ScriptCommand& warp);
  // A door into another area: the destination's caption (when not empty),
  // its music (chained, when given), then the warp (last).
  EventWriter DoorWarp(int32_t e, std::string_view caption, const std::optional<ScriptCommand>& music,
                       const ScriptCommand& warp);
  // A step: invisible, started by stepping on it, its commands written next
  // (an entrance, a scene trigger).
  EventWriter Step(int32_t e);
  // Inert cells: invisible, stepped on, no commands; the cell merely holds
  // an event.
  EventWriter Inert(int32_t e);
  // An invisible blocker: look 1000, no trigger, no commands.
  EventWriter Blocker(int32_t e);
  // A sign: look 1000, examined, its pages in the top window (the last one
  // last).
  EventWriter Sign(int32_t e, std::initializer_list<std::string> pages);
  // A save point: look 1010, stepped on and walked over; one command, its
  // sound (last).
  EventWriter SavePoint(int32_t e);
  // A cover on layer 1: invisible, stepped on, present while condition c
  // holds; no commands, so the cell does nothing while it is there.
  EventWriter Cover(int32_t e, int32_t c);
  // A chest with its cover: the closed event e on layer 0 of (x, y),
  // examined, whose commands are written next (an item-get run, or a find by
  // hand), and the opened event e + 1 on layer 1, examined, present while
  // condition c holds; the looks are those of the treasure kind, or the
  // looks given.
  void Chest(int32_t e, int32_t x, int32_t y, int32_t c, int32_t kind = TreasureChest);
  void Chest(int32_t e, int32_t x, int32_t y, int32_t c, TreasureLooks looks);

  // Command runs.
  // Messages in the window, the last one ending the event.
  void Lines(int16_t window, const std::vector<std::string>& lines);
  // The same, each line said by the speaker.
  void Lines(int16_t window, const Speaker& speaker, std::initializer_list<std::string_view> lines);
  // A story member's speech (member 1..4): the member drawn as the leader
  // (LeaderOverride), then each line in the window (OpMessage or
  // OpMessageBottom), said by the member. MemberAsLeader(0) restores the
  // leader where the scene says so.
  void Speech(int32_t member, int16_t window, std::initializer_list<std::string_view> lines);
  // A gift: the jingle (chained), the gain (such as LearnRecipe(3),
  // Gold(250), Item(8)), the flag set to 1, and last the top message that
  // names what was obtained.
  void Gift(const ScriptCommand& gain, int32_t flag, std::string_view message);
  // A find in the treasure builders' order: the gain, the flag set to 1,
  // the jingle, and last the top message.
  void Find(const ScriptCommand& gain, int32_t flag, std::string_view message);
  // The acquisition fanfare: the music held (chained), the leader's thirteen
  // turns one per frame, the fanfare sound and its wait (both chained), one
  // message in the window naming what was obtained, the grants, and the held
  // music resumed (the event goes on after it).
  void Fanfare(int16_t window, std::string_view message, std::initializer_list<ScriptCommand> grants);
  // The fanfare's opening alone: the music held (chained), the thirteen
  // turns, the sound and its wait (both chained); the scene goes on with its
  // own message and resumes the music itself.
  void FanfareSpin();

  // Condition c and the next condition of its chain.
  void Condition(int32_t c, const ScriptCondition& condition, int32_t next = 0);
  // Shop row r: its kind and up to eight wares (the list ends at the first 0;
  // an inn's first is the price of a night).
  void ShopRow(int32_t r, int16_t kind, std::initializer_list<int16_t> goods);
  // A shop keeper's last command, the shop of row r, and the row.
  void OpenShop(int32_t r, int16_t kind, std::initializer_list<int16_t> goods);
  // A shop counter: the invisible event e on (x, y), read from the next
  // tile, whose one command opens the shop of row r.
  void ShopCounter(int32_t e, int32_t x, int32_t y, int32_t r, int16_t kind, std::initializer_list<int16_t> goods);
  // A walker placed directly: look, cell and facing, drawn with that look
  // whatever its tile's events.
  void PlaceWalker(int32_t slot, int16_t look, int32_t x, int32_t y, int16_t facing);

  // The field's crossing check (the riding bird's ride over the world's
  // checkpoint) started over: both of its state words 0.
  void ResetCrossingCheck();

  // The per-map tables erased once more, as a few procedures do before their
  // blocks: events, grid, conditions and commands, and the shop rows too
  // when shops is true.
  void EraseTables(bool shops);

  // A walker's scripted steps: count steps in one direction at a speed
  // (WalkerStep); walker 0 is the running event's walker.
  void Steps(int32_t walker, int32_t direction, int32_t speed, int32_t count, StepOptions options = {});
  // Vehicle v's (1..11) copies 0..8 taken off every map (their cells kept),
  // and copy k parked on this map at (x, y).
  void UnparkVehicle(int32_t v);
  void ParkVehicle(int32_t v, int32_t k, int32_t x, int32_t y);
  // Every vehicle's parked copies erased, cells and all: none is parked on
  // any map.
  void EraseParkedVehicles();
  // Every visited place (status 3) becomes known (2); the others keep theirs.
  void LowerVisitedPlaces();

 private:
  friend class EventWriter;
  // The command's fault reported when its values did not fit its format.
  void Check(const ScriptCommand& command);
  Game& g_;
  int16_t map_id_;
  int32_t i_;
  ScriptReads* reads_;
};

// One map block of a place: the map id, the function that builds it (none
// for a map that its place leaves empty) and the index of its first
// command.
struct MapBlock {
  int16_t map_id;
  void (*build)(ScriptWriter& w);
  int16_t first_command = 1;
};

// Builds the block of map_id from the list with a fresh writer (which notes
// what it reads in reads, when given); ids without a block leave the tables
// as they are. Returns whether one was built.
bool BuildMapBlock(Game& g, int16_t map_id, std::span<const MapBlock> blocks, ScriptReads* reads = nullptr);

}  // namespace qrzt
