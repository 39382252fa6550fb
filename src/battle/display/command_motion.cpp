/*
 * Draws one frame of the acting fighter's motion and flags the frame on which its action strikes.
 * DrawCommandMotion builds a Motion around the actor's place and the caller's phase timer, picks a
 * procedure by action category through MotionOf, and runs it. Each procedure draws poses, the held
 * weapon's picture and small effect cells, plays sounds on set timer values, and returns its
 * impact frame. DrawCommandMotion flags the impact when the timer equals that frame; procedures
 * that return 0 set ImpactFlag themselves or are still waiting. The procedures share the timer,
 * ImpactFlag, HidePartySprites and the running action's id, which FindHand may rewrite.
 */
#include "battle/display/command_motion.h"

#include <cmath>

#include "battle/battle_state.h"
#include "battle/display/fighter_sprites.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"

namespace qrzt {

namespace {

// Categories 21 and 22 are the hand attacks; 23 is not an action category here, only what
// DrawCommandMotion swaps in during a reaction.
constexpr int32_t kRightHandAttack = 21, kLeftHandAttack = 22, kReaction = 23;
constexpr int32_t kFallbackAction = 15;  // what a sword or shield command without the item becomes
// Compared with the item's kind column in ShieldMotion.
constexpr int kItemKindShield = 3;

// One frame of a motion: the actor, its place, the timer and what it strikes with.
struct Motion {
  Game& g;
  int32_t actor;
  int32_t X, Y;
  // A reference to the caller's phase timer: Waiting writes 0 into it and DrawRelease steps it
  // back, so both change the caller's count.
  int16_t& timer;
  // Added to the base poses 2 and 3, so the right hand uses poses 4 and 5 and the left hand 2 and
  // 3.
  int32_t h = 0;    // hand offset of the poses: 2 right, 0 left
  // Set by WeaponRow, which keeps it within 0..Rows-1.
  int32_t row = 0;  // weapon picture row
  // Chooses the swing offsets and draw order in styles 2 and 5 and the shield's x.
  bool right = true;

