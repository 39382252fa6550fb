/*
 * Reloads the party's battle sprite sheets, picking one file per member from its character code
 * and job.
 */
#include "ui/party_pictures.h"

#include <array>
#include <string>

#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// Builds battlechara\NNN.gif from the last three characters of the number's Str text.
std::string SheetPath(int number) { return "battlechara\\" + Right(Str(number), 3) + ".gif"; }

}  // namespace

void LoadPartyBattlePictures(Game& g) {
  auto& sheets = g.display.BattleCharaSheets;
  for (int i = 0; i <= 7; ++i) ReleaseSurface(sheets[static_cast<size_t>(i)]);
  // Characters 4..7 always wear one fixed sheet each.
  constexpr std::array<int, 4> kFixedSheets = {248, 348, 448, 148};
  for (int m = 0; m <= 3; ++m) {
    const int32_t code = g.party.PartyRecord.Character(m);
    if (code < 0 || code > 7) continue;
    std::string path;
    if (code >= 4) {
      path = SheetPath(kFixedSheets[static_cast<size_t>(code - 4)]);
    } else {
      // Codes 0..3 use sheet 100 × code + job + 100; for example, code 1 with job 5 gives 205.
      // When that file is missing, the job-1 sheet is used instead.
      path = SheetPath(code * 100 + g.party.PartyRecord.Job(m) + 100);
      if (!g.host.data.Exists(path)) path = SheetPath(code * 100 + 1 + 100);
    }
    sheets[static_cast<size_t>(code)] =
        LoadBattlePicture(g, path, kBattleCharaSheetWidth, kBattleCharaSheetHeight);
  }
}

}  // namespace qrzt
