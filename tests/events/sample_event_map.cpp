#include "sample_event_map.h"

#include "frame/game.h"
#include "scripts/script_writer.h"

namespace qrzt {

void SampleEventMapScript(Game& g) {
  using namespace sample_events;
  ScriptWriter w(g, g.play.CurrentMapId);

  // Someone to talk to: two pages, the first over three lines.
  w.Event(1).At(kTalkerX, kTalkerY).Sprite(5).Trigger(TriggerExamine).Commands();
  w.Add(Message("やあ、*1。ここはイベントの◆ためしのへやだよ。◆ゆっくりしていってね。"));
  w.Last(Message("はなしは　これで　おしまい。◆また　いつでも　はなしかけてね。◆さようなら、*1。"));

  // A question: yes goes on with the link, no jumps to its fixed command.
  w.Event(2).At(kAskerX, kAskerY).Sprite(7).Trigger(TriggerExamine).Commands();
  w.Add(Choice(40, "たからばこは　ひだりだよ。◆『はい』◆『いいえ』"));
  w.Chain(SetFlag(100));
  w.Chain(Gold(100));
  w.Last(Message("はい、ですね。おこづかいを　どうぞ。"));
  w.JumpTo(kChoiceNoCommand);
  w.Chain(SetFlag(101));
  w.Last(Message("いいえ、ですね。"));

  // A chest: events 3 and 4, four commands, condition 1.
  w.Treasure(3, kChestX, kChestY, kChestItem, kChestFlag, 1);

  // A warp under the party's feet, started by stepping on it.
  w.Exit(5, Warp(1, 10, 10, FaceDownAlt)).At(kWarpX, kWarpY);

  // A scene of the staging commands, with a caption, music, sound, a key
  // item, an item and a special action on the way.
  w.Event(6).At(kStagerX, kStagerY).Sprite(9).Trigger(TriggerExamine).Commands();
  w.Chain(Caption("ためしのへや"));
  w.Chain(Face(0, FaceUpAlt));
  w.Chain(Music(3));
  w.Chain(Sound(904));
  w.Add(Shake(4, 4));
  w.Add(Flash(4));
  w.Chain(PanView(16, 0, 4, 0));
  w.Add(Wait(8));
  w.Chain(PanView(0, 0, 0, 0));
  w.Chain(CounterUp());
  w.Chain(KeyItem(5));
  w.Chain(Item(64));
  w.Last(MessageBottom("*1は　なにかを　てにいれた。"));
}

}  // namespace qrzt