  void Pose(int32_t p) const { DrawPartySprite(g, actor, X, Y, p); }
  void Weapon(int32_t k, int32_t x, int32_t y) const { DrawWeaponSprite(g, x, y, row, k); }
  // Plays on every call where the timer equals `at`, so a timer held at that value would replay
  // the sound.
  void Sound(int32_t at, int16_t n) const {
    if (timer == at) PlaySound(g, n);
  }
  // A motion that waits for the start phase: below frame 10 it holds the timer at 0.
  bool Waiting() const {
    if (timer >= 10) return false;
    timer = 0;
    return true;
  }
  // Stretching copies at the same source and destination size; both paths pass 1 as the key
  // argument.
  void Cell(const SurfaceRef& sheet, int32_t x, int32_t y, int32_t w, int32_t hh, int32_t sx, int32_t sy,
            bool stretch) const {
    SurfaceRef& back = g.display.BackBuffer;
    if (stretch) {
      BltStretch(back, x, y, w, hh, sheet, sx, sy, w, hh, 1);
    } else {
      BltFastClipped(back, x, y, w, hh, sheet, sx, sy, 1);
    }
  }
};

// Motions return their impact frame, or 0 when they set the impact themselves.
using MotionProc = int16_t (*)(Motion& m);

// The 40 x 20 streak cell of the weapon sheet, just left of and below the actor.
void Swoosh(const Motion& m) { m.Cell(m.g.display.WeaponSheet, m.X - 10, m.Y + 3, 40, 20, 240, 60, true); }

// A weapon style or a category without a motion of its own strikes at the
// default frame and draws nothing.
int16_t NoMotion(Motion& m) {
  // Flags the impact on every frame from 12 on and returns 0, so DrawCommandMotion adds nothing.
  if (m.timer >= kDefaultImpactFrame) m.g.battle.ImpactFlag = 1;
  return 0;
}

// Frame 0 raised above the actor up to timer 12, then frame 1 swung low; the strike lands on 12,
// the last raised frame. Right hand: poses 4 then 5; left: 2 then 3.
int16_t WeaponStyle01(Motion& m) {
  if (m.timer <= 12) {
    m.Weapon(0, m.X + 18, m.Y - 5);
    m.Pose(m.h + 2);
  } else {
    m.Weapon(1, m.X - 10, m.Y + 2);
    m.Pose(m.h + 3);
  }
  return 12;
}

// Frame 1 swings further left on timers 13..15. With the left hand the pose is drawn first while
// not swinging, so the weapon lies over it; while swinging the weapon goes under pose 3.
int16_t WeaponStyle2(Motion& m) {
  const bool swing = m.timer >= 13 && m.timer <= 15;
  if (m.right) {
    m.Weapon(swing ? 1 : 0, m.X - (swing ? 27 : 21), m.Y + 14);
    m.Pose(4);
  } else if (!swing) {
    m.Pose(4);
    m.Weapon(0, m.X - 18, m.Y + 14);
  } else {
    m.Weapon(1, m.X - 29, m.Y + 14);
    m.Pose(3);
  }
  return 12;
}

// Frame 1 up to 14, on 17 and from 23 on; frame 0 on 15, 16 and 18..22; the strike lands on 17.
int16_t WeaponStyle4(Motion& m) {
  const int16_t t = m.timer;
  m.Weapon(t <= 14 || t == 17 || t >= 23 ? 1 : 0, m.X - 10, m.Y + 2);
  m.Pose(m.h + 3);
  return 17;
}

// Raised until 13, then the streak from 14 to 20 with pose 5 (right, streak under) or 3 (left,
// streak over), then the low pose.
int16_t WeaponStyle5(Motion& m) {
  const int16_t t = m.timer;
  if (t <= 13) {
    m.Weapon(0, m.X + 18, m.Y - 5);
    m.Pose(m.h + 2);
  } else if (t <= 20 && m.right) {
    Swoosh(m);
    m.Pose(5);
  } else if (t <= 20) {
    m.Pose(3);
    Swoosh(m);
  } else {
    m.Pose(m.h + 3);
  }
  return 12;
}

// As styles 0 and 1 but with other offsets, and the pose is drawn first so the weapon lies on top.
int16_t WeaponStyle6(Motion& m) {
  if (m.timer <= 12) {
    m.Pose(m.h + 2);
    m.Weapon(0, m.X + 18, m.Y - 2);
  } else {
    m.Pose(m.h + 3);
    m.Weapon(1, m.X - 8, m.Y + 7);
  }
  return 12;
}

// Poses 2 and 3 alternate every 2 frames whatever the hand, with frame 1 held still.
int16_t WeaponStyle7(Motion& m) {
  m.Pose(2 + (m.timer / 2) % 2);
  m.Weapon(1, m.X - 8, m.Y + 7);
  return 12;
}

// Until timer 15 an 18 x 12 cell of the hit sheet sits by the weapon, its column chosen by the
// row's strike style: style 103 gives sx (103 - 101) x 18 = 36.
int16_t WeaponStyle101(Motion& m) {
  if (m.timer < 15) {
    m.Pose(1);
    m.Weapon(0, m.X, m.Y + 9);
    const int32_t strike = m.g.db.WeaponGraphicTable.StrikeStyle(m.row);
    m.Cell(m.g.display.HitSheet, m.X, m.Y + 11, 18, 12, (strike - 101) * 18, 106, true);
  } else {
    m.Weapon(1, m.X - 7, m.Y + 9);
    m.Pose(1);
  }
  return 15;
}

// Styles 0 and 1 share one motion; any style not listed, such as 3, gets NoMotion.
MotionProc WeaponStyle(int32_t style) {
  switch (style) {
    case 0:
    case 1: return WeaponStyle01;
    case 2: return WeaponStyle2;
    case 4: return WeaponStyle4;
    case 5: return WeaponStyle5;
    case 6: return WeaponStyle6;
    case 7: return WeaponStyle7;
    case 101: return WeaponStyle101;
    default: return NoMotion;
  }
}

// A weapon graphic column outside the table falls back to row 0.
int32_t WeaponRow(const Game& g, int32_t item) {
  const int32_t row = g.db.ItemTable.Get(item, ItemData::WeaponGraphicColumn);
  return row >= 0 && row < WeaponGraphicData::Rows ? row : 0;
}

int16_t WeaponAttack(Motion& m, bool right) {
  const PartyRecordTable& p = m.g.party.PartyRecord;
  const int32_t member = m.g.battle.CurrentAction.Actor();
  if (member < 0 || member > 3) return NoMotion(m);
  m.right = right;
  m.h = right ? 2 : 0;
  m.row = WeaponRow(m.g, right ? p.RightHand(member) : p.LeftHand(member));
  if (m.Waiting()) return 0;
  return WeaponStyle(m.g.db.WeaponGraphicTable.MotionStyle(m.row))(m);
}

int16_t RightHandAttack(Motion& m) { return WeaponAttack(m, true); }
int16_t LeftHandAttack(Motion& m) { return WeaponAttack(m, false); }

// Sprite i of a ring of eight at angle 30 T + i pi / 4.
double RingAngle(int16_t t, int i) { return 30.0 * t + 0.785398 * i; }

// Eight 7 x 7 sparks on an ellipse 5 px across and 20 px up and down, turning 30 radians per frame
// on timers 11..24; the strike lands on 25.
int16_t CastRingOfSparks(Motion& m) {
  if (m.Waiting()) return 0;
  m.Sound(10, 136);
  if (m.timer >= 11 && m.timer <= 24) {
    for (int i = 0; i <= 7; ++i) {
      const double a = RingAngle(m.timer, i);
      m.Cell(m.g.display.WeaponSheet, m.X - 5 + RoundHalfEven(5 * std::cos(a)),
             m.Y + 8 + RoundHalfEven(20 * std::sin(a)), 7, 7, 268, 0, false);
    }
  }
  m.Pose(8);
  return 25;
}

// A 40 x 40 flash alternating between two columns of the weapon sheet each frame.
int16_t CastFlashA(Motion& m) {
  if (m.Waiting()) return 0;
  m.Sound(10, 145);
  if (m.timer >= 11 && m.timer <= 24)
    m.Cell(m.g.display.WeaponSheet, m.X - 5, m.Y - 6, 40, 40, (m.timer % 2) * 40, 47, true);
  m.Pose(8);
  return 25;
}

// Like CastFlashA but cycling three columns from x 80.
int16_t CastFlashB(Motion& m) {
  if (m.Waiting()) return 0;
  m.Sound(10, 162);
  if (m.timer >= 11 && m.timer <= 24)
    m.Cell(m.g.display.WeaponSheet, m.X - 5, m.Y - 6, 40, 40, 80 + (m.timer % 3) * 40, 40, true);
  m.Pose(8);
  return 25;
}

// The angle step is 45 degrees in radians. On timers 11..23 eight 16 x 16 cells spread out 2 px
// per frame: at 15 they sit 10 px from the centre.
int16_t Vanishing(Motion& m) {
  if (m.Waiting()) return 0;
  int32_t& hidden = m.g.battle.BattleVars.HidePartySprites();
  m.Sound(10, 170);
  m.Sound(20, 171);
  if (hidden == 0) m.Pose(8);
  const int16_t t = m.timer;
  if (t >= 11 && t <= 23) {
    for (int i = 0; i <= 7; ++i) {
      const double b = 45 * i * 0.01745328888888889;
      m.Cell(m.g.display.WeaponSheet, m.X + 5 + RoundHalfEven(2 * (t - 10) * std::cos(b)),
             m.Y + 5 + RoundHalfEven(2 * (t - 10) * std::sin(b)), 16, 16, 240, 23, true);
    }
  }
  // HidePartySprites alternates 0 and 1, so DrawPartyFighter blinks the party; from 35 it stays 1
  // and nothing here clears it.
  if (t >= 21 && t <= 34) hidden = t % 2;
  if (t == 35) {
    m.g.battle.ImpactFlag = 1;
    hidden = 1;
  }
  return 0;
}

// Eight 16 x 16 cells on a flat ellipse, 25 px across and 10 px up and down.
int16_t CastWideRing(Motion& m) {
  if (m.Waiting()) return 0;
  m.Sound(10, 206);
  if (m.timer >= 11 && m.timer <= 24) {
    for (int i = 0; i <= 7; ++i) {
      const double a = RingAngle(m.timer, i);
      m.Cell(m.g.display.WeaponSheet, m.X + 5 + RoundHalfEven(25 * std::cos(a)),
             m.Y + 8 + RoundHalfEven(10 * std::sin(a)), 16, 16, 256, 7, false);
    }
  }
  m.Pose(8);
  return 25;
}

// Shifts x by 0 or 1 and y by 0..2 every 2 frames, and flips between poses 11 and 13 every 5; no
// cast pose.
int16_t Dance(Motion& m) {
  if (m.Waiting()) return 0;
  const int16_t t = m.timer;
  DrawPartySprite(m.g, m.actor, m.X + (t / 2) % 2, m.Y + (t / 2) % 3, (t / 5) % 2 == 1 ? 11 : 13);
  return 25;
}

// k is 11 outside timers 15..40 and otherwise cycles 0, 1, 2 every 2 frames (t 17 gives 0, t 19
// gives 1). Cells keep drawing until 104, long after the strike on 45.
int16_t CastSparkles(Motion& m) {
  if (m.Waiting()) return 0;
  m.Sound(10, 145);
  const int16_t t = m.timer;
  if (t >= 11 && t <= 104) {
    const int32_t k = t < 15 || t > 40 ? 11 : ((t - 11) / 2) % 3;
    m.Cell(m.g.display.EffectSheets[0], m.X - 20, m.Y + 5, 23, 23, 427 + 23 * k, 327, false);
  }
  m.Pose(8);
  return 45;
}

// Nineteen 96 x 96 cells of effect sheet 3, five to a row: n 7 gives (192, 96). The strike is set
// on 30 and 0 is returned.
int16_t CastPicture(Motion& m) {
  if (m.Waiting()) return 0;
  m.Sound(10, 248);
  m.Pose(8);
  const int16_t t = m.timer;
  if (t >= 11 && t <= 29) {
    const int32_t n = t - 11;
    m.Cell(m.g.display.EffectSheets[3], m.X - 33, m.Y - 33, 96, 96, (n % 5) * 96, (n / 5) * 96, false);
  }
  if (t == 30) m.g.battle.ImpactFlag = 1;
  return 0;
}

// A party member that has not vanished.
bool PlainActor(const Motion& m) {
  return m.actor >= 0 && m.actor <= 3 && m.g.battle.FighterFlags.Vanished(m.actor) == 0;
}

int16_t PlainCast(Motion& m) {
  if (PlainActor(m) && m.g.battle.BattleVars.NoCastPose() == 0) m.Pose(8);
  return 25;
}

// Poses 2 then 3 with no weapon picture.
int16_t Swing(Motion& m) {
  m.Pose(m.timer <= 12 ? 2 : 3);
  return 12;
}

// Matches the timer of 13 that DrawCommandMotion pins during a reaction.
int16_t ReactionMotion(Motion& m) {
  if (PlainActor(m)) m.Pose(0);
  return 13;
}

int16_t Unseen(Motion&) { return 11; }

// The hand holding the item the command needs, right winning; false when
// neither does.
template <typename Fits>
bool FindHand(Motion& m, Fits fits) {
  const PartyRecordTable& p = m.g.party.PartyRecord;
  const int32_t member = m.g.battle.CurrentAction.Actor();
  if (member < 0 || member > 3) return false;
  bool found = false;
  if (fits(p.LeftHand(member))) {
    found = true;
    m.right = false;
    m.row = WeaponRow(m.g, p.LeftHand(member));
  }
  if (fits(p.RightHand(member))) {
    found = true;
    m.right = true;
    m.row = WeaponRow(m.g, p.RightHand(member));
  }
  m.h = m.right ? 2 : 0;
  if (!found) {
    m.g.battle.ImpactFlag = 1;
    m.g.battle.CurrentAction.ActionId() = kFallbackAction;
  }
  return found;
}

// An item fits when the tens digit of its equip flags is 1: 214 / 10 = 21, and 21 % 10 = 1. After
// timer 12, k 1 moves the weapon 28 px left and 7 px down and uses the low pose.
int16_t MagicSword(Motion& m) {
  const ItemData& items = m.g.db.ItemTable;
  if (!FindHand(m, [&](int32_t item) {
        return item > 0 && (items.Get(item, ItemData::EquipFlagsColumn) / 10) % 10 == 1;
      }))
    return 0;
  const int32_t k = m.timer > 12 ? 1 : 0;
  m.Weapon(k, m.X + 18 - 28 * k, m.Y - 5 + 7 * k);
  m.Pose(m.h + 2 + k);
  return 20;
}

// Pose 11 with frame 1 of the shield's row, 15 px further right when held in the right hand.
int16_t ShieldMotion(Motion& m) {
  const ItemData& items = m.g.db.ItemTable;
  if (!FindHand(
          m, [&](int32_t item) { return item > 0 && items.Get(item, ItemData::KindColumn) == kItemKindShield; }))
    return 0;
  m.Pose(11);
  m.Weapon(1, m.right ? m.X + 15 : m.X, m.Y - 6);
  return 20;
}

// Any category not listed gets NoMotion.
MotionProc MotionOf(int32_t category) {
  switch (category) {
    case kRightHandAttack: return RightHandAttack;
    case kLeftHandAttack: return LeftHandAttack;
    case 1: return CastRingOfSparks;
    case 2: return CastFlashA;
    case 3: return CastFlashB;
    case 4: return Vanishing;
    case 5: return CastWideRing;
    case 6: return MagicSword;
    case 8: return Dance;
    case 12: return ShieldMotion;
    case 13: return CastSparkles;
    case 14: return CastPicture;
    case 0:
    case 7:
    case 9:
    case 10:
    case 11: return PlainCast;
    case 20:
    case 25: return Swing;
    case kReaction: return ReactionMotion;
    case 24: return Unseen;
    default: return NoMotion;
  }
}

// A captured monster being released blinks at the actor's feet for 19
// frames while the motion holds still.
void DrawRelease(Game& g, int32_t actor, int16_t& timer) {
  // Runs only while ReleaseFrames is above 0. The monster is the running action's actor's, but it
  // is drawn at `actor`'s place.
  BattleVarsTable& v = g.battle.BattleVars;
  if (v.ReleaseFrames() <= 0 || actor < 0 || actor > 3) return;
  const int32_t member = g.battle.CurrentAction.Actor();
  if (member < 0 || member > 3) return;
  const int32_t m = g.party.PartyRecord.CapturedMonster(member);
  v.ReleaseFrames() += 1;
  // Drawn on odd frame cycles only, which makes it blink, bottom-centred on the actor's rectangle.
  if (g.frame.FrameCycle % 2 == 1) {
    const EnemyData& t = g.db.EnemyTable;
    // The enemy table's sheet number is counted from 1, so 0 or one past the sheets draws nothing.
    const int32_t s = t.Get(m, EnemyData::SheetColumn) - 1;
    const FighterRecordTable& r = g.battle.FighterRecord;
    const int32_t w = t.Get(m, EnemyData::SpriteRectFirst + 2), h = t.Get(m, EnemyData::SpriteRectFirst + 3);
    if (s >= 0 && s < static_cast<int32_t>(g.display.EnemySheets.size()))
      BltFastClipped(g.display.BackBuffer, r.X(actor) + r.Width(actor) / 2 - w / 2,
                     r.Y(actor) + r.Height(actor) - h, w, h, g.display.EnemySheets[static_cast<size_t>(s)],
                     t.Get(m, EnemyData::SpriteRectFirst), t.Get(m, EnemyData::SpriteRectFirst + 1), 1);
  }
  // Undoes the caller's step each frame so the motion holds still.
  timer = static_cast<int16_t>(timer - 1);
  // Starting from 1, the counter reaches 20 on the 19th call, which ends the release and clears
  // the captured monster.
  if (v.ReleaseFrames() >= 20) {
    v.ReleaseFrames() = 0;
    g.party.PartyRecord.CapturedMonster(member) = 0;
  }
}

}  // namespace

// Columns 0..3 of a frame are source x, source y, width and height; a row or frame out of range
// draws nothing.
void DrawWeaponSprite(Game& g, int32_t x, int32_t y, int32_t row, int32_t frame) {
  if (row < 0 || row >= WeaponGraphicData::Rows || frame < 0 || frame > 1) return;
  const WeaponGraphicData& t = g.db.WeaponGraphicTable;
  const int32_t w = t.Frame(row, frame, 2), h = t.Frame(row, frame, 3);
  BltStretch(g.display.BackBuffer, x, y, w, h, g.display.WeaponSheet, t.Frame(row, frame, 0),
             t.Frame(row, frame, 1), w, h, 1);
}

void DrawCommandMotion(Game& g, int32_t actor, int32_t action, int32_t category, int16_t& timer) {
  (void)action;  // the motion follows the category alone
  BattleState& b = g.battle;
  // During a reaction everything but the hand attacks becomes the reaction motion, with the timer
  // pinned at 13 and the impact flagged on every frame.
  if (b.BattleVars.ReactionTarget() > 0 && category != kRightHandAttack && category != kLeftHandAttack) {
    category = kReaction;
    timer = 13;
    b.ImpactFlag = 1;
  }
  // Actors outside 0..11 are placed at (0, 0).
  const bool fighter = actor >= 0 && actor <= 11;
  Motion m{g, actor, fighter ? b.FighterRecord.X(actor) : 0, fighter ? b.FighterRecord.Y(actor) : 0, timer};
  const int16_t impact = MotionOf(category)(m);
  // The timer is read after the procedure, since Waiting may have reset it; the flag is set only
  // on the exact frame.
  if (impact > 0 && timer == impact) b.ImpactFlag = 1;
  DrawRelease(g, actor, timer);
}

}  // namespace qrzt
