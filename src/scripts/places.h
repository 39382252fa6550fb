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

// Chapter 2: the forest kingdom and its sacred forest.
std::span<const MapBlock> ForestTownBlocks();            // 602..606, empty 615..619
std::span<const MapBlock> BirdKeeperHouseBlocks();       // 607
std::span<const MapBlock> ForestCastleBlocks();          // 608..611
std::span<const MapBlock> RiversideHouseBlocks();        // 612..614
std::span<const MapBlock> SacredForestBlocks();          // 620, 624..628, empty 630
std::span<const MapBlock> ForestFallBlocks();            // 621..623
std::span<const MapBlock> ForestCrystalChamberBlocks();  // 629

}  // namespace qrzt
