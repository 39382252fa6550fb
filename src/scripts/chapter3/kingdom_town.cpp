// The military kingdom's town (690): the ring of its outer border back to
// the world map, the doors of its inn, shops, houses and library, the two
// castle gates, and five townspeople whose talk turns once the world has
// changed (flag 218).

#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// A townsperson who turns to the party, whose lines are written next.
void Talker(ScriptWriter& w, int e, int x, int y, int look) {
  w.Event(e).At(x, y).Sprite(look).Trigger(5).Commands();
}

void Map690(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  // The ring runs along rows 1 and 48 and columns 1 and 44.
  EventWriter border = w.Exit(1, Warp(118, 56, 42, FaceDownAlt));
  for (int i = 0; i <= 48; ++i) border.At(i, 1).At(i, 48).At(1, i).At(44, i);
  w.Exit(2, Warp(691, 18, 16, FaceKeep)).At(8, 42);
  w.Exit(3, Warp(695, 8, 14, FaceKeep)).At(20, 45);
  w.Exit(4, Warp(692, 5, 13, FaceKeep)).At(22, 33);
  w.Exit(5, Warp(692, 14, 13, FaceKeep)).At(25, 33);
  w.Exit(6, Warp(694, 9, 19, FaceKeep)).At(34, 41);
  w.Exit(7, Warp(693, 10, 15, FaceKeep)).At(33, 27);
  w.Exit(8, Warp(696, 42, 20, FaceKeep)).Area(27, 15, 29, 15);
  w.Exit(9, Warp(696, 15, 30, FaceKeep)).Area(14, 23, 16, 23);
  w.Exit(10, Warp(697, 9, 31, FaceKeep)).At(2, 31);

  w.ExpectNext(11);
  Talker(w, 20, 11, 46, 28);
  w.Add(PlaceKnown(44));
  w.Lines(OpMessage, {changed ? "北の　砂漠が◆あとかたもなく◆きえて　しまったそうだ。"
                              : "北の　砂漠に◆剣士の　ゆうれいが◆でるって　うわさだよ。"});
  w.ExpectNext(13);
  Talker(w, 21, 21, 39, 30);
  w.Lines(OpMessage, {changed ? "北に　とつぜん◆塔が　あらわれたんだ。◆いったい　なんだろう。"
                              : "王さまは　さいきん◆クリスタルに　ごしゅうしん◆らしいよ。"});
  w.ExpectNext(14);
  Talker(w, 22, 37, 43, 31);
  w.Lines(OpMessage, {"きょうは　いい　天気ね。", "でも　ときどき　空を◆黒い　かげが　よこぎるの。"});
  w.ExpectNext(16);
  Talker(w, 23, 38, 22, 35);
  w.Lines(OpMessage,
          {changed ? "さっき　見かけない◆旅の　人が　いたな。◆どこから　来たんだろう。"
                   : std::string(names::kDragoonKingdom) + "の　軍は◆鉄の　機械を　そろえて◆いるんだぜ。"});
  w.ExpectNext(17);
  Talker(w, 24, 25, 16, 38);
  if (!changed) {
    w.Lines(OpMessage,
            {"軍の　機械は◆城の　研究所で◆つくられて　いるんだ。", "研究所の　博士は◆たいした　技師だよ。"});
  } else {
    w.Lines(OpMessage, {"軍の　隊長たちは◆みんな　国を◆はなれて　しまった。",
                        "研究所の　博士も◆ゆくえが　わからない。", "この国は　これから◆どうなるんだろう。"});
  }
}

constexpr MapBlock kBlocks[] = {{690, Map690}};

}  // namespace

std::span<const MapBlock> KingdomTownBlocks() { return kBlocks; }

}  // namespace qrzt
