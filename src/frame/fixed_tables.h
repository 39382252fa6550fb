// The small fixed tables that start-up fills from constants: ability
// category names, the battle-theme choices, composer and arranger credits,
// colosseum ranks and fees, creature family names, the story members'
// character codes and the name-entry pages. (The music sources of the sound
// test are with the music table, frame/music_table.h.)
#pragma once

namespace qrzt {

struct Database;

// Fills CategoryNames, the battle-theme tables, ComposerNames, ArrangerNames,
// the colosseum tables, MonsterFamilyNames, MemberCharacterCodes and
// NameEntryPages of db.
void FillFixedTables(Database& db);

}  // namespace qrzt
