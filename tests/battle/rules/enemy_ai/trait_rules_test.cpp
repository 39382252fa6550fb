// The enemy trait rules, family by family: the turn's entries, the step
// counter and the form after one choice. Unless a case says otherwise the
// enemy's normal choice is action 600 on itself, so a rule that lets the
// chain go on shows it beside its own entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../pinned_draws.h"
#include "battle/rules/enemy_ai/enemy_choice.h"
#include "enemy_fixture.h"

namespace qrzt {
namespace {

using namespace testing_support;

// One case for RunCases: the traits written to every id from 49 to 52, the step counter before the
// choice, a setup run on the fresh fixture, the pinned draws, the entries expected in the queue,
// and the step counter and enemy id expected afterwards; id_after defaults to kEnemyId, so a case
// that gives no id also checks that no form change happened.
struct Case {
  std::string name;
  std::vector<int> traits;
  int32_t s_before;
  std::function<void(EnemyFixture&)> setup;
  std::vector<DrawRange> draws;
  std::vector<Entry> expect;
  int32_t s_after;
  int32_t id_after = kEnemyId;
};

// Setup for cases where the fixture's defaults are the whole situation.
const auto kNone = [](EnemyFixture&) {};

// Each case gets a new EnemyFixture, so no queue, step counter, HP or status carries over from one
// case to the next; a case runs exactly one ChooseEnemyAction call for slot 5.
void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyFixture f;
    // The trait list goes on all four ids that have the normal entry, so whichever id a form
    // change lands on still carries the same traits.
    for (int id = kEnemyId - 1; id <= kEnemyId + 2; ++id)
      for (size_t k = 0; k < c.traits.size(); ++k)
        f.enemies().InnateAbilities(id, static_cast<int>(k)) = c.traits[k];
    // The step counter is set before the setup runs, so a setup may still change it.
    f.S() = c.s_before;
    c.setup(f);
    // An ASSERT returns from RunCases itself, so if the draws cannot be pinned, the remaining
    // cases in the list do not run either.
    ASSERT_TRUE(PinDraws(f.g->rnd, c.draws));
    ChooseEnemyAction(*f.g, kEnemySlot);
    // Queued is given the expected list so that a kAny target there masks the drawn target of the
    // matching queued entry; both sides are sorted, so queue order is not compared, but duplicates
    // are, which is how two Normal() entries mean two queued copies.
    EXPECT_EQ(f.Queued(c.expect), Sorted(c.expect));
    EXPECT_EQ(f.S(), c.s_after);
    EXPECT_EQ(f.id(), c.id_after);
  }
}

