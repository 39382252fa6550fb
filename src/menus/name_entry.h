// The renaming service and the name entry it opens: the frame loop's modes
// around the menu's renaming screen and the name entry screen.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The most characters a name entered here holds.
constexpr int kNameLength = 6;

// ModeRenameMenu, every frame: keeps the field's music (unless the renaming
// music already plays), asks for music 29 and runs the menu's renaming
// screen (MenuState 20).
void RenameMenuFrame(Game& g);
// ModeNameEntryStart, one frame: the name entry's backdrop, and the name of
// member CursorState[1] as the text to edit.
void NameEntryStartFrame(Game& g);
// ModeNameEntry, every frame: one frame of the name entry.
void NameEntryFrame(Game& g);
// ModeNameEntryEnd, one frame: the field's backdrop and music again, and
// the field.
void NameEntryEndFrame(Game& g);

// One frame of the name entry for party member `member`, editing
// NameEntryText; sets ModeNameEntryEnd when the entry is finished.
void NameEntryScreen(Game& g, int32_t member);

}  // namespace qrzt
