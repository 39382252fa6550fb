/*
 * Applies items and spells used from the field menu. UseInField reads the menu's cursor state and
 * FieldUseRequest and sends an item to ItemEffect or a spell to SpellEffect. It consumes the item
 * or the caster's MP only when the effect took, then clamps every member's HP and MP. Both effect
 * functions work through Member, a view of one party row, and through AnyRow and EveryRow over the
 * four rows. Targets 0 to 3 are one member and, for spells, 4 or more is the whole party;
 * CanCastInField gates field casting, and UpdateGrowingWeapons sets two weapons' attack from the
 * battle counts.
 */
#include "party/field_use.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/music.h"
#include "frame/settings.h"
#include "frame/status_state.h"
#include "menus/menu_state.h"
#include "party/exit_points.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"
#include "party/status_rules.h"

namespace qrzt {

namespace {

// HP and MP grow in 64 bits and are stored back within 32; the clamp at the
// end of a use brings them to the maximum.
int32_t Add(int32_t a, int64_t b) {
  // For example, an HP of 2,147,000,000 plus 999,999 is held at 2,147,483,647 rather than
  // wrapping.
  return static_cast<int32_t>(
      std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsRow(int32_t t) { return t >= 0 && t <= 3; }

// The member rules of the effects, on one party row.
class Member {
 public:
  Member(Game& g, int m) : g_(g), m_(m) {}
  bool Able() const { return IsMemberAble(g_, m_) != 0; }
  int32_t& Hp() { return g_.party.PartyRecord.Hp(m_); }
  int32_t& Mp() { return g_.party.PartyRecord.Mp(m_); }
  int32_t MaxHp() const { return GetMemberStat(g_, m_, StatMaxHp); }
  int32_t MaxMp() const { return GetMemberStat(g_, m_, StatMaxMp); }
  bool HpBelowMax() { return Hp() < MaxHp(); }
  bool MpBelowMax() { return Mp() < MaxMp(); }
  bool Wounded() { return HpBelowMax() || MpBelowMax(); }
  int16_t& Status(int s) { return g_.statuses.FighterStatus(m_, s); }
  void FullHeal() {
    Hp() = MaxHp();
    Mp() = MaxMp();
  }
  void CureGroups1And2() {
    ClearStatuses(g_, m_, 1);
    ClearStatuses(g_, m_, 2);
  }
  void Tonic() {  // HP + 1000, MP + 100, the statuses of groups 1 and 2 cured
    Hp() = Add(Hp(), 1000);
    Mp() = Add(Mp(), 100);
    CureGroups1And2();
  }
  // A switch: on when off, off when on.
  void ToggleStatus(int s) { Status(s) = Status(s) > 0 ? int16_t{0} : kLasting; }

 private:
  Game& g_;
  int m_;
};

template <typename Test>
bool AnyRow(Game& g, Test test) {
  for (int m = 0; m < 4; ++m) {
    // A Member is made for each row, and the test stops at the first row that passes.
    Member member(g, m);
    if (test(member)) return true;
  }
  return false;
}

template <typename Effect>
void EveryRow(Game& g, Effect effect) {
  for (int m = 0; m < 4; ++m) {
    Member member(g, m);
    effect(member);
  }
}

// The ability each ability-teaching item gives.
struct TaughtAbility {
  int16_t effect, ability;
};
constexpr TaughtAbility kTaughtAbilities[] = {
    {559, 67},  {560, 453}, {561, 452}, {566, 66},  {568, 120}, {569, 121}, {575, 815}, {576, 807},
    {577, 809}, {578, 806}, {584, 122}, {585, 271}, {586, 813}, {587, 94},  {588, 285},
};

// Items 580..583 grant jobs 5, 4, 3 and 2.
bool GrantJob(Game& g, int t, int job) {
  auto& levels = g.party.JobLevels;
  bool done = false;
  // There are two paths. A member who holds none of jobs 2 to 5 gets the job; and while
  // CarryOverRecord(0, 30) is above 0, any job not yet held is granted. So a member already
  // holding job 3 cannot take job 2 from item 583 without that record.
  if (levels(t, 2) == 0 && levels(t, 3) == 0 && levels(t, 4) == 0 && levels(t, 5) == 0) {
    levels(t, job) = 1;
    done = true;
  }
  if (levels(t, job) == 0 && g.play.CarryOverRecord(0, 30) > 0) {
    levels(t, job) = 1;
    done = true;
  }
  return done;
}

// The statuses that clears (table of single-status cures).
constexpr std::pair<int16_t, int> kStatusCures[] = {
    {507, StatusPoison}, {508, StatusBlind},  {509, StatusPetrify},     {510, StatusSilence},
    {511, StatusUndead}, {512, StatusShrunk}, {513, StatusChangedForm}, {514, StatusBerserk},
};

// An item effect on target t; true when it took effect.
bool ItemEffect(Game& g, int32_t effect, int32_t t) {
  const bool one = IsRow(t);
  // Effects 2901 to 2999 teach spell k = effect - 2901 by gaining item kFirstSpellItem + k; an
  // already learned spell refuses, so the item is kept.
  if (effect >= 2901 && effect <= 2999) {
    const int k = effect - 2901;
    if (g.party.LearnedSpells[static_cast<size_t>(k)] != 0) return false;
    GainItem(g, kFirstSpellItem + k);
    LinkSpellFlags(g);
    return true;
  }
  // Effect 597 always takes, so its item is always used.
  if (effect == 597) {
    g.GameVars[NoEncounters] = 1;
    return true;
  }
  // Effect 519 needs one able, wounded member and then fully heals every able member. Effects 521
  // and 522 act on every row, able or not, once any row is wounded. Effect 563 raises each member
  // at 0 HP to 1.
  if (effect == 519 || effect == 521 || effect == 522 || effect == 563) {
    switch (effect) {
      case 519:
        if (!AnyRow(g, [](Member& m) { return m.Able() && m.Wounded(); })) return false;
        EveryRow(g, [](Member& m) {
          if (m.Able()) m.FullHeal();
        });
        return true;
      case 521:
        if (!AnyRow(g, [](Member& m) { return m.Wounded(); })) return false;
        EveryRow(g, [](Member& m) { m.Tonic(); });
        return true;
      case 522:
        if (!AnyRow(g, [](Member& m) { return m.Wounded(); })) return false;
        EveryRow(g, [](Member& m) {
          m.FullHeal();
          m.CureGroups1And2();
        });
        return true;
      default:  // 563
        if (!AnyRow(g, [](Member& m) { return m.Hp() == 0; })) return false;
        EveryRow(g, [](Member& m) {
          if (m.Hp() == 0) m.Hp() = 1;
        });
        return true;
    }
  }
  // The rest act on one member.
  if (!one) return false;
  Member m(g, t);
  for (const auto& [id, status] : kStatusCures) {
    if (effect != id) continue;
    // A cure whose status is not set refuses, and the item is kept.
    if (m.Status(status) <= 0) return false;
    m.Status(status) = 0;
    return true;
  }
  for (const TaughtAbility& a : kTaughtAbilities) {
    if (effect != a.effect) continue;
    int16_t& learned = g.party.LearnedAbilities(t, a.ability);
    if (learned != 0) return false;
    learned = 1;
    return true;
  }
  // Effects 3000 to 3999 teach ability effect - 3000 to the target; 3120, for instance, teaches
  // ability 120.
  if (effect >= 3000 && effect <= 3999) {
    int16_t& learned = g.party.LearnedAbilities(t, effect - 3000);
    if (learned != 0) return false;
    learned = 1;
    return true;
  }
  switch (effect) {
    case 501:
    case 502:
    case 503:
      if (!m.Able() || !m.HpBelowMax()) return false;
      // 501 adds 100 HP, 502 adds 500 and 503 fills HP; the clamp at the end trims any overshoot.
      m.Hp() = effect == 503 ? m.MaxHp() : Add(m.Hp(), effect == 501 ? 100 : 500);
      return true;
    case 504:
    case 505:
    case 506:
      if (!m.Able() || !m.MpBelowMax()) return false;
      m.Mp() = Add(m.Mp(), effect == 504 ? 40 : effect == 505 ? 120 : 300);
      return true;
    case 516:
    case 517:
      // Only a member at 0 HP can be revived: 516 to 1 HP, 517 to full.
      if (m.Hp() != 0) return false;
      m.Hp() = effect == 516 ? 1 : m.MaxHp();
      return true;
    case 518:
      if (!m.Able() || !m.Wounded()) return false;
      m.FullHeal();
      return true;
    case 520:
      if (!m.Wounded()) return false;
      m.Tonic();
      return true;
    case 524:
      for (int s : {StatusPoison, StatusSilence, StatusBlind, StatusPetrify, StatusShrunk, StatusChangedForm}) {
        if (m.Status(s) > 0) {
          // Any one of the six statuses being set clears the whole of group 7.
          ClearStatuses(g, t, 7);
          return true;
        }
      }
      return false;
    case 580: return GrantJob(g, t, 5);
    case 581: return GrantJob(g, t, 4);
    case 582: return GrantJob(g, t, 3);
    case 583: return GrantJob(g, t, 2);
    default: return false;
  }
}

// The escape spell: the silent map-change wipe to the dungeon's exit point.
void Escape(Game& g) {
  const int16_t map = g.play.CurrentMapId;
  g.GameVars[WarpMap] = GetEscapePoint(g, map, 0);
  g.GameVars[WarpX] = GetEscapePoint(g, map, 1);
  g.GameVars[WarpY] = GetEscapePoint(g, map, 2);
  g.GameVars[WarpFacing] = 2;
  // Callers test for an exit first. The warp uses facing 2 and a silent wipe, and the menu returns
  // to its main state with every cursor at 0.
  g.GameVars[WarpNow] = 0;
  g.GameVars[SilentWipe] = 1;
  g.frame.GameMode = ModeField;
  g.music.WipeStep = 1;
  g.field.MapLoaded = 1;
  g.menus.CursorState.fill(0);
  g.menus.MenuState = MenuMain;
}

// A spell cast by row c on target t; true when it took effect.
bool SpellEffect(Game& g, int32_t spell, int32_t c, int32_t t) {
  const bool one = IsRow(t);
  const bool party = t >= 4;
  switch (spell) {
    case 101:
    case 107:
    case 113: {
      const int64_t k = spell == 101 ? 17 : spell == 107 ? 55 : 190;
      const int64_t level = g.party.PartyRecord.Level(c);
      // Level times magic over 256, plus 4, times the spell's factor: level 20 and magic 64 give
      // (5 + 4) * 17 = 153 for spell 101.
      int64_t a = (level * GetMemberStat(g, c, StatMagic) / 256 + 4) * k;
      if (one) {
        Member m(g, t);
        if (!m.Able() || !m.HpBelowMax()) return false;
        // Spell 113 on one target heals past any maximum; the final clamp brings HP back to the
        // maximum.
        if (spell == 113) a = 999999;
        m.Hp() = Add(m.Hp(), a);
        return true;
      }
      // On the party, the check accepts any row below maximum HP, able or not; each able row then
      // gets half, 76 in the example above.
      if (!party || !AnyRow(g, [](Member& m) { return m.HpBelowMax(); })) return false;
      EveryRow(g, [a](Member& m) {
        if (m.Able()) m.Hp() = Add(m.Hp(), a / 2);
      });
      return true;
    }
    case 106:
    case 124: {
      const int status = spell == 106 ? StatusShrunk : StatusChangedForm;
      if (one) {
        Member m(g, t);
        if (!m.Able()) return false;
        m.ToggleStatus(status);
        return true;
      }
      if (!party || !AnyRow(g, [](Member& m) { return m.Able(); })) return false;
      EveryRow(g, [status](Member& m) {
        if (m.Able()) m.ToggleStatus(status);
      });
      return true;
    }
    case 145:
      // Escape fails on a map with no exit, which the exit table marks with map 0.
      if (GetEscapePoint(g, g.play.CurrentMapId, 0) <= 0) return false;
      Escape(g);
      return true;
    default: break;
  }
  if (!one) return false;
  Member m(g, t);
  switch (spell) {
    case 103:
      if (m.Status(StatusPoison) <= 0) return false;
      m.Status(StatusPoison) = 0;
      return true;
    case 108:
    case 116:
      if (m.Hp() != 0) return false;
      m.Hp() = spell == 108 ? 1 : m.MaxHp();
      return true;
    case 110:
      for (const int s : std::initializer_list<int>{StatusPoison, StatusSilence, StatusSleep, StatusBlind,
                                                    StatusPetrify, StatusShrunk, StatusChangedForm}) {
        if (m.Status(s) > 0) {
          ClearStatuses(g, t, 2);
          return true;
        }
      }
      return false;
    case 142:
      if (m.Status(StatusFloat) != 0) return false;
      m.Status(StatusFloat) = kLasting;
      return true;
    default: return false;
  }
}

bool HoldsAny(const Game& g, int32_t member, std::initializer_list<int> commands) {
  for (int c : commands)
    if (HasCommand(g, member, c) == 1) return true;
  return false;
}

}  // namespace

int16_t UseInField(Game& g) {
  auto& request = g.menus.FieldUseRequest;
  const int32_t t = g.menus.CursorState[4];
  // A target row at level 0 makes the use do nothing and return 0.
  if (IsRow(t) && g.party.PartyRecord.Level(t) == 0) return 0;
  const int32_t source = g.menus.CursorState[0];
  const int32_t effect = request[1];
  int16_t result = 0;
  if (source == 2) {
    if (ItemEffect(g, effect, t)) {
      LoseItem(g, request[4]);
      if (effect == 521 || effect == 522) {
        PlaySound(g, 810);
        g.frame.GameMode = ModeRestStart;
        g.menus.MenuState = MenuMain;
        g.menus.CursorState.fill(0);
        request.fill(0);
      } else {
        PlaySound(g, 812);
      }
    }
    // The result is 1 when no more of the item is held.
    result = g.inventory.Inventory.CountOr0(request[4]) == 0 ? 1 : 0;
  } else if (source == 3 && IsRow(request[0])) {
    const int32_t caster = request[0];
    // The cost is read before casting. MP is paid only when the spell took, and the result is 1
    // when what is left no longer covers another cast.
    const int32_t cost = g.db.ActionTable.MpCostOr0(effect);
    if (SpellEffect(g, effect, caster, t)) {
      PlaySound(g, effect == 145 ? 808 : 812);
      int32_t& mp = g.party.PartyRecord.Mp(caster);
      mp = Add(mp, -static_cast<int64_t>(cost));
    }
    result = g.party.PartyRecord.Mp(caster) < cost ? 1 : 0;
  }
  // Every member's HP and MP are brought into 0 to maximum here, whatever the effect did.
  ClampPartyHPMP(g);
  return result;
}

int16_t CanCastInField(const Game& g, int32_t member, int32_t spell) {
  if (!IsRow(member)) return 0;
  if (IsMemberAble(g, member) == 0) return 0;
  if (g.statuses.FighterStatus(member, StatusSilence) > 0) return 0;
  if (g.party.PartyRecord.Mp(member) < g.db.ActionTable.MpCostOr0(spell)) return 0;
  switch (spell) {
    case 101:
    case 103:
    case 106:
    case 107:
    case 108:
    case 110:
    case 113:
    case 116: {
      // Each tier of commands reaches the spells up to its last id.
      struct Tier {
        int commands[3];  // -1: none
        int last;
      };
      static constexpr Tier kTiers[] = {
          {{11, 44, -1}, 103}, {{12, 45, -1}, 106}, {{13, 46, 50}, 109},
          {{14, 47, -1}, 112}, {{15, 48, -1}, 115}, {{16, 49, 10}, 118},
      };
      for (const Tier& tier : kTiers) {
        // Every tier whose last id is at or above the spell is tried, so higher tiers reach lower
        // spells. Spell 107 skips the first two tiers and is reached by commands 13, 46, 50, 14,
        // 47, 15, 48, 16, 49 or 10.
        if (spell > tier.last) continue;
        for (int c : tier.commands)
          if (c >= 0 && HasCommand(g, member, c) == 1) return 1;
      }
      return 0;
    }
    case 124: return HoldsAny(g, member, {10, 18, 19, 20, 21, 22, 45, 46, 47, 48, 49, 50}) ? 1 : 0;
    case 142: return HoldsAny(g, member, {10, 24, 25, 26, 27, 28}) ? 1 : 0;
    case 145:
      if (HoldsAny(g, member, {25, 26, 27, 28}) && GetEscapePoint(g, g.play.CurrentMapId, 0) > 0) return 1;
      // Command 10 allows the escape even where the map has no exit.
      return HasCommand(g, member, 10) == 1 ? 1 : 0;
    default: return 0;
  }
}

void ClampPartyHPMP(Game& g) {
  for (int m = 0; m < 4; ++m) {
    PartyRecordTable& p = g.party.PartyRecord;
    if (p.Hp(m) < 0) p.Hp(m) = 0;
    const int32_t max_hp = GetMemberStat(g, m, StatMaxHp);
    if (p.Hp(m) > max_hp) p.Hp(m) = max_hp;
    if (p.Mp(m) < 0) p.Mp(m) = 0;
    const int32_t max_mp = GetMemberStat(g, m, StatMaxMp);
    if (p.Mp(m) > max_mp) p.Mp(m) = max_mp;
  }
}

void UpdateGrowingWeapons(Game& g) {
  const int64_t e = g.play.BattleCounts[0];
  const int64_t v = g.play.BattleCounts[1];
  // With the first battle count e = 10 and the second v = 600, a is 150 - 20 + 100 = 230. Its
  // excess over 200 is cut to a third, giving 210, and the result always stays between 3 and 225.
  int64_t a = 150 - 2 * e + v / 6;
  if (a > 200) a = 200 + (a - 200) / 3;
  if (a > 225) a = 225;
  if (a < 3) a = 3;
  g.db.ItemTable.Attack(165) = static_cast<int32_t>(a);
  // With e = 300, b is 151; the part above 100 is halved, giving 125, and the result stays between
  // 4 and 166.
  int64_t b = e / 2 + 1;
  if (b > 100) b = 100 + (b - 100) / 2;
  if (b > 166) b = 166;
  if (b < 4) b = 4;
  g.db.ItemTable.Attack(117) = static_cast<int32_t>(b);
  InventoryTable& inv = g.inventory.Inventory;
  // Each of the two weapons is held at most once.
  for (int item : {117, 165})
    if (inv.Count(item) > 1) inv.Count(item) = 1;
}

}  // namespace qrzt
