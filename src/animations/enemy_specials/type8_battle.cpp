// The enemy specials that change the battle: stat bars, light pillars, the
// element weakness, reinforcements, carrying a member off and back, the
// boss's form change, the stance and knocked-off equipment. Their changes
// land on fixed frames and stay after the animation.
#include <array>
#include <string>
#include <string_view>

#include "animations/effect_drawing.h"
#include "animations/enemy_specials/type8_groups.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "ui/effect_drawing.h"

namespace qrzt::enemy_specials {

namespace {

bool IsSlot(int32_t s) { return s >= 0 && s <= 11; }

FighterRecordTable& Fr(EffectContext& e) { return e.g.battle.FighterRecord; }
FighterFlagsTable& Flags(EffectContext& e) { return e.g.battle.FighterFlags; }

// Where the battle rules leave the member and equipment column that action
// 1499 knocks off (member x 10000 + column), replaced by the item's id.
constexpr size_t kLostEquipment = 50;

}  // namespace

void StatBars(EffectContext& e, int32_t rising) {
  Game& g = e.g;
  e.SoundAt(1, rising ? 137 : 254);
  const int32_t x0 = e.Cx() - 16, y0 = e.Foot();
  // A bar starts every one and a half frames and moves 40 pixels.
  for (int32_t s = 0; s <= 15; ++s) {
    const int32_t d = 4 * e.F() - 6 * s;
    if (d < 0 || d > 40) continue;
    BlitCell(g, g.display.EffectSheets[0], 467, 490, 32, 5, x0, rising ? y0 - d : y0 + d - 43);
  }
  e.EndAt(35);
}

namespace {

constexpr platform::RgbColor kPillarWhite = platform::Rgb(250, 250, 250);
constexpr std::array<platform::RgbColor, 3> kPillarBlues = {
    platform::Rgb(180, 180, 250), platform::Rgb(130, 130, 250), platform::Rgb(80, 80, 250)};

// One pillar standing at x on the foot line b, t frames into its rise: a
// white core with three blue edges, all narrowing from phase 21 on until
// only the outer edge's single line is left on phases 29 and 30.
void Pillar(Game& g, int32_t x, int32_t b, int32_t t) {
  if (t < 3 || t > 30) return;
  const int32_t narrowed = t <= 20 ? 0 : (t - 19) / 2;
  const int32_t top = b - 15 * t;
  const int32_t core = 2 - narrowed;
  if (core >= 0) {
    fx::Paint(g, kPillarWhite);
    if (core == 0) {
      fx::Line(g, x, top, x, b);
    } else {
      fx::Box(g, x - core, top, x + core + 1, b);
    }
  }
  for (int32_t c = 1; c <= 3; ++c) {
    const int32_t half = c + 2 - narrowed;
    if (half < 0) continue;
    fx::Fore(g, kPillarBlues[static_cast<size_t>(c - 1)]);
    if (half == 0) {
      fx::Line(g, x, top, x, b);
      continue;
    }
    const int32_t bottom = c == 3 ? b - 2 : b - 1;
    fx::Line(g, x + half, top, x + half, bottom);
    fx::Line(g, x - half, top, x - half, bottom);
  }
}

}  // namespace

void StaggeredPillars(EffectContext& e, int32_t removes_actor) {
  Game& g = e.g;
  e.SoundAt(1, 184);
  fx::Solid(g);
  if (e.target == e.Actor()) {
    e.End();
    return;
  }
  constexpr int16_t kDx[5] = {0, -15, 30, -30, 15};
  constexpr int16_t kRaise[5] = {0, 5, 5, 12, 15};
  const int32_t cx = e.Cx(), by = e.Foot() + 4;
  for (int32_t i = 0; i < 5; ++i) Pillar(g, cx + kDx[i], by - kRaise[i], e.F() - 5 * i);
  if (e.At(65)) {
    e.End();
    const int32_t a = e.Actor();
    if (removes_actor && IsSlot(a)) {
      g.battle.HitState.WasActive(a) = 0;
      Fr(e).Hp(a) = 0;
      Flags(e).Absent(a) = 20000;
    }
  }
}

void ElementWeakness(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& work = g.battle.AnimWork;
  if (e.At(1)) {
    e.Sound(161);
    work[0] = e.Random(5) + 1;
  }
  // A ring shrinks twice onto the target's centre.
  if (e.Between(1, 19)) {
    const int32_t z = (e.F() <= 9 ? 9 : 19) - e.F();
    StretchCell(g, g.display.EffectSheets[0], 250, 0, 23, 23, e.Cx() - 12 - 2 * z, e.Cy() - 12 - 2 * z, 23 + 4 * z,
                23 + 4 * z);
  }
  constexpr std::array<std::string_view, 5> kWeakTo = {"炎に弱くなった", "冷気に弱くなった", "雷に弱くなった",
                                                       "風に弱くなった", "聖なる力に弱くなった"};
  if (e.Between(21, 49) && work[0] >= 1 && work[0] <= 5)
    g.frame.MessageText = std::string(kWeakTo[static_cast<size_t>(work[0] - 1)]);
  e.EndAt(50);
}

void Reinforcement(EffectContext& e, int32_t slot) {
  if (e.At(1)) {
    e.Sound(170);
    Fr(e).Y(slot) -= 250;
  }
  if (e.Between(1, 25)) Fr(e).Y(slot) += 10;
  if (e.At(15)) {
    Flags(e).Absent(slot) = 0;
    Fr(e).Hp(slot) = 2500;
  }
  e.SoundAt(17, 171);
  e.EndAt(30);
}

void CarryOff(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t actor = e.Actor();
  if (!IsSlot(actor)) {
    e.End();
    return;
  }
  if (e.At(1)) {
    ClearAnimWork(g);
    int32_t c = 0;
    for (int32_t m = 0; m <= 3; ++m) c += GetFighterState(g, m) == FighterActive ? 1 : 0;
    if (c <= 1) {
      e.End();
      return;
    }
    const int32_t r = static_cast<int32_t>(Int(1 + RandomTimes(g.rnd, c)));
    for (int32_t m = 0, counted = 0; m <= 3; ++m) {
      if (GetFighterState(g, m) != FighterActive) continue;
      if (++counted == r) {
        Flags(e).HiddenEnemy(m) = static_cast<int16_t>(actor + 20000);
        break;
      }
    }
  }
  if (e.Between(2, 31)) Fr(e).Y(actor) -= 5;
  if (e.At(35)) {
    e.End();
    Flags(e).Absent(actor) = 20000;
  }
}

void CarrierReturns(EffectContext& e, int32_t) {
  const int32_t actor = e.Actor();
  if (e.Between(2, 31) && IsSlot(actor)) Fr(e).Y(e.target) = Fr(e).Y(actor) + 5;
  e.EndAt(35);
}

namespace {

// The boss's lines while it gives way to its last form, that form's
// announcement, and the line of each waiting form in slots 4 to 7.
constexpr std::array<std::string_view, 3> kBossSpeech = {
    "「まさか……この私が追いつめられるとは",
    "「だが、これで終わりだと思うな！",
    "「見るがいい、我が真の姿を！！",
};
constexpr std::string_view kLastForm = "　魔王は最後の姿をあらわした！";
constexpr std::array<std::string_view, 4> kFormLines = {
    "　魔王は剣士の姿に変わった！",
    "　魔王は魔導士の姿に変わった！",
    "　魔王は竜騎士の姿に変わった！",
    "　魔王は召喚士の姿に変わった！",
};
constexpr int32_t kLastFormSlot = 8;

// A form that has not fought yet keeps its full 10000 HP or more.
int32_t ChooseForm(EffectContext& e) {
  const int32_t actor = e.Actor();
  auto waiting = [&](int32_t s) { return s != actor && Fr(e).Hp(s) >= 10000; };
  int32_t c = 0;
  for (int32_t s = 4; s <= 7; ++s) c += waiting(s) ? 1 : 0;
  const int32_t r = e.Random(c) + 1;
  for (int32_t s = 4, counted = 0; s <= 7; ++s)
    if (waiting(s) && ++counted == r) return s;
  return 1;
}

void LastForm(EffectContext& e, int32_t actor) {
  Game& g = e.g;
  const int32_t f = e.F();
  if (e.At(1)) g.frame.MusicRequest = 129;
  g.frame.MessageText = std::string(f <= 29    ? kBossSpeech[0]
                                    : f <= 74  ? kBossSpeech[1]
                                    : f <= 179 ? kBossSpeech[2]
                                               : kLastForm);
  e.SoundAt(141, 134);
  if (e.Between(141, 150)) Fr(e).X(actor) += 40;
  if (e.At(170)) {
    Fr(e).X(kLastFormSlot) -= 120;
    Flags(e).Absent(kLastFormSlot) = 0;
  }
  if (e.Between(170, 175)) Fr(e).X(kLastFormSlot) += 20;
  if (e.At(190)) {
    e.End();
    Flags(e).Absent(actor) = 20000;
    Fr(e).X(actor) -= 400;
  }
}

void NextForm(EffectContext& e, int32_t actor, int32_t w) {
  Game& g = e.g;
  if (e.At(1)) {
    e.Sound(134);
    ClearAnimWork(g);  // the form is chosen again on frame 2 and kept
  }
  if (e.Between(1, 10)) Fr(e).X(actor) += 40;
  if (e.At(30)) {
    Fr(e).X(w) -= 120;
    Flags(e).Absent(w) = 0;
  }
  if (e.Between(30, 35)) Fr(e).X(w) += 20;
  if (e.Between(31, 50)) g.frame.MessageText = std::string(kFormLines[static_cast<size_t>(w - 4)]);
  if (e.At(50)) {
    e.End();
    Flags(e).GaugePreset(w) = 6000;
    Fr(e).X(actor) -= 400;
    Flags(e).Absent(actor) = 20000;
  }
}

}  // namespace

void BossFormChange(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& work = g.battle.AnimWork;
  const int32_t actor = e.Actor();
  if (!IsSlot(actor)) {
    e.End();
    return;
  }
  if (e.At(1)) ClearAnimWork(g);
  if (work[0] == 0) work[0] = ChooseForm(e);
  const int32_t form = work[0];
  if (form == 1) {
    LastForm(e, actor);
  } else if (form >= 4 && form <= 7) {
    NextForm(e, actor, form);
  } else {
    e.End();
  }
}

void Stance(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t actor = e.Actor();
  if (e.Between(1, 34)) g.frame.MessageText = "　魔獣は守りの構えをとった！";
  if (e.At(35)) {
    e.End();
    if (IsSlot(actor)) {
      Fr(e).DataId(actor) += 1;
      Flags(e).GaugePreset(actor) = 3000;
    }
  }
}

void KnockedOffEquipment(EffectContext& e, int32_t) {
  Game& g = e.g;
  int32_t& lost = g.battle.BattleVars[kLostEquipment];
  if (e.At(1)) {
    const int32_t m = lost / 10000, column = lost % 10000;
    // Only a member wears equipment: an enemy target holds nothing.
    const bool worn = lost != 0 && e.target == m && m >= 0 && m <= 3 && column >= 23 && column <= 27 &&
                      g.party.PartyRecord(m, column) != 0;
    if (!worn) {
      e.End();
      return;
    }
    int32_t& entry = g.party.PartyRecord(m, column);
    const int32_t item = entry;
    GainItem(g, item);
    entry = 0;
    lost = item;
  }
  if (!e.Ended()) g.frame.MessageText = g.db.ItemTexts.Get(lost, 2) + "が外れた";
  e.EndAt(35);
}

}  // namespace qrzt::enemy_specials
