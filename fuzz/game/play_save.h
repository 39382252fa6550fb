// A save used as the players use one: loaded into a started game, which
// then plays on as it would after a load. Shared by the fuzz target that
// runs it on generated saves and by the tests that replay its inputs and
// sweep the game variables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace qrzt {
struct Game;
}

namespace qrzt::fuzz {

// A game started on the data folder data (linked into scratch, so that the
// saves it writes land there), into which saves are loaded one after
// another, each as the title loads a slot.
class SavePlayer {
 public:
  // How far a save that loads is played: through the map change alone, or on
  // through the battle and the field menu.
  enum class Until : uint8_t { MapChange, Menu };

  SavePlayer(const std::filesystem::path& data, const std::filesystem::path& scratch);
  ~SavePlayer();
  SavePlayer(const SavePlayer&) = delete;
  SavePlayer& operator=(const SavePlayer&) = delete;

  // Writes bytes as the file kInputName in scratch and loads it. A refusal
  // must read as the game's refusals do (CheckRefusal); its message is
  // returned. A save that loads is played, and "" returned: the field for a
  // moment, a map change through the wipe (the map entered again where the
  // party stands), an encounter fought with the check key in which the
  // first member gains a level, then the field menu walked through its
  // screens (until says how far). Anything the sanitizers catch on the way
  // is a finding.
  std::string Play(std::span<const uint8_t> bytes, Until until = Until::Menu);

 private:
  std::filesystem::path file_;
  std::unique_ptr<Game> game_;
};

// One save played in a game of its own (SavePlayer), so that every input
// starts alike.
void PlaySave(const std::filesystem::path& data, const std::filesystem::path& scratch,
              std::span<const uint8_t> bytes);

}  // namespace qrzt::fuzz
