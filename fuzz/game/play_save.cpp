#include "game/play_save.h"

#include <fstream>
#include <initializer_list>
#include <memory>
#include <vector>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "modes/saves.h"
#include "modes/startup.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "support/fuzz_support.h"

namespace qrzt::fuzz {

namespace {

// The road's first formation: enemies any party can fight.
constexpr int16_t kFormation = 1;
// The rows of the field menu's command list.
constexpr int kMenuRows = 9;

class Player {
 public:
  explicit Player(Game& g) : g_(g) {}
  // Runs n frames, pressing key (0: none) on every other one; false once the
  // program has ended.
  bool Frames(int n, int key = 0) {
    for (int f = 0; f < n; ++f) {
      if (key != 0 && f % 2 == 0) g_.host.keys.Press(key);
      const bool running = RunFrame(g_);
      if (key != 0) g_.host.keys.Release(key);
      if (!running) return false;
    }
    return true;
  }

 private:
  Game& g_;
};

// The map entered again where the party stands, through the wipe, as a
// warp with the wipe asks for it: the wipe closes, the field enters the map
// once no event runs, and the wipe opens again.
void MapChange(Game& g, Player& play) {
  auto& vars = g.GameVars;
  if (vars[WarpMap] == 0 && g.music.WipeStep == 0) {
    vars[WarpMap] = g.play.CurrentMapId;
    vars[WarpX] = g.play.MapX;
    vars[WarpY] = g.play.MapY;
    vars[WarpFacing] = g.field.WalkerTable.Facing(0);
    vars[WarpNow] = 0;
    g.music.WipeStep = 1;
  }
  for (int f = 0; f < 60 && (g.music.WipeStep > 0 || g.frame.GameMode != ModeField); ++f)
    if (!play.Frames(1)) return;
}

void Battle(Game& g, Player& play) {
  g.GameVars[ForcedFormation] = kFormation;
  g.world.EncounterSteps = g.world.EncounterThreshold;
  g.field.EncounterFlashCount = 21;
  for (int f = 0; f < 200 && g.frame.GameMode != ModeBattle; ++f)
    if (!play.Frames(1)) return;
  if (g.frame.GameMode != ModeBattle) return;
  // The first member one point short of a level; the enemies one blow from
  // falling, so that the battle ends in a victory.
  PartyRecordTable& p = g.party.PartyRecord;
  const int32_t next = g.db.ExpTable.Get(p.Level(0));
  if (next > 0) p.Exp(0) = next - 1;
  for (int s = 4; s < 12; ++s)
    if (g.battle.FighterRecord.Hp(s) > 1) g.battle.FighterRecord.Hp(s) = 1;
  for (int f = 0; f < 600 && g.frame.GameMode != ModeField; f += 20)
    if (!play.Frames(20, 'X')) return;
}

// Each row of the menu in turn: its screen opened, its cursor moved once,
// and left again.
void Menu(Game& g, Player& play) {
  for (int row = 0; row < kMenuRows; ++row) {
    for (int f = 0; f < 60 && g.frame.GameMode != ModeMenu; f += 2)
      if (!play.Frames(2, 'S')) return;
    for (int r = 0; r < row; ++r)
      if (!play.Frames(12, platform::VkDown)) return;
    for (int key : {int{'X'}, int{platform::VkDown}, int{'X'}, int{'Z'}, int{'Z'}})
      if (!play.Frames(12, key)) return;
  }
}

// The data folder the game plays on: the sample data linked into the
// scratch folder, so that the save screen writes its slots there. What an
// earlier input wrote is removed, so that every input starts alike.
std::filesystem::path PlayFolder(const std::filesystem::path& data, const std::filesystem::path& scratch) {
  namespace fs = std::filesystem;
  const fs::path dir = scratch / "data";
  if (!fs::exists(dir)) {
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(data)) fs::create_symlink(e.path(), dir / e.path().filename());
  }
  std::vector<fs::path> written;
  for (const auto& e : fs::directory_iterator(dir))
    if (!e.is_symlink()) written.push_back(e.path());
  for (const fs::path& f : written) fs::remove_all(f);
  return dir;
}

}  // namespace

SavePlayer::SavePlayer(const std::filesystem::path& data, const std::filesystem::path& scratch)
    : file_(scratch / kInputName), game_(std::make_unique<Game>()) {
  Game& g = *game_;
  g.host.data = platform::DataFolder(PlayFolder(data, scratch));
  g.host.options.seeded = true;
  g.host.options.seed = 1;
  Form_Load(g);
  InitGame(g);
}

SavePlayer::~SavePlayer() = default;

std::string SavePlayer::Play(std::span<const uint8_t> bytes, Until until) {
  {
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Game& g = *game_;
  try {
    StartFromSaveFile(g, file_);
  } catch (const platform::FileError& e) {
    CheckRefusal(e);
    return e.what();
  }
  Player play(g);
  if (!play.Frames(30)) return "";  // the map loads and the field settles
  if (g.frame.GameMode == ModeField) MapChange(g, play);
  if (until == Until::MapChange) return "";
  if (g.frame.GameMode == ModeField) Battle(g, play);
  if (g.frame.GameMode == ModeField) Menu(g, play);
  return "";
}

void PlaySave(const std::filesystem::path& data, const std::filesystem::path& scratch,
              std::span<const uint8_t> bytes) {
  SavePlayer(data, scratch).Play(bytes);
}

}  // namespace qrzt::fuzz
