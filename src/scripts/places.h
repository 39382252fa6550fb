// The block lists of the places whose maps the area scripts build, one file
// per place and one list per file; the range table (scripts/area_scripts.cpp)
// names them. A list is named after its file (rift_town/wilds.cpp: RiftWilds;
// the first word of an area folder may lead the name), and the lists come
// here in the order of their first map id. The ids are those a place names:
// its built maps and the maps it leaves empty.
#pragma once

#include <span>

#include "scripts/script_writer.h"

namespace qrzt {

// world/: the world-map sectors.
std::span<const MapBlock> WorldSectorsBlocks();  // 100..150

// chapter1/.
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

// chapter2/: the forest kingdom and its sacred forest, the volcano, its
// village, the riding birds, the speaking trees and the timed trial.
std::span<const MapBlock> ForestTownBlocks();            // 602..606, empty 615..619
std::span<const MapBlock> BirdKeeperHouseBlocks();       // 607
std::span<const MapBlock> ForestCastleBlocks();          // 608..611
std::span<const MapBlock> RiversideHouseBlocks();        // 612..614
std::span<const MapBlock> SacredForestBlocks();          // 620, 624..628, empty 630
std::span<const MapBlock> ForestFallBlocks();            // 621..623
std::span<const MapBlock> ForestCrystalChamberBlocks();  // 629
std::span<const MapBlock> VolcanoBlocks();               // 631..640
std::span<const MapBlock> VolcanoVillageBlocks();        // 641..649
std::span<const MapBlock> BirdRuinsBlocks();             // 650..660, 662..669
std::span<const MapBlock> BirdKingBlocks();              // 661
std::span<const MapBlock> SpeakingForestBlocks();        // 670..674
std::span<const MapBlock> TrialMazeBlocks();             // 675..683
std::span<const MapBlock> TimeOverBlocks();              // 684..689

// chapter3/: the military kingdom and its laboratory, the orphanage and the
// swordsman's desert.
std::span<const MapBlock> KingdomTownBlocks();        // 690
std::span<const MapBlock> KingdomShopsBlocks();       // 691..693
std::span<const MapBlock> KingdomHousesBlocks();      // 694, 695, 697
std::span<const MapBlock> CastleGroundsBlocks();      // 696, 699, 700, the storeroom's later version 1400
std::span<const MapBlock> CastleHallBlocks();         // 698
std::span<const MapBlock> KingdomLaboratoryBlocks();  // 701..706
std::span<const MapBlock> DoctorsRoomBlocks();        // 707, 708
std::span<const MapBlock> BackGardenBlocks();         // 709, 710
std::span<const MapBlock> OrphanageBlocks();          // 711, 712, the second world's 811, 812
std::span<const MapBlock> SwordsmanDesertBlocks();    // 713

// chapter4/: the island passages, the crystal room, the hall of graves, the
// floating land with the leaders' floors, the crystals' chamber and the
// closing sequence.
std::span<const MapBlock> IslandCavesBlocks();          // 714..722, 725; 726..728 empty
std::span<const MapBlock> IslandCrystalRoomBlocks();    // 723, 724
std::span<const MapBlock> HallOfGravesBlocks();         // 729
std::span<const MapBlock> FloatingCavesBlocks();        // 730..736, 738, 739, 741; 733 empty
std::span<const MapBlock> RevelationFloorBlocks();      // 737
std::span<const MapBlock> LeadersMeetingFloorBlocks();  // 740
std::span<const MapBlock> FourCrystalsChamberBlocks();  // 742
std::span<const MapBlock> ClosingVisionsBlocks();       // 743..764

// chapter5/: the dim region and its depths, the continent risen from the
// sea, the magic research institute, the master's stronghold seen from
// afar, the rebuilt airship, the caves of sectors 137 and 139, the tower of
// the royal line, the tower basement and the sealed dragon's space.
std::span<const MapBlock> DimRegionBlocks();          // 765..772
std::span<const MapBlock> DimRegionDepthsBlocks();    // 773..778
std::span<const MapBlock> RisenContinentBlocks();     // 779..787, 789; 788 empty
std::span<const MapBlock> FangCaveBlocks();           // 790..799
std::span<const MapBlock> MagicInstituteBlocks();     // 800..806, 815
std::span<const MapBlock> MastersStrongholdBlocks();  // 807
std::span<const MapBlock> NewAirshipBlocks();         // 808, 809; 810, 813, 814 empty
std::span<const MapBlock> ShardCaveBlocks();          // 820..826; 816..819, 827..829 empty
std::span<const MapBlock> LairCaveBlocks();           // 830..836; 837..849 empty
std::span<const MapBlock> RoyalTowerBlocks();         // 850, 852..863; 851, 864..869 empty
std::span<const MapBlock> TowerBasementBlocks();      // 871..877; 878, 879 empty (870 is the tower's)
std::span<const MapBlock> SealedDragonSpaceBlocks();  // 881..888; 880, 889 empty

// chapter5_second_part/, chapter6/ and chapter7/, which take turns in the
// ids from here to 1229.
std::span<const MapBlock> SummonersVillageBlocks();   // 890..899
std::span<const MapBlock> WreckHangarBlocks();        // 907; 908, 909 empty (900..906 handed over)
std::span<const MapBlock> CopiedFloorRuinsBlocks();   // 910..925; the empty 926..929
std::span<const MapBlock> AssassinsCaveBlocks();      // 930..938; 939 empty
std::span<const MapBlock> DialDungeonBlocks();        // 940..944, 946..953; the empty 945, 954..959
std::span<const MapBlock> HallOfSealsBlocks();        // 960, 963..978; the empty 961, 962, 979
std::span<const MapBlock> BardsCaveBlocks();          // 980..987; 988..999 empty
std::span<const MapBlock> PastWorldVillageBlocks();   // 1001..1009
std::span<const MapBlock> GuardiansCaveBlocks();      // 1015..1019, 1021..1024; 1020 empty
std::span<const MapBlock> PastWorldArrivalBlocks();   // 1029..1031
std::span<const MapBlock> RichMansMansionBlocks();    // 1040..1049
std::span<const MapBlock> RiverCastleTownBlocks();    // 1050..1057
std::span<const MapBlock> SummonTowerBlocks();        // 1061..1072
std::span<const MapBlock> SideQuestHousesBlocks();    // 1080, 1084..1088; 1081..1083, 1089 empty
std::span<const MapBlock> SanctuaryBlocks();          // 1090..1105, empty 1106..1109
std::span<const MapBlock> MagicTowerBlocks();         // 1110..1115
std::span<const MapBlock> SwitchDoorDungeonBlocks();  // 1120..1127
std::span<const MapBlock> FortressApproachBlocks();   // 1128..1131
std::span<const MapBlock> GuardianHallBlocks();       // 1132..1136, 1138; the empty 1137, 1139
std::span<const MapBlock> SpiritWorldBlocks();        // 1140..1145, empty 1146..1149
std::span<const MapBlock> TabletCaveBlocks();         // 1150..1160
std::span<const MapBlock> HiddenTownBlocks();         // 1161..1164, empty 1165..1169
std::span<const MapBlock> SealTowerBlocks();          // 1170..1179
std::span<const MapBlock> LastTowerBlocks();          // 1181..1191, empty 1180, 1192..1199
std::span<const MapBlock> ForbiddenLandBlocks();      // 1200..1210, empty 1211..1229
std::span<const MapBlock> ResortTownBlocks();         // 1230..1235; 1236..1239 empty

// colosseum/.
std::span<const MapBlock> ColosseumLobbyBlocks();        // 1240, the empty 1246..1249
std::span<const MapBlock> ColosseumWingsBlocks();        // 1241..1244
std::span<const MapBlock> ColosseumBettingHallBlocks();  // 1245

// chapter8/: the timed crossing, the last dungeon from its entrance to the
// core and the last battle, and the ending.
std::span<const MapBlock> TimedCrossingBlocks();         // 1251..1255, empty 1250, 1259, 1264, 1267..1269
std::span<const MapBlock> DoorAndCoreBlocks();           // 1256..1258, 1265, 1266
std::span<const MapBlock> RescueRoomsBlocks();           // 1260..1263
std::span<const MapBlock> LastDungeonEntranceBlocks();   // 1270..1279
std::span<const MapBlock> LastDungeonLabyrinthBlocks();  // 1280..1282, 1283 (empty), 1284
std::span<const MapBlock> LastDungeonCoastBlocks();      // 1285, 1290, 1292, 1293 (the rest empty)
std::span<const MapBlock> LastDungeonLibraryBlocks();    // 1295, 1300..1304 (1296..1299 empty)
std::span<const MapBlock> LastDungeonCastleBlocks();     // 1305, 1306, 1308..1321 (1307, 1322..1329 empty)
std::span<const MapBlock> LastFloorBlocks();             // 1330..1336
std::span<const MapBlock> LastBattleBlocks();            // 1337, 1339 (1338 follows)
std::span<const MapBlock> EndingBlocks();                // 1340..1345; 1346..1399 empty

// rift_town/: the storeroom annex and the rift town (the storeroom 1400
// itself is the military castle's map).
std::span<const MapBlock> StoreroomAnnexBlocks();     // 1401
std::span<const MapBlock> RiftWildsBlocks();          // 1402 (empty), 1403..1407
std::span<const MapBlock> RiftPedestalBlocks();       // 1408
std::span<const MapBlock> RiftTownBlocks();           // 1409
std::span<const MapBlock> RiftTownBuildingsBlocks();  // 1410, 1411, 1412 (empty), 1413
std::span<const MapBlock> ReturnedTownBlocks();       // 1414..1418 and 1422, 1424..1429 (empty), 1419..1423

// bonus/.
std::span<const MapBlock> CaravanBlocks();          // 1430, the empty 1431, 1444..1449
std::span<const MapBlock> IslandShrineBlocks();     // 1432, 1434, 1443
std::span<const MapBlock> OldMansRecordsBlocks();   // 1433
std::span<const MapBlock> GuardiansCastleBlocks();  // 1435..1439
std::span<const MapBlock> AirshipWorkshopBlocks();  // 1440
std::span<const MapBlock> LaboratoryBlocks();       // 1441
std::span<const MapBlock> GuardiansTrialBlocks();   // 1442
std::span<const MapBlock> LoopingTempleBlocks();    // 1450..1454, the empty 1455..1479
std::span<const MapBlock> PanelDungeonBlocks();     // 1482..1490, the empty 1480, 1481, 1491..1499

}  // namespace qrzt
