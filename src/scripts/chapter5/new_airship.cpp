// The rebuilt airship (808, 809): three days pass while the inventor
// rebuilds it (809), then she hands it over and the party flies off aboard
// it (808). The ids 810, 813 and 814 hold no map of their own.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

void Map808(ScriptWriter& w) {
  const std::string airship = names::kNewAirship;
  w.Step(1).At(20, 20);
  w.Chain(HideLeaderSprite(true));
  w.Steps(1, StepUp, 1, 5);
  w.ExpectNext(7);
  w.Add(Says(kShipBuilder, "できたわよ！◆新しい　飛空艇　" + airship + "！"));
  w.Add(MemberAsLeader(2));
  Talk(w, OpMessage, Member(2), {"ありがとう。", "これで　遠くの　地にも◆行けるわ。"});
  Talk(w, OpMessage, kShipBuilder,
       {"こまった　ときは◆いつでも　言ってね。",
        "わたしの　研究所は◆しずんで　しまったから◆しばらく　ここに　いるわ。"});
  w.ExpectNext(13);
  w.Add(SetFlag(flags::kLaterWorldTheme));
  w.Speech(1, OpMessage, {"それじゃ◆行ってくる。"});
  w.Add(MemberAsLeader(0));
  Talk(w, OpMessage, kShipBuilder, {"気を　つけてね！"});
  w.ExpectNext(18);
  w.Add(UnlockInput());
  w.Add(AirshipAfterWarp());
  w.Add(Wait(20));
  w.Last(Warp(134, 33, 69, FaceKeep));
  w.Event(2).At(20, 27).Sprite(40).Trigger(WalkerTrigger(9, 1));
}

// Its one event starts at command 0.
void Map809(ScriptWriter& w) {
  w.Step(37).At(20, 80);
  w.Chain(HideLeaderSprite(true));
  w.Add(Message("飛空艇の　修理が　はじまって◆三日が　すぎた……"));
  w.Add(PanView(0, 0, 0, 0));
  w.Add(PanView(0, 64, 0, 64));
  w.Last(Warp(1440, 11, 17, FaceKeep, WarpAtOnce));
}

constexpr MapBlock kBlocks[] = {{808, Map808}, {809, Map809, 0}, {810, nullptr}, {813, nullptr}, {814, nullptr}};

}  // namespace

std::span<const MapBlock> NewAirshipBlocks() { return kBlocks; }

}  // namespace qrzt