// Rules driven by the step counter: each case sets S just before the turn it tests and checks the
// value the rule leaves, such as 997 moving from 2 to 3 with the normal choice but from 3 to 4
// with action 731.
TEST(EnemyTraitRules, StepCountedSpecials) {
  // The enemy starts each case at 50 HP, so the HP-based cases set hp() to either side of the
  // boundary they test, as 998 does with 1999 and 2000.
  RunCases({
      {"998 low HP at step 0: a reaction on itself",
       {998},
       0,
       [](EnemyFixture& f) { f.hp() = 1999; },
       {},
       {OnSelf(709, 1, 1)},
       0},
      {"998 at 2000 HP: normal", {998}, 0, [](EnemyFixture& f) { f.hp() = 2000; }, {}, {Normal()}, 0},
      {"997 on its third turn: normal", {997}, 2, kNone, {}, {Normal()}, 3},
      {"997 from the fourth turn: 731, never reset", {997}, 3, kNone, {}, {OnSelf(731)}, 4},
      {"996 and 995 count once together", {996, 995}, 3, kNone, {}, {OnSelf(732)}, 4},
      {"991 turn 2 with 265 usable", {991}, 1, kNone, {}, {OnSelf(265)}, 2},
      {"991 turn 2 with 265 unusable: normal",
       {991},
       1,
       [](EnemyFixture& f) { f.Unusable(265); },
       {},
       {Normal()},
       2},
      {"991 turn 4: 807 on the party", {991}, 3, kNone, {}, {OnParty(807)}, 4},
      {"991 turn 5: 808 and back to 0", {991}, 4, kNone, {}, {OnParty(808)}, 0},
      {"982 first turn: 1002 on slot 0 and the normal choice",
       {982},
       0,
       kNone,
       {},
       {{kEnemySlot, 1002, 0, 0}, Normal()},
       3},
      {"982 at step 6: everybody, back to 2", {982}, 5, kNone, {}, {{kEnemySlot, 253, 2, 0}}, 2},
      {"973 over 10 restarts, low HP strikes",
       {973},
       11,
       [](EnemyFixture& f) { f.hp() = 1799; },
       {},
       {OnSelf(1202)},
       1},
      {"970 at step 8 goes on", {970}, 7, kNone, {}, {OnSelf(1217), Normal()}, 8},
      {"957 at step 4: 1255 on the party", {957}, 3, kNone, {}, {OnParty(1255)}, 4},
      {"957 at step 5: normal", {957}, 4, kNone, {}, {Normal()}, 5},
      {"957 at step 10: 1018 and back to 0", {957}, 9, kNone, {}, {OnParty(1018)}, 0},
      {"957 finds a vanished member",
       {957},
       0,
       [](EnemyFixture& f) { f.g->battle.FighterFlags.Vanished(3) = 1; },
       {},
       {OnSelf(1261)},
       0},
      {"941 at step 1 without a marked member", {941}, 0, kNone, {}, {OnParty(1407)}, 1},
      {"941 with a marked member: everybody",
       {941},
       4,
       [](EnemyFixture& f) { f.status(1, StatusActionCountdown) = 5; },
       {},
       {{kEnemySlot, 1424, 2, 0}},
       5},
      {"941 at step 8 goes back to 2", {941}, 7, kNone, {}, {Normal()}, 2},
      {"929 turn 4: reaction 1059 with keep 0", {929}, 3, kNone, {}, {OnSelf(1059, 1, 0)}, 4},
      {"929 turn 8: 1488, then a long pause", {929}, 7, kNone, {}, {OnParty(1488)}, -3},
      {"929 in the pause: normal", {929}, -3, kNone, {}, {Normal()}, -2},
      {"915 steps 1..3 go on", {915}, 1, kNone, {}, {OnSelf(1029), Normal()}, 2},
      {"915 step 4 ends", {915}, 3, kNone, {}, {OnParty(1553)}, 0},
      {"909 at 3 and 5", {909}, 4, kNone, {}, {OnParty(1765)}, 0},
      {"910 at step 3: slot 0, then -1", {910}, 2, kNone, {}, {{kEnemySlot, 1038, 0, 0}}, -1},
      {"884 waits on odd turns", {884}, 0, kNone, {}, {OnSelf(21)}, 1},
      {"884 acts on even turns", {884}, 1, kNone, {}, {Normal()}, 0},
      {"877 at step 15", {877}, 14, kNone, {}, {OnParty(1971)}, 15},
      {"877 at a multiple of 3", {877}, 5, kNone, {}, {OnParty(1970)}, 6},
      {"890 over four steps: 1054", {890}, 4, kNone, {}, {OnSelf(1054)}, 0},
      // S + Int(Rnd x 3) + 1 = 7 + 1 + 1 = 9 > 8.
      {"888 past 8 with high HP: a reaction first",
       {888},
       7,
       [](EnemyFixture& f) { f.hp() = 30001; },
       {Roll(1, 3)},
       {OnSelf(1940, 1, 0), OnSelf(1057)},
       0},
      {"887 short of 8: normal", {887}, 6, kNone, {Roll(1, 3), Roll(0, 100)}, {Normal()}, 8},
  });
}

