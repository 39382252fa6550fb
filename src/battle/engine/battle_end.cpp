#include "battle/engine/battle_end.h"

#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/field_use.h"
#include "party/fighter_stats.h"
#include "party/guest_party.h"
#include "party/member_stats.h"
#include "party/status_rules.h"
#include "ui/party_pictures.h"

namespace qrzt {
namespace {

constexpr int16_t kMaxKillCount = 32767;

void ClearEncounterAndEventState(Game& g) {
  WorldState& w = g.world;
  w.EncounterSteps = 0;
  w.EncounterThreshold = 0;
  w.SavedEncounterSteps = 0;
  w.SavedEncounterThreshold = 0;
  g.battle.EventBattle.fill(0);
  g.frame.GameMode = ModeBattleOver;
  g.battle.BattleVars.fill(0);
}

// Every enemy lying at 0 HP is counted as defeated, however the battle ended.
void CountDefeatedEnemies(Game& g) {
  const FighterRecordTable& r = g.battle.FighterRecord;
  for (int e = 4; e < 12; ++e) {
    const int32_t id = r.DataId(e);
    if (id <= 0 || id >= 2000 || r.Hp(e) != 0) continue;
    int16_t& count = g.play.MonsterRecords(id, 1);
    if (count < kMaxKillCount) ++count;
  }
}

// Battle HP and MP, with the recovery abilities of an active member, held
// to the member's maxima.
void WriteBackHpMp(Game& g, int m) {
  const int32_t max_hp = GetMemberStat(g, m, StatMaxHp);
  const int32_t max_mp = GetMemberStat(g, m, StatMaxMp);
  int64_t hp = g.battle.FighterRecord.Hp(m);
  int64_t mp = g.battle.FighterRecord.Mp(m);
  if (GetFighterState(g, m) == FighterActive) {
    if (HasAbility(g, m, 235)) hp += IDiv(max_hp, 4);
    if (HasAbility(g, m, 236)) mp += IDiv(max_mp, 8);
  }
  PartyRecordTable& p = g.party.PartyRecord;
  p.Hp(m) = static_cast<int32_t>(hp < 0 ? 0 : (hp > max_hp ? max_hp : hp));
  p.Mp(m) = static_cast<int32_t>(mp < 0 ? 0 : (mp > max_mp ? max_mp : mp));
}

// The hands a weapon swap changed go back to what they held before it.
void RestoreSwappedHands(Game& g, int m) {
  BattleState& b = g.battle;
  FighterFlagsTable& f = b.FighterFlags;
  if (f.SwappedLeft(m) <= 0 && f.SwappedRight(m) <= 0 && b.HandsSwapped[m] == 0) return;
  g.party.PartyRecord.RightHand(m) = f.SavedRightHand(m);
  g.party.PartyRecord.LeftHand(m) = f.SavedLeftHand(m);
  f.SavedRightHand(m) = 0;
  f.SavedLeftHand(m) = 0;
  f.SwappedRight(m) = 0;
  f.SwappedLeft(m) = 0;
  b.HandsSwapped[m] = 0;
}

void WriteBackMember(Game& g, int m) {
  WriteBackHpMp(g, m);
  ClearStatuses(g, m, 9);
  for (int i = 0; i < PartyRecordTable::AbilitySlotCount; ++i)
    g.party.PartyRecord.AbilitySlots(m, i) = g.battle.BattleAbilitySlots(m, i);
  RestoreSwappedHands(g, m);
}

// The guest party leaves whenever the set-up installed one; a battle of
// any other kind above 0 reloads the party's pictures all the same.
void BringPartyBack(Game& g) {
  BattleState& b = g.battle;
  if (b.GuestPartyInstalled == 1) {
    RestoreParty(g, b.GuestBattle == 8 ? 8 : 1);
    b.GuestPartyInstalled = 0;
    LoadPartyBattlePictures(g);
  } else if (b.BattleKind > 0) {
    LoadPartyBattlePictures(g);
  }
}

// The temporary form of command 92 becomes 92 again.
void RevertCommand93(Game& g) {
  for (int m = 0; m < 4; ++m) {
    for (int i = 0; i < 4; ++i)
      if (g.battle.BattleAbilitySlots(m, i) == 93) g.battle.BattleAbilitySlots(m, i) = 92;
    for (int i = 0; i < PartyRecordTable::AbilitySlotCount; ++i)
      if (g.party.PartyRecord.AbilitySlots(m, i) == 93) g.party.PartyRecord.AbilitySlots(m, i) = 92;
  }
}

}  // namespace

void BattleEnd4(Game& g, int16_t Epatarn) {
  ClearEncounterAndEventState(g);
  CountDefeatedEnemies(g);
  for (int m = 0; m < 4; ++m) WriteBackMember(g, m);
  BringPartyBack(g);
  if (Epatarn != EndWipeoutToTitle && g.GameVars[KeepFieldMusic] == 0) {
    g.frame.MusicRequest = g.frame.SavedMusic;
    g.music.MusicResume = g.frame.SavedMusicPos;
  }
  RevertCommand93(g);
  UpdateGrowingWeapons(g);
}

}  // namespace qrzt
