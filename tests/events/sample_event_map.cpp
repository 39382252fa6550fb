#include "sample_event_map.h"

#include "frame/game.h"
#include "scripts/script_writer.h"

namespace qrzt {

void SampleEventMapScript(Game& g) {
  using namespace sample_events;
  ScriptWriter w(g, g.play.CurrentMapId);

  // Someone to talk to: two pages, the first over three lines.
  w.Event(1).At(kTalkerX, kTalkerY).Sprite(5).Trigger(TriggerExamine).Commands();
  w.Add(OpMessage, "やあ、*1。ここはイベントの◆ためしのへやだよ。◆ゆっくりしていってね。");
  w.Last(OpMessage, "はなしは　これで　おしまい。◆また　いつでも　はなしかけてね。◆さようなら、*1。");

  // A question: yes goes on with the link, no jumps to its fixed command.
  w.Event(2).At(kAskerX, kAskerY).Sprite(7).Trigger(TriggerExamine).Commands();
  w.Add(OpChoice, "040 たからばこは　ひだりだよ。◆『はい』◆『いいえ』");
  w.Chain(OpSetFlag, "0100 1");
  w.Chain(OpGold, "0 00000100");
  w.Last(OpMessage, "はい、ですね。おこづかいを　どうぞ。");
  w.JumpTo(kChoiceNoCommand);
  w.Chain(OpSetFlag, "0101 1");
  w.Last(OpMessage, "いいえ、ですね。");

  // A chest: events 3 and 4, four commands, condition 1.
  w.Treasure(3, kChestX, kChestY, kChestItem, kChestFlag, 1);

  // A warp under the party's feet, started by stepping on it.
  w.Exit(5, "0001 010 010 1 1").At(kWarpX, kWarpY);

  // A scene of the staging commands, with a caption, music, sound, a key
  // item, an item and a special action on the way.
  w.Event(6).At(kStagerX, kStagerY).Sprite(9).Trigger(TriggerExamine).Commands();
  w.Chain(OpCaption, "ためしのへや");
  w.Chain(OpFace, "00 7");
  w.Chain(OpMusic, "003");
  w.Chain(OpSound, "0904");
  w.Add(OpShake, "004 004");
  w.Add(OpFlash, "004");
  w.Chain(OpPanView, "0016 0000 004 000");
  w.Add(OpWait, "00008");
  w.Chain(OpPanView, "0000 0000 000 000");
  w.Chain(OpSpecial, "14");
  w.Chain(OpKeyItem, "05 0");
  w.Chain(OpItem, "0064 1 0");
  w.Last(OpMessageBottom, "*1は　なにかを　てにいれた。");
}

}  // namespace qrzt