// Trait 899 counts on SecondStep rather than ScriptStep: one fixture is used for two calls, first
// from zero and then from SecondStep 3 with S 7, and the second call resets SecondStep to 0.
TEST(EnemyTraitRules, SecondCounterSeries) {
  EnemyFixture f;
  f.Traits({899});
  // A reference, so each read after a call sees what ChooseEnemyAction wrote.
  int32_t& s2 = f.g->battle.BattleVars.SecondStep();
  ChooseEnemyAction(*f.g, kEnemySlot);
  EXPECT_EQ(f.Queued({}), Sorted({{kEnemySlot, 1044, 0, 0}, Normal()}));
  EXPECT_EQ(s2, 1);
  s2 = 3;
  f.S() = 7;
  // The queue is emptied so that Queued, which reads up to the first empty actor, shows only the
  // second call's entries.
  for (int i = 0; i < 21; ++i) f.g->battle.ActionQueue.Actor(i) = ActionQueueTable::Empty;
  ChooseEnemyAction(*f.g, kEnemySlot);
  EXPECT_EQ(f.Queued({}), Sorted({OnParty(1905)}));
  EXPECT_EQ(s2, 0);
  EXPECT_EQ(f.S(), 7) << "the first counter is not touched";
}

// Rules that answer the state of the field: other fighters' HP, statuses and flags, the enemy's
// position, the countdown variable and the enemy's damage stage.
TEST(EnemyTraitRules, AnswersToTheField) {
  // Members start at 5 HP and enemies at 50 HP, so "876 strikes a member at full HP" has to raise
  // member 2 to 10, and the 875 cases pin a first draw of 2 or 3 out of 10 to land on either side
  // of "three in ten".
  RunCases({
      {"992 below three tenths",
       {992},
       0,
       [](EnemyFixture& f) { f.g->battle.FighterFlags.DamageStage(kEnemySlot) = 20008; },
       {},
       {OnParty(745)},
       0},
      {"992 at four tenths: normal",
       {992},
       0,
       [](EnemyFixture& f) { f.g->battle.FighterFlags.DamageStage(kEnemySlot) = 20007; },
       {},
       {Normal()},
       0},
      {"990 at the countdown's end leaves",
       {990},
       0,
       [](EnemyFixture& f) { f.g->GameVars[Countdown] = 1; },
       {},
       {OnSelf(817, 2, 0)},
       0},
      {"990 at x 110 strikes a member",
       {990},
       0,
       [](EnemyFixture& f) { f.g->battle.FighterRecord.X(kEnemySlot) = 110; },
       {},
       {OnMember(816)},
       0},
      {"986 avenges slot 4", {986}, 0, [](EnemyFixture& f) { f.hp(4) = 0; }, {}, {{kEnemySlot, 834, 0, 4}}, 0},
      {"985 tends a living slot 6 once", {985}, 0, kNone, {}, {{kEnemySlot, 835, 0, 6}}, 1},
      {"981 below 10000 HP: 1001 on slot 0 beside the normal choice",
       {981},
       0,
       [](EnemyFixture& f) { f.hp() = 9999; },
       {},
       {{kEnemySlot, 1001, 0, 0}, Normal()},
       1},
      {"981 once only", {981}, 1, [](EnemyFixture& f) { f.hp() = 9999; }, {}, {Normal()}, 1},
      {"980 attacks beside the normal choice", {980}, 0, kNone, {}, {OnMember(1), Normal()}, 0},
      {"979 answers a fallen member", {979}, 0, [](EnemyFixture& f) { f.hp(2) = 0; }, {}, {OnSelf(872)}, 0},
      {"979 ignores an absent one",
       {979},
       0,
       [](EnemyFixture& f) {
         // Member 2 is both fallen and absent; the case shows that absence alone keeps 979 from
         // answering.
         f.hp(2) = 0;
         f.g->battle.FighterFlags.Absent(2) = 1;
       },
       {},
       {Normal()},
       0},
      {"975 when slots 4, 7 and 8 are down",
       {975},
       3,
       [](EnemyFixture& f) { f.hp(4) = f.hp(7) = f.hp(8) = 0; },
       {},
       {OnSelf(1201)},
       0},
      {"974 with slot 5 still up: normal",
       {974},
       3,
       [](EnemyFixture& f) { f.hp(6) = f.hp(9) = 0; },
       {},
       {Normal()},
       3},
      {"960 at step 0", {960}, 0, kNone, {}, {OnSelf(141)}, 1},
      {"960 with a hasted member, roll below 50",
       {960},
       1,
       [](EnemyFixture& f) {
         // The HP above 10000 and the haste on member 0 set up the situation for 960 at step 1;
         // Near(0.4999) pins the draw just under one half, which the case name reads as a roll
         // below 50.
         f.hp() = 10001;
         f.status(0, StatusHaste) = 10;
       },
       {Near(0.4999)},
       {OnParty(147)},
       1},
      {"959 at the countdown's end",
       {959},
       0,
       [](EnemyFixture& f) { f.g->GameVars[Countdown] = 1; },
       {},
       {OnSelf(1250, 2, 0)},
       0},
      {"951 counts a fallen partner down to -3",
       {951},
       -2,
       [](EnemyFixture& f) { f.hp(8) = 0; },
       {},
       {{kEnemySlot, 1352, 1, 1}},
       -1},
      {"948 opens with a reaction", {948}, 0, kNone, {}, {OnSelf(1019, 1, 1)}, -1},
      {"932 answers a deflecting member",
       {932},
       0,
       [](EnemyFixture& f) { f.status(3, StatusDeflect) = 9; },
       {},
       {OnSelf(1484), Normal()},
       0},
      {"930 below 10000 HP", {930}, 0, [](EnemyFixture& f) { f.hp() = 9999; }, {}, {OnSelf(1487)}, 0},
      {"917 cures a half-guarded partner",
       {917},
       0,
       [](EnemyFixture& f) { f.status(9, StatusChangedForm) = 9; },
       {},
       {{kEnemySlot, 124, 1, 1}, Normal()},
       0},
      {"916 alone on its side",
       {916},
       0,
       [](EnemyFixture& f) {
         // Every enemy slot from 4 to 11 except the enemy's own is brought to 0 HP.
         for (int s = 4; s < 12; ++s)
           if (s != kEnemySlot) f.hp(s) = 0;
       },
       {},
       {{kEnemySlot, 1552, 1, 1}, Normal()},
       0},
      {"902 at its fifth step with a barrier up",
       {902},
       4,
       [](EnemyFixture& f) { f.status(1, StatusPhysicalBarrier) = 9; },
       {},
       {OnParty(1835), Normal()},
       0},
      {"900 with a deep wound",
       {900},
       0,
       [](EnemyFixture& f) {
         // With the default maximum of 1001, a maximum minus 3000 would be negative and no HP
         // could fall below it, so the maximum of this id is raised first.
         f.enemies().MaxHp(kEnemyId) = 5000;
         f.hp() = 1999;  // below 5000 - 3000
       },
       {},
       {OnSelf(1043), Normal()},
       0},
      {"892 avenges slot 7", {892}, 0, [](EnemyFixture& f) { f.hp(7) = 0; }, {}, {OnMember(392)}, 0},
      {"893 counts partners down to step 2",
       {893},
       1,
       [](EnemyFixture& f) { f.hp(8) = 0; },
       {},
       {OnSelf(1922), Normal()},
       0},
      {"891 after ten steps", {891}, 11, kNone, {}, {OnMember(1053)}, 11},
      {"890 dispels a floating member",
       {890},
       0,
       [](EnemyFixture& f) { f.status(2, StatusFloat) = 3; },
       {},
       {OnParty(1485), Normal()},
       1},
      {"876 strikes a member at full HP",
       {876},
       0,
       [](EnemyFixture& f) { f.hp(2) = 10; },
       {},
       {OnMember(1972)},
       0},
      {"876 without one: normal", {876}, 0, kNone, {}, {Normal()}, 0},
      {"875 three in ten", {875}, 0, kNone, {Roll(2, 10), Roll(0, 100)}, {OnParty(1485), Normal()}, 0},
      {"875 otherwise nothing", {875}, 0, kNone, {Roll(3, 10), Roll(0, 100)}, {Normal()}, 0},
  });
}

