// The final battle's later forms: slots 5 to 9 wait absent and come in one
// after another, each with its own entrance, music and speech, and join the
// battle on the scene's last frame.
#include "animations/boss_scenes/families.h"
#include "animations/boss_scenes/scene_support.h"
#include "animations/effect_drawing.h"
#include "battle/battle_state.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::boss_scenes {

namespace {

struct Stage {
  int32_t slot;  // the arriving form; 0 when none is due
  int32_t end;
};

// The first form that is due: slot 5 once slot 4 is down to 35000 HP, each
// later one once the form two slots before it has fallen.
Stage DueStage(const Game& g) {
  const auto& fr = g.battle.FighterRecord;
  const auto& ff = g.battle.FighterFlags;
  if (fr.Hp(5) > 0 && fr.Hp(4) <= 35000 && ff.Absent(5) > 0) return {5, 100};
  if (fr.Hp(4) == 0 && fr.Hp(6) > 0 && ff.Absent(6) > 0) return {6, 300};
  if (fr.Hp(5) == 0 && fr.Hp(7) > 0 && ff.Absent(7) > 0) return {7, 230};
  if (fr.Hp(6) == 0 && fr.Hp(8) > 0 && ff.Absent(8) > 0) return {8, 400};
  if (fr.Hp(7) == 0 && fr.Hp(9) > 0 && ff.Absent(9) > 0) return {9, 400};
  return {0, 0};
}

bool PresentAndAlive(const Game& g, int32_t s) {
  return g.battle.FighterFlags.Absent(s) == 0 && g.battle.FighterRecord.Hp(s) > 0;
}

// A speech of `lines` lines, one every 40 frames: line 1 on frames 1 to 39,
// line k on frames 40 (k - 1) + 1 to 40 k.
void Speak(EffectContext& e, int32_t part, int32_t lines, int32_t every) {
  const int32_t f = e.F();
  if (f < 1 || f == every || f > every * lines) return;
  e.g.frame.MessageText = SpeechLine(e.id, part, (f - 1) / every + 1);
}

// Ten cells of a picture on effect sheet 3, two rows of five cells of
// cw x 120, played from cell 9 down to cell 0 for ten frames each from
// frame `start`; the form's own sprite after them.
void ReversedSequence(EffectContext& e, int32_t s, int32_t start, int32_t cw) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t k = 9 - (e.F() - start) / 10;
  if (k >= 0) {
    BlitCell(g, g.display.EffectSheets[3], cw * (k % 5), 120 * (k / 5), fr.Width(s), fr.Height(s), fr.X(s),
             fr.Y(s));
  } else {
    BlitSprite(g, s, fr.X(s), fr.Y(s));
  }
}

void Descends(EffectContext& e) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  if (e.At(1)) {
    g.frame.MusicRequest = 0;
    fr.X(5) = 31;
    fr.Y(5) = -129;
  }
  if (e.At(10)) g.frame.MusicRequest = 71;
  if (e.Between(1, 100)) {
    fr.Y(5) += 2;
    // Drawn from a fixed cell, not from its table sprite.
    BlitCell(g, g.display.EnemySheets[9], 200, 120, fr.Width(5), fr.Height(5), fr.X(5), fr.Y(5));
  }
}

void EmergesFromPicture(EffectContext& e) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t f = e.F();
  if (f != 50 && f <= 250) e.g.frame.MessageText = SpeechLine(e.id, 2, f <= 49 ? 1 : (f - 1) / 50 + 1);
  if (e.At(1)) {
    g.frame.MusicRequest = 163;
    fr.Y(6) = 30;
    g.battle.BattleVars.GifOverride() = 250;
  }
  if (!PresentAndAlive(g, 5)) {
    fr.X(6) = 81;
  } else {
    // The second form steps 52 pixels right to make room.
    fr.X(6) = 31;
    if (e.Between(20, 71)) fr.X(5) += 1;
  }
  if (e.Between(180, 300)) ReversedSequence(e, 6, 180, 80);
}

void DescendsSlowly(EffectContext& e) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t f = e.F();
  Speak(e, 3, 5, 40);
  if (e.At(1)) {
    g.frame.MusicRequest = 161;
    fr.Y(7) = -150;
  }
  if (PresentAndAlive(g, 4)) {
    fr.X(7) = 31;
  } else if (PresentAndAlive(g, 6)) {
    fr.X(7) = 31;
    if (f >= 20 && f < 170 && f % 3 == 1) fr.X(6) += 1;
  } else {
    fr.X(7) = 61;
  }
  if (e.Between(130, 229)) {
    fr.Y(7) += 2;
    BlitSprite(g, 7, fr.X(7), fr.Y(7));
  }
}

void GathersFromAfterImages(EffectContext& e) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t f = e.F();
  Speak(e, 4, 9, 40);
  if (e.At(1)) {
    g.frame.MusicRequest = 73;
    fr.Y(8) = 31;
  }
  if (PresentAndAlive(g, 5)) {
    fr.X(8) = 31;
  } else if (PresentAndAlive(g, 7)) {
    fr.X(8) = 31;
    if (f >= 20 && f <= 140 && f % 4 == 1) fr.X(7) += 1;
  } else {
    fr.X(8) = 71;
  }
  if (e.Between(250, 399)) {
    // Two flickering copies close in from 50 pixels either side, meet at
    // frame 300 and pass through each other over the standing form.
    const int32_t k = f - 250;
    if (f % 2 == 1) {
      BlitSprite(g, 8, fr.X(8) - 50 + k, fr.Y(8));
      BlitSprite(g, 8, fr.X(8) + 50 - k, fr.Y(8));
    }
    if (k > 50) BlitSprite(g, 8, fr.X(8), fr.Y(8));
  }
}

void LastForm(EffectContext& e) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t f = e.F();
  Speak(e, 5, 10, 40);
  if (e.At(1)) {
    g.frame.MusicRequest = 72;
    fr.X(9) = 31;
    fr.Y(9) = 50;
    g.battle.BattleVars.GifOverride() = 248;
  }
  if (!PresentAndAlive(g, 6) && !PresentAndAlive(g, 4) && f >= 20 && f <= 180 && f % 4 == 1) fr.X(8) += 1;
  if (e.Between(280, 400)) ReversedSequence(e, 9, 280, 120);
}

}  // namespace

void NextForm(EffectContext& e, int32_t) {
  Game& g = e.g;
  const Stage stage = DueStage(g);
  switch (stage.slot) {
    case 5: Descends(e); break;
    case 6: EmergesFromPicture(e); break;
    case 7: DescendsSlowly(e); break;
    case 8: GathersFromAfterImages(e); break;
    case 9: LastForm(e); break;
    default: e.End(); return;
  }
  if (e.At(stage.end)) {
    g.battle.FighterFlags.Absent(stage.slot) = 0;
    g.battle.BattleVars.ScriptStep() = 0;
    g.battle.BattleVars.SecondStep() = 0;
    e.End();
  }
}

}  // namespace qrzt::boss_scenes
