/*
 * Plays the scripted speeches 1001 to 1069 from one table indexed by id minus kFirstSpeech. Each
 * row gives an end frame, how its lines are timed, how many lines it has, and an optional change.
 * BattleTalk writes the line whose window holds the current frame into the battle message, runs
 * the change with the row's end frame, and then ends the effect on that frame unless the end is 0.
 * Most changes act only on the end frame, editing fighter records, flags, the action queue or
 * music requests. Others act on every frame, making a fighter blink or shake.
 */
#include "animations/standard/battle_talk.h"

#include <array>

#include "animations/blink.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/targets/target_choice.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

// How a speech's lines are timed: 30- or 35-frame windows from frame 5;
// lines from frame 6, 41, 76, ... each until the next; lines from the
// frames given, each until the next; or no lines of the table's own.
enum class Form : uint8_t { None, Thirty, ThirtyFive, Late, From };

using SpeechFn = void (*)(EffectContext& c, int32_t end);

// One speech: its id, its end frame, how and how many lines it shows, the first frames of its From
// lines, and an optional change run on each frame.
struct Speech {
  int16_t id;
  int16_t end;  // 0: the scene ends itself
  Form form;
  // The number of lines. For a Form::From row it must not pass 3, since from holds only three
  // first frames.
  int8_t count;
  std::array<int16_t, 3> from;
  SpeechFn change;
};

// The last frame given to the final line of a Late or From speech, so that line stays up until the
// effect ends.
constexpr int32_t kNoEnd = 32767;

// The window (first, last frame) of line k.
struct Window {
  int32_t first, last;
};
Window WindowOf(const Speech& s, int32_t k) {
  const bool last_line = k + 1 >= s.count;
  switch (s.form) {
    case Form::Thirty: return {5 + 30 * k, 34 + 30 * k};
    case Form::ThirtyFive: return {5 + 35 * k, 39 + 35 * k};
    case Form::Late: return {6 + 35 * k, last_line ? kNoEnd : 5 + 35 * (k + 1)};
    case Form::From:
      return {s.from[static_cast<size_t>(k)], last_line ? kNoEnd : s.from[static_cast<size_t>(k + 1)] - 1};
    case Form::None: break;
  }
  // Form::None gives first above last, an empty window, so no line is written.
  return {0, -1};
}

// The windows of a speech do not overlap, so at most one line is written per frame. On frames
// outside every window, the message keeps what it last held.
void WriteLines(EffectContext& c, const Speech& s) {
  for (int32_t k = 0; k < s.count; ++k) {
    const Window w = WindowOf(s, k);
    if (c.F() >= w.first && c.F() <= w.last) c.g.frame.MessageText = EffectLine(c.g, s.id, k);
  }
}

FighterRecordTable& Fr(EffectContext& c) { return c.g.battle.FighterRecord; }

