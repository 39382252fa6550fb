// The whole state of one game: every program-wide table and scalar, grouped
// by the subsystem that defines them. A test makes a fresh Game, sets what
// it needs, calls a procedure and checks the tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/battle_state.h"
#include "events/event_state.h"
#include "field/dungeon_state.h"
#include "field/field_state.h"
#include "frame/database.h"
#include "frame/display.h"
#include "frame/host.h"
#include "frame/inventory.h"
#include "frame/modes.h"
#include "frame/music.h"
#include "frame/random.h"
#include "frame/save_file.h"
#include "frame/state.h"
#include "frame/status_state.h"
#include "frame/tables.h"
#include "frame/title.h"
#include "frame/world_map.h"
#include "menus/menu_state.h"
#include "party/menu_list_state.h"

namespace qrzt {

// State of the frame loop and the small screens it runs itself.
struct FrameState {
  int16_t GameMode = ModeField;
  int16_t KeyWait = 0;     // key lock, never positive
  int16_t FrameCycle = 0;  // 0 .. 1199
  int16_t MusicRequest = 0;
  int32_t FramePeriod = 0;  // 40 ms, set by InitGame
  uint32_t FrameStart = 0;
  int64_t SecondClock = 0;
  float ScreenTimer = 0;
  int16_t EffectSheetRequest = 0;
  int16_t EffectPictureId = 0;
  int16_t ReloadPartySprites = 0;
  int16_t NoFrameWait = 0;
  int16_t SavedMusic = 0;
  int32_t SavedMusicPos = 0;
  std::array<int16_t, 31> CarryOverOptions{};
  std::string MessageText;
};

struct Game {
  Host host;
  Random rnd;
  DisplayState display;
  FrameState frame;
  SettingsState settings;
  PartyState party;
  PlayState play;
  InventoryState inventory;
  StatusState statuses;  // the fighters' statuses, the party's kept between battles
  BattleState battle;
  MenusState menus;
  MenuListState lists;  // the shared list buffer of the menus and lists
  FieldState field;
  DungeonState dungeon;  // the dungeon generator's working tables
  EventsState events;
  Database db;       // the game database and the fixed tables
  WorldState world;  // world maps, encounter counters, world return point
  MusicState music;  // music state, the music table and the sound library
  SaveState saves;   // what only the save file holds
  TitleState title;  // the title's slot previews and the save menus' state
  std::array<int32_t, kGameVarCount> GameVars{};
  std::array<int16_t, 3000> EventFlags{};
};

}  // namespace qrzt
