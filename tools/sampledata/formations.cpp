// The formations of the sample database: up to four enemies whose level
// follows the formation's id, and the event battles the area scripts ask
// for, each set so that the road's party beats it.
#include "formations.h"

#include <initializer_list>

#include "frame/database.h"

namespace sampledata {

namespace {

using qrzt::Database;

int16_t I16(int v) { return static_cast<int16_t>(v); }

// The formations of the first chapter's road.
constexpr int kRoadFormations = 104;

// Where a formation's slots 0..3 put their enemies.
constexpr int kFormationSlots[4][2] = {{56, 40}, {136, 40}, {56, 110}, {136, 110}};

// Formations 1..999: up to four enemies whose level follows the id; every
// fiftieth a boss alone. The slots keep the largest sprite (64 x 64) inside
// the battlefield, which the opening and escape curtains close over (x 40
// to 280), and clear of the party standing from x 225.
void FillFormations(Database& db) {
  auto& t = db.FormationTable;
  for (int f = 1; f < 1000; ++f) {
    const bool boss = f % 50 == 0;
    t.Music(f) = I16(boss ? 50 : 177);
    t.Boss(f) = I16(boss ? 1 : 0);
    t.Ap(f) = I16(boss ? 10 + f / 10 : 1 + f / 50);
    // The first chapter's road meets two enemies where later formations
    // meet one, so that its battles are never over before the enemies act.
    const int count = boss ? 1 : f <= kRoadFormations && f % 4 == 0 ? 2 : 1 + f % 4;
    for (int s = 0; s < count; ++s) {
      const int e = 2 * f + s;
      t.Enemies(f, s, 0) = I16(e > 1999 ? 1999 - s : e);
      t.Enemies(f, s, 1) = I16(kFormationSlots[s][0]);
      t.Enemies(f, s, 2) = I16(kFormationSlots[s][1]);
    }
  }
}

// Formation f meets exactly the enemies given, in slots 0, 1, ... .
void SetFormation(Database& db, int f, std::initializer_list<int> enemies) {
  auto& t = db.FormationTable;
  for (int s = 0; s < 4; ++s) {
    for (int k = 0; k < 3; ++k) t.Enemies(f, s, k) = 0;
  }
  int s = 0;
  for (const int e : enemies) {
    t.Enemies(f, s, 0) = I16(e);
    t.Enemies(f, s, 1) = I16(kFormationSlots[s][0]);
    t.Enemies(f, s, 2) = I16(kFormationSlots[s][1]);
    ++s;
  }
}

// An enemy of the given level, 6 or above, past the first chapter's road
// enemies (up to 209): from 200 up the level follows the id, id / 20 - 4.
int EnemyOfLevel(int level) { return 20 * (level + 4) + 10; }

// The colosseum's formations, one per rank 0..8, are fought alone and may be
// lost.
void ColosseumFormations(Database& db) {
  for (int f = 474; f <= 482; ++f) db.FormationTable.BattleKind(f) = 6;
}

// The guardians' trial (the bonus areas' castle and the sixth chapter's
// fortress): the first guardian alone (formation 338), then the four
// guardians together (339), the first among them.
void GuardiansTrialFormations(Database& db) {
  SetFormation(db, 338, {676});
  SetFormation(db, 339, {676, 677, 678, 679});
}

// The island corridor's flying monster (formation 483), driven off by the
// party with the allies' help, is one enemy of the island caves' strength;
// the strike before it (482) is the colosseum's last rank, which may be
// lost, as the scene expects.
void IslandCorridorFormation(Database& db) { SetFormation(db, 483, {282}); }

// The event battles from the dim region's way out to the labyrinth's
// deepest floor: the warden (152), the fang's guardian (185), the book's
// guardian (165) and the first follower's knight (496) are each one enemy
// of a level that the road's party beats in about a minute.
void RisenContinentEventBattles(Database& db) {
  for (const int f : {152, 165, 185, 496}) SetFormation(db, f, {EnemyOfLevel(11)});
}

// The monster that frightened the girl's pet (formation 23, fought at the
// end of the mansion cellar): the road's pair of its level, which a party
// come down through the cellar beats with HP to spare.
void CellarRescueBattle(Database& db) {
  SetFormation(db, 23, {db.FormationTable.Enemies(23, 0, 0), db.FormationTable.Enemies(23, 1, 0)});
}

// Chapter 2's crystal beast, which ambushes the party in the forest of
// speaking trees (formation 481, also a colosseum rank): one enemy of the
// party's level there, so that a party that followed the road beats it.
void ChapterTwoCrystalBeast(Database& db) {
  SetFormation(db, 481, {EnemyOfLevel(8)});
  db.FormationTable.Enemies(481, 0, 1) = 96;  // alone in the field's middle
  db.FormationTable.Enemies(481, 0, 2) = 70;
}

// The event battles of the sixth chapter's fortress and the seventh
// chapter's ruins, dial dungeon and hall of seals: the throne's master, the
// ambush, the monster chests, the hall's guardian, the dragons, the guard
// machine, the general, the two lieutenants, the dungeon's master, the
// knight and the seals' guardian. Each is one enemy of the party's level
// on that road, beaten in well under a minute.
void FortressRuinsAndSealsBattles(Database& db) {
  for (const int f : {329, 499, 288, 500, 267, 244, 231, 245, 516, 517, 348, 308, 252, 251}) {
    SetFormation(db, f, {EnemyOfLevel(8)});
  }
}

// The colosseum's ranks and the rift's two event battles. Each rank is one
// monster fought by one member, its level rising by three a rank from one
// that a member of the party leaving the first chapter beats alone; the
// assassins' ambush at the pedestal (172) and the battle beside the two
// companions (484) are pairs of monsters that such a party beats in about a
// minute.
void ColosseumAndRiftFormations(Database& db) {
  for (int rank = 0; rank <= 8; ++rank) SetFormation(db, 474 + rank, {EnemyOfLevel(6 + 3 * rank)});
  SetFormation(db, 172, {EnemyOfLevel(7), EnemyOfLevel(7) + 1});
  SetFormation(db, 484, {EnemyOfLevel(8), EnemyOfLevel(8) + 1});
}

// The fifth chapter's event battles from the cave of sector 137 to the
// sealed dragon's space: the crystal's monster (164), the guardians (191,
// 214), the dragons (192, 207, 217), the tower's king (202) and the sword
// spirit (215) are each one enemy of a level that the road's party beats in
// about a minute, one after the other without a rest; the spirit's is a
// timed battle.
void ChapterFiveEventBattles(Database& db) {
  for (const int f : {164, 191, 192, 202, 207, 214, 215, 217}) SetFormation(db, f, {EnemyOfLevel(11)});
  db.FormationTable.BattleKind(215) = 3;
}

// Chapter 7's event battles past the hall of seals: each is one monster
// that a party on that road beats in well under a minute. The inner
// world's impostor (346) and nightmare (340); the tablet cave's dragon
// (506), the tablet's monster (355) and the hidden
// king (356); the sanctuary's voice (357), dragon (473) and guardian (358);
// the seal tower's guardian (377); the last tower's four fiends (401..404)
// and the antagonist (405); the forbidden land's trials (386) and the
// summon god (378).
void ChapterSevenLateBattles(Database& db) {
  for (const int f : {346, 340, 506, 355, 356, 357, 473, 358, 377, 401, 402, 403, 404, 405, 386, 378}) {
    SetFormation(db, f, {EnemyOfLevel(9)});
  }
}

// The last chapter's event battles on the way into the last dungeon: the
// third foe of the crossing (412), the door's guardian (406) and the
// bridge's general in the caves (423), each one enemy that the road's party
// beats in well under a minute.
void ChapterEightCrossingFormations(Database& db) {
  for (const int f : {406, 412, 423}) SetFormation(db, f, {EnemyOfLevel(10)});
}

// Chapter 3 (maps 690..710): the laboratory's two event battles, the
// armoured corps' machine (formation 118) and the doctor's masterpiece
// (119), are each one machine that the road's party beats in well under a
// minute.
void ChapterThreeEventBattles(Database& db) {
  for (const int f : {118, 119}) SetFormation(db, f, {db.FormationTable.Enemies(f, 0, 0)});
}

// Chapter 4's floating land (maps 730..742): its guardian and the guardian
// risen (formations 143, 144), the second leader's duel (129) and the
// knights' battle before the crystals (130) come one after another with no
// inn between; each is one enemy that the road's party, worn by the floors
// before it, beats in well under a minute.
void ChapterFourFloatingLandBattles(Database& db) {
  for (const int f : {129, 130, 143, 144}) SetFormation(db, f, {EnemyOfLevel(8)});
}

// Chapter 6 in the past world: the flying beast over the floating continent
// (273), the guardians of the cave, the mansion and the magic tower (286,
// 280, 307), the summon's guardian (293) and the monsters in chests (287,
// 288) are each one monster that the road's party beats in well under a
// minute.
void ChapterSixEventBattles(Database& db) {
  for (const int f : {273, 280, 286, 287, 288, 293, 307}) SetFormation(db, f, {EnemyOfLevel(8)});
}

// The event battles of the fifth chapter's second part, each a monster or
// two that the road's party beats in well under a minute: the master's two
// guards (264) and the master herself (266), the village summoner's three
// creatures after the game is finished (522..524), the guardian in the
// wrecks' hangar (225), the machine of the assassins' cave (490), the two
// dragons (274, 347), the playful beast (232), the knight's spirit (257)
// and the well's guardian in each world (391, 392).
void ChapterFiveSecondPartFormations(Database& db) {
  SetFormation(db, 264, {EnemyOfLevel(8), EnemyOfLevel(8) + 1});
  for (const int f : {266, 225, 490, 274, 347, 232, 257, 391, 392}) SetFormation(db, f, {EnemyOfLevel(10)});
  for (int k = 0; k < 3; ++k) SetFormation(db, 522 + k, {EnemyOfLevel(10 + 2 * k)});
}

// The last dungeon past its labyrinth (maps 1284..1335): the doctor's war
// machine and the doctor (424, 427), the temple's beast (425), the merged
// creature (426), the castle's demon king (453),
// guardian (454) and creature (472), and the monsters in the last floor's
// chests (520, 521). Each is one enemy of the level of the road's party, so
// that it is beaten in well under a minute. The warlord met again (412) is
// the crossing's third foe, set with the crossing's battles.
void LastDungeonEventBattles(Database& db) {
  for (const int f : {424, 425, 426, 427, 453, 454, 472, 520, 521}) SetFormation(db, f, {EnemyOfLevel(8)});
}

// The core of the last dungeon (maps 1337..1339): the rulers of the dead
// that the master calls up are two enemies a little above the last
// dungeon's, a pair that the road's party beats after the long way down
// to the core; the last battle brings
// the three enemies whose HP, attack and magic the last battle's map writes
// from the party as it stands. Their HP is far above anything met before,
// so they wear no armour and dodge nothing: every blow of a strong party
// lands in full, and the battle lasts no longer than its HP makes it.
void LastBattleFormations(Database& db) {
  SetFormation(db, 469, {EnemyOfLevel(12), EnemyOfLevel(12) + 1});
  SetFormation(db, 470, {793, 794, 795});
  for (const int e : {793, 794, 795}) {
    db.EnemyTable.Defence(e) = 0;
    db.EnemyTable.Evade(e) = 0;
  }
}

}  // namespace

void FillSampleFormations(Database& db) {
  FillFormations(db);
  ColosseumFormations(db);
  ColosseumAndRiftFormations(db);
  GuardiansTrialFormations(db);
  ChapterThreeEventBattles(db);
  ChapterFourFloatingLandBattles(db);
  ChapterFiveEventBattles(db);
  ChapterSixEventBattles(db);
  LastDungeonEventBattles(db);
  IslandCorridorFormation(db);
  CellarRescueBattle(db);
  ChapterTwoCrystalBeast(db);
  RisenContinentEventBattles(db);
  FortressRuinsAndSealsBattles(db);
  ChapterFiveSecondPartFormations(db);
  ChapterSevenLateBattles(db);
  ChapterEightCrossingFormations(db);
  LastBattleFormations(db);
}

}  // namespace sampledata