// A value raised by `step` on odd frames and lowered on even ones.
void ActorBecomes152(EffectContext& c, int32_t end) {
  // The data id is changed only on the end frame.
  if (c.At(end)) Fr(c).DataId(c.Actor()) = 152;
}
// The target's gauge held full: the target, as the like speeches do, rather
// than a fighter the scene never names.
void HoldTargetGauge(EffectContext& c, int32_t) { Fr(c).Gauge(c.target) = 6399; }
void Shiver(EffectContext& c, int32_t) {
  // Frames 1, 5, 9 and so on push the target one pixel right, and frames 3, 7, 11 and so on pull
  // it back. After frame 39 of its 40, it stands where it began.
  if (c.F() % 4 == 1) Fr(c).X(c.target) += 1;
  if (c.F() % 4 == 3) Fr(c).X(c.target) -= 1;
}
void QueuesPartyAttack(EffectContext& c, int32_t end) {
  if (c.At(end)) QueueActionWithTarget(c.g, c.target, 1249, TargetPartySide, QueueReactionKind, 1);
}
void DrumsThenSelfAction(EffectContext& c, int32_t end) {
  const int32_t f = c.F();
  // Drum 266 beats on frames 35, 45 and so on up to 315, twenty-nine times in all.
  if (f > 30 && f % 10 == 5 && f < 320) c.Sound(266);
  if (c.At(end)) QueueActionWithTarget(c.g, c.target, 1254, TargetActor, QueueReactionKind, 1);
}
void ThreeFlicker(EffectContext& c, int32_t) {
  struct Span {
    int32_t slot, first, last;
  };
  // Slots 4, 5 and 8 blink in turn, over thirty-frame spans with thirty-frame gaps between them.
  constexpr std::array<Span, 3> kSpans = {{{4, 36, 65}, {5, 96, 125}, {8, 156, 185}}};
  for (const Span& s : kSpans)
    if (c.Between(s.first, s.last)) Blink(c, Fr(c).X(s.slot), 1000);
}
// Music stops at frame 145, and request 133 starts at frame 180. From frame 181 to 249, the target
// blinks and its width swaps between 120 and 80. On the end frame its hp is set from fighter stat
// 1, and its flags 0-30 and statuses 0-99 are cleared.
void Revival(EffectContext& c, int32_t end) {
  Game& g = c.g;
  if (c.At(145)) g.frame.MusicRequest = 0;
  if (c.At(180)) g.frame.MusicRequest = 133;
  if (c.Between(181, 249)) {
    Blink(c, Fr(c).DataId(c.target), 1);
    Fr(c).Width(c.target) = c.F() % 2 == 1 ? 120 : 80;
  }
  if (!c.At(end)) return;
  Fr(c).Hp(c.target) = RoundHalfEven(GetFighterStat(g, c.target, 1));
  for (int32_t k = 0; k <= 30; ++k) g.battle.FighterFlags(c.target, k) = 0;
  for (int32_t k = 0; k <= 99; ++k) g.statuses.FighterStatus(c.target, k) = 0;
}
void NextForm(EffectContext& c, int32_t end) {
  if (c.At(end)) Fr(c).DataId(c.target) += 1;
}
void Falls(EffectContext& c, int32_t end) {
  if (c.At(end)) Fr(c).Hp(c.target) = 0;
}
// The learned action answered: to a random member, itself or the party.
void AnswersLearnedAction(EffectContext& c, int32_t end) {
  // On the end frame the remembered action is cleared whatever it held. An id outside the lists
  // below, such as 500, is dropped without being queued, while 295 is queued with TargetActor.
  if (!c.At(end)) return;
  int32_t& learned = c.g.battle.BattleVars.RememberedAction();
  const int32_t a = learned;
  int32_t mode = -1;
  if (a == 51 || a == 331 || a == 392 || a == 1401) mode = TargetRandomMember;
  if (a == 295) mode = TargetActor;
  if (a == 1488) mode = TargetPartySide;
  if (mode >= 0) QueueActionWithTarget(c.g, c.target, a, mode, QueueReactionKind, 1);
  learned = 0;
}
void EndsBattle(EffectContext& c, int32_t end) {
  if (c.At(end)) c.g.battle.BattleVars.ForcedEnd() = 2000;
}
void QueuesFive(EffectContext& c, int32_t) {
  // Speech 1038 ends on frame 1, so the five actions are queued on its only frame.
  if (!c.At(1)) return;
  for (int32_t a : {115, 197, 198, 199, 1039}) QueueAction(c.g, c.Actor(), a, 0, 4, QueueCounter, 1);
}
void StopsSlot4(EffectContext& c, int32_t end) {
  if (c.At(end)) Fr(c).Gauge(4) = 0;
}
void EndsBattleAndStopsSlot4(EffectContext& c, int32_t end) {
  EndsBattle(c, end);
  StopsSlot4(c, end);
}
// Every enemy whose next id bears the same name takes that id.
void KinGrow(EffectContext& c, int32_t end) {
  // Each of slots 4 to 11 is checked once, so one run moves an enemy up by at most one id. For
  // example, 300 becomes 301 only if 301 bears the same name.
  if (!c.At(end)) return;
  const auto& names = c.g.db.EnemyTexts;
  for (int32_t s = 4; s <= 11; ++s) {
    int32_t& id = Fr(c).DataId(s);
    if (id > 0 && id + 1 < 2000 && names.Name(id + 1) == names.Name(id)) id += 1;
  }
}
void ChangeUp(EffectContext& c, int32_t end) {
  if (c.Between(11, 31)) Blink(c, Fr(c).DataId(c.target), 1);
  if (c.At(end)) Fr(c).Gauge(c.target) = 6300;
}
void ChangeDown(EffectContext& c, int32_t end) {
  if (c.Between(11, 31)) Blink(c, Fr(c).DataId(c.target), -1);
  if (c.At(end)) Fr(c).Gauge(c.target) = 6300;
}
void ScriptThree(EffectContext& c, int32_t end) {
  // The script step is written as 3 on every frame of the speech, not only at the end.
  c.g.battle.BattleVars.ScriptStep() = 3;
  if (c.At(end)) Fr(c).Gauge(c.target) = 4500;
}
void ActorPreset5200(EffectContext& c, int32_t end) {
  if (c.At(end)) c.g.battle.FighterFlags.GaugePreset(c.Actor()) = 5200;
}
void ActorPreset6300(EffectContext& c, int32_t end) {
  if (c.At(end)) c.g.battle.FighterFlags.GaugePreset(c.Actor()) = 6300;
}
// This scene ignores `end`. The table's end frame, 110, ends it after the music request made on
// frame 100.
void Awakening(EffectContext& c, int32_t) {
  Game& g = c.g;
  if (c.Between(85, 107)) Blink(c, Fr(c).DataId(c.target), 1);
  if (c.At(80)) {
    g.frame.MusicRequest = 0;
    c.Sound(171);
  }
  if (c.At(100)) {
    g.frame.MusicRequest = 149;
    c.Sound(109);
  }
}

