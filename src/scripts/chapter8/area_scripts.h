// Area scripts of chapter 8 and the ending: each fills the current map's event tables (events,
// conditions, commands, shop rows, walkers) for the map ids of its range when the map is entered.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void AreaScript1250To1269(Game& g, int16_t map_id);  // maps 1250..1269
void AreaScript1270To1279(Game& g, int16_t map_id);  // maps 1270..1279
void AreaScript1280To1284(Game& g, int16_t map_id);  // maps 1280..1284
void AreaScript1285To1294(Game& g, int16_t map_id);  // maps 1285..1294
void AreaScript1295To1304(Game& g, int16_t map_id);  // maps 1295..1304
void AreaScript1305To1329(Game& g, int16_t map_id);  // maps 1305..1329
void AreaScript1330To1339(Game& g, int16_t map_id);  // maps 1330..1339
void AreaScript1340To1399(Game& g, int16_t map_id);  // maps 1340..1399

}  // namespace qrzt
