// The laboratory's back passage (709), whose north exit leads out to the
// world map, or, while the doctor's room has its soldier (flag 145), to the
// castle's back garden (710): there the party looks about, finds that the
// doctor's master has got away, and goes on to the world map.

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

void Map709(ScriptWriter& w) {
  w.Exit(1, Warp(708, 10, 6, FaceKeep)).At(9, 16);
  w.Exit(2, Warp(118, 56, 39, FaceUpAlt)).At(9, 1);
  w.Exit(3, Warp(710, 10, 10, FaceDownAlt)).At(9, 1, 1).Condition(1);
  w.Condition(1, IfFlagSet(flags::kBackGardenDue));
}

void Map710(ScriptWriter& w) {
  w.Step(1).At(10, 10);
  w.Add(LockInput());
  // The leader looks about, turning at the start of each wait.
  for (const int facing : {FaceLeftAlt, FaceRightAlt, FaceUpAlt, FaceDownAlt}) {
    w.Chain(Wait(15));
    w.Add(Face(0, facing));
  }
  w.Speech(1, OpMessage, {"ここは……◆城の　うら庭だ。"});
  w.Speech(4, OpMessageBottom, {"あいつには◆にげられて　しまいましたね。"});
  w.Speech(3, OpMessageBottom, {"たすかったのは◆ぼくたちの　ほう◆だったのかも。"});
  w.Add(MemberAsLeader(0));
  w.Chain(Wait(15));
  w.Add(Face(0, FaceUpAlt));
  w.Add(ClearFlag(flags::kBackGardenDue));
  w.Add(UnlockInput());
  w.Last(Warp(118, 56, 39, FaceUpAlt));
}

constexpr MapBlock kBlocks[] = {{709, Map709}, {710, Map710}};

}  // namespace

std::span<const MapBlock> BackGardenBlocks() { return kBlocks; }

}  // namespace qrzt
