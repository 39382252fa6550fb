// A save used as the players use one: loaded into a started game, which
// then plays on as it would after a load. Shared by the fuzz target that
// runs it on generated saves and by the test that replays its inputs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace qrzt::fuzz {

// Writes bytes as the file kInputName in the folder scratch, starts a game
// on the data folder data (linked into scratch, so that the saves it writes
// land there) and loads the file into it. A refusal must read
// as the game's refusals do (CheckRefusal). A save that loads is played:
// the field for a moment, an encounter fought with the check key in which
// the first member gains a level, then the field menu walked through its
// screens. Anything the sanitizers catch on the way is a finding.
void PlaySave(const std::filesystem::path& data, const std::filesystem::path& scratch,
              std::span<const uint8_t> bytes);

}  // namespace qrzt::fuzz
