#include "scripts/area_scripts.h"

namespace qrzt {

namespace {

// A range without a procedure leaves its maps with the loader's erased
// tables (only the loader's own event 499), until its chapter's maps are
// written.
constexpr AreaScriptRange kAreaScripts[] = {
    {100, 150, AreaScript100To150},
    {500, 509, AreaScript500To509},
    {510, 515, AreaScript510To515},
    {516, 524, AreaScript516To524},
    {525, 536, AreaScript525To536},
    {537, 548, AreaScript537To548},
    {549, 551, AreaScript549To551},
    {552, 562, AreaScript552To562},
    {563, 572, AreaScript563To572},
    {573, 579, AreaScript573To579},
    {580, 589, AreaScript580To589},
    {590, 601, AreaScript590To601},
    {602, 619, nullptr},
    {620, 630, nullptr},
    {631, 640, nullptr},
    {641, 649, nullptr},
    {650, 669, nullptr},
    {670, 689, nullptr},
    {690, 700, nullptr},
    {701, 710, nullptr},
    {711, 713, nullptr},
    {714, 729, nullptr},
    {730, 741, nullptr},
    {742, 764, nullptr},
    {765, 778, nullptr},
    {779, 789, nullptr},
    {790, 799, nullptr},
    {800, 829, nullptr},
    {830, 849, nullptr},
    {850, 869, nullptr},
    {870, 879, AreaScript870To879},
    {880, 889, nullptr},
    {890, 899, nullptr},
    {900, 909, nullptr},
    {910, 929, nullptr},
    {930, 939, nullptr},
    {940, 959, nullptr},
    {960, 979, nullptr},
    {980, 999, nullptr},
    {1000, 1014, nullptr},
    {1015, 1028, nullptr},
    {1029, 1039, nullptr},
    {1040, 1049, nullptr},
    {1050, 1059, nullptr},
    {1060, 1079, nullptr},
    {1080, 1089, nullptr},
    {1090, 1109, nullptr},
    {1110, 1119, nullptr},
    {1120, 1139, nullptr},
    {1140, 1149, nullptr},
    {1150, 1169, nullptr},
    {1170, 1179, nullptr},
    {1180, 1199, nullptr},
    {1200, 1229, nullptr},
    {1230, 1239, nullptr},
    {1240, 1249, nullptr},
    {1250, 1269, nullptr},
    {1270, 1279, nullptr},
    {1280, 1284, nullptr},
    {1285, 1294, nullptr},
    {1295, 1304, nullptr},
    {1305, 1329, nullptr},
    {1330, 1339, nullptr},
    {1340, 1399, nullptr},
    {1400, 1429, nullptr},
    {1430, 1449, nullptr},
    {1450, 1479, nullptr},
    {1480, INT16_MAX, nullptr},
};

}  // namespace

std::span<const AreaScriptRange> AreaScriptRanges() { return kAreaScripts; }

void RunAreaScript(Game& g, int16_t map_id) {
  for (const AreaScriptRange& r : kAreaScripts) {
    if (map_id >= r.first && map_id <= r.last) {
      if (r.script) r.script(g, map_id);
      return;
    }
  }
}

}  // namespace qrzt
