/*
 * Writes the idioms shared by several chapters' maps onto the writer at its counter: blinks,
 * monster and gold chests, a two-cell door, the seal token's gain and spend, and the knight's
 * trial. Every function appends through Add, Chain or Last on the same writer, so its commands
 * follow whatever the caller wrote, and one ending in Last closes the event. Both blink overloads
 * go through WriteAndWait, which fixes the order of each write and its wait.
 */
#include "scripts/idioms.h"

#include <string>

#include "frame/story_flags.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

// One write of a blink and its wait, in the form's order.
void WriteAndWait(ScriptWriter& w, const ScriptCommand& write, const BlinkForm& form) {
  // The wait is built once and bound by reference as before or after, so wait_first only swaps the
  // order of the pair.
  const ScriptCommand wait = Wait(form.wait);
  const ScriptCommand& before = form.wait_first ? wait : write;
  const ScriptCommand& after = form.wait_first ? write : wait;
  // Chaining applies only to the leading command of the pair; the trailing one is always a plain
  // Add.
  if (form.chained) {
    w.Chain(before);
  } else {
    w.Add(before);
  }
  w.Add(after);
}

}  // namespace

void Blink(ScriptWriter& w, int32_t flag, int32_t passes, BlinkForm form) {
  // The second value is 1 - first, so with first 0 a pass writes 0 then 1; passes 2 gives eight
  // commands and leaves the flag at 1.
  Blink(w, SetFlag(flag, form.first), SetFlag(flag, 1 - form.first), passes, form);
}

void Blink(ScriptWriter& w, const ScriptCommand& first, const ScriptCommand& second, int32_t passes,
           BlinkForm form) {
  for (int32_t k = 0; k < passes; ++k) {
    WriteAndWait(w, first, form);
    WriteAndWait(w, second, form);
  }
  // With the closing write the first value, not the second, is the one that stays.
  if (form.closing_write) WriteAndWait(w, first, form);
}

void MonsterChest(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t formation, int32_t flag, int32_t c,
                  std::string_view message, MonsterChestForm form) {
  w.Chest(e, x, y, c, form.looks);
  if (form.message_first) w.Add(Message(message));
  w.Add(LockInput());
  if (!form.message_first) w.Add(Message(message));
  w.Add(Battle(formation));
  // Item 0 means no find, so the flag and condition c are written here; otherwise the find
  // builders take the flag and c.
  if (form.item == 0) {
    w.Add(SetFlag(flag));
    w.Last(UnlockInput());
    w.Condition(c, IfFlagSet(flag));
  } else if (form.unlock_first) {
    w.Add(UnlockInput());
    w.ItemGet(form.item, flag, c);
  } else {
    w.ItemGetOpen(form.item, flag, c);
    w.Last(UnlockInput());
  }
}

void GoldChest(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t amount, int32_t flag, int32_t c) {
  w.Chest(e, x, y, c);
  w.Find(Gold(amount), flag, ScriptWriter::GoldObtained(amount));
  w.Condition(c, IfFlagSet(flag));
}

void TwoCellDoor(ScriptWriter& w, int32_t upper, int32_t lower, int32_t x, int32_t y) {
  w.Event(upper).At(x, y, 0).Sprite(LookDoorUpper).Trigger(TriggerExamine);
  w.Event(lower).At(x, y + 1, 0).Sprite(LookDoorLower).Trigger(TriggerExamine);
}

void GainSealToken(ScriptWriter& w) {
  // The counter and the key item change as a pair, one up here and one down in SpendSealToken.
  w.Add(CounterUp());
  w.Add(KeyItem(kSealToken));
}

void SpendSealToken(ScriptWriter& w) {
  w.Add(CounterDown());
  w.Add(TakeKeyItem(kSealToken));
}

void TheKnight(ScriptWriter& w, int32_t formation) {
  const Speaker& knight = speakers::kStranger;
  w.Add(LockInput());
  w.Add(Says(knight, "……ひさしく◆おとずれる　者も　なかった。"));
  w.Add(Says(knight, "よくぞ　まいった。"));
  w.Add(Says(knight, "その　うでまえ◆ためさせて　もらおう！"));
  w.Add(Battle(formation));
  w.Add(Says(knight, "みごとな　うでだ。", OpMessageBottom));
  w.Add(SetFlag(flags::kKnightBeaten));
  w.Add(MessageBottom("あっ……！"));
  w.Add(Says(knight, "わたしが　ふたたび◆目ざめたのは　クリスタルの◆しわざかも　しれぬ。", OpMessageBottom));
  w.Add(Says(knight, "だが　もう◆ねむる　ときだ。", OpMessageBottom));
  w.Add(Says(knight, "この　力……◆そなたらに　あずけよう。", OpMessageBottom));
  w.Add(SetFlag(flags::kKnightsGift));
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessage, "かけらから　「" + w.JobName(24) + "」の◆ジョブを　さずかった！", {GrantJobToAll(24)});
  w.Last(UnlockInput());
}

}  // namespace qrzt
