// The two page summons, each a monster from the first monster picture
// called up beside a party actor's small sprite with its name in the
// battle message, and the data drain, which takes a fifth of the target's
// maximum HP and level.
#include <array>
#include <string>
#include <string_view>

#include "animations/effect_drawing.h"
#include "animations/techniques/families.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"

namespace qrzt::techniques {

namespace {

using platform::Rgb;

constexpr SheetCell kActorSprite = {427, 327, 23, 23};
constexpr SheetCell kFirstMonster = {460, 185, 35, 35};
constexpr SheetCell kSecondMonster = {450, 230, 50, 47};
constexpr SheetCell kSmallPunch = {8, 90, 16, 16};
constexpr SheetCell kLargePunch = {0, 58, 32, 32};
constexpr SheetCell kDrainSquare = {250, 0, 23, 23};

// The page opens, then its attack is named, indented by five full-width
// spaces.
constexpr std::string_view kFirstPage = "石像鬼のページが開いた！";
constexpr std::string_view kFirstAttack = "　　　　　岩拳連打";
constexpr std::string_view kSecondPage = "大海蛇のページが開いた！";
constexpr std::string_view kSecondAttack = "　　　　　大渦潮";
constexpr std::string_view kDrainLine = "お前のデータ、いただくぞ！";

// The punch marks two frames each from frame 21, small and large in turn,
// as offsets from the target's centre.
struct Punch {
  int8_t dx, dy;
};
constexpr std::array<Punch, 8> kPunches = {
    {{-18, -19}, {-26, -27}, {8, -14}, {0, -27}, {-28, 11}, {-36, 3}, {6, 4}, {-2, -4}}};

// The page's small sprite at a party actor's side.
void ActorSprite(EffectContext& e) {
  Game& g = e.g;
  const int32_t a = e.Actor();
  if (a >= 4) return;
  BlitCell(g, g.display.EffectSheets[0], kActorSprite.x, kActorSprite.y, kActorSprite.w, kActorSprite.h,
           FX(g, a) - 20, FY(g, a) + 5);
}

void Monster(Game& g, const SheetCell& c, double x, double y) {
  BlitCell(g, g.display.EnemySheets[0], c.x, c.y, c.w, c.h, x, y);
}

// The target's maximum HP before battle bonuses: a member's derived stat,
// an enemy's own row.
int32_t BaseMaxHp(const Game& g, int32_t t) {
  if (t < 4) return GetMemberStat(g, t, StatMaxHp);
  return g.db.EnemyTable.MaxHpOr0(g.battle.FighterRecord.DataId(t));
}

}  // namespace

void FirstPageSummon(EffectContext& e, int32_t) {
  Game& g = e.g;
  ActorSprite(e);
  const int32_t bx = e.X() + e.W(), by = e.Cy() - 18;
  g.frame.MessageText = e.F() < 20 ? kFirstPage : kFirstAttack;
  // Blinking in on odd frames, standing from frame 19.
  if (e.F() > 18 || e.F() % 2 == 1) Monster(g, kFirstMonster, bx, by);
  e.SoundAt(22, 194);
  if (e.F() > 20 && e.F() <= 36) {
    const auto n = static_cast<size_t>((e.F() - 21) / 2);
    const SheetCell& mark = n % 2 == 0 ? kSmallPunch : kLargePunch;
    DrawHitMark(g, mark, e.Cx() + kPunches[n].dx, e.Cy() + kPunches[n].dy, Transfer::Clipped);
  }
  e.EndAt(44);
}

void SecondPageSummon(EffectContext& e, int32_t) {
  Game& g = e.g;
  platform::Surface& screen = *g.display.BackBuffer;
  ActorSprite(e);
  const int32_t f = e.F();
  // Rising 4 pixels a frame, then shaking about (135, 80) from frame 20.
  double x0 = 135, y0 = f < 20 ? 160 - 4 * f : 80;
  if (f >= 20) {
    x0 = RandomTimes(g.rnd, 5) + 133;
    y0 = RandomTimes(g.rnd, 5) + (y0 - 2);
  }
  // White and yellow in turn every two frames.
  const platform::RgbColor colour = Rgb(255, 255, (f / 2) % 2 == 1 ? 255 : 20);
  screen.fore_color = colour;
  screen.fill_color = colour;
  if (f > 40) platform::DrawCircle(screen, 160, 105, 4 * (f - 40));
  if (f <= 70) Monster(g, kSecondMonster, x0, y0);
  if (f > 65) platform::DrawCircle(screen, 160, 105, 4 * (f - 65));
  // Black boxes around the battlefield (40..279, 12..223) hide what the
  // circles drew beyond it.
  screen.fill_color = 0;
  screen.fore_color = 0;
  platform::DrawBox(screen, 0, 224, 280, 240);
  platform::DrawBox(screen, 0, 0, 280, 12);
  platform::DrawBox(screen, 0, 0, 40, 240);
  platform::DrawBox(screen, 280, 0, 320, 240);
  screen.fore_color = Rgb(255, 255, 255);
  g.frame.MessageText = f < 20 ? kSecondPage : kSecondAttack;
  e.EndAt(100);
}

void DataDrain(EffectContext& e, int32_t) {
  Game& g = e.g;
  const int32_t t = e.target;
  e.SoundAt(1, 161);
  if (e.At(1)) {
    auto& fr = g.battle.FighterRecord;
    const int32_t m = BaseMaxHp(g, t);
    fr.MaxHpBonus(t) -= m / 5;
    if (m + fr.MaxHpBonus(t) <= 0) fr.MaxHpBonus(t) = 1 - m;
    fr.LevelBonus(t) -= RoundHalfEven(GetFighterStat(g, t, StatLevel)) / 5;
  }
  // The square closes in twice, from 55 and from 59 pixels, then rests.
  const int32_t f = e.F();
  if (f < 20) {
    const int32_t s = (f < 10 ? 9 : 19) - f;
    e.Stretch(kDrainSquare, e.Cx() - 12 - 2 * s, e.Cy() - 12 - 2 * s, 23 + 4 * s, 23 + 4 * s);
  }
  e.EndAt(50);
  if (e.F() >= 20 && e.F() < 40) e.Stretch(kDrainSquare, e.Cx() - 12, e.Cy() - 12, 23, 23);
  if (e.F() > 15 && e.F() <= 40) g.frame.MessageText = kDrainLine;
}

}  // namespace qrzt::techniques
