#include "scripts/area_scripts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "scripts/places.h"

namespace qrzt {

namespace {

using enum EraseAgain;

// The written ranges; a row without places keeps its maps with the loader's
// erased tables (only the loader's own event 499).
std::vector<AreaScriptRange> MakeRanges() {
  // The places of the bonus areas' first range.
  const std::vector<std::span<const MapBlock>> bonus_areas = {
      CaravanBlocks(),    IslandShrineBlocks(),    OldMansRecordsBlocks(), AirshipWorkshopBlocks(),
      LaboratoryBlocks(), GuardiansCastleBlocks(), GuardiansTrialBlocks()};
  std::vector<AreaScriptRange> r = {
      {100, 150, Nothing, {WorldSectorBlocks()}},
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
        CastleHallBlocks(), StoreroomLaterBlocks()}},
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
       {MagicInstituteBlocks(), MastersStrongholdBlocks(), NewAirshipBlocks(), OrphanageSecondWorldBlocks(),
        ShardCaveBlocks()}},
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
      {1280, 1284, Nothing, {VoidLabyrinthBlocks()}},
      {1285, 1294, Nothing, {VoidCoastBlocks()}},
      {1295, 1304, Nothing, {VoidLibraryBlocks()}},
      {1305, 1329, Nothing, {DemonCastleBlocks()}},
      {1330, 1339, Nothing, {LastFloorBlocks(), CoreBlocks()}},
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
  // Every range of the game by its bounds; a range without a row above is
  // not written yet and keeps the loader's erased tables.
  constexpr std::pair<int16_t, int16_t> kBounds[] = {
      {100, 150},   {500, 509},   {510, 515},   {516, 524},   {525, 536},        {537, 548},   {549, 551},
      {552, 562},   {563, 572},   {573, 579},   {580, 589},   {590, 601},        {602, 619},   {620, 630},
      {631, 640},   {641, 649},   {650, 669},   {670, 689},   {690, 700},        {701, 710},   {711, 713},
      {714, 729},   {730, 741},   {742, 764},   {765, 778},   {779, 789},        {790, 799},   {800, 829},
      {830, 849},   {850, 869},   {870, 879},   {880, 889},   {890, 899},        {900, 909},   {910, 929},
      {930, 939},   {940, 959},   {960, 979},   {980, 999},   {1000, 1014},      {1015, 1028}, {1029, 1039},
      {1040, 1049}, {1050, 1059}, {1060, 1079}, {1080, 1089}, {1090, 1109},      {1110, 1119}, {1120, 1139},
      {1140, 1149}, {1150, 1169}, {1170, 1179}, {1180, 1199}, {1200, 1229},      {1230, 1239}, {1240, 1249},
      {1250, 1269}, {1270, 1279}, {1280, 1284}, {1285, 1294}, {1295, 1304},      {1305, 1329}, {1330, 1339},
      {1340, 1399}, {1400, 1429}, {1430, 1449}, {1450, 1479}, {1480, INT16_MAX},
  };
  for (const auto& bounds : kBounds) {
    const auto written = [&](const AreaScriptRange& row) { return row.first == bounds.first; };
    if (std::none_of(r.begin(), r.end(), written)) r.push_back({bounds.first, bounds.second, Nothing, {}, 0});
  }
  std::sort(r.begin(), r.end(),
            [](const AreaScriptRange& a, const AreaScriptRange& b) { return a.first < b.first; });
  return r;
}

const std::vector<AreaScriptRange>& Ranges() {
  static const std::vector<AreaScriptRange> ranges = MakeRanges();
  return ranges;
}

const MapBlock* BlockIn(const AreaScriptRange& range, int16_t map_id) {
  for (const std::span<const MapBlock> place : range.places) {
    for (const MapBlock& b : place) {
      if (b.map_id == map_id) return &b;
    }
  }
  return nullptr;
}

const AreaScriptRange* RangeStarting(int16_t first) {
  for (const AreaScriptRange& r : Ranges()) {
    if (r.first == first) return &r;
  }
  return nullptr;
}

void EraseAgainAs(Game& g, int16_t map_id, EraseAgain erase) {
  if (erase != Nothing) ScriptWriter(g, map_id).EraseTables(erase == TablesAndShops);
}

}  // namespace

std::span<const AreaScriptRange> AreaScriptRanges() { return Ranges(); }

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
  if (range->hand_over == 0) return std::nullopt;
  const AreaScriptRange* other = RangeStarting(range->hand_over);
  if (!other) return std::nullopt;
  if (const MapBlock* b = BlockIn(*other, map_id)) return ResolvedBlock{other, b};
  return std::nullopt;
}

void RunAreaScript(Game& g, int16_t map_id) {
  const AreaScriptRange* range = AreaScriptRangeOf(map_id);
  if (!range) return;
  EraseAgainAs(g, map_id, range->erase);
  const std::optional<ResolvedBlock> found = ResolveMapBlock(map_id);
  if (!found || !found->block->build) return;
  if (found->range != range) EraseAgainAs(g, map_id, found->range->erase);
  ScriptWriter w(g, map_id, found->block->first_command);
  found->block->build(w);
}

}  // namespace qrzt
