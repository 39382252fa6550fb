// The annex behind the military castle's storeroom (1401): one of the four
// fangs stands in it (key item 16, flag 990). When the other fangs are
// already gathered as the annex is entered (flags 497 and 499), the leader
// then says so and proposes the transfer gate. The storeroom itself (1400)
// is the castle's map and is built by the castle's own range.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookFang = 1113;

void Map1401(ScriptWriter& w) {
  w.Exit(1, Warp(1400, 17, 16, FaceKeep)).At(2, 15);
  w.ExpectNext(2);
  w.Event(33).At(12, 14, 0).Sprite(LookFang).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  w.Add(KeyItem(16));
  w.Add(SetFlag(flags::kAnnexFangTaken));
  w.Add(Sound(806));
  w.Add(Wait(5));
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessage, std::string("「") + names::kFang + "」を◆手に入れた！", {});
  w.ExpectNext(26);
  if (w.Flag(flags::kLaboratoryFangTaken) == 1 && w.Flag(flags::kBasementFangTaken) == 1) {
    w.Speech(
        1, OpMessage,
        {"これで　４つの　牙が◆そろったぞ！", std::string("") + names::kTransportGate + "へ　いって◆みないか？"});
    w.Add(MemberAsLeader(0));
  }
  w.Last(UnlockInput());
  w.Event(34).At(12, 14, 1).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(4);
  w.Condition(4, IfFlagSet(flags::kAnnexFangTaken));
}

}  // namespace

// Map 1400 is handed to the castle's range; see the range table.
constexpr MapBlock kStoreroomAnnexBlocks[] = {{1401, Map1401}};

std::span<const MapBlock> StoreroomAnnexBlocks() { return kStoreroomAnnexBlocks; }

}  // namespace qrzt