// Builds a row. `from` defaults to all zeros and is read only by From rows.
constexpr Speech S(int16_t id, int16_t end, Form form, int8_t count, SpeechFn change = nullptr,
                   std::array<int16_t, 3> from = {}) {
  return {id, end, form, count, from, change};
}

constexpr Form k30 = Form::Thirty, k35 = Form::ThirtyFive, kLate = Form::Late, kFrom = Form::From,
               kNone = Form::None;
constexpr std::array<int16_t, 3> kFrom1 = {1, 0, 0};

constexpr std::array<Speech, 69> kSpeeches = {{
    S(1001, 95, k30, 3, ActorBecomes152),
    S(1002, 95, k30, 3),
    S(1003, 65, k30, 2, HoldTargetGauge),
    S(1004, 65, k30, 2),
    S(1005, 125, k30, 4),
    S(1006, 65, k30, 2),
    S(1007, 155, k30, 5),
    S(1008, 65, k30, 2),
    S(1009, 185, k30, 6),
    S(1010, 75, k35, 2),
    S(1011, 40, k35, 1),
    S(1012, 40, k35, 1),
    S(1013, 40, k35, 1, Shiver),
    S(1014, 40, k35, 1),
    S(1015, 110, k35, 3, QueuesPartyAttack),
    S(1016, 320, k35, 8),
    S(1017, 389, k35, 11, DrumsThenSelfAction),
    S(1018, 100, k35, 2),
    S(1019, 275, k30, 9, ThreeFlicker),
    S(1020, 250, k35, 5, Revival),
    S(1021, 40, k35, 1),
    S(1022, 40, k35, 1),
    S(1023, 75, k35, 2, NextForm),
    S(1024, 40, k35, 1, Falls),
    S(1025, 40, k35, 1),
    S(1026, 100, kFrom, 3, nullptr, {11, 31, 71}),
    S(1027, 110, kLate, 3),
    S(1028, 40, kFrom, 1, nullptr, kFrom1),
    S(1029, 40, kFrom, 1, nullptr, kFrom1),
    S(1030, 40, kFrom, 1, nullptr, kFrom1),
    S(1031, 40, kFrom, 1, nullptr, kFrom1),
    S(1032, 40, kFrom, 1, nullptr, kFrom1),
    S(1033, 40, kFrom, 1, AnswersLearnedAction, kFrom1),
    S(1034, 40, kFrom, 1, nullptr, kFrom1),
    S(1035, 75, kLate, 2),
    // The fourth line, from frame 111, is the empty text.
    S(1036, 130, kLate, 4, EndsBattle),
    S(1037, 40, kLate, 1),
    S(1038, 1, kNone, 0, QueuesFive),
    S(1039, 40, kLate, 1, NextForm),
    S(1040, 280, kNone, 0, ArrivalScene),
    S(1041, 40, kLate, 1),
    S(1042, 40, kLate, 1),
    S(1043, 0, kNone, 0, TransformationScene),
    S(1044, 40, kLate, 1),
    S(1045, 40, kLate, 1),
    S(1046, 40, kLate, 1),
    S(1047, 40, kLate, 1, EndsBattle),
    S(1048, 40, kLate, 1, StopsSlot4),
    S(1049, 40, kLate, 1, StopsSlot4),
    S(1050, 40, kLate, 1, StopsSlot4),
    S(1051, 180, kLate, 5, StopsSlot4),
    S(1052, 40, kLate, 1, EndsBattleAndStopsSlot4),
    S(1053, 75, kLate, 2, KinGrow),
    S(1054, 50, kLate, 1, ChangeUp),
    S(1055, 50, kLate, 1, ChangeDown),
    S(1056, 110, kLate, 3, ScriptThree),
    S(1057, 51, kLate, 1, OtherFormScene),
    S(1058, 51, kLate, 1, OtherFormScene),
    S(1059, 70, kFrom, 2, ActorPreset5200, {6, 36, 0}),
    S(1060, 40, kLate, 1, ActorPreset5200),
    S(1061, 40, kLate, 1, ActorPreset5200),
    S(1062, 40, kLate, 1, ActorPreset6300),
    S(1063, 75, kLate, 2),
    S(1064, 75, kLate, 2),
    S(1065, 110, kLate, 3, Awakening),
    S(1066, 40, kFrom, 1, nullptr, kFrom1),
    S(1067, 40, kFrom, 1, nullptr, kFrom1),
    S(1068, 40, kFrom, 1, nullptr, kFrom1),
    S(1069, 40, kFrom, 1, nullptr, kFrom1),
}};