// The enemy names of ids 49..52: the first form, its next, the second form.
void Named(EnemyFixture& f, const char* n49, const char* n50, const char* n51, const char* n52 = "") {
  // The ids are written as the fixed numbers 49 to 52, which are kEnemyId - 1 to kEnemyId + 2, the
  // ids that carry the normal entry and the traits.
  f.g->db.EnemyTexts.Name(49) = n49;
  f.g->db.EnemyTexts.Name(50) = n50;
  f.g->db.EnemyTexts.Name(51) = n51;
  f.g->db.EnemyTexts.Name(52) = n52;
}

// id_after shows where a form change leaves the enemy: 51 is one id on, 49 one id back, and 53 two
// ids beyond 51; the names set through Named decide which forms a rule treats as the same.
TEST(EnemyTraitRules, FormChanges) {
  // Shared by the 956 case and, captured by reference, by the 927 setup.
  auto alone = [](EnemyFixture& f) {
    for (int s = 4; s < 12; ++s)
      if (s != kEnemySlot) f.hp(s) = 0;
  };
  RunCases({
      {"968 as the first form at step 0",
       {968},
       0,
       [](EnemyFixture& f) {
         // Id 50 is named "First" and the two form names stored on the battle match ids 50 and 51,
         // so the enemy is the first form.
         Named(f, "", "First", "Second");
         f.g->battle.EnemyAi.FirstFormName = "First";
         f.g->battle.EnemyAi.SecondFormName = "Second";
       },
       {},
       {OnParty(277)},
       1},
      {"968 at step 5 becomes the second form",
       {968},
       5,
       [](EnemyFixture& f) {
         Named(f, "", "First", "Second");
         f.g->battle.EnemyAi.FirstFormName = "First";
         f.g->battle.EnemyAi.SecondFormName = "Second";
       },
       {},
       {OnSelf(1021)},
       0,
       51},
      {"967 at step 7 goes back a form",
       {967},
       6,
       [](EnemyFixture& f) { Named(f, "Second", "Other", ""); },
       {},
       {Normal()},
       0,
       49},
      // M \ 2 = 1001 \ 2 = 500.
      {"965 at half HP with a same-named next form",
       {965},
       0,
       [](EnemyFixture& f) {
         // Ids 50 and 51 share the name "A", and HP 500 is exactly the integer half of the maximum
         // 1001.
         Named(f, "", "A", "A");
         f.hp() = 500;
       },
       {},
       {Normal()},
       0,
       51},
      {"965 one above half HP",
       {965},
       0,
       [](EnemyFixture& f) {
         // HP 501 is one above that half, so the id stays 50.
         Named(f, "", "A", "A");
         f.hp() = 501;
       },
       {},
       {Normal()},
       0},
      // 1001 x 0.8 = 800.8.
      {"883 at 800 of 1001 HP",
       {883},
       0,
       [](EnemyFixture& f) {
         // 800 is under 800.8, so the form changes to 51.
         Named(f, "", "A", "A");
         f.hp() = 800;
       },
       {},
       {Normal()},
       0,
       51},
      {"883 at 801 of 1001 HP",
       {883},
       0,
       [](EnemyFixture& f) {
         // 801 is above 800.8, so the id stays 50.
         Named(f, "", "A", "A");
         f.hp() = 801;
       },
       {},
       {Normal()},
       0},
      {"962 alone resets the step each turn", {962}, 3, kNone, {}, {Normal()}, 0},
      {"962 at step 4 transforms", {962}, 4, kNone, {}, {OnParty(1225)}, 0, 51},
      {"963 below 4000 HP transforms",
       {963},
       0,
       [](EnemyFixture& f) { f.hp() = 3999; },
       {},
       {OnParty(1225)},
       0,
       51},
      {"964 at 16000 HP and step 5 waits", {964}, 5, [](EnemyFixture& f) { f.hp() = 16000; }, {}, {Normal()}, 0},
      {"956 alone on its side", {956}, 0, alone, {}, {Normal()}, 0, 51},
      {"927 alone on its side: two forms on, then one more for a thin party",
       {927},
       0,
       [&](EnemyFixture& f) {
         // Besides leaving the enemy alone on its side, members 0, 1 and 2 are marked absent, so
         // member 3 is the only one left.
         alone(f);
         f.g->battle.FighterFlags.Absent(0) = f.g->battle.FighterFlags.Absent(1) = 1;
         f.g->battle.FighterFlags.Absent(2) = 1;
       },
       {},
       {OnMember(1)},
       0,
       53},
      {"955 without deflect", {955}, 0, kNone, {}, {Normal()}, 0, 51},
      {"954 with deflect",
       {954},
       0,
       [](EnemyFixture& f) { f.status(kEnemySlot, StatusDeflect) = 5; },
       {},
       {Normal()},
       0,
       49},
      {"955 with deflect at half HP",
       {955},
       0,
       [](EnemyFixture& f) {
         // Deflect is placed on the enemy itself, together with HP 500, half of 1001.
         f.status(kEnemySlot, StatusDeflect) = 5;
         f.hp() = 500;
       },
       {},
       {OnSelf(115), Normal()},
       1,
       51},
      {"950 below 10000 HP: a reaction",
       {950},
       0,
       [](EnemyFixture& f) { f.hp() = 10000; },
       {},
       {OnSelf(1020, 1, 1)},
       -20},
      {"950 then changes form", {950}, -20, kNone, {}, {Normal()}, -30, 51},
      {"950 and back", {950}, -30, kNone, {}, {Normal()}, -20, 49},
      {"943 by chance without a penalty", {943}, 0, kNone, {Near(0.4999), Roll(0, 100)}, {Normal()}, 0, 49},
      {"943 not with a penalty",
       {943},
       0,
       [](EnemyFixture& f) { f.g->battle.FighterFlags.AttackPenalty(kEnemySlot) = 1; },
       {},
       {Normal()},
       0},
      {"934 with little MP",
       {934},
       0,
       [](EnemyFixture& f) { f.g->battle.FighterRecord.Mp(kEnemySlot) = 100; },
       {},
       {Normal()},
       0,
       51},
      {"933 with MP",
       {933},
       0,
       [](EnemyFixture& f) { f.g->battle.FighterRecord.Mp(kEnemySlot) = 101; },
       {},
       {Normal()},
       0,
       49},
      {"924 after five steps", {924}, 5, kNone, {}, {Normal()}, 0, 51},
      {"904 among partners", {904}, 0, kNone, {}, {Normal()}, 0, 49},
  });
}

