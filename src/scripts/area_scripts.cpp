/*
 * Holds the map-id range table and turns a map id into the block that builds it. MakeRanges fills
 * the table once, on the first call to Ranges, and every lookup scans it from the start.
 * AreaScriptRangeOf picks the range that contains an id. ResolveMapBlock looks for the id in that
 * range's places, then, if the range names a hand_over, in the places of the range that starts at
 * that id. RunAreaScript applies the entered range's extra erase and resolves the block. It
 * applies the handed-to range's erase when that range differs, then runs the block's build
 * function through a ScriptWriter set at the block's first command.
 */
#include "scripts/area_scripts.h"

#include <vector>

#include "scripts/places.h"

namespace qrzt {

namespace {

using enum EraseAgain;

// The ranges of map ids in ascending order, with the lists of the places
// that build their maps (scripts/places.h). The folders of scripts/ hold
// these ids:
//   world/                  100..150, the world-map sectors
//   chapter1/               500..601, with 870 and 900..906 handed over
//   chapter2/               602..689
//   chapter3/               690..713, with 811, 812 and 1400 handed over
//   chapter4/               714..764
//   chapter5/               765..889 but for 811, 812 and 870
//   chapter5_second_part/   890..899, 907..909, 930..939, 980..999, 1080..1089, 1230..1239
//   chapter6/               1000..1079, 1110..1139
//   chapter7/               910..929, 940..979, 1090..1109, 1140..1229
//   colosseum/              1240..1249
//   chapter8/               1250..1399
//   rift_town/              1401..1429
//   bonus/                  1430 up
// A range whose places have no block for an id keeps that map with the
// loader's erased tables (only the loader's own event 499), unless it hands
// the id over to the range named last in its row.
std::vector<AreaScriptRange> MakeRanges() {
  // The places of the bonus areas' first range.
  const std::vector<std::span<const MapBlock>> bonus_areas = {
      CaravanBlocks(),    IslandShrineBlocks(),    OldMansRecordsBlocks(), AirshipWorkshopBlocks(),
      LaboratoryBlocks(), GuardiansCastleBlocks(), GuardiansTrialBlocks()};
  // Each row reads first, last, erase, places and an optional hand_over; rows with no fifth value
  // keep hand_over at 0. A hand_over must equal the first id of some row, because RangeStarting
  // matches first exactly; 711, 590, 563 and 690 each start a row here. Rows must stay ascending
  // and disjoint, since AreaScriptRangeOf takes the first row that contains the id. Ids below 100
  // and 151..499 fall in no row.
  return {
      {100, 150, Nothing, {WorldSectorsBlocks()}},
      {500, 509, Nothing, {StartingCaveBlocks()}},
      {510, 515, Nothing, {HomeTownBlocks()}},
      {516, 524, TablesAndShops, {PortTownBlocks(), PortMansionBlocks()}},
      {525, 536, Tables, {MansionCellarBlocks()}},
      {537, 548, Nothing, {ResearcherTownBlocks(), ResearcherMansionBlocks()}},
      {549, 551, Nothing, {ForestTempleBlocks()}},
      {552, 562, Nothing, {CastleTownBlocks(), CastleBlocks()}},
      {563, 572, Nothing, {ShipGraveyardBlocks(), AirshipRestBlocks()}},
      {573, 579, Tables, {CanalWorkshopBlocks()}},
      {580, 589, Tables, {CoastTownBlocks(), CoastTownShopsBlocks()}},
      {590, 601, Tables, {TowerBlocks(), CrystalChamberBlocks()}},
      {602,
       619,
       Nothing,
       {ForestTownBlocks(), BirdKeeperHouseBlocks(), ForestCastleBlocks(), RiversideHouseBlocks()}},
      {620, 630, Nothing, {SacredForestBlocks(), ForestFallBlocks(), ForestCrystalChamberBlocks()}},
      {631, 640, Nothing, {VolcanoBlocks()}},
      {641, 649, Nothing, {VolcanoVillageBlocks()}},
      {650, 669, Nothing, {BirdRuinsBlocks(), BirdKingBlocks()}},
      {670, 689, Nothing, {SpeakingForestBlocks(), TrialMazeBlocks(), TimeOverBlocks()}},
      {690,
       700,
       Nothing,
       {KingdomTownBlocks(), KingdomShopsBlocks(), KingdomHousesBlocks(), CastleGroundsBlocks(),
        CastleHallBlocks()}},
      {701, 710, Nothing, {KingdomLaboratoryBlocks(), DoctorsRoomBlocks(), BackGardenBlocks()}},
      {711, 713, Nothing, {OrphanageBlocks(), SwordsmanDesertBlocks()}},
      {714, 729, Nothing, {IslandCavesBlocks(), IslandCrystalRoomBlocks(), HallOfGravesBlocks()}},
      {730, 741, Nothing, {FloatingCavesBlocks(), RevelationFloorBlocks(), LeadersMeetingFloorBlocks()}},
      {742, 764, Nothing, {FourCrystalsChamberBlocks(), ClosingVisionsBlocks()}},
      {765, 778, Nothing, {DimRegionBlocks(), DimRegionDepthsBlocks()}},
      {779, 789, Nothing, {RisenContinentBlocks()}},
      {790, 799, Nothing, {FangCaveBlocks()}},
      {800,
       829,
       Nothing,
       {MagicInstituteBlocks(), MastersStrongholdBlocks(), NewAirshipBlocks(), ShardCaveBlocks()},
       711},
      {830, 849, Nothing, {LairCaveBlocks()}},
      {850, 869, Nothing, {RoyalTowerBlocks()}},
      {870, 879, Nothing, {TowerBasementBlocks()}, 590},
      {880, 889, Nothing, {SealedDragonSpaceBlocks()}},
      {890, 899, Nothing, {SummonersVillageBlocks()}},
      {900, 909, Nothing, {WreckHangarBlocks()}, 563},
      {910, 929, Nothing, {CopiedFloorRuinsBlocks()}},
      {930, 939, Nothing, {AssassinsCaveBlocks()}},
      {940, 959, Nothing, {DialDungeonBlocks()}},
      {960, 979, Nothing, {HallOfSealsBlocks()}},
      {980, 999, Nothing, {BardsCaveBlocks()}},
      {1000, 1014, Nothing, {PastWorldVillageBlocks()}},
      {1015, 1028, Nothing, {GuardiansCaveBlocks()}},
      {1029, 1039, Nothing, {PastWorldArrivalBlocks()}},
      {1040, 1049, Nothing, {RichMansMansionBlocks()}},
      {1050, 1059, Nothing, {RiverCastleTownBlocks()}},
      {1060, 1079, Nothing, {SummonTowerBlocks()}},
      {1080, 1089, Nothing, {SideQuestHousesBlocks()}},
      {1090, 1109, Nothing, {SanctuaryBlocks()}},
      {1110, 1119, Nothing, {MagicTowerBlocks()}},
      {1120, 1139, Nothing, {SwitchDoorDungeonBlocks(), FortressApproachBlocks(), GuardianHallBlocks()}},
      {1140, 1149, Nothing, {SpiritWorldBlocks()}},
      {1150, 1169, Nothing, {TabletCaveBlocks(), HiddenTownBlocks()}},
      {1170, 1179, Nothing, {SealTowerBlocks()}},
      {1180, 1199, Nothing, {LastTowerBlocks()}},
      {1200, 1229, Nothing, {ForbiddenLandBlocks()}},
      {1230, 1239, Nothing, {ResortTownBlocks()}},
      // The colosseum.
      {1240, 1249, Nothing, {ColosseumLobbyBlocks(), ColosseumWingsBlocks(), ColosseumBettingHallBlocks()}},
      // The last chapter's timed crossing.
      {1250, 1269, Nothing, {TimedCrossingBlocks(), RescueRoomsBlocks(), DoorAndCoreBlocks()}},
      {1270, 1279, Nothing, {LastDungeonEntranceBlocks()}},
      // The last dungeon.
      {1280, 1284, Nothing, {LastDungeonLabyrinthBlocks()}},
      {1285, 1294, Nothing, {LastDungeonCoastBlocks()}},
      {1295, 1304, Nothing, {LastDungeonLibraryBlocks()}},
      {1305, 1329, Nothing, {LastDungeonCastleBlocks()}},
      {1330, 1339, Nothing, {LastFloorBlocks(), LastBattleBlocks()}},
      // The ending.
      {1340, 1399, Nothing, {EndingBlocks()}},
      // The storeroom annex and the rift town; the castle's storeroom in its
      // later version (1400) is built with the castle's maps.
      {1400,
       1429,
       Nothing,
       {StoreroomAnnexBlocks(), RiftWildsBlocks(), RiftPedestalBlocks(), RiftTownBlocks(),
        RiftTownBuildingsBlocks(), ReturnedTownBlocks()},
       690},
      // The bonus areas.
      {1430, 1449, Nothing, bonus_areas},
      {1450, 1479, Nothing, {LoopingTempleBlocks()}},
      {1480, INT16_MAX, Nothing, {PanelDungeonBlocks()}},
  };
}

const std::vector<AreaScriptRange>& Ranges() {
  // Built on the first call and kept for the program's life, so the place functions run at that
  // point and not during static initialization. The spans and pointers handed out below stay
  // valid.
  static const std::vector<AreaScriptRange> ranges = MakeRanges();
  return ranges;
}

// Searches the places in listed order and returns the first block whose map_id matches, or
// nullptr. If two places listed the same id, the earlier one would win. The pointer refers into
// that place's own block array.
const MapBlock* BlockIn(const AreaScriptRange& range, int16_t map_id) {
  for (const std::span<const MapBlock> place : range.places) {
    for (const MapBlock& b : place) {
      if (b.map_id == map_id) return &b;
    }
  }
  return nullptr;
}

// Matches a range's first id exactly and is used only to follow hand_over. An id inside a range
// that is not its start finds nothing, so the hand-over resolves to no block.
const AreaScriptRange* RangeStarting(int16_t first) {
  for (const AreaScriptRange& r : Ranges()) {
    if (r.first == first) return &r;
  }
  return nullptr;
}

void EraseAgainAs(Game& g, int16_t map_id, EraseAgain erase) {
  // Tables passes false and TablesAndShops passes true to EraseTables, so only the second also
  // clears the shop rows. Nothing writes no command at all.
  if (erase != Nothing) ScriptWriter(g, map_id).EraseTables(erase == TablesAndShops);
}

}  // namespace

std::span<const AreaScriptRange> AreaScriptRanges() { return Ranges(); }

// Linear scan in ascending order; with disjoint rows the first hit is the only one. Example: 1440
// lands in 1430..1449, and any id from 1480 up lands in the last row, whose last is INT16_MAX.
const AreaScriptRange* AreaScriptRangeOf(int16_t map_id) {
  for (const AreaScriptRange& r : Ranges()) {
    if (map_id >= r.first && map_id <= r.last) return &r;
  }
  return nullptr;
}

std::optional<ResolvedBlock> ResolveMapBlock(int16_t map_id) {
  const AreaScriptRange* range = AreaScriptRangeOf(map_id);
  if (!range) return std::nullopt;
  if (const MapBlock* b = BlockIn(*range, map_id)) return ResolvedBlock{range, b};
  // The second lookup runs only when the own range has no block for the id; a block with a null
  // build still counts as found and stops the search. Example: for 870, if TowerBasementBlocks
  // names no 870, the range starting at 590 is searched, and the result carries that range rather
  // than 870..879.
  if (range->hand_over == 0) return std::nullopt;
  const AreaScriptRange* other = RangeStarting(range->hand_over);
  if (!other) return std::nullopt;
  if (const MapBlock* b = BlockIn(*other, map_id)) return ResolvedBlock{other, b};
  return std::nullopt;
}

void RunAreaScript(Game& g, int16_t map_id, ScriptReads* reads) {
  const AreaScriptRange* range = AreaScriptRangeOf(map_id);
  if (!range) return;
  // The own range's erase runs before resolving, so it happens even when no block is found or the
  // block's build is null.
  EraseAgainAs(g, map_id, range->erase);
  const std::optional<ResolvedBlock> found = ResolveMapBlock(map_id);
  if (!found || !found->block->build) return;
  // For a handed-over map the handed-to range's erase is applied as well, after the own one; both
  // run when both ranges set one.
  if (found->range != range) EraseAgainAs(g, map_id, found->range->erase);
  // The writer starts counting at the block's first_command, and it is given reads, which may be
  // null.
  ScriptWriter w(g, map_id, found->block->first_command, reads);
  found->block->build(w);
}

}  // namespace qrzt
