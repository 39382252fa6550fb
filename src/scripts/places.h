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

}  // namespace qrzt