// Traits 940 and 928 together over two choices; only the totals after both calls, 6 strength and 8
// level bonus, are checked, not the amount from each call.
TEST(EnemyTraitRules, StatGrowthEachTurn) {
  EnemyFixture f;
  f.Traits({940, 928});
  ChooseEnemyAction(*f.g, kEnemySlot);
  ChooseEnemyAction(*f.g, kEnemySlot);
  EXPECT_EQ(f.g->battle.FighterRecord.StrengthBonus(kEnemySlot), 6);
  EXPECT_EQ(f.g->battle.FighterRecord.LevelBonus(kEnemySlot), 8);
}

// The three-entry setup replaces the normal entry 1 with 601 on itself and adds 602 at mode 3 and
// 603 at mode 4, all with weight 10; mode 3 queues on the party side (group 1, target 0) and mode
// 4 on group 1, target 1.
TEST(EnemyTraitRules, EntryCycle) {
  auto three = [](EnemyFixture& f) {
    // Entry 1 is overwritten, so in these cases action 600 is no longer the enemy's entry.
    f.SetEntry(kEnemyId, 1, 601, 0, 10);
    f.SetEntry(kEnemyId, 2, 602, 3, 10);
    f.SetEntry(kEnemyId, 3, 603, 4, 10);
  };
  // 944 walks the entries with S, and the step-3 case shows that reaching entry 4, which the setup
  // leaves unset, starts over at entry 1 with S 1.
  RunCases({
      {"944 at 0: entry 1", {944}, 0, three, {}, {OnSelf(601)}, 1},
      {"944 at 2: entry 3 at its mode", {944}, 2, three, {}, {{kEnemySlot, 603, 1, 1}}, 3},
      {"944 at an entry of weight 0 starts over", {944}, 3, three, {}, {OnSelf(601)}, 1},
      {"879 outside 0..7 starts over", {879}, -4, three, {}, {OnSelf(601)}, 1},
      {"901 with 944 leaves the second counter alone", {901, 944}, 1, three, {}, {OnParty(602)}, 2},
  });
  // Trait 901 alone, with only entry 2 changed: from SecondStep 1 it queues entry 2's action on
  // the party side and advances SecondStep to 2, while S stays at 0.
  EnemyFixture f;
  f.Traits({901});
  f.SetEntry(kEnemyId, 2, 602, 3, 10);
  f.g->battle.BattleVars.SecondStep() = 1;
  ChooseEnemyAction(*f.g, kEnemySlot);
  EXPECT_EQ(f.Queued({}), Sorted({OnParty(602)}));
  EXPECT_EQ(f.g->battle.BattleVars.SecondStep(), 2);
  EXPECT_EQ(f.S(), 0);
}

