#include "sample_event_map.h"

#include <string>

#include "events/registration.h"
#include "events/treasure.h"
#include "frame/game.h"
#include "scripts/script_helpers.h"

namespace qrzt {

void SampleEventMapScript(Game& g) {
  using namespace sample_events;
  int i = 1;

  // Someone to talk to: two pages, the first over three lines.
  Event(g, 1).At(kTalkerX, kTalkerY).Sprite(5).Trigger(TriggerExamine).Script(i);
  AddEventCommand(g, i++, OpMessage, "やあ、*1。ここはイベントの◆ためしのへやだよ。◆ゆっくりしていってね。");
  SetLastEventCommand(g, i++, OpMessage, "はなしは　これで　おしまい。◆また　いつでも　はなしかけてね。◆さようなら、*1。");

  // A question: yes goes on with the link, no jumps to its fixed command.
  Event(g, 2).At(kAskerX, kAskerY).Sprite(7).Trigger(TriggerExamine).Script(i);
  AddEventCommand(g, i++, OpChoice, "040 たからばこは　ひだりだよ。◆はい◆いいえ");
  AddChainedEventCommand(g, i++, OpSetFlag, "0100 1");
  AddChainedEventCommand(g, i++, OpGold, "0 00000100");
  SetLastEventCommand(g, i++, OpMessage, "はい、ですね。おこづかいを　どうぞ。");
  AddChainedEventCommand(g, kChoiceNoCommand, OpSetFlag, "0101 1");
  SetLastEventCommand(g, kChoiceNoCommand + 1, OpMessage, "いいえ、ですね。");

  // A chest: events 3 and 4, commands i .. i + 3, condition 1.
  PlaceTreasure(g, 3, kChestX, kChestY, kChestItem, kChestFlag, i, 1, TreasureChest);
  i += 4;

  // A warp under the party's feet, started by stepping on it.
  Event(g, 5).At(kWarpX, kWarpY).Sprite(LookInvisible).Trigger(TriggerStep).Script(i);
  SetLastEventCommand(g, i++, OpWarp, "0001 010 010 1 1");

  // A scene of the staging commands, with a caption, music, sound, a key
  // item, an item and a special action on the way.
  Event(g, 6).At(kStagerX, kStagerY).Sprite(9).Trigger(TriggerExamine).Script(i);
  AddChainedEventCommand(g, i++, OpCaption, "ためしのへや");
  AddChainedEventCommand(g, i++, OpFace, "00 7");
  AddChainedEventCommand(g, i++, OpMusic, "003");
  AddChainedEventCommand(g, i++, OpSound, "0904");
  AddEventCommand(g, i++, OpShake, "004 004");
  AddEventCommand(g, i++, OpFlash, "004");
  AddChainedEventCommand(g, i++, OpPanView, "0016 0000 004 000");
  AddEventCommand(g, i++, OpWait, "00008");
  AddChainedEventCommand(g, i++, OpPanView, "0000 0000 000 000");
  AddChainedEventCommand(g, i++, OpSpecial, "14");
  AddChainedEventCommand(g, i++, OpKeyItem, "05 0");
  AddChainedEventCommand(g, i++, OpItem, "0064 1 0");
  SetLastEventCommand(g, i++, OpMessageBottom, "*1は　なにかを　てにいれた。");
}

}  // namespace qrzt
