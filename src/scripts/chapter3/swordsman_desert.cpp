// The desert where a swordsman's spirit has waited for someone to cross
// swords with (713): the duel, the fragment it leaves and the job it
// grants, a sound tile and five hidden items. The map is the same in both
// worlds; only the spirit's strength follows the world.
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookShard = 1012;

// The spirit challenges the party, is beaten, and entrusts it with its
// power.
void TheDuel(ScriptWriter& w) {
  const Speaker& spirit = speakers::kSwordsmansSpirit;
  w.Add(LockInput());
  w.Add(Says(spirit, "……ながかった。", OpMessageBottom));
  w.Add(Says(spirit, "剣を　まじえる◆あいてを◆ずっと　まって　いた。", OpMessageBottom));
  w.Add(Says(spirit, "そなたらの　目……◆よい　剣士の　目だ。", OpMessageBottom));
  w.Add(Says(spirit, "いざ　尋常に◆勝負！", OpMessageBottom));
  w.Add(Battle(w.Flag(flags::kSecondWorld) == 1 ? 497 : 110));
  w.Add(Says(spirit, "ふ……　ふはは！◆見事なり！", OpMessageBottom));
  w.Add(Says(spirit, "まった◆かいが　あった。◆そなたらになら　たくせる。", OpMessageBottom));
  w.Add(SetFlag(164));
  w.Add(MessageBottom("あっ！"));
  w.Add(Says(spirit, "わが　力……◆うけとるが　よい。", OpMessageBottom));
  w.Add(SetFlag(165));
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessage, "かけらから　「" + w.JobName(18) + "」の◆ジョブを　さずかった！", {GrantJobToAll(18)});
  w.Last(UnlockInput());
}

// A hidden item: an invisible spot that blocks, and the same spot emptied.
void Hidden(ScriptWriter& w, int e, int emptied, int x, int y, int item, int flag, int c) {
  w.Event(e).At(x, y).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.ItemGet(item, flag, c);
  w.Event(emptied).At(x, y, 1).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(c);
}

void Map713(ScriptWriter& w) {
  w.Exit(1, Warp(102, 15, 75, FaceKeep)).At(20, 29);
  w.Exit(2, Warp(102, 15, 73, FaceKeep)).At(14, 1);
  w.ExpectNext(3);
  w.Event(3).At(14, 2).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  TheDuel(w);
  w.ExpectNext(36);
  w.Event(4).At(14, 2, 1).Sprite(LookShard).Trigger(3).Condition(10);
  w.Event(5).At(14, 2, 2).Sprite(LookInvisible).Trigger(3).Condition(11);
  w.SavePoint(7).At(9, 9);  // a stone that chimes when stepped on
  w.Condition(10, IfFlagSet(164));
  w.Condition(11, IfFlagSet(165));
  w.ExpectNext(37);
  Hidden(w, 11, 12, 15, 27, 7, 856, 1);
  Hidden(w, 13, 14, 14, 13, 15, 857, 2);
  Hidden(w, 15, 18, 9, 24, 73, 858, 3);
  Hidden(w, 19, 20, 17, 2, 195, 859, 4);
  Hidden(w, 21, 22, 27, 5, 584, 860, 5);
}

constexpr MapBlock kBlocks[] = {{713, Map713}};

}  // namespace

std::span<const MapBlock> SwordsmanDesertBlocks() { return kBlocks; }

}  // namespace qrzt
