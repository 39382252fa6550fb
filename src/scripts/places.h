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

// Chapter 2: the volcano, its village, the riding birds, the speaking trees
// and the timed trial.
std::span<const MapBlock> VolcanoBlocks();         // 631..640
std::span<const MapBlock> VolcanoVillageBlocks();  // 641..649
std::span<const MapBlock> BirdRuinsBlocks();       // 650..660, 662..669
std::span<const MapBlock> BirdKingBlocks();        // 661
std::span<const MapBlock> SpeakingForestBlocks();  // 670..674
std::span<const MapBlock> TrialMazeBlocks();       // 675..683
std::span<const MapBlock> TimeOverBlocks();        // 684..689

}  // namespace qrzt