TEST(EnemyTraitRules, NestedChoice) {
  // Because Queued keeps duplicates, the two Normal() entries show that both the outer and the
  // inner choice queued the normal entry.
  RunCases({
      // Outer S 2 -> 3 calls the choice again: the inner rule makes it 4
      // and then 0; both choices queue the normal entry.
      {"961 at its third step chooses twice", {961}, 2, kNone, {}, {Normal(), Normal()}, 0},
      {"961 otherwise once", {961}, 0, kNone, {}, {Normal()}, 1},
      {"953 at step 0 chooses twice and ends at 0", {953}, 0, kNone, {}, {Normal(), Normal()}, 0},
  });
}

// Trait 946 at step 2 builds an action name from the recorded level and one of the five base
// names, picks the action from the drawn value, and resets S to 0.
TEST(EnemyTraitRules, LevelStrikeNamesItsAction) {
  EnemyFixture f;
  f.Traits({946});
  f.S() = 2;
  f.g->battle.BattleVars.RecordedLevel() = 5;
  // Short base names replace the game's own, so the expected text shows the level 5 followed by
  // the second base name, "b".
  f.g->battle.EnemyAi.LevelActionBaseNames = {"a", "b", "c", "d", "e"};
  ASSERT_TRUE(PinDraws(f.g->rnd, {Near(0.35)}));
  ChooseEnemyAction(*f.g, kEnemySlot);
  // q = 35: above 10, not above 40: action 1365.
  EXPECT_EQ(f.g->db.ActionTexts.DisplayName(1365), "レベル5b");
  EXPECT_EQ(f.Queued({}), Sorted({OnParty(1365)}));
  EXPECT_EQ(f.S(), 0);
}