// Row i must hold id 1001 + i so that BattleTalk can index the table directly. An inserted or
// missing row stops the build.
constexpr bool EveryIdInItsPlace() {
  for (size_t i = 0; i < kSpeeches.size(); ++i)
    if (kSpeeches[i].id != kFirstSpeech + static_cast<int32_t>(i)) return false;
  return true;
}
static_assert(EveryIdInItsPlace(), "one row per speech, 1001 up");

}  // namespace

// The transformation's own lines: from frames 6, 41 and 76 of its long
// branch.
void WriteTransformationLines(EffectContext& c) {
  // Only the form and the count are read here; WriteLines never uses the 110.
  constexpr Speech kLines = S(1043, 110, kLate, 3);
  WriteLines(c, kLines);
}

// Lines are written before the change runs, and the change runs before EndAt. An end-frame change
// therefore still acts on the frame that writes 0 into `frame`. An end of 0 leaves the ending to
// the scene itself.
void BattleTalk(Game& g, int32_t action, int32_t target, int32_t& frame) {
  if (action < kFirstSpeech || action > kLastSpeech) return;
  const Speech& s = kSpeeches[static_cast<size_t>(action - kFirstSpeech)];
  EffectContext c(g, action, target, frame);
  WriteLines(c, s);
  if (s.change != nullptr) s.change(c, s.end);
  if (s.end > 0) c.EndAt(s.end);
}

}  // namespace qrzt
