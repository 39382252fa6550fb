// Items and spells used from the field menu: what each takes effect on,
// what it costs, the sound it plays, and that nothing is spent when nothing
// would change. Also the castable-spell test, the HP/MP hold and the two
// growing weapons.
#include "party/field_use.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frame/game.h"
#include "frame/music.h"
#include "party/member_stats.h"
#include "support/paths.h"

namespace qrzt {
namespace {

constexpr int kItem = 700;  // the item used, whatever its effect
constexpr int32_t kMaxHp = 1000;
constexpr int32_t kMaxMp = 200;

// Four members at level 10 with 1000 HP and 200 MP at most, half full. One
// game serves every case (its sound library, started headless so that
// played sounds can be seen, takes long to start); each fixture puts back
// everything a use can change, so only the newest fixture is in use.
struct Fixture {
  Game& g = Shared();
  Fixture() {
    g.party = PartyState{};
    g.statuses = StatusState{};
    g.battle = BattleState{};
    g.inventory = InventoryState{};
    g.menus = MenusState{};
    g.play = PlayState{};
    g.GameVars = {};
    g.EventFlags = {};
    g.frame.GameMode = ModeField;
    g.field.MapLoaded = 0;
    g.music.WipeStep = 0;
    g.db.ActionTable = ActionData{};
    g.db.ItemTable = ItemData{};
    g.db.LevelHpTable = {};
    g.db.LevelMpTable = {};
    g.db.LevelHpTable[10] = 10000;
    g.db.LevelMpTable[10] = 10000;
    for (int m = 0; m < 4; ++m) {
      pr().Level(m) = 10;
      pr().HpBase(m) = kMaxHp;
      pr().MpBase(m) = kMaxMp;
      pr().Hp(m) = 500;
      pr().Mp(m) = 100;
    }
    g.inventory.Inventory.Slot(0) = kItem;
    g.inventory.Inventory.Count(kItem) = 2;
    // Channel 5 (the effects 800..900) holds sound 1 until a use plays one.
    g.music.lib.LoadWave(5, g.host.data.Resolve(SoundFileName(1)));
  }
  static Game& Shared() {
    static const std::unique_ptr<Game> shared = [] {
      auto game = std::make_unique<Game>();
      game->host.data = platform::DataFolder(testing_support::SampleDataDir());
      game->music.lib.Open(platform::SoundLibrary::Output::Headless);
      game->db.ItemTexts.Name(kItem) = "くすり";
      return game;
    }();
    return *shared;
  }
  PartyRecordTable& pr() { return g.party.PartyRecord; }
  int16_t& Status(int m, int s) { return g.statuses.FighterStatus(m, s); }
  int16_t UseItem(int effect, int target) {
    g.menus.CursorState[0] = 2;
    g.menus.CursorState[4] = target;
    g.menus.FieldUseRequest = {4, static_cast<int16_t>(effect), 0, 3, kItem};
    return UseInField(g);
  }
  int16_t Cast(int spell, int caster, int target, int16_t cost = 10) {
    g.db.ActionTable.MpCost(spell) = cost;
    g.menus.CursorState[0] = 3;
    g.menus.CursorState[4] = target;
    g.menus.FieldUseRequest = {static_cast<int16_t>(caster), static_cast<int16_t>(spell), 0, 4, 0};
    return UseInField(g);
  }
  // The sound last played on channel 5 (effects 800..900), as its number.
  std::string Sound() const {
    const std::string played = g.music.lib.Channel(5).file.stem().string();
    return played == "1" ? "none" : played;
  }
};

struct ItemCase {
  std::string name;
  int effect, target;
  bool takes_effect;
  std::function<void(Fixture&)> setup;
  std::function<void(Fixture&)> check;
};

TEST(UseInField, ItemEffects) {
  const ItemCase cases[] = {
      {"501 heals 100", 501, 1, true, nullptr, [](Fixture& f) { EXPECT_EQ(f.pr().Hp(1), 600); }},
      {"501 at full HP", 501, 1, false, [](Fixture& f) { f.pr().Hp(1) = kMaxHp; }, nullptr},
      {"501 on a fallen member", 501, 1, false, [](Fixture& f) { f.pr().Hp(1) = 0; }, nullptr},
      {"501 on a petrified member", 501, 1, false, [](Fixture& f) { f.Status(1, StatusPetrify) = 20000; },
       nullptr},
      {"502 near full is held to the maximum", 502, 1, true, [](Fixture& f) { f.pr().Hp(1) = 950; },
       [](Fixture& f) { EXPECT_EQ(f.pr().Hp(1), kMaxHp); }},
      {"503 heals fully", 503, 2, true, nullptr, [](Fixture& f) { EXPECT_EQ(f.pr().Hp(2), kMaxHp); }},
      {"505 gives MP", 505, 0, true, nullptr, [](Fixture& f) { EXPECT_EQ(f.pr().Mp(0), 200); }},
      {"506 at full MP", 506, 0, false, [](Fixture& f) { f.pr().Mp(0) = kMaxMp; }, nullptr},
      {"507 cures poison", 507, 3, true, [](Fixture& f) { f.Status(3, StatusPoison) = 50; },
       [](Fixture& f) { EXPECT_EQ(f.Status(3, StatusPoison), 0); }},
      {"507 without poison", 507, 3, false, nullptr, nullptr},
      {"514 cures berserk", 514, 3, true, [](Fixture& f) { f.Status(3, StatusBerserk) = 20000; },
       [](Fixture& f) { EXPECT_EQ(f.Status(3, StatusBerserk), 0); }},
      {"516 raises a fallen member", 516, 2, true, [](Fixture& f) { f.pr().Hp(2) = 0; },
       [](Fixture& f) { EXPECT_EQ(f.pr().Hp(2), 1); }},
      {"517 on a standing member", 517, 2, false, nullptr, nullptr},
      {"518 restores both", 518, 1, true, [](Fixture& f) { f.pr().Hp(1) = kMaxHp; },
       [](Fixture& f) { EXPECT_EQ(f.pr().Mp(1), kMaxMp); }},
      {"519 heals every able member", 519, 5, true, [](Fixture& f) { f.pr().Hp(3) = 0; },
       [](Fixture& f) {
         EXPECT_EQ(f.pr().Hp(0), kMaxHp);
         EXPECT_EQ(f.pr().Mp(2), kMaxMp);
         EXPECT_EQ(f.pr().Hp(3), 0);
       }},
      {"520 on a fallen, petrified and poisoned member", 520, 1, true,
       [](Fixture& f) {
         f.pr().Hp(1) = 0;
         f.Status(1, StatusPetrify) = 20000;
         f.Status(1, StatusPoison) = 20000;
       },
       [](Fixture& f) {
         EXPECT_EQ(f.pr().Hp(1), kMaxHp);
         EXPECT_EQ(f.pr().Mp(1), kMaxMp);
         EXPECT_EQ(f.Status(1, StatusPetrify), 0);
         EXPECT_EQ(f.Status(1, StatusPoison), 0);
       }},
      {"524 cures the group", 524, 0, true, [](Fixture& f) { f.Status(0, StatusChangedForm) = 9; },
       [](Fixture& f) { EXPECT_EQ(f.Status(0, StatusChangedForm), 0); }},
      {"563 with an empty row's HP 0", 563, 5, true,
       [](Fixture& f) {
         f.pr().Level(2) = 0;
         f.pr().Hp(2) = 0;
       },
       [](Fixture& f) { EXPECT_EQ(f.pr().Hp(2), 0); }},  // raised to 1, then held to its maximum 0
      {"563 with everyone standing", 563, 5, false, nullptr, nullptr},
      {"559 teaches ability 67", 559, 1, true, nullptr,
       [](Fixture& f) { EXPECT_EQ(f.g.party.LearnedAbilities(1, 67), 1); }},
      {"588 when ability 285 is known", 588, 1, false, [](Fixture& f) { f.g.party.LearnedAbilities(1, 285) = 1; },
       nullptr},
      {"3000 + a teaches ability a", 3123, 0, true, nullptr,
       [](Fixture& f) { EXPECT_EQ(f.g.party.LearnedAbilities(0, 123), 1); }},
      {"581 gives job 4 to a member with none of 2..5", 581, 0, true, nullptr,
       [](Fixture& f) { EXPECT_EQ(f.g.party.JobLevels(0, 4), 1); }},
      {"580 after another of the jobs in a first game", 580, 0, false,
       [](Fixture& f) { f.g.party.JobLevels(0, 2) = 1; }, nullptr},
      {"580 after another of the jobs in a carried-over game", 580, 0, true,
       [](Fixture& f) {
         f.g.party.JobLevels(0, 2) = 1;
         f.g.play.CarryOverRecord(0, 30) = 1;
       },
       [](Fixture& f) { EXPECT_EQ(f.g.party.JobLevels(0, 5), 1); }},
      {"597 stops random battles", 597, 0, true, nullptr,
       [](Fixture& f) { EXPECT_EQ(f.g.GameVars[NoEncounters], 1); }},
      {"2901 + k teaches spell k", 2905, 0, true, [](Fixture& f) { f.g.db.ItemTable.Kind(905) = 7; },
       [](Fixture& f) { EXPECT_EQ(f.g.party.LearnedSpells[4], 1); }},
      {"2901 + k when spell k is known", 2905, 0, false, [](Fixture& f) { f.g.party.LearnedSpells[4] = 1; },
       nullptr},
      {"an id without an effect", 600, 0, false, nullptr, nullptr},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    if (c.setup) c.setup(f);
    const auto before = f.g.party.PartyRecord.data;
    const int16_t result = f.UseItem(c.effect, c.target);
    EXPECT_EQ(result, 0);  // one of the two is left
    EXPECT_EQ(f.g.inventory.Inventory.Count(kItem), c.takes_effect ? 1 : 2);
    EXPECT_EQ(f.Sound(), c.takes_effect ? "812" : "none");
    if (!c.takes_effect) {
      EXPECT_EQ(f.g.party.PartyRecord.data, before);
    }
    if (c.check) c.check(f);
  }
}

TEST(UseInField, TheLastItemAndAnEmptyRow) {
  Fixture f;
  f.g.inventory.Inventory.Count(kItem) = 1;
  EXPECT_EQ(f.UseItem(501, 0), 1);  // used up: back to the list
  EXPECT_EQ(f.g.inventory.Inventory.Count(kItem), 0);

  Fixture last;
  last.g.inventory.Inventory.Count(kItem) = 1;
  last.pr().Hp(0) = kMaxHp;
  EXPECT_EQ(last.UseItem(501, 0), 0);  // no effect: the last one stays
  EXPECT_EQ(last.g.inventory.Inventory.Count(kItem), 1);

  // An empty target row: nothing at all happens, not even the hold of HP.
  Fixture empty;
  empty.pr().Level(2) = 0;
  empty.pr().Hp(2) = 5000;
  EXPECT_EQ(empty.UseItem(503, 2), 0);
  EXPECT_EQ(empty.pr().Hp(2), 5000);
  EXPECT_EQ(empty.g.inventory.Inventory.Count(kItem), 2);
  EXPECT_EQ(empty.Sound(), "none");
}

TEST(UseInField, RestItemsLeaveTheMenuForTheRest) {
  for (int effect : {521, 522}) {
    SCOPED_TRACE(effect);
    Fixture f;
    f.g.menus.MenuState = 10;
    f.g.frame.GameMode = ModeMenu;
    f.pr().Hp(0) = 0;  // no able test: a fallen member is healed too
    f.Status(0, StatusPetrify) = 20000;
    EXPECT_EQ(f.UseItem(effect, 5), 1);  // the cleared request names item 0, of which there are none
    EXPECT_EQ(f.g.frame.GameMode, ModeRestStart);
    EXPECT_EQ(f.g.menus.MenuState, 0);
    EXPECT_EQ(f.g.menus.FieldUseRequest, (std::array<int16_t, 5>{}));
    EXPECT_EQ(f.g.menus.CursorState, (std::array<int32_t, 6>{}));
    EXPECT_EQ(f.g.inventory.Inventory.Count(kItem), 1);
    EXPECT_EQ(f.Sound(), "810");
    EXPECT_GT(f.pr().Hp(0), 0);
    EXPECT_EQ(f.Status(0, StatusPetrify), 0);
  }
  Fixture full;
  full.g.frame.GameMode = ModeMenu;
  for (int m = 0; m < 4; ++m) {
    full.pr().Hp(m) = kMaxHp;
    full.pr().Mp(m) = kMaxMp;
  }
  EXPECT_EQ(full.UseItem(522, 5), 0);
  EXPECT_EQ(full.g.frame.GameMode, ModeMenu);
}

TEST(UseInField, SpellEffectsAndTheirCost) {
  // Spell 101 by a level-30 member with magic 40: ((30 * 40) / 256 + 4) * 17 = 136.
  Fixture f;
  f.pr().Level(0) = 30;
  f.g.db.LevelHpTable[30] = 10000;
  f.g.db.LevelMpTable[30] = 10000;
  f.pr().MagicBase(0) = 0;
  const int32_t magic = GetMemberStat(f.g, 0, StatMagic);
  const int32_t a = ((30 * magic) / 256 + 4) * 17;
  EXPECT_EQ(f.Cast(101, 0, 1), 0);
  EXPECT_EQ(f.pr().Hp(1), 500 + a);
  EXPECT_EQ(f.pr().Mp(0), 90);
  EXPECT_EQ(f.Sound(), "812");
  // On the party every able member gets half; a fallen one nothing.
  f.pr().Hp(2) = 0;
  f.Cast(101, 0, 6);
  EXPECT_EQ(f.pr().Hp(1), 500 + a + a / 2);
  EXPECT_EQ(f.pr().Hp(3), 500 + a / 2);
  EXPECT_EQ(f.pr().Hp(2), 0);
  EXPECT_EQ(f.pr().Mp(0), 80);

  // 113 on one member heals fully; a party heal whose only wounded rows are
  // fallen still takes effect and costs its MP.
  Fixture g2;
  EXPECT_EQ(g2.Cast(113, 0, 3), 0);
  EXPECT_EQ(g2.pr().Hp(3), kMaxHp);
  Fixture fallen;
  for (int m = 0; m < 4; ++m) fallen.pr().Hp(m) = m == 2 ? 0 : kMaxHp;
  fallen.Cast(107, 0, 5);
  EXPECT_EQ(fallen.pr().Hp(2), 0);
  EXPECT_EQ(fallen.pr().Mp(0), 90);

  // 106 switches status 39 on an able member; not on a fallen one, at no cost.
  Fixture sw;
  sw.Cast(106, 1, 2);
  EXPECT_EQ(sw.Status(2, StatusShrunk), 20000);
  sw.Cast(106, 1, 2);
  EXPECT_EQ(sw.Status(2, StatusShrunk), 0);
  EXPECT_EQ(sw.pr().Mp(1), 80);
  sw.pr().Hp(2) = 0;
  sw.Cast(106, 1, 2);
  EXPECT_EQ(sw.Status(2, StatusShrunk), 0);
  EXPECT_EQ(sw.pr().Mp(1), 80);

  // The result: back to the list once the caster cannot pay again, also
  // after a spell without effect.
  Fixture poor;
  poor.pr().Mp(0) = 15;
  EXPECT_EQ(poor.Cast(103, 0, 1, 16), 1);  // no poison: no effect, but 15 is below 16
  EXPECT_EQ(poor.pr().Mp(0), 15);
  EXPECT_EQ(poor.Sound(), "none");
  poor.Status(1, StatusPoison) = 5;
  EXPECT_EQ(poor.Cast(103, 0, 1, 10), 1);  // cured; 5 left is below 10
  EXPECT_EQ(poor.Status(1, StatusPoison), 0);
  EXPECT_EQ(poor.pr().Mp(0), 5);

  Fixture misc;
  misc.pr().Hp(3) = 0;
  misc.Cast(116, 0, 3);
  EXPECT_EQ(misc.pr().Hp(3), kMaxHp);
  misc.Cast(142, 0, 1);
  EXPECT_EQ(misc.Status(1, StatusFloat), 20000);
  misc.Status(2, StatusSleep) = 7;
  misc.Cast(110, 0, 2);
  EXPECT_EQ(misc.pr().Mp(0), 70);
}

TEST(UseInField, TheEscapeSpellWarpsToTheExitPoint) {
  Fixture f;
  f.g.play.CurrentMapId = 651;
  f.g.frame.GameMode = ModeMenu;
  f.g.menus.MenuState = 10;
  f.Cast(145, 0, 0);
  EXPECT_EQ(f.g.GameVars[WarpMap], 119);
  EXPECT_EQ(f.g.GameVars[WarpX], 47);
  EXPECT_EQ(f.g.GameVars[WarpY], 45);
  EXPECT_EQ(f.g.GameVars[WarpFacing], 2);
  EXPECT_EQ(f.g.GameVars[SilentWipe], 1);
  EXPECT_EQ(f.g.frame.GameMode, ModeField);
  EXPECT_EQ(f.g.music.WipeStep, 1);
  EXPECT_EQ(f.g.field.MapLoaded, 1);
  EXPECT_EQ(f.g.menus.MenuState, 0);
  EXPECT_EQ(f.pr().Mp(0), 90);
  EXPECT_EQ(f.Sound(), "808");

  Fixture none;
  none.g.play.CurrentMapId = 504;
  none.g.frame.GameMode = ModeMenu;
  none.Cast(145, 0, 0);
  EXPECT_EQ(none.g.frame.GameMode, ModeMenu);
  EXPECT_EQ(none.pr().Mp(0), 100);
  EXPECT_EQ(none.Sound(), "none");
}

TEST(CanCastInField, CommandsSilenceAndMp) {
  Fixture f;
  for (int s : {101, 103, 106, 107, 108, 110, 113, 116, 124, 142, 145}) f.g.db.ActionTable.MpCost(s) = 6;
  const auto castable = [&f](int command) {
    f.pr().Commands(0, 1) = command;
    std::string out;
    for (int s : {101, 103, 106, 107, 108, 110, 113, 116, 124, 142, 145, 102})
      if (CanCastInField(f.g, 0, s) == 1) out += std::to_string(s) + " ";
    return out;
  };
  EXPECT_EQ(castable(12), "101 103 106 ");
  EXPECT_EQ(castable(50), "101 103 106 107 108 124 ");
  EXPECT_EQ(castable(10), "101 103 106 107 108 110 113 116 124 142 145 ");
  EXPECT_EQ(castable(26), "142 ");  // no exit point on this map
  f.g.play.CurrentMapId = 525;
  EXPECT_EQ(castable(26), "142 145 ");
  f.pr().Commands(0, 1) = 10;
  f.Status(0, StatusSilence) = 1;
  EXPECT_EQ(CanCastInField(f.g, 0, 101), 0);
  f.Status(0, StatusSilence) = 0;
  f.pr().Mp(0) = 5;
  EXPECT_EQ(CanCastInField(f.g, 0, 101), 0);
  f.pr().Mp(0) = 6;
  EXPECT_EQ(CanCastInField(f.g, 0, 101), 1);
  f.pr().Hp(0) = 0;
  EXPECT_EQ(CanCastInField(f.g, 0, 101), 0);
}

TEST(ClampPartyHPMP, HoldsEveryRowWithinZeroAndItsMaximum) {
  Fixture f;
  f.pr().Hp(0) = -5;
  f.pr().Mp(1) = 5000;
  f.pr().Level(3) = 0;  // an empty row too: its maximum is 0
  f.pr().Hp(3) = 70;
  ClampPartyHPMP(f.g);
  EXPECT_EQ(f.pr().Hp(0), 0);
  EXPECT_EQ(f.pr().Mp(1), kMaxMp);
  EXPECT_EQ(f.pr().Hp(3), 0);
  EXPECT_EQ(f.pr().Hp(2), 500);
}

TEST(UpdateGrowingWeapons, FollowTheBattleRecord) {
  const struct {
    int32_t escapes, victories, attack165, attack117;
  } cases[] = {
      {0, 0, 150, 4},    {0, 300, 200, 4}, {0, 600, 216, 4}, {0, 6000, 225, 4},
      {2000, 0, 3, 166}, {300, 0, 3, 125}, {10, 12, 132, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.escapes) + " escapes, " + std::to_string(c.victories) + " victories");
    Fixture f;
    f.g.play.BattleCounts[0] = c.escapes;
    f.g.play.BattleCounts[1] = c.victories;
    UpdateGrowingWeapons(f.g);
    EXPECT_EQ(f.g.db.ItemTable.Attack(165), c.attack165);
    EXPECT_EQ(f.g.db.ItemTable.Attack(117), c.attack117);
  }
  Fixture two;
  two.g.inventory.Inventory.Count(117) = 2;
  two.g.inventory.Inventory.Count(165) = 1;
  UpdateGrowingWeapons(two.g);
  EXPECT_EQ(two.g.inventory.Inventory.Count(117), 1);
  EXPECT_EQ(two.g.inventory.Inventory.Count(165), 1);
}

}  // namespace
}  // namespace qrzt
