/*
 * Brings the program up and runs it. RunProgram checks the data folder, Form_Load loads the game
 * data, the two fonts and the random seed, and Timer1_Timer runs InitGame and then the frame loop
 * until RunFrame returns false. InitGame must follow Form_Load, since it gives the back buffer the
 * form font that Form_Load creates. It reads config.txt, opens the display and the mixer, loads
 * the fixed pictures, resets the battle queues and builds the starting state, which a --load save
 * then replaces. A ProgramEnd ends the run with its status; any other exception is printed, the
 * display and mixer are closed, and the status is 1.
 */
#include "modes/startup.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <string>

#include "frame/database.h"
#include "frame/display.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/random.h"
#include "frame/settings.h"
#include "frame/shutdown.h"
#include "frame/story_flags.h"
#include "modes/saves.h"
#include "party/inventory_order.h"
#include "party/new_game_data.h"
#include "platform/files.h"
#include "platform/text.h"
#include "ui/party_pictures.h"

namespace qrzt {

namespace {

// Seconds since midnight, as the run time's timer gives them, make the seed
// of a normal start.
uint32_t SeedFromTimeOfDay() {
  // The result is milliseconds since local midnight, from 0 to 86,399,999. At 01:00:00.250 it is
  // 3,600 seconds times 1000 plus 250, or 3,600,250.
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<uint32_t>((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 + ms);
}

void ReadStartupConfig(Game& g) {
  const auto path = g.host.data.Resolve("config.txt");
  // Each entry of StartupConfig, in order, takes the next integer field of the whole file.
  const auto bytes = platform::ReadWholeFile(path);
  platform::TextFieldReader in(std::string(bytes.begin(), bytes.end()), path.string());
  for (auto& value : g.settings.StartupConfig) value = in.Integer();
}

// The pictures loaded once at start-up.
void LoadFixedPictures(Game& g) {
  DisplayState& d = g.display;
  // Enemy sheets 0 to 13 come from enemy001.bmp to enemy014.bmp: the file number is the index plus
  // one, padded to three digits.
  for (int i = 0; i < 14; ++i) {
    std::array<char, 32> name{};
    std::snprintf(name.data(), name.size(), "\\enemy%03d.bmp", i + 1);
    d.EnemySheets[static_cast<size_t>(i)] = LoadPictureSurface(g, name.data());
  }
  d.FaceSheet = LoadPictureSurface(g, "\\battle001.bmp");
  d.HitSheet = LoadPictureSurface(g, "\\battle101.bmp");
  d.WeaponSheet = LoadPictureSurface(g, "\\battle201.bmp");
  d.EffectSheets[0] = LoadPictureSurface(g, "\\battle301.bmp");
  d.EffectSheets[1] = LoadPictureSurface(g, "\\battle302.bmp");
  d.EffectSheets[2] = LoadPictureSurface(g, "\\battle303.bmp");
  d.BattlefieldSheet = LoadPictureSurface(g, "\\battlefield\\101.gif");
  d.SystemSheet = LoadPictureSurface(g, "\\field1.bmp");
  d.BackdropSheet = LoadPictureSurface(g, "\\field2.bmp");
  d.CharacterSheet = LoadPictureSurface(g, "\\field001.bmp");
  d.ObjectSheet = LoadPictureSurface(g, "\\field101.bmp");
  d.BattleScrollSheet = LoadPictureSurface(g, "\\field\\field550.bmp");
  d.BattleCharaSheets[17] = LoadPictureSurface(g, "\\battlechara\\150.gif");
  d.BattleCharaSheets[18] = LoadPictureSurface(g, "\\battlechara\\250.gif");
  d.BattleCharaSheets[19] = LoadPictureSurface(g, "\\battlechara\\350.gif");
  d.BattleCharaSheets[20] = LoadPictureSurface(g, "\\battlechara\\450.gif");
}

// The state the development start plays on; in the normal start it only
// stands under the prologue and the title.
void SetDevelopmentTestState(Game& g) {
  g.play.CurrentMapId = 499;
  g.play.MapX = 20;
  g.play.MapY = 20;
  g.EventFlags[flags::kBarrierGone] = 0;
  for (int flag :
       {flags::kSecondWorld, flags::kTrialStoneTaken, flags::kFangGuardianBeaten, flags::kScholarInFangChamber,
        flags::kKingsSoulTaken, flags::kRiftCompanionsShown, flags::kAnnexFangTaken, flags::kBasementFangTaken,
        flags::kLaboratoryFangTaken, flags::kCaveFangTaken, flags::kDevelopmentStartMark, flags::kForestFallen,
        flags::kForestWayKnown, flags::kShipWardDevice, flags::kDoctorDead, flags::kCaptainReturned,
        flags::kGuardianAtGate})
    g.EventFlags[static_cast<size_t>(flag)] = 1;
  g.party.KeyItems[1] = 1;
  g.party.KeyItems[2] = 10;
  g.party.KeyItems[3] = 1;
  // Vehicle numbers are 1-based, so vehicle 1 fills row 0 of ParkedVehicles; under index 1, its
  // map, x and y go to columns 0, 1 and 2.
  const auto park = [&g](int vehicle, int16_t map, int16_t x, int16_t y) {
    g.field.ParkedVehicles(vehicle - 1, 1, 0) = map;
    g.field.ParkedVehicles(vehicle - 1, 1, 1) = x;
    g.field.ParkedVehicles(vehicle - 1, 1, 2) = y;
  };
  park(1, 109, 39, 35);
  park(3, 134, 28, 27);
  park(4, 134, 27, 27);
  g.world.EncounterThreshold = 30;
  g.field.WalkerTable.Sprite(0) = 1;
  g.field.WalkerTable.Facing(0) = 2;
  // A random track from 1 to 100; the normal start overwrites it with the prologue's track in
  // InitGame.
  g.frame.MusicRequest = static_cast<int16_t>(RandomBelow(g.rnd, 100) + 1);
  InventoryTable& inv = g.inventory.Inventory;
  for (int item : {191, 34, 21, 71, 72, 73, 60, 62, 63}) inv.Count(item) = 99;

  PartyRecordTable& p = g.party.PartyRecord;
  // Command slots run 1 to 3 and ability slots 1 to 4; a command of -1 leaves that slot unchanged.
  const auto set_slots = [&p](int m, std::array<int32_t, 3> commands, std::array<int32_t, 4> abilities) {
    for (int s = 0; s < 3; ++s)
      if (commands[static_cast<size_t>(s)] >= 0) p.Commands(m, s + 1) = commands[static_cast<size_t>(s)];
    for (int t = 0; t < 4; ++t) p.Abilities(m, t + 1) = abilities[static_cast<size_t>(t)];
  };
  p.Job(0) = 1;
  p.RightHand(0) = 161;
  p.LeftHand(0) = 161;
  p.Accessory(0) = 880;
  set_slots(0, {10, 6, 50}, {165, 322, 457, 528});
  p.Character(1) = 4;
  p.Job(1) = 6;
  p.Head(1) = 429;
  p.Body(1) = 848;
  p.Accessory(1) = 821;
  p.RightHand(1) = 267;
  p.LeftHand(1) = 267;
  set_slots(1, {22, 63, 2}, {0, 322, 401, 501});
  p.Job(2) = 6;
  p.RightHand(2) = 711;
  p.LeftHand(2) = 390;
  set_slots(2, {9, -1, 2}, {282, 322, 455, 0});
  p.Level(3) = 0;
  p.Mp(3) = 2;
  p.Job(3) = 6;
  p.RightHand(3) = 390;
  p.LeftHand(3) = 390;
  set_slots(3, {61, 2, 67}, {235, 322, 457, 517});

  g.party.LearnedSpells.fill(0);
  g.party.LearnedEnemySkills.fill(0);
  g.party.LearnedAbilities.Fill(0);
  g.play.MonsterRecords(131, 0) = 2;
  g.play.MonsterRecords(152, 0) = 1;
  g.play.MonsterRecords(152, 2) = 1;
  g.play.MonsterRecords(133, 2) = 2;
  g.play.MonsterRecords(11, 0) = 2;
  g.play.MonsterRecords(11, 1) = 2;
  for (int m = 0; m <= 3; ++m) g.statuses.FighterStatus(m, StatusElementNulledFirst) = 20013;
  inv.Count(1118) = 2;
  // Every named item of the upper range that is no linked-count item and no
  // spell gets ten, and counts as obtained.
  for (int item = 1900; item <= 2999; ++item) {
    // For example, a named item of type 112 or of kind 7 keeps its count, and so does an item
    // already held, rather than being set to 10.
    if (!g.db.ItemTexts.Name(item).empty() && g.db.ItemTable.Type(item) != 112 && g.db.ItemTable.Kind(item) != 7 &&
        inv.Count(item) == 0)
      inv.Count(item) = 10;
  }
  // Every held item of the range is recorded in ItemGotCount with its count, not only the ones
  // just given.
  for (int item = 1900; item <= 2999; ++item)
    if (inv.Count(item) > 0) g.play.ItemGotCount[static_cast<size_t>(item)] = inv.Count(item);
  SortInventory(g);
  for (int r = 0; r <= 99; ++r) {
    if (!g.db.RecipeTexts(r, 0).empty()) {
      g.party.RecipeBook(r, 0) = 1;
      // Recipes 1, 4, 7 and so on also get their second column set.
      if (r % 3 == 1) g.party.RecipeBook(r, 1) = 1;
    }
  }
  g.party.LearnedTechniques.fill(1);
  inv.Count(1502) = 1;  // after the list was rebuilt: listed from the next rebuild on
}

// The inventory counts a start begins with.
void SetStartingInventory(Game& g, bool development) {
  InventoryTable& inv = g.inventory.Inventory;
  // A normal start gets only items 1 and 8; the development start gets the table below instead.
  if (!development) {
    inv.Count(1) = 10;
    inv.Count(8) = 1;
    return;
  }
  const std::pair<int, int16_t> counts[] = {
      {1, 2},   {8, 21},  {258, 21}, {101, 2}, {102, 2}, {103, 2}, {401, 2}, {402, 3},
      {403, 4}, {551, 5}, {552, 6},  {553, 7}, {701, 8}, {702, 2}, {801, 3}, {802, 4},
  };
  for (const auto& [item, count] : counts) inv.Count(item) = count;
}

}  // namespace

void Form_Load(Game& g) {
  SettingsState& s = g.settings;
  s.DebugMode = 0;
  s.DebugTools = 0;
  s.VersionText = "0.4702";
  LoadGameData(g);
  const auto font_file = platform::FindGothicFont();
  g.display.FormFont = std::make_shared<platform::Font>(font_file, kFormFontPixels);
  g.display.PictureFont = std::make_shared<platform::Font>(font_file, kPictureFontPixels);
  // A seed given in the host options makes runs repeat; otherwise the time of day seeds the
  // generator.
  g.rnd.Seed(g.host.options.seeded ? g.host.options.seed : SeedFromTimeOfDay());
  // InitGame replaces this with the cursor-wait setting once the display is open.
  s.KeyRepeatFrames = 6;
}

void InitGame(Game& g) {
  SettingsState& s = g.settings;
  DisplayState& d = g.display;
  ReadStartupConfig(g);
  // The development test must see the full code before it is cut to its last two digits. 4701
  // turns DebugMode on and becomes 1, the window; 4702 becomes 2, full screen.
  if (DisplayCodeIsDevelopment(s.StartupConfig[0])) s.DebugMode = 1;
  s.StartupConfig[0] = static_cast<int16_t>(s.StartupConfig[0] % 100);
  DefaultSettings(g);

  if (DisplayCodeIsWindow(s.StartupConfig[0])) {
    // A window that cannot open ends the program with status 1, through a ProgramEnd that
    // RunProgram returns.
    if (!OpenDisplay(g, kScreenWidth, kScreenHeight, false)) throw ProgramEnd{1};
  } else {
    if (OpenDisplay(g, kScreenWidth, kScreenHeight, true)) {
      HideMouseCursor(g);
    } else {
      // The form is unloaded, which runs the shutdown.
      Shutdown(g, 1);
    }
  }
  // Read after DefaultSettings has run, so this is the settings' cursor wait.
  s.KeyRepeatFrames = s.ConfigValues[CfgCursorWait];
  OpenMixer(g);
  g.frame.FramePeriod = 40;
  LoadFixedPictures(g);

  d.ClearColor = RgbToSurfaceColor(g, platform::Rgb(0, 0, 0));
  d.BackBuffer->font = d.FormFont.get();
  d.BackBuffer->fore_color = platform::Rgb(255, 255, 255);
  ClearSurface(d.BackBuffer, d.ClearColor);

  BattleState& b = g.battle;
  // All 21 action-queue entries, 0 to 20, are marked empty and the 21 battle variables are zeroed;
  // every input-queue entry becomes 4.
  for (int i = 0; i <= 20; ++i) b.ActionQueue.Actor(i) = ActionQueueTable::Empty;
  b.InputQueue.fill(4);
  for (int i = 0; i <= 20; ++i) b.BattleVars[static_cast<size_t>(i)] = 0;
  b.BattleFlashColor = 0;

  const bool development = s.DebugMode == 1;
  ReadLastSlot(g);
  SetStartingInventory(g, development);
  b.FormationId = 0;
  g.GameVars[StartValue] = 30;
  if (development) {
    s.NormalPlay = 0;
    s.DebugTools = 1;
  } else {
    s.NormalPlay = 1;
  }
  InitNewGameData(g);
  // The test state is built on every start, after InitNewGameData. A normal start then sets the
  // prologue mode, track 184 and a zero screen timer over it.
  SetDevelopmentTestState(g);
  if (!development) {
    g.frame.GameMode = ModePrologue;
    g.frame.MusicRequest = 184;
    g.frame.ScreenTimer = 0;
  }
  // --load: straight into the field of a saved game.
  if (!g.host.options.load.empty()) StartFromSaveFile(g, g.host.options.load);
  // Loaded after any save, so the pictures match the party finally in place.
  LoadPartyBattlePictures(g);
}

void Timer1_Timer(Game& g) {
  InitGame(g);
  g.frame.SecondClock = 0;
  // Each RunFrame call runs one frame; when it returns false, the shutdown runs with status 0.
  while (RunFrame(g)) {
  }
  Shutdown(g, 0);
}

int RunProgram(Game& g) {
  try {
    const auto& root = g.host.data.Root();
    if (!std::filesystem::is_directory(root))
      throw platform::FileError("data folder " + root.string() + " does not exist");
    Form_Load(g);
    Timer1_Timer(g);
  } catch (const ProgramEnd& end) {
    return end.status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qrzt: %s\n", e.what());
    // Closing may throw in turn; that is swallowed, so the message already printed stands and the
    // status stays 1.
    try {
      CloseDisplay(g);
      CloseMixer(g);
    } catch (...) {
    }
    return 1;
  }
  return 0;
}

}  // namespace qrzt
