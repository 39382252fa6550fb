/*
 * Writes the shared chapter 7 forms into a map's tables at the writer's counter. EightDragonBattle
 * writes the dragon's fighting event, then its cover and condition, so the cover's condition comes
 * last. ObjectCells lays out a grid of events that have no commands.
 */
#include "scripts/chapter7/chapter7_patterns.h"

#include <string>

namespace qrzt::chapter7 {

void EightDragonBattle(ScriptWriter& w, const EightDragon& d) {
  // Decided while the script is written, at map entry, so the job fanfare is written only if the
  // other seven flags were already set then.
  const bool last_of_eight = OtherDragonsBeaten(w, d.flag);
  w.Event(d.event).At(d.x, d.y, 0).Sprite(d.look).Trigger(WalkerTrigger(1, 1)).Commands();
  w.Add(LockInput());
  if (d.keeps_field_music) w.Add(KeepFieldMusicInBattle(false));
  w.Add(Message("八竜の　一体が◆おそいかかってきた！"));
  w.Add(Battle(d.formation));
  w.Add(SetFlag(d.flag));
  if (d.keeps_field_music) w.Add(KeepFieldMusicInBattle(true));
  if (last_of_eight) {
    w.Add(Message("ついに　八竜を◆すべて　たおした！"));
    w.Add(Message("竜の　なきがらから◆なにかが　こぼれおちた……"));
    w.Add(Message("クリスタルの　かけらだ！"));
    w.Add(MemberAsLeader(0));
    w.Fanfare(OpMessage, "かけらから　「" + w.JobName(kEightDragonsJob) + "」の◆ジョブを　さずかった！",
              {GrantJobToAll(kEightDragonsJob)});
  }
  w.Last(UnlockInput());
  w.Event(d.event + 1).At(d.x, d.y, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(d.condition);
  w.Condition(d.condition, IfFlagSet(d.flag));
}

void ObjectCells(ScriptWriter& w, int32_t first, int32_t x, int32_t y, int32_t width, int32_t height, int16_t look,
                 int16_t trigger, int16_t passage) {
  for (int32_t r = 0; r < height; ++r) {
    for (int32_t c = 0; c < width; ++c) {
      // For example, width 3 gives cell r=1, c=2 event first+5 and look look+27.
      EventWriter ev = w.Event(first + width * r + c);
      ev.At(x + c, y + r, 0).Sprite(look + c + 25 * r).Trigger(trigger);
      if (passage > 0) ev.Passage(passage);
    }
  }
}

}  // namespace qrzt::chapter7
