// The common battle end: what goes back into the party and the field, by
// end pattern, on a hand-set battle.
#include "battle/engine/battle_end.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle_fixture.h"
#include "frame/game.h"
#include "party/guest_party.h"
#include "party/member_stats.h"

namespace qrzt {
namespace {

using testing_support::BattleFixture;

// Members with 400 max HP and 80 max MP.
struct EndFixture : BattleFixture {
  EndFixture() {
    g.db.LevelHpTable[1] = 10000;
    g.db.LevelMpTable[1] = 10000;
    for (int m = 0; m < 4; ++m) {
      g.party.PartyRecord.HpBase(m) = 400;
      g.party.PartyRecord.MpBase(m) = 80;
      g.battle.FighterRecord.Mp(m) = 10;
    }
  }
  PartyRecordTable& pr() { return g.party.PartyRecord; }
};

TEST(BattleEnd, MembersTakeTheirBattleHpMpSlotsAndLastingStatusesBack) {
  EndFixture f;
  ASSERT_EQ(GetMemberStat(f.g, 0, StatMaxHp), 400);
  ASSERT_EQ(GetMemberStat(f.g, 0, StatMaxMp), 80);
  BattleState& b = f.g.battle;
  // Member 0: recovery abilities 235 (+400 \ 4) and 236 (+80 \ 8).
  b.BattleAbilitySlots(0, 0) = 235;
  b.BattleAbilitySlots(0, 1) = 236;
  // Member 1: fallen with the same abilities: no recovery, HP stays 0.
  b.BattleAbilitySlots(1, 0) = 235;
  b.FighterRecord.Hp(1) = 0;
  // Member 2: battle HP above the maximum is held; command 93 reverts.
  b.FighterRecord.Hp(2) = 999;
  b.BattleAbilitySlots(2, 3) = 93;
  f.pr().Abilities(2, 4) = 93;
  // Member 3: poison and petrify outlast the battle, haste and stop do not.
  for (int s : {StatusPoison, StatusPetrify, StatusHaste, StatusStop, StatusBerserk})
    f.g.statuses.FighterStatus(3, s) = 300;

  BattleEnd4(f.g, EndVictory);

  EXPECT_EQ(f.pr().Hp(0), 200);  // 100 + 100
  EXPECT_EQ(f.pr().Mp(0), 20);   // 10 + 10
  EXPECT_EQ(f.pr().Hp(1), 0);
  EXPECT_EQ(f.pr().Mp(1), 10);
  EXPECT_EQ(f.pr().Hp(2), 400);
  EXPECT_EQ(f.pr().Commands(0, 0), 235);
  EXPECT_EQ(f.pr().Commands(2, 3), 92);
  EXPECT_EQ(b.BattleAbilitySlots(2, 3), 92);
  EXPECT_EQ(f.pr().Abilities(2, 4), 0);  // the battle copy of the slots is written back
  EXPECT_EQ(f.g.statuses.FighterStatus(3, StatusPoison), 300);
  EXPECT_EQ(f.g.statuses.FighterStatus(3, StatusPetrify), 300);
  EXPECT_EQ(f.g.statuses.FighterStatus(3, StatusHaste), 0);
  EXPECT_EQ(f.g.statuses.FighterStatus(3, StatusStop), 0);
  EXPECT_EQ(f.g.statuses.FighterStatus(3, StatusBerserk), 0);
}

TEST(BattleEnd, SwappedHandsGoBackAndTheirFlagsAreCleared) {
  struct Case {
    std::string name;
    int16_t right, left, swapped;
    bool restored;
  };
  const Case cases[] = {
      {"a right-hand swap", 51, 0, 0, true},
      {"a left-hand swap", 0, 52, 0, true},
      {"a swap that left both hands empty", 0, 0, 1, true},
      {"no swap", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndFixture f;
    FighterFlagsTable& fl = f.g.battle.FighterFlags;
    f.pr().RightHand(1) = c.right;
    f.pr().LeftHand(1) = c.left;
    fl.SwappedRight(1) = c.right;
    fl.SwappedLeft(1) = c.left;
    f.g.battle.HandsSwapped[1] = c.swapped;
    fl.SavedRightHand(1) = 7;
    fl.SavedLeftHand(1) = 8;
    BattleEnd4(f.g, EndVictory);
    EXPECT_EQ(f.pr().RightHand(1), c.restored ? 7 : c.right);
    EXPECT_EQ(f.pr().LeftHand(1), c.restored ? 8 : c.left);
    EXPECT_EQ(f.g.battle.HandsSwapped[1], 0);
    EXPECT_EQ(fl.SwappedRight(1) + fl.SwappedLeft(1), 0);
  }
}

TEST(BattleEnd, FieldStateMusicAndKillCountsByPattern) {
  struct Case {
    std::string name;
    int16_t pattern;
    int32_t keep_field_music;
    int16_t music;  // MusicRequest afterwards
  };
  const Case cases[] = {
      {"victory resumes the field track", EndVictory, 0, 21},
      {"escape resumes it", EndEscaped, 0, 21},
      {"a wipe-out that continues resumes it", EndWipeoutContinues, 0, 21},
      {"a wipe-out to the title leaves the music", EndWipeoutToTitle, 0, 16},
      {"kept field music restores nothing", EndVictory, 1, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndFixture f;
    f.g.frame.MusicRequest = 16;
    f.g.frame.SavedMusic = 21;
    f.g.frame.SavedMusicPos = 777;
    f.g.GameVars[KeepFieldMusic] = c.keep_field_music;
    f.g.world.EncounterSteps = 30;
    f.g.world.EncounterThreshold = 40;
    f.g.world.SavedEncounterSteps = 5;
    f.g.battle.EventBattle[0] = 1;
    f.g.battle.BattleVars.DoubleGold() = 1;
    f.Enemy(4, 9);  // fallen: counted
    f.Enemy(5, 9);  // fallen and absent: counted
    f.g.battle.FighterFlags.Absent(5) = 20000;
    f.Enemy(6, 10);  // left alive: not counted
    f.g.battle.FighterRecord.Hp(6) = 5;
    f.g.play.MonsterRecords(9, 1) = 32766;  // the count stops at 32767

    BattleEnd4(f.g, c.pattern);

    EXPECT_EQ(f.g.frame.GameMode, ModeBattleOver);
    EXPECT_EQ(f.g.frame.MusicRequest, c.music);
    EXPECT_EQ(f.g.music.MusicResume, c.music == 21 ? 777 : 0);
    EXPECT_EQ(f.g.world.EncounterSteps + f.g.world.EncounterThreshold + f.g.world.SavedEncounterSteps, 0);
    EXPECT_EQ(f.g.battle.EventBattle[0], 0);
    EXPECT_EQ(f.g.battle.BattleVars.DoubleGold(), 0);
    EXPECT_EQ(f.g.play.MonsterRecords(9, 1), 32767);
    EXPECT_EQ(f.g.play.MonsterRecords(10, 1), 0);
  }
}

// Formation 0 is fought as formation 5: the guest party that the set-up
// installed goes whichever row the battle's kind was read from.
TEST(BattleEnd, AGuestPartyLeavesWheneverTheSetUpInstalledOne) {
  struct Case {
    std::string name;
    int16_t row0_kind;
    int16_t installed;
    int32_t hp_after;  // member 0's field HP
  };
  const Case cases[] = {
      {"installed, row 0 of kind 0", 0, 1, 345},
      {"none installed, row 0 of guest kind 1", 1, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndFixture f;
    f.g.battle.FormationId = 0;
    f.g.db.FormationTable.BattleKind(0) = c.row0_kind;
    f.pr().Hp(0) = 345;
    f.pr().Character(0) = 2;
    if (c.installed) {
      SetGuestParty(f.g, 1);  // keeps the party and puts the guests in
      f.g.battle.GuestPartyInstalled = 1;
    } else {
      f.g.party.PartyBackup.Fill(0);  // a stale copy that must not come back
    }
    BattleEnd4(f.g, EndVictory);
    EXPECT_EQ(f.pr().Hp(0), c.hp_after);
    EXPECT_EQ(f.pr().Character(0), 2);
    EXPECT_EQ(f.g.battle.GuestPartyInstalled, 0);
  }
}

}  // namespace
}  // namespace qrzt
