// The shake, the breaking weapon, the gold theft, the falling mark and the
// charge: small recipes that mostly change the battle rather than draw.
#include <cstdint>
#include <string>

#include "animations/effect_drawing.h"
#include "animations/feats/families.h"
#include "animations/hit_marks.h"
#include "battle/battle_state.h"
#include "battle/engine/victory_screen.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/state.h"
#include "party/fighter_stats.h"

namespace qrzt::feats {

namespace {

// Slots 0 to 3 hold the party; any other slot, negative ones included, is treated as not a member.
bool IsMember(int32_t s) { return s >= 0 && s <= 3; }

// The stat index GoldTheft reads; each point of it, rounded half to even, steals 100 gold.
constexpr int32_t kLevelStat = 12;

}  // namespace

void Shake(EffectContext& e, int32_t) {
  e.SoundAt(1, 803);
  e.SoundAt(15, 803);
  int32_t& x = e.g.battle.FighterRecord.X(e.target);
  // The fighter moves +4 on even frames and -4 on odd ones, so after frames 1 to 30 it is back
  // where it started.
  x += e.F() % 2 == 0 ? 4 : -4;
  e.EndAt(30);
}

void Shatter(EffectContext& e, int32_t hand) {
  Game& g = e.g;
  const int32_t a = e.Actor();
  // Only a member has hands: for an enemy actor nothing is shown or broken.
  if (IsMember(a)) {
    // A reference into the party record, so that emptying it on frame 40 empties the hand itself;
    // a hand of 1 is the right hand and any other value the left.
    int32_t& item = hand == 1 ? g.party.PartyRecord.RightHand(a) : g.party.PartyRecord.LeftHand(a);
    g.frame.MessageText = g.db.ItemTexts.MessageNameOr0(item) + "は砕け散った！";
    // The message is built before the item is cleared, so it names the weapon on every frame,
    // frame 40 included.
    if (e.At(40)) item = 0;
  }
  e.EndAt(40);
}

void GoldTheft(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  auto& fr = b.FighterRecord;
  const int32_t a = e.Actor();
  // Frame 1 saves the actor's place in AnimWork[0] and [1], then stands it 80 pixels left of the
  // target with its feet on the target's foot line.
  if (e.At(1)) {
    b.AnimWork[0] = fr.X(a);
    b.AnimWork[1] = fr.Y(a);
    fr.X(a) = e.X() - 80;
    fr.Y(a) = e.Foot() - fr.Height(a);
  }
  if (e.Between(5, 11)) fr.X(a) += 8;
  const int32_t gold = g.play.PlayRecord[0];
  // The amount is recomputed each frame in 64 bits and capped at the gold held. For example, a
  // stat of 12.5 rounds to 12 and gives 1200, which becomes 500 if only 500 is held.
  int64_t amount = static_cast<int64_t>(RoundHalfEven(GetFighterStat(g, e.target, kLevelStat))) * 100;
  if (gold < amount) amount = gold;
  if (e.F() >= 8) {
    g.frame.MessageText = amount == 0 ? std::string("お金を持っていない！")
                                      : Str(amount) + std::string(kCurrencyWord) + "盗まれた！";
  }
  // Gold is taken only here, on frame 30, together with restoring the place saved on frame 1.
  if (e.At(30)) {
    e.End();
    g.frame.MessageText.clear();
    fr.X(a) = b.AnimWork[0];
    fr.Y(a) = b.AnimWork[1];
    AddGold(g, -amount);
  }
}

void FallingMark(EffectContext& e, int32_t) {
  const int32_t f = e.F();
  e.SoundAt(2, 108);
  int32_t m = f % 10;
  if (m > 5) m = 10 - m;
  e.Clipped(MakeCell(144, 443 + (f / 2) % 2 * 16, 16, 16), e.Cx() - 11 + m, e.Foot() - 40 + f / 2);
  e.EndAt(40);
}

void Charge(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t f = e.F();
  if (f >= 1 && f <= 29) g.frame.MessageText = "「滅びの光」の力をためている！";
  if (f >= 30 && f <= 59) g.frame.MessageText = "エネルギーを集中！！";
  // The field flashes white only on frames 62 and 63; every other frame clears the flash.
  g.battle.BattleFlashColor = f == 62 || f == 63 ? kFlashWhite : 0;
  if (e.At(70)) {
    e.End();
    g.battle.FighterRecord.Gauge(e.Actor()) = 5000;
  }
}

}  // namespace qrzt::feats