// The game's own texts: the five base names after the level, and the two
// form names that trait 968 compares with the enemy's name.
TEST(EnemyTraitRules, LevelStrikeAndFormsUseTheGamesTexts) {
  // One draw per action from 1364 to 1368, with the name expected for it at level 3.
  struct Case {
    double q;
    int32_t action;
    const char* name;
  } cases[] = {{0.10, 1364, "レベル3ねむり"},
               {0.40, 1365, "レベル3そくし"},
               {0.60, 1366, "レベル3ひかり"},
               {0.80, 1367, "レベル3まりょく"},
               {0.95, 1368, "レベル3こんらん"}};
  // Each pinned draw sits 0.001 under q, for example 0.399 for action 1365, so it lands just below
  // the next listed value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // No base names are set here, so the names checked are the ones the game provides.
    EnemyFixture f;
    f.Traits({946});
    f.S() = 2;
    f.g->battle.BattleVars.RecordedLevel() = 3;
    ASSERT_TRUE(PinDraws(f.g->rnd, {Near(c.q - 0.001)}));
    ChooseEnemyAction(*f.g, kEnemySlot);
    EXPECT_EQ(f.g->db.ActionTexts.DisplayName(c.action), c.name);
  }
  // An enemy named as the first form turns at step 0; another name does not.
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named);
    EnemyFixture f;
    f.Traits({968});
    Named(f, "", named ? "くろいまゆ" : "くろいけもの", "くろいはね");
    ChooseEnemyAction(*f.g, kEnemySlot);
    EXPECT_EQ(f.S(), named ? 1 : 0);
  }
}

