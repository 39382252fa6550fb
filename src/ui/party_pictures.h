// The party's battle sprite sheets, one per character code.
#pragma once

namespace qrzt {

struct Game;

// Releases BattleCharaSheets 0..7 and loads the sheet of each party member's
// character and job (the job-1 sheet when that job has none).
void LoadPartyBattlePictures(Game& g);

}  // namespace qrzt
