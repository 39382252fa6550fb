// Save files: the four slots (S0.dat .. S3.dat), the scratch snapshot
// (S99.dat), the file naming the slot used last (S.dat), and the live game
// written to or started from any file in the same format.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace qrzt {

struct Game;
struct SaveImage;

// The file of slot n (0..3) or of the scratch snapshot (99) in the data folder.
std::filesystem::path SaveFilePath(const Game& g, int n);

// Writes the live game into slot n (0..3) or the scratch snapshot (99),
// through a temporary file renamed over the old one, so a failed write
// leaves the old file whole. For a slot it then records n as the slot last
// saved (after writing) and rewrites S.dat. Throws platform::FileError when
// the file cannot be written.
void SaveGame(Game& g, int16_t n);

// Reads slot n (0..3 or 99) into the live game and makes the adjustments of
// a load. The file is read and checked whole before anything changes: a
// missing file (or one that is not a regular file) throws
// platform::FileError and a damaged one SaveFileError, and the live game
// stays as it was.
void LoadGame(Game& g, int16_t n);

// Reads and checks a save file without loading it: its items, and its place
// against the data folder of g (CheckSavePlace). Throws as LoadGame does.
std::unique_ptr<SaveImage> ReadSaveFile(const Game& g, const std::filesystem::path& file);
// The same without the place: the items alone, checked.
std::unique_ptr<SaveImage> ReadSaveFile(const std::filesystem::path& file);

// Throws SaveFileError naming the file (name) when the save's map has no
// map file in the data folder (every map but the generated dungeons 400 to
// 499 is read from one) or its position lies outside that map's size. A
// map file that cannot be read throws platform::FileError naming it.
void CheckSavePlace(const Game& g, const SaveImage& s, const std::string& name);

// Clears the game variables the load clears (GameVarRow::load_clears in
// game_vars.h): what a running event held, a map change asked for, the
// wipe's, the flash's and the countdown's leftovers, none of which goes on
// after a load.
void ClearLoadClearedGameVars(Game& g);

// The adjustments every load makes once the items are in the live game:
// the story fixes, the one-time adjustments of older saves, the settings,
// the music (the loaded track goes to SavedMusic, music_before stays
// requested), the slot number and the recomputed weapons; the game
// variables the load clears are cleared (ClearLoadClearedGameVars).
void ApplyLoadAdjustments(Game& g, int16_t n, int16_t music_before);

// Reads the number of the slot used last into LastSlot (0 when S.dat is
// missing; a damaged S.dat is reported and read as 0).
void ReadLastSlot(Game& g);
// Writes LastSlot as the only value of S.dat.
void WriteLastSlot(Game& g);

// --load: reads a save file from any path into the live game and enters the
// field as the title's load does. Throws as LoadGame does.
void StartFromSaveFile(Game& g, const std::filesystem::path& file);
// --state-out: writes the live game in the save-file format, changing
// nothing in it. Throws platform::FileError when the file cannot be written.
void WriteStateFile(const Game& g, const std::filesystem::path& file);

}  // namespace qrzt