// The hold and release of a marked member, turn by turn.
TEST(EnemyTraitRules, HoldAndRelease) {
  // Trait 912 with a marked member and a held position: over four turns the member is struck,
  // held, and then put back at HeldX and HeldY with CannotAct cleared.
  EnemyFixture f;
  f.Traits({912});
  BattleState& b = f.g->battle;
  b.BattleVars.MarkedMember() = 3;  // member 2
  b.BattleVars.HeldX() = 222;
  b.BattleVars.HeldY() = 111;
  // The entries and step counter expected after one turn.
  struct Turn {
    std::vector<Entry> expect;
    int32_t s_after;
  };
  // The first turn queues 1590 on member 2 and sets S to 301, the next two queue 1708 and count S
  // on to 302 and 303, and the fourth turn returns to the normal choice with S 0.
  const Turn turns[] = {
      {{{kEnemySlot, 1590, 0, 2}}, 301},
      {{{kEnemySlot, 1708, 0, 2}}, 302},
      {{{kEnemySlot, 1708, 0, 2}}, 303},
      {{Normal()}, 0},
  };
  // Turn number, used both in the trace and to decide member 2's CannotAct flag before each turn.
  int n = 0;
  for (const Turn& t : turns) {
    SCOPED_TRACE(++n);
    // The queue is emptied each turn so only that turn's entries are compared.
    for (int i = 0; i < 21; ++i) b.ActionQueue.Actor(i) = ActionQueueTable::Empty;
    b.FighterFlags.CannotAct(2) = n == 1 ? 0 : 1;  // the hold makes it unable to act
    ChooseEnemyAction(*f.g, kEnemySlot);
    EXPECT_EQ(f.Queued({}), Sorted(t.expect));
    EXPECT_EQ(f.S(), t.s_after);
    // MarkedMember reads 0 after every turn, the first included.
    EXPECT_EQ(b.BattleVars.MarkedMember(), 0);
  }
  // After the release, member 2 stands at the held coordinates.
  EXPECT_EQ(b.FighterRecord.X(2), 222);
  EXPECT_EQ(b.FighterRecord.Y(2), 111);
  EXPECT_EQ(b.FighterFlags.CannotAct(2), 0);
}

// Trait 912 where the hold finds nobody: each case ends with the normal choice and no entry on a
// member.
TEST(EnemyTraitRules, HoldWithoutAHeldMember) {
  RunCases({
      {"a marked member no longer targetable is let go",
       {912},
       0,
       [](EnemyFixture& f) {
         // MarkedMember 2 names member 1, as 3 names member 2 above, and member 1 at 0 HP cannot
         // be targeted.
         f.g->battle.BattleVars.MarkedMember() = 2;
         f.hp(1) = 0;
       },
       {},
       {Normal()},
       0},
      {"a mark beyond the party holds nobody",
       {912},
       0,
       [](EnemyFixture& f) { f.g->battle.BattleVars.MarkedMember() = 20; },
       {},
       {Normal()},
       0},
      // S 3 names slot -1: nothing is held, nothing written out of the party.
      {"a counter that names no member holds nobody", {912}, 3, kNone, {}, {Normal()}, 3},
  });
}

// Trait 895 queues entries whose actor is another enemy slot: the actor field shows slot 7 or slot
// 4 acting, and only at step 1 does slot 5 also make its own normal choice.
TEST(EnemyTraitRules, PartnersActForEachOther) {
  RunCases({
      {"895 step 1: slot 7 reacts on itself, slot 5 chooses",
       {895},
       0,
       kNone,
       {},
       {{7, 1048, 0, 7, 1, 1}, Normal()},
       1},
      {"895 step 4: slot 4 acts and the choice ends", {895}, 3, kNone, {}, {{4, 1051, 0, 4}}, 4},
      {"895 step 5: slot 7 acts", {895}, 4, kNone, {}, {{7, 1052, 0, 7}}, 5},
  });
}

}  // namespace
}  // namespace qrzt
