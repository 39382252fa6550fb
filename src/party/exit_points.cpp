/*
 * Maps a dungeon to the point the escape spell leads to. FindExit walks kExitRows in order and
 * takes the first row whose ranges hold the map. A row without a flag always gives its point; a
 * row with a flag gives it only while that event flag is 1, and otherwise its other point or
 * nothing. GetEscapePoint picks one field of the result, and a map of 0 means no exit.
 */
#include "party/exit_points.h"

#include "frame/game.h"
#include "frame/story_flags.h"

namespace qrzt {

namespace {

struct IdRange {
  int16_t first, last;
};

struct ExitPoint {
  int16_t map, x, y;
};

// A row of the exit table: the maps that share an exit; with a flag, the
// point taken while the flag is 1 and while it is not.
struct ExitRow {
  // Ten ranges per row. A range whose first id is 0 or less is skipped, so the zero-filled tail
  // matches no map.
  IdRange maps[10];  // unused entries are {0, 0}
  ExitPoint point;
  int16_t flag = -1;            // -1: no flag
  ExitPoint otherwise{};        // the point while the flag is not 1; all 0 = no exit
  bool flag_zero_only = false;  // the other point only while the flag is exactly 0
};

const ExitRow kExitRows[] = {
    {{{525, 534}, {881, 888}}, {112, 66, 37}},
    {{{535, 536}}, {112, 66, 59}},
    {{{542, 548}}, {112, 87, 73}},
    {{{563, 570}, {900, 905}}, {113, 86, 60}},
    {{{590, 600}, {870, 877}}, {108, 10, 80}},
    {{{620, 620}, {624, 629}}, {115, 31, 48}},
    {{{631, 639}}, {106, 27, 22}},
    {{{651, 662}}, {142, 26, 44}, flags::kSecondWorld, {119, 47, 45}, true},
    {{{701, 707}}, {118, 56, 42}},
    {{{713, 713}}, {102, 15, 75}},
    {{{714, 723}}, {123, 52, 30}},
    {{{731, 741}}, {730, 31, 26}},
    {{{792, 798}}, {138, 28, 78}, flags::kFangGuardianBeaten, {}},
    {{{801, 804}}, {134, 33, 69}},
    {{{830, 836}}, {139, 42, 23}},
    {{{850, 863}}, {118, 56, 39}},
    {{{894, 899}}, {148, 45, 56}},
    {{{910, 925}}, {140, 32, 47}},
    {{{930, 936}, {938, 938}}, {134, 45, 69}, 2042, {134, 63, 89}, true},
    {{{940, 953}}, {940, 32, 14}},
    {{{960, 965}}, {146, 76, 86}},
    {{{980, 987}}, {144, 58, 68}},
    {{{1015, 1019}, {1022, 1024}}, {1001, 84, 51}},
    {{{1040, 1049}}, {1001, 24, 75}},
    {{{1060, 1072}}, {1001, 46, 92}},
    {{{1090, 1105}}, {146, 68, 63}},
    {{{1110, 1114}}, {1001, 30, 52}},
    {{{1120, 1134}}, {1001, 75, 35}},
    {{{1140, 1145}}, {1140, 11, 25}},
    {{{1150, 1153}, {1159, 1164}}, {142, 35, 18}},
    {{{1170, 1179}}, {139, 70, 46}},
    {{{1181, 1188}, {1190, 1191}}, {139, 70, 43}},
    {{{1201, 1209}}, {1200, 10, 11}},
    {{{1232, 1236}}, {116, 81, 25}},
    {{{1270, 1273},
      {1276, 1278},
      {1280, 1285},
      {1290, 1290},
      {1292, 1293},
      {1295, 1295},
      {1300, 1306},
      {1308, 1309},
      {1315, 1321},
      {1330, 1336}},
     {1279, 12, 37},
     flags::kLaterCorridor,
     {1274, 12, 37}},
    {{{1435, 1439}, {1442, 1442}}, {139, 85, 68}},
};

ExitPoint FindExit(const Game& g, int32_t map_id) {
  for (const ExitRow& row : kExitRows) {
    bool listed = false;
    for (const IdRange& r : row.maps) listed = listed || (r.first > 0 && map_id >= r.first && map_id <= r.last);
    if (!listed) continue;
    if (row.flag < 0) return row.point;
    const int16_t v = g.EventFlags[static_cast<size_t>(row.flag)];
    if (v == 1) return row.point;
    // For maps 651 to 662, kSecondWorld at 1 gives map 142 at 26,44, at 0 gives map 119 at 47,45,
    // and at any other value, such as 2, gives no exit.
    if (row.flag_zero_only && v != 0) return {};
    // Rows with an empty other point, such as maps 792 to 798, have no exit until their flag is 1.
    return row.otherwise;
  }
  // A map in no row gets map, x and y all 0.
  return {};
}

}  // namespace

int16_t GetEscapePoint(const Game& g, int32_t map_id, int32_t which) {
  const ExitPoint p = FindExit(g, map_id);
  switch (which) {
    case 0: return p.map;
    case 1: return p.x;
    case 2: return p.y;
    default: return 0;
  }
}

}  // namespace qrzt
