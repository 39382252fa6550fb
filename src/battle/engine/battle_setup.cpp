/*
 * Builds a battle from formation data, writing directly into the battle tables. SetupBattle first
 * resets the per-battle tables, then copies in the party, loads the enemies, and rolls random
 * gauges. It then applies start-of-battle abilities and guest gauges, picks and loads the
 * background, rolls for first strike or back attack, applies event-battle absences and finally
 * chooses the music. The order matters because later steps overwrite earlier gauges, which is why
 * ability 272 is applied a second time at the end. The chosen background depends on the chipset
 * and the tile under the party, then on map-range rows, then on the vehicle and debug settings.
 */
#include "battle/engine/battle_setup.h"

#include <cstdlib>
#include <string>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "party/guest_party.h"
#include "party/status_rules.h"
#include "ui/party_pictures.h"

namespace qrzt {
namespace {

constexpr int kFullGauge = 6400;

// Every per-battle table back to its empty state; the party's statuses
// carry over from the field.
void ResetBattleTables(Game& g) {
  BattleState& b = g.battle;
  b.ScreenFrame = 0;
  b.BattleFlashColor = 0;
  b.BattleVars.fill(0);
  b.CurrentAction.fill(0);
  b.HitState.Fill(0);
  b.FighterFlags.Fill(0);
  b.FighterRecord.Fill(0);
  b.FighterNames.fill("");
  b.GoldGained.fill(0);
  b.EnemySkillsThisBattle.fill(0);
  b.StoredActions.Fill(0);
  // Only enemy slots are cleared here. The party's statuses carry over from the field.
  for (int f = 4; f < 12; ++f)
    for (int s = 0; s < kStatusCount; ++s) g.statuses.FighterStatus(f, s) = 0;
  // RunningFrame opens the command row only when InputQueue[0] is below 4, so filling with 4
  // starts the battle with no member waiting for input.
  b.InputQueue.fill(4);
  b.ActionQueue.Fill(0);
  // Fill(0) alone would leave fighter 0 as the actor of every row, so each row is explicitly
  // marked Empty.
  for (int i = 0; i < ActionQueueTable::Rows; ++i) b.ActionQueue.Actor(i) = ActionQueueTable::Empty;
  b.ActionPhase = PhaseIdle;
  b.ImpactFlag = 0;
  b.PhaseTimer = 0;
  b.GuestBattle = 0;
  b.GuestPartyInstalled = 0;
  for (int i = 0; i <= 4; ++i) b.CursorState[static_cast<size_t>(i)] = 0;
  for (int m = 0; m < 4; ++m) b.FighterNames[static_cast<size_t>(m)] = g.party.PartyNames(m, 0);

  // The battle-wide timers and the tables of the reactions and side effects
  // last one battle; the saved hands go with the fighter flags they guard.
  b.BattleTimers.fill(0);
  b.HitElements.fill(0);
  b.RepeatHits.fill(0);
  b.TriggerTarget.fill(0);
  b.SavedGauge.fill(0);
  b.CommandItem.fill(0);
  b.EffectMessage.clear();
  b.EffectMessageTimer = 0;
  b.HandsSwapped.fill(0);
  b.KillCredit.Fill(0);
  b.HomeX.fill(0);
  b.HomeY.fill(0);
}

void SetUpPartySlots(Game& g) {
  BattleState& b = g.battle;
  const PartyRecordTable& pr = g.party.PartyRecord;
  for (int m = 0; m < 4; ++m) {
    b.FighterRecord.DataId(m) = pr.Character(m);
    // Row must be copied before PlacePartyFighter, because the X position depends on it.
    b.FighterRecord.Row(m) = pr.Row(m);
    PlacePartyFighter(g, m);
    b.FighterRecord.Hp(m) = pr.Hp(m);
    b.FighterRecord.Mp(m) = pr.Mp(m);
    for (int i = 0; i < PartyRecordTable::AbilitySlotCount; ++i)
      b.BattleAbilitySlots(m, i) = Wrap16(pr.AbilitySlots(m, i));
  }
}

void SetUpEnemySlots(Game& g, int f) {
  BattleState& b = g.battle;
  const FormationData& ft = g.db.FormationTable;
  for (int k = 0; k < 8; ++k) {
    b.FighterRecord.DataId(4 + k) = ft.EnemiesOr0(f, k, 0);
    b.FighterRecord.X(4 + k) = ft.EnemiesOr0(f, k, 1);
    b.FighterRecord.Y(4 + k) = ft.EnemiesOr0(f, k, 2);
  }
  const EnemyData& et = g.db.EnemyTable;
  for (int s = 4; s < 12; ++s) {
    ClearStatuses(g, s, 0);
    const int32_t id = b.FighterRecord.DataId(s);
    // Columns 2 and 3 of the sprite rectangle provide the width and height. Enemies start at their
    // maximum HP and MP.
    b.FighterRecord.Width(s) = et.SpriteRectOr0(id, 2);
    b.FighterRecord.Height(s) = et.SpriteRectOr0(id, 3);
    b.FighterRecord.Hp(s) = et.MaxHpOr0(id);
    b.FighterRecord.Mp(s) = et.MaxMpOr0(id);
  }
}

// The start-of-battle abilities, in the order they are tried for a slot.
using StartEffect = void (*)(Game& g, int s);
struct StartAbility {
  int16_t ability;
  StartEffect effect;
};

void SetStatus(Game& g, int s, int status, int16_t v) { g.statuses.FighterStatus(s, status) = v; }

// The table is tried in order for each slot, so an earlier effect can feed a later one. For
// example, a slot holding both 984 and 528 is first set to 0 HP and then marked absent.
constexpr StartAbility kStartAbilities[] = {
    {535, [](Game& g, int s) { g.battle.FighterRecord.Mp(s) = 0; }},
    {502, [](Game& g, int s) { SetStatus(g, s, StatusActionCountdown, 800); }},
    {537, [](Game& g, int s) { g.battle.FighterFlags.Absent(s) = 1; }},
    {984, [](Game& g, int s) { g.battle.FighterRecord.Hp(s) = 0; }},
    {993, [](Game& g, int s) { g.battle.FighterFlags.Absent(s) = 1; }},
    {990,
     [](Game& g, int s) {
       // Comes closer as the countdown runs out.
       const int32_t countdown = g.GameVars[Countdown];
       if (countdown >= 1000) return;
       int32_t& x = g.battle.FighterRecord.X(s);
       // For example, countdown 400 gives IDiv(600, 30) x 5 = +100, so a fighter at x 20 stops at
       // the cap of 110.
       x = std::min<int32_t>(x + IDiv(1000 - countdown, 30) * 5, 110);
     }},
    {272, [](Game& g, int s) { g.battle.FighterRecord.Gauge(s) = kFullGauge; }},
    {831, [](Game& g, int s) { SetStatus(g, s, StatusDeflect, 20000); }},
    {832, [](Game& g, int s) { SetStatus(g, s, StatusMagicBarrier, 20000); }},
    {833, [](Game& g, int s) { SetStatus(g, s, StatusPhysicalBarrier, 20000); }},
    {834, [](Game& g, int s) { SetStatus(g, s, StatusHaste, 20000); }},
    {835, [](Game& g, int s) { SetStatus(g, s, StatusImage, 20000); }},
    {840, [](Game& g, int s) { SetStatus(g, s, StatusRegen, 10002); }},
    {839, [](Game& g, int s) { SetStatus(g, s, StatusChangedForm, 20002); }},
    {836,
     [](Game& g, int s) {
       SetStatus(g, s, StatusPhysicalBarrier, 20000);
       SetStatus(g, s, StatusMagicBarrier, 20000);
       // Regen becomes 10000 plus a rounded 0..120 roll.
       SetStatus(g, s, StatusRegen, Wrap16(10000 + RoundHalfEven(RandomTimes(g.rnd, 120))));
     }},
    {528,
     [](Game& g, int s) {
       if (g.battle.FighterRecord.Hp(s) == 0) g.battle.FighterFlags.Absent(s) = 1;
     }},
    {897,
     [](Game& g, int) {
       // This acts on slots 5 to 10 whichever slot holds the ability.
       for (int j = 5; j <= 10; ++j)
         if (g.battle.FighterRecord.X(j) < 0) g.battle.FighterFlags.Absent(j) = 20000;
     }},
};

void ApplyStartAbilities(Game& g) {
  for (int s = 0; s < 12; ++s)
    for (const StartAbility& a : kStartAbilities)
      if (HasAbility(g, s, a.ability) == 1) a.effect(g, s);
}

void SetGuestGauges(Game& g) {
  static constexpr int32_t kKind1[] = {3600, 5200, 4400, 6000, 6200};
  static constexpr int32_t kKind8[] = {2500, 5000, 5500, 4000, 6400};
  const int16_t kind = g.battle.GuestBattle;
  if (kind != 1 && kind != 8) return;
  const int32_t* gauges = kind == 1 ? kKind1 : kKind8;
  // This sets slots 0 to 4, which includes the first enemy slot.
  for (int s = 0; s < 5; ++s) g.battle.FighterRecord.Gauge(s) = gauges[s];
}

// The first-strike and back-attack roll, r in 0..100.
void OpeningRoll(Game& g) {
  BattleState& b = g.battle;
  FighterRecordTable& fr = b.FighterRecord;
  const auto roll = [&g] { return RoundHalfEven(RandomTimes(g.rnd, 100)); };
  if (g.db.FormationTable.BossOr0(b.FormationId) == 0) {
    int32_t r = roll();
    // The window is r below 5, or r below 10 when PartyHasAbility(456) returns 1. A first strike
    // gives the party gauges of 6300-6399 and the enemies 1400-1499, then rolls r again.
    if (r < 5 * (1 + PartyHasAbility(g, 456))) {
      b.StrikeMode = 1;
      for (int s = 0; s < 4; ++s) fr.Gauge(s) = 6300 + RandomBelow(g.rnd, 100);
      for (int s = 4; s < 12; ++s) fr.Gauge(s) = 1400 + RandomBelow(g.rnd, 100);
      r = roll();
    }
    bool scout = PartyHasAbility(g, 422) == 1 || PartyHasAbility(g, 821) == 1;
    for (int m = 0; m < 4; ++m) scout = scout || g.party.PartyRecord.Job(m) == 8;
    if (scout) r -= 10;
    if (PartyHasAbility(g, 515) == 1) r += 30;
    // A back attack can override a first strike already rolled. For example, r 70 with ability 515
    // becomes 100, and a scout's -10 leaves 90, which is no back attack.
    if (r > 95) b.StrikeMode = 2;
  }
  // Battle kind 2 forces a back attack, even against a boss formation.
  if (b.BattleKind == 2) b.StrikeMode = 2;
  if (b.StrikeMode != 2) return;
  for (int s = 4; s < 12; ++s) fr.Gauge(s) = 6300 + RandomBelow(g.rnd, 100);
  for (int m = 0; m < 4; ++m) {
    // Flipping the row and re-placing the fighter moves each member to the other column (15
    // pixels).
    fr.Row(m) = 1 - fr.Row(m);
    fr.Gauge(m) = 1400 + RandomBelow(g.rnd, 100);
    PlacePartyFighter(g, m);
  }
}

void ApplyEventBattle(Game& g) {
  BattleState& b = g.battle;
  if (b.EventBattle[0] <= 0) return;
  for (int m = 0; m < 4; ++m)
    if (m != b.EventBattle[1]) b.FighterFlags.Absent(m) = 20000;
  for (int s = 5; s <= 8; ++s) {
    b.FighterRecord.X(s) -= 300;
    b.FighterFlags.Absent(s) = 20000;
  }
}

int32_t TrackNumber(const std::string& text) {
  // strtol reads the leading decimal digits, so a track entry that does not start with a number
  // gives 0.
  return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// The formation's music, or the player's battle theme in place of a listed
// battle theme; the field music is kept to come back to.
void ChooseBattleMusic(Game& g, int f) {
  // With the field music kept, nothing is saved, and BattleEnd4 skips the restore as well.
  if (g.GameVars[KeepFieldMusic] != 0) return;
  FrameState& fs = g.frame;
  fs.SavedMusic = fs.MusicRequest;
  fs.SavedMusicPos = MusicPosition(g);
  fs.MusicRequest = g.db.FormationTable.MusicOr0(f);
  const Database& db = g.db;
  const int count = db.BattleMusicCount;
  // q is a random entry number starting at 1. It is used only when the setting equals the track
  // count.
  const int q = 1 + RandomBelow(g.rnd, std::max(count - 2, 0));
  const int setting = g.settings.ConfigValues[CfgBattleMusic];
  for (int entry = 1; entry <= count - 1; ++entry) {
    if (TrackNumber(db.BattleMusicTracks.Get(entry)) != fs.MusicRequest) continue;
    int chosen = 0;
    // For example, with count 5 and setting 2, formation music that matches any listed entry
    // becomes entry 2's track. A setting of 0 leaves the formation's music unchanged.
    if (setting == count) {
      chosen = q;
    } else if (setting > 0) {
      chosen = setting;
    } else {
      continue;
    }
    fs.MusicRequest = Wrap16(TrackNumber(db.BattleMusicTracks.Get(chosen)));
    return;
  }
}

// Map ranges that pick a background, later rows overriding earlier ones.
struct MapBackground {
  int16_t first, last, background;
};
constexpr int16_t kAnyKind5 = -1;  // the row that battle kind 5 also takes
constexpr MapBackground kMapBackgrounds[] = {
    {1040, 1049, 18},        {1093, 1105, 17}, {910, 925, 19},   {940, 953, 47},   {1129, 1135, 20},
    {1120, 1128, 21},        {1181, 1199, 22}, {1200, 1210, 24}, {1232, 1235, 39}, {1250, 1259, 25},
    {542, 547, 27},          {631, 639, 16},   {831, 835, 16},   {1277, 1277, 16}, {1061, 1061, 29},
    {1072, 1072, 29},        {590, 591, 29},   {870, 870, 29},   {852, 859, 29},   {870, 877, 44},
    {792, 797, 41},          {881, 888, 43},   {1305, 1306, 29}, {1330, 1336, 30}, {1337, 1337, 32},
    {1339, 1339, kAnyKind5}, {1030, 1030, 26}, {542, 547, 27},   {1300, 1303, 27}, {799, 799, 27},
    {800, 808, 28},          {1401, 1413, 42}, {1443, 1443, 46},
};

int16_t BackgroundByChipset(const Game& g) {
  const FieldState& fld = g.field;
  const int16_t chipset = fld.ChipsetId;
  // under is the tile the party stands on, and corner is the map's top-left tile.
  const int16_t under = fld.MapTiles.Get(g.play.MapX, g.play.MapY);
  const int16_t corner = fld.MapTiles.Get(0, 0);
  switch (chipset) {
    case 0:
    case 5: return 6;
    case 1: return 5;
    case 6: return 10;
    case 8: return 8;
    case 10:
    case 21: return 2;
    case 2:
    case 3:
    case 15:
    case 16:
    case 17: {
      int16_t b = 1;
      // A corner tile of 7 on chipset 17 overrides the tile-under test below.
      if (under == 263 || (under == 173 && chipset == 2)) b = 40;
      if (corner == 7 && chipset == 17) b = 5;
      return b;
    }
    case 13:
    case 23: {
      int16_t b = Wrap16(g.db.ChipBattleBackground.Get(under) + 1);
      // The table value plus 1 above 90 falls back to 5. Tile 72 forces 25 whatever the table
      // says.
      if (b > 90) b = 5;
      if (under == 72) b = 25;
      return b;
    }
    case 14: return corner == 387 ? 29 : 1;
    default: return 1;
  }
}

}  // namespace

void PlacePartyFighter(Game& g, int m) {
  FighterRecordTable& fr = g.battle.FighterRecord;
  // For example, m 2 in row 1 gives x 225 + 8 + 15 = 248 and y 62 + 54 = 116.
  fr.X(m) = 225 + 4 * m + 15 * fr.Row(m);
  fr.Y(m) = 62 + 27 * m;
  fr.Width(m) = 27;
  fr.Height(m) = 27;
}

int16_t ChooseBattleBackground(const Game& g) {
  int16_t b = BackgroundByChipset(g);
  const int16_t map = g.play.CurrentMapId;
  // Every row is checked, and the last match wins. Map 870 matches {870,870,29} and then
  // {870,877,44}, so it ends with 44.
  for (const MapBackground& row : kMapBackgrounds) {
    const bool on_map = map >= row.first && map <= row.last;
    if (row.background == kAnyKind5) {
      // This row gives 31 on map 1339, or in any battle of kind 5 whatever the map.
      if (on_map || g.battle.BattleKind == 5) b = 31;
    } else if (on_map) {
      b = row.background;
    }
  }
  // The vehicle and debug checks come last and override every map row.
  if (g.GameVars[Vehicle] == 1) b = 7;
  if (g.settings.DebugMode == 1) b = 32;
  return b;
}

void SetupBattle(Game& g, int16_t& formation) {
  BattleState& b = g.battle;
  g.GameVars[ColosseumWon] = 0;
  b.BattleKind = 0;
  // Formation 0 fights row 5, but its own row decides the boss test.
  b.FormationId = formation;
  // formation is passed by reference, so the caller also receives 5.
  if (formation == 0) formation = 5;
  const int f = formation;
  // The index is clamped to 0..999 and the count saturates at 9999.
  int16_t& count = g.play.FormationBattleCount[static_cast<size_t>(Clamp(f, 0, 999))];
  count = static_cast<int16_t>(std::min(count + 1, 9999));

  ResetBattleTables(g);
  b.BattleKind = g.db.FormationTable.BattleKindOr0(f);
  if (b.BattleKind > 0) {
    SetGuestParty(g, b.BattleKind);
    // This flag is what BattleEnd4 checks to restore the regular party, so it is set only for the
    // guest kinds 1 and 8.
    b.GuestPartyInstalled = (b.GuestBattle == 1 || b.GuestBattle == 8) ? 1 : 0;
    LoadPartyBattlePictures(g);
  }
  SetUpPartySlots(g);
  SetUpEnemySlots(g, f);
  // Random starting gauges of 2400-3399 come before the abilities and guest gauges that may
  // overwrite them.
  for (int s = 0; s < 12; ++s) b.FighterRecord.Gauge(s) = 2400 + RandomBelow(g.rnd, 1000);
  ApplyStartAbilities(g);
  SetGuestGauges(g);

  b.BattleBackgroundId = ChooseBattleBackground(g);
  if (b.BattleKind == 6) {
    // A battle that may be lost, fought on the lone member's own ground.
    static constexpr int16_t kByCharacter[] = {35, 37, 38, 36};
    b.EventBattle[0] = 1;
    // The background follows the data id of the lone member at EventBattle[1]. Ids outside 0..3
    // keep the chosen background.
    const int32_t who = b.FighterRecord.Get(b.EventBattle[1], FighterRecordTable::DataIdColumn);
    if (who >= 0 && who <= 3) b.BattleBackgroundId = kByCharacter[who];
  }
  // Battlefield pictures are stored at background number + 100.
  g.display.BattlefieldSheet =
      LoadOptionalPictureSurface(g, "\\battlefield\\" + std::to_string(b.BattleBackgroundId + 100) + ".gif");

  b.StrikeMode = 0;
  if (b.BattleKind == 4)
    for (int s = 5; s <= 9; ++s) b.FighterFlags.Absent(s) = 10000;
  // Event battles and kinds 1, 6 and 7 never roll for first strike or back attack, so their gauges
  // stay as set above.
  if (b.EventBattle[0] < 1 && b.BattleKind != 1 && b.BattleKind != 6 && b.BattleKind != 7) OpeningRoll(g);
  ApplyEventBattle(g);
  // OpeningRoll and SetGuestGauges may have overwritten the full gauge given by the start-ability
  // table, so ability 272 is applied again here.
  for (int s = 0; s < 12; ++s)
    if (HasAbility(g, s, 272) == 1) b.FighterRecord.Gauge(s) = kFullGauge;
  ChooseBattleMusic(g, f);
}

}  // namespace qrzt
