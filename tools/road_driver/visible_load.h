// The road's states loaded again as --load loads them: each must show the
// party (or the vehicle it rides) once the field has entered its map, also
// when the state was written while a map change's wipe hid it.
#pragma once

#include <filesystem>
#include <string>

namespace qrzt::road {

// Loads a state on the data folder data as --load does and runs the frames
// until the field shows its map; then draws the leader alone. Returns what
// keeps the party from being drawn, or the tiles from their size, or ""
// when the field shows both.
std::string LoadedPartyProblem(const std::filesystem::path& data, const std::filesystem::path& state);

// Loads every stretch's state in out (the files NN-name.state) on the data
// folder data and draws its leader. Names on stderr each state whose party
// is not drawn; returns 0 when every one is, else 1.
int CheckStatesShowTheParty(const std::filesystem::path& out, const std::filesystem::path& data);

}  // namespace qrzt::road
