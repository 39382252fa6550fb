// The master's stronghold, seen while the party is elsewhere (807): a
// servant reports the barrier that now shuts the party out, three servants
// flicker into their true forms and ask to deal with the party themselves,
// and the master grants it. The scene ends with a warp back to the party's
// world.
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

void StrongholdScene(ScriptWriter& w) {
  w.Add(HideLeaderSprite(true));
  w.Chain(Music(160));
  for (int slot = 2; slot <= 11; ++slot) w.Chain(Face(slot, FaceDownAlt));
  w.ExpectNext(13);
  w.Add(Face(1, FaceDownAlt));
  w.Add(Message("そのころ……"));
  w.Add(Wait(30));
  Talk(w, OpMessage, kLeadersChief, {"またしても◆あの者たちか。", "わが　しもべを　ふたつも◆たおすとは……。"});

  w.ExpectNext(18);
  w.Steps(4, StepDown, 1, 2);
  w.Add(Face(1, FaceUpAlt));
  w.Add(Wait(10));
  Talk(w, OpMessage, kStranger,
       {"申しあげます。", "この塔と　ふたりの◆側近の　とりでに◆結界を　はりました。",
        "あの者たちも　もはや◆近づけますまい。"});
  Talk(w, OpMessage, kLeadersChief, {"時は　かせげよう。◆わが　力が　満ちる　までな。"});

  w.ExpectNext(26);
  w.Add(WalkerStep(3, StepDown, 1));
  w.Add(Face(4, FaceLeftAlt));
  Talk(w, OpMessage, kStranger, {"そのような　手間は◆いりませぬ。"});
  w.Chain(WalkerStep(7, StepDown, 1));
  w.Add(WalkerStep(8, StepDown, 1));
  w.Chain(WalkerStep(7, StepDown, 1));
  w.Add(WalkerStep(8, StepDown, 1));
  w.Add(WalkerStep(8, StepDown, 1));
  w.Add(Face(4, FaceRightAlt));
  // The three show their true forms.
  w.ExpectNext(35);
  Blink(w, flags::kServantsTrueForms, 6);
  w.ExpectNext(59);
  Talk(w, OpMessage, kStranger, {"あの者たちは◆われらが　この手で◆しまついたしましょう。"});
  w.Add(Face(4, FaceDownAlt));
  w.Add(Face(1, FaceDownAlt));
  Talk(w, OpMessage, kLeadersChief, {"よかろう。◆ゆけ。"});
  w.Add(WalkerStep(1, StepDown, 1));
  Talk(w, OpMessage, kLeadersChief,
       {"世界など　どうなろうと◆かまわぬ。", "すべては　わが　力の◆いけにえと　なるのだ。", "ふっふっふ……。"});
  w.ExpectNext(67);
  w.Add(Wait(10));
  w.Add(UnlockInput());
  w.Add(MemberAsLeader(0));
  w.Add(Warp(537, 24, 9, FaceDownAlt));
  w.Last(Music(40));
}

void Map807(ScriptWriter& w) {
  w.Step(1).At(9, 8);
  StrongholdScene(w);
  // The master, his servants and the one who reports (look 87); walkers 3,
  // 7 and 8 show their true forms while the flag is set.
  struct Servant {
    int e, x, y;
    int16_t look, trigger;
  };
  constexpr Servant kRoom[] = {{21, 9, 12, 63, 1901}, {26, 4, 7, 79, 1906},  {32, 5, 8, 79, 1912},
                               {22, 6, 8, 79, 1902},  {23, 7, 9, 79, 1903},  {24, 8, 8, 87, 1904},
                               {25, 9, 7, 79, 1905},  {27, 10, 8, 79, 1907}, {28, 11, 7, 79, 1908},
                               {29, 12, 8, 79, 1909}, {30, 13, 9, 79, 1910}, {31, 14, 9, 79, 1911}};
  for (const Servant& s : kRoom) w.Event(s.e).At(s.x, s.y).Sprite(s.look).Trigger(s.trigger);
  constexpr Servant kTrue[] = {{53, 7, 9, 1142, 1903}, {57, 10, 8, 1094, 1907}, {58, 11, 7, 1143, 1908}};
  for (const Servant& s : kTrue) w.Event(s.e).At(s.x, s.y, 1).Sprite(s.look).Trigger(s.trigger).Condition(1);
  w.Condition(1, IfFlagSet(flags::kServantsTrueForms));
}

constexpr MapBlock kBlocks[] = {{807, Map807}};

}  // namespace

std::span<const MapBlock> MastersStrongholdBlocks() { return kBlocks; }

}  // namespace qrzt
