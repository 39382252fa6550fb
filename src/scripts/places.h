// The block lists of the places whose maps the area scripts build, one file
// per place; the range table (scripts/area_scripts.cpp) names them. The ids
// are those a place names, its built maps and the maps it leaves empty.
#pragma once

#include <span>

#include "scripts/script_writer.h"

namespace qrzt {

// The world-map sectors 100..150.
std::span<const MapBlock> WorldSectorBlocks();

// Chapter 1.
std::span<const MapBlock> StartingCaveBlocks();       // 500..509
std::span<const MapBlock> HomeTownBlocks();           // 510..515
std::span<const MapBlock> PortTownBlocks();           // 516, 518..522
std::span<const MapBlock> PortMansionBlocks();        // 517, 523, 524
std::span<const MapBlock> MansionCellarBlocks();      // 525..536
std::span<const MapBlock> ResearcherTownBlocks();     // 537..541
std::span<const MapBlock> ResearcherMansionBlocks();  // 542..548
std::span<const MapBlock> ForestTempleBlocks();       // 549..551
std::span<const MapBlock> CastleTownBlocks();         // 552, 557..562
std::span<const MapBlock> CastleBlocks();             // 553..556
std::span<const MapBlock> ShipGraveyardBlocks();      // 563..571, their later versions 900..906
std::span<const MapBlock> AirshipRestBlocks();        // 572
std::span<const MapBlock> CanalWorkshopBlocks();      // 573..579
std::span<const MapBlock> CoastTownBlocks();          // 580, 584, 585
std::span<const MapBlock> CoastTownShopsBlocks();     // 581..583
std::span<const MapBlock> TowerBlocks();              // 590..597, the drained floor 870
std::span<const MapBlock> CrystalChamberBlocks();     // 598..601

// The bonus areas.
std::span<const MapBlock> CaravanBlocks();          // 1430, the empty 1431, 1444..1449
std::span<const MapBlock> IslandShrineBlocks();     // 1432, 1434, 1443
std::span<const MapBlock> OldMansRecordsBlocks();   // 1433
std::span<const MapBlock> AirshipWorkshopBlocks();  // 1440
std::span<const MapBlock> LaboratoryBlocks();       // 1441
std::span<const MapBlock> GuardiansCastleBlocks();  // 1435..1439
std::span<const MapBlock> GuardiansTrialBlocks();   // 1442
std::span<const MapBlock> LoopingTempleBlocks();    // 1450..1454, the empty 1455..1479
std::span<const MapBlock> PanelDungeonBlocks();     // 1482..1490, the empty 1480, 1481, 1491..1499
// Chapter 3: the military kingdom and its laboratory.
std::span<const MapBlock> KingdomTownBlocks();        // 690
std::span<const MapBlock> KingdomShopsBlocks();       // 691..693
std::span<const MapBlock> KingdomHousesBlocks();      // 694, 695, 697
std::span<const MapBlock> CastleGroundsBlocks();      // 696, 699, 700
std::span<const MapBlock> StoreroomLaterBlocks();     // 1400: the storeroom's later version
std::span<const MapBlock> CastleHallBlocks();         // 698
std::span<const MapBlock> KingdomLaboratoryBlocks();  // 701..706
std::span<const MapBlock> DoctorsRoomBlocks();        // 707, 708
std::span<const MapBlock> BackGardenBlocks();         // 709, 710
// Chapter 4: the floors of the leaders (737 and 740 of the range 730..741,
// whose other maps are another place's), the crystals' chamber and the
// closing sequence.
std::span<const MapBlock> RevelationFloorBlocks();      // 737
std::span<const MapBlock> LeadersMeetingFloorBlocks();  // 740
std::span<const MapBlock> FourCrystalsChamberBlocks();  // 742
std::span<const MapBlock> ClosingVisionsBlocks();       // 743..764

// Chapter 5: the dim region (765..772; the range's 773..778 are not written
// yet, so the range still keeps its maps empty).
std::span<const MapBlock> DimRegionBlocks();  // 765..772
// Chapter 3: the orphanage and the swordsman's desert.
std::span<const MapBlock> OrphanageBlocks();             // 711, 712
std::span<const MapBlock> OrphanageSecondWorldBlocks();  // 811, 812, handed over by the range 800..829
std::span<const MapBlock> SwordsmanDesertBlocks();       // 713

// Chapter 4.
std::span<const MapBlock> IslandCavesBlocks();        // 714..722, 725; 726..728 empty
std::span<const MapBlock> IslandCrystalRoomBlocks();  // 723, 724
std::span<const MapBlock> HallOfGravesBlocks();       // 729
std::span<const MapBlock> FloatingCavesBlocks();      // 730..736, 738, 739, 741; 733 empty
// Chapter 2: the volcano, its village, the riding birds, the speaking trees
// and the timed trial.
std::span<const MapBlock> VolcanoBlocks();         // 631..640
std::span<const MapBlock> VolcanoVillageBlocks();  // 641..649
std::span<const MapBlock> BirdRuinsBlocks();       // 650..660, 662..669
std::span<const MapBlock> BirdKingBlocks();        // 661
std::span<const MapBlock> SpeakingForestBlocks();  // 670..674
std::span<const MapBlock> TrialMazeBlocks();       // 675..683
std::span<const MapBlock> TimeOverBlocks();        // 684..689
// Chapter 2: the forest kingdom and its sacred forest.
std::span<const MapBlock> ForestTownBlocks();            // 602..606, empty 615..619
std::span<const MapBlock> BirdKeeperHouseBlocks();       // 607
std::span<const MapBlock> ForestCastleBlocks();          // 608..611
std::span<const MapBlock> RiversideHouseBlocks();        // 612..614
std::span<const MapBlock> SacredForestBlocks();          // 620, 624..628, empty 630
std::span<const MapBlock> ForestFallBlocks();            // 621..623
std::span<const MapBlock> ForestCrystalChamberBlocks();  // 629
// The colosseum, 1240..1249.
std::span<const MapBlock> ColosseumLobbyBlocks();        // 1240, the empty 1246..1249
std::span<const MapBlock> ColosseumWingsBlocks();        // 1241..1244
std::span<const MapBlock> ColosseumBettingHallBlocks();  // 1245

// The storeroom annex and the rift town, 1400..1429 (the storeroom 1400
// itself is the military castle's map).
std::span<const MapBlock> StoreroomAnnexBlocks();     // 1401
std::span<const MapBlock> RiftWildsBlocks();          // 1402 (empty), 1403..1407
std::span<const MapBlock> RiftPedestalBlocks();       // 1408
std::span<const MapBlock> RiftTownBlocks();           // 1409
std::span<const MapBlock> RiftTownBuildingsBlocks();  // 1410, 1411, 1412 (empty), 1413
std::span<const MapBlock> ReturnedTownBlocks();       // 1414..1418 and 1422, 1424..1429 (empty), 1419..1423

// Chapter 8: the core of the last dungeon and the last battle (1337..1339;
// 1338 follows), and the ending (1340..1345; 1346..1399 empty).
std::span<const MapBlock> CoreBlocks();    // 1337, 1339
std::span<const MapBlock> EndingBlocks();  // 1340..1345

}  // namespace qrzt
