/*
 * Saving captures the game into a SaveImage, turns it into bytes and writes them atomically to
 * S<n>.dat; slots below 4 also record themselves in S.dat as the last slot used. Loading parses
 * the file, checks the saved map and position against the map files, applies the image, then calls
 * ApplyLoadAdjustments. That routine makes one-time repairs, each guarded by an event flag it
 * sets, brings the item database and settings into the state saves expect, and clears the game
 * variables marked load_clears. CheckSavePlace throws SaveFileError on a bad place, while
 * ReadLastSlot catches FileError and falls back to no last slot.
 */
#include "modes/saves.h"

#include <cstdio>
#include <limits>
#include <string>

#include "battle/battle_state.h"
#include "field/map_files.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/save_file.h"
#include "frame/settings.h"
#include "frame/story_flags.h"
#include "frame/title.h"
#include "party/field_use.h"
#include "platform/files.h"

namespace qrzt {

namespace {

// Changes of the growth values (kGrowthBaseColumns) that older saves get
// once, by character code 0..3.
constexpr int32_t kBaseAdjustments[4][6] = {
    {-600, 4000, -300, -100, 100, 600},
    {500, -1000, 200, 200, -400, -200},
    {0, 1000, 0, -300, 100, 100},
    {300, -2000, 400, 300, -800, 0},
};

void WriteImage(const Game& g, const std::filesystem::path& file) {
  auto image = std::make_unique<SaveImage>();
  CaptureSaveImage(g, *image);
  const std::vector<uint8_t> bytes = SaveImageBytes(*image);
  platform::WriteFileAtomic(file, bytes);
}

// Reads and checks the file, then loads it; n is the slot number the load
// records (the file's own when there is none).
void LoadFrom(Game& g, const std::filesystem::path& file, const int16_t* n) {
  // The music request is taken before ApplySaveImage replaces it, so that ApplyLoadAdjustments can
  // keep the music playing before the load.
  const std::unique_ptr<SaveImage> image = ReadSaveFile(g, file);
  const int16_t music_before = g.frame.MusicRequest;
  ApplySaveImage(g, *image);
  // With no slot given, the slot recorded in the image's PlayRecord[3] is used.
  ApplyLoadAdjustments(g, n ? *n : static_cast<int16_t>(image->PlayRecord[3]), music_before);
}

}  // namespace

void ClearLoadClearedGameVars(Game& g) {
  for (int slot = 0; slot < kGameVarCount; ++slot)
    if (GameVarRowOf(slot).load_clears) g.GameVars[static_cast<size_t>(slot)] = 0;
}

std::filesystem::path SaveFilePath(const Game& g, int n) {
  // Slot 2, for example, resolves to \S2.dat in the data directory.
  return g.host.data.Resolve("\\S" + std::to_string(n) + ".dat");
}

void SaveGame(Game& g, int16_t n) {
  WriteImage(g, SaveFilePath(g, n));
  // PlayRecord[3] is set only after the image is written, so the file keeps the previous value;
  // LoadGame passes the slot explicitly instead. LastSlot stores n + 1, so 0 means none, and slots
  // 4 and above are never recorded.
  if (n < 4) {
    g.play.PlayRecord[3] = n;
    g.play.LastSlot = static_cast<int16_t>(n + 1);
    WriteLastSlot(g);
  }
  // The picture request is reset after writing, so the file keeps the large value; loading resets
  // it again.
  if (g.GameVars[PictureRequest] > 10000) g.GameVars[PictureRequest] = 0;
}

// Parses only; the overload taking a Game adds the map check.
std::unique_ptr<SaveImage> ReadSaveFile(const std::filesystem::path& file) {
  const std::vector<uint8_t> bytes = platform::ReadWholeFile(file);
  auto image = std::make_unique<SaveImage>();
  ReadSaveImage(bytes, file.string(), *image);
  return image;
}

std::unique_ptr<SaveImage> ReadSaveFile(const Game& g, const std::filesystem::path& file) {
  std::unique_ptr<SaveImage> image = ReadSaveFile(file);
  CheckSavePlace(g, *image, file.string());
  return image;
}

void CheckSavePlace(const Game& g, const SaveImage& s, const std::string& name) {
  const int16_t id = s.CurrentMapId;
  // Maps 400..499 skip both checks.
  if (id >= 400 && id <= 499) return;  // a generated dungeon: every place of 100 x 100
  const std::string map_file = MapFileName(id);
  if (!g.host.data.Exists(map_file)) {
    throw SaveFileError(name + ": damaged: item 2 names map " + std::to_string(id) + ", which has no map file (" +
                        g.host.data.Resolve(map_file).string() + ")");
  }
  const auto [width, height] = MapFileSize(g, id);
  // A position must be below the map's width and height: on a 20 x 15 map, x = 20 is rejected.
  if (s.MapX >= width || s.MapY >= height) {
    throw SaveFileError(name + ": damaged: items 3 and 4 hold the position " + std::to_string(s.MapX) + ", " +
                        std::to_string(s.MapY) + ", outside map " + std::to_string(id) + " of " +
                        std::to_string(width) + " x " + std::to_string(height) + " tiles");
  }
}

void LoadGame(Game& g, int16_t n) { LoadFrom(g, SaveFilePath(g, n), &n); }

void ApplyLoadAdjustments(Game& g, int16_t n, int16_t music_before) {
  auto& event_flags = g.EventFlags;
  const auto flag = [&event_flags](int i) -> int16_t& { return event_flags[static_cast<size_t>(i)]; };
  PartyState& party = g.party;
  PlayState& play = g.play;
  ItemData& items = g.db.ItemTable;
  InventoryTable& inv = g.inventory.Inventory;

  // A story fix.
  if (flag(flags::kForestTempleStands) == 0 && flag(flags::kBasementFangTaken) == 1)
    for (int f : flags::kFourFangs) flag(f) = 0;
  // Two monsters of the book that older saves missed.
  if (flag(2064) == 0) {
    // A monster gets all four record columns set when its story flag is 1: flag 1034 marks monster
    // 1021, flag 1035 marks monster 1022.
    for (const auto& [story, monster] : {std::pair{1034, 1021}, std::pair{1035, 1022}})
      if (flag(story) == 1)
        for (int c = 0; c <= 3; ++c) play.MonsterRecords(monster, c) = 1;
    flag(2064) = 1;
  }
  // A battle speed of 0 is taken as settings never set, so all of them return to the defaults.
  if (g.settings.ConfigValues[CfgBattleSpeed] == 0) DefaultSettings(g);
  // The music playing before the load goes on; the loaded track waits.
  g.frame.SavedMusic = g.frame.MusicRequest;
  g.frame.MusicRequest = music_before;
  ClearLoadClearedGameVars(g);
  play.PlayRecord[3] = n;
  g.world.SavedEncounterSteps = g.world.EncounterSteps;
  LinkSpellFlags(g);
  UpdateGrowingWeapons(g);
  if (flag(flags::kSummonerVanished) == 1 && play.MonsterRecords(332, 0) == 0) play.MonsterRecords(332, 0) = 1;
  // The growth values of older saves, once.
  if (flag(2030) == 0) {
    for (int m = 0; m < 4; ++m) {
      const int32_t c = party.PartyRecord.Character(m);
      if (c < 0 || c > 3) continue;
      for (int k = 0; k < 6; ++k) {
        int32_t& v = party.PartyRecord(m, kGrowthBaseColumns[k]);
        // The sum is clamped to 0..kMaxGrowthBase; for example, character 1 gains 500 in the first
        // growth column.
        v = AddSaturated(v, kBaseAdjustments[c][k], 0, kMaxGrowthBase);
      }
    }
    flag(2030) = 1;
  }
  // Items obtained once move their story flags. Flag 2030 is also the mark
  // that the growth values above were adjusted: it stays set, so that the
  // adjustment is never made twice.
  if (flag(2041) == 0) {
    // Each item counts only if it was obtained exactly once.
    if (play.ItemGotCount[1275] == 1) {
      flag(flags::kAssassinsAmbushDone) = 0;
      flag(2037) = 1;
    }
    if (play.ItemGotCount[1276] == 1) flag(2038) = 1;
    if (play.ItemGotCount[1277] == 1) {
      flag(2031) = 0;
      flag(2039) = 1;
    }
    if (play.ItemGotCount[1278] == 1) {
      flag(2032) = 0;
      flag(2040) = 1;
    }
    flag(2041) = 1;
  }
  // Ability 455 became 454.
  if (flag(2051) == 0) {
    for (int m = 0; m < 4; ++m) {
      if (party.PartyRecord.Abilities(m, 3) == 455) party.PartyRecord.Abilities(m, 3) = 454;
      if (party.LearnedAbilities(m, 455) == 1) {
        party.LearnedAbilities(m, 454) = 1;
        party.LearnedAbilities(m, 455) = 0;
      }
    }
    flag(2051) = 1;
  }
  if (flag(1020) == 1) party.RecipeBook(64, 0) = 1;
  if (play.MonsterRecords(577, 1) == 0)
    for (int f : {flags::kGodsFirstTrialPassed, flags::kGodsThirdTrialPassed, flags::kGodsSecondTrialPassed})
      flag(f) = 0;
  if (flag(2059) == 0) {
    // Saves marked by flag 2040 receive item 1278 once.
    if (flag(2040) == 1) GainItem(g, 1278);
    flag(2059) = 1;
  }
  // An empty gauge gets the 300 that a new game starts with.
  for (int16_t& gauge : party.ChargeGauge)
    if (gauge == 0) gauge = 300;
  // The database as the saves expect it.
  for (int i = 0; i < 2000; ++i)
    if (items.Kind(i) == 1631) items.Kind(i) = 1531;
  items.Type(1531) = items.Type(1631);
  for (int i = 0; i < 2000; ++i) {
    // An item with no help text loses its type, and the obtained count is raised to the inventory
    // count when it reads 0.
    if (g.db.ItemTexts.Help(i).empty() && items.Type(i) > 0) items.Type(i) = 0;
    int32_t& got = play.ItemGotCount[static_cast<size_t>(i)];
    if (inv.Count(i) > 0 && got == 0) got = inv.Count(i);
  }
  NormalizeInventory(g);
  for (int m = 0; m < 4; ++m) {
    // At job 24 level 3 or above, ability 215 is learned and abilities 257..262 are dropped.
    if (party.JobLevels(m, 24) >= 3) {
      party.LearnedAbilities(m, 215) = 1;
      for (int a = 257; a <= 262; ++a) party.LearnedAbilities(m, a) = 0;
    }
  }
  for (int m = 0; m < 4; ++m) {
    // Having any level in job 2 teaches technique 21, and job 3 teaches 30 and 31; the techniques
    // belong to the whole party.
    if (party.JobLevels(m, 2) > 0) party.LearnedTechniques[21] = 1;
    if (party.JobLevels(m, 3) > 0) party.LearnedTechniques[30] = party.LearnedTechniques[31] = 1;
  }
  g.battle.BattleVars.NewGameMark() = 0;
  g.battle.BattleVars.LoadMark() = 1;
  ResetBattleRun(g);
  if (g.GameVars[PictureRequest] > 10000) g.GameVars[PictureRequest] = 0;
}

void ReadLastSlot(Game& g) {
  // LastSlot is set to 0 first, so a missing or unreadable file leaves no slot marked as last.
  g.play.LastSlot = 0;
  if (!g.host.data.Exists("\\S.dat")) return;
  const std::filesystem::path file = g.host.data.Resolve("\\S.dat");
  try {
    const std::vector<uint8_t> bytes = platform::ReadWholeFile(file);
    platform::ByteReader in(bytes, file.string());
    const int16_t slot = in.I16();
    // Accepted values are 0..4, that is, none or slots 0..3 stored as n + 1.
    if (slot < 0 || slot > 4) in.Fail("the last slot " + std::to_string(slot) + " is not a slot");
    g.play.LastSlot = slot;
  } catch (const platform::FileError& e) {
    std::fprintf(stderr, "qrzt: %s; no slot is taken as the last one used\n", e.what());
  }
}

void WriteLastSlot(Game& g) {
  platform::ByteWriter out;
  out.I16(g.play.LastSlot);
  platform::WriteFileAtomic(g.host.data.Resolve("\\S.dat"), out.Bytes());
}

void StartFromSaveFile(Game& g, const std::filesystem::path& file) {
  LoadFrom(g, file, nullptr);
  // MapLoaded is cleared before EnterLoadedGame runs on the loaded state.
  g.field.MapLoaded = 0;
  EnterLoadedGame(g);
}

void WriteStateFile(const Game& g, const std::filesystem::path& file) { WriteImage(g, file); }

}  // namespace qrzt
