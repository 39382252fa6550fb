// The magic tower (1110..1115): five floors joined by stairs, with chests
// and a save point, and the top floor where the tower's master, the
// guardian of magic, is fought, blinks out for good (70) and leaves the
// seal token.
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t kMasterLook = 1168;

const Speaker kTowerMaster{"魔導の守り神"};

void Map1110(ScriptWriter& w) {
  w.Exit(1, Warp(1001, 30, 52, FaceDownAlt)).At(26, 56);
  w.Exit(2, Warp(1111, 22, 12, FaceKeep)).At(25, 10).At(25, 15);
  w.ExpectNext(3);
}

void Map1111(ScriptWriter& w) {
  w.Exit(1, Warp(1110, 25, 16, FaceKeep)).At(22, 13);
  w.Exit(2, Warp(1112, 23, 34, FaceKeep)).At(22, 29);
  w.ExpectNext(3);
}

void Map1112(ScriptWriter& w) {
  w.Exit(1, Warp(1111, 22, 30, FaceKeep)).At(23, 35);
  w.Exit(2, Warp(1113, 21, 13, FaceKeep)).At(23, 4);
  w.Exit(3, Warp(1113, 21, 24, FaceKeep)).At(23, 16);
  w.ExpectNext(4);
  w.Treasure(20, 23, 23, 185, 642, 21);
  w.Treasure(22, 9, 34, 7, 648, 22);
  w.Treasure(24, 37, 4, 37, 649, 23);
  w.ExpectNext(16);
}

void Map1113(ScriptWriter& w) {
  w.Exit(1, Warp(1112, 23, 5, FaceKeep)).At(21, 14);
  w.Exit(2, Warp(1112, 23, 17, FaceKeep)).At(21, 25);
  w.Exit(3, Warp(1114, 21, 28, FaceKeep)).At(21, 28);
  w.Exit(4, Warp(1114, 7, 33, FaceKeep)).At(3, 28);
  w.ExpectNext(5);
}

void Map1114(ScriptWriter& w) {
  w.Exit(1, Warp(1113, 3, 29, FaceKeep)).At(7, 34);
  w.Exit(2, Warp(1113, 21, 29, FaceKeep)).At(21, 29);
  w.Exit(3, Warp(1115, 11, 16, FaceKeep)).At(21, 1);
  w.ExpectNext(4);
  w.Treasure(20, 10, 17, 23, 643, 21);
  w.Treasure(22, 9, 6, 1113, 644, 22);
  w.Treasure(24, 33, 6, 3, 645, 23);
  w.Treasure(26, 32, 17, 6, 646, 24);
  w.ExpectNext(20);
  w.SavePoint(11).At(7, 26);
}

// The master bars the way to the ultimate magic; beaten, he blinks out and
// stays gone.
void TowerMaster(ScriptWriter& w) {
  w.Add(LockInput());
  Talk(w, OpMessage, kTowerMaster,
       {"よくぞ◆この　塔を　のぼって　きた。", "わたしは　魔導の　守り神。",
        "この　先には　究極の◆魔法が　ねむって　いる。", "たやすく　わたす◆わけには　いかぬ。",
        "その　力で◆うばって　みせよ！"});
  w.ExpectNext(12);
  w.Add(Battle(307));
  GainSealToken(w);
  Talk(w, OpMessage, kTowerMaster,
       {"みごとだ……。◆魔法は　おまえたちの◆ものだ。", "しるしを　受けとれ。", "さらばだ。", "……。"});
  w.ExpectNext(19);
  Blink(w, 70, 3);
  w.Add(Message("守り神の　しるしを◆手に入れた！"));
  w.Last(UnlockInput());
}

void Map1115(ScriptWriter& w) {
  w.Exit(1, Warp(1114, 21, 2, FaceKeep)).At(11, 17);
  w.ExpectNext(2);
  w.Treasure(20, 11, 7, 95, 647, 20);
  w.Cover(2, 25).At(11, 12);
  w.ExpectNext(6);
  w.Event(3).At(11, 12).Sprite(kMasterLook).Trigger(TriggerExamine).Commands();
  TowerMaster(w);
  w.ExpectNext(33);
  w.Condition(25, IfFlagSet(70));
}

constexpr MapBlock kBlocks[] = {
    {1110, Map1110}, {1111, Map1111}, {1112, Map1112}, {1113, Map1113}, {1114, Map1114},
    {1115, Map1115}, {1116, nullptr}, {1117, nullptr}, {1118, nullptr}, {1119, nullptr},
};

}  // namespace

std::span<const MapBlock> MagicTowerBlocks() { return kBlocks; }

}  // namespace qrzt
