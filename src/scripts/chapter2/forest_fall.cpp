// The scenes of the sacred forest's fall, played while the party is hidden
// (622, 623) or stands where the forest was (621). On 623 the neighbouring
// kingdom's commander sends his soldiers to search for the crystal; on 622
// the sealed monster, loose, sweeps over them twice (flags 103 and 104
// blink, and the soldiers they cover flicker and vanish) and the commander
// falls back; both send the party back to the crystal chamber. On 621 the
// party finds the forest gone and the commander walks off to report, and
// the party is sent out onto the world map. None of these blocks sets its
// command counter, so their commands start at 0, which every event without
// commands of its own also starts.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookCommander = 15;
constexpr int16_t LookSoldier = 30;
constexpr int kCommander = 1;

const Speaker& kCommanderSays = speakers::kDragoonCommander;

// The commander (walker 1) and five soldiers (walkers 2..6), standing.
void Soldiers(ScriptWriter& w, const int (&cells)[6][2]) {
  for (int k = 0; k < 6; ++k) {
    w.Event(k + 1)
        .At(cells[k][0], cells[k][1])
        .Sprite(k == 0 ? LookCommander : LookSoldier)
        .Trigger(static_cast<int16_t>(WalkerTrigger(9, 1) + k));
  }
}

// One step of each walker in the order given, all but the last chained so
// that they move together (every step chained when `together`).
void Together(ScriptWriter& w, std::initializer_list<std::pair<int, int>> steps, int speed,
              bool together = false) {
  size_t left = steps.size();
  for (const auto& [walker, direction] : steps) {
    if (--left > 0 || together) {
      w.Chain(WalkerStep(walker, direction, speed));
    } else {
      w.Add(WalkerStep(walker, direction, speed));
    }
  }
}

// The leader looks about: up, left, right and down.
void LookAbout(ScriptWriter& w) {
  for (const int32_t facing : {FaceUpAlt, FaceLeftAlt, FaceRight, FaceDownAlt}) {
    w.Add(Wait(5));
    w.Chain(Face(0, facing));
  }
}

// The commander's steps to the left, one tile at a time at speed 1.
void CommanderLeaves(ScriptWriter& w) {
  w.Add(WalkerStep(kCommander, StepLeft, 1));
  w.Add(Wait(24));
}

void Map621(ScriptWriter& w) {
  w.Step(1).At(17, 17);
  w.Event(11).At(21, 3).Sprite(LookCommander).Trigger(WalkerTrigger(9, kCommander));
  w.ExpectNext(0);
  w.Add(MemberAsLeader(1));
  w.Add(Wait(20));
  w.Add(Says(Member(1), "森が……◆きえた……！？"));
  LookAbout(w);
  w.Speech(3, OpMessage, {"これが……◆ふういんされて　いた◆魔物の　ちから　なのか？"});
  LookAbout(w);
  w.Speech(2, OpMessage,
           {"わたしたちが◆クリスタルを◆さがしに　きたから……", "こんな　ことに◆なったのかな……。",
            "わたしたちの◆せいで……。"});
  w.Speech(1, OpMessage, {"いまは　くよくよ◆しても　しかたない。"});
  w.Speech(3, OpMessage, {"クリスタルも◆どこへ　行ったのか……。", "だれにも◆わからないな。"});
  w.Speech(1, OpMessage, {"ひとまず◆" + std::string(names::kForestKingdom) + "へ◆もどろう。"});
  w.ExpectNext(32);
  w.Add(MemberAsLeader(0));
  w.Chain(PanView(0, 160, 0, 2));
  w.Add(Wait(60));
  for (int k = 0; k < 4; ++k) CommanderLeaves(w);
  w.Add(Says(kCommanderSays, "なんと　いう◆ことだ……。", OpMessageBottom));
  w.Add(Says(kCommanderSays, "このことを　すぐに◆陛下に　おつたえ◆せねば。", OpMessageBottom));
  CommanderLeaves(w);
  w.Add(PanView(0, -160, 0, -2));
  CommanderLeaves(w);
  CommanderLeaves(w);
  w.Add(WalkerStep(kCommander, StepLeft, 1));
  w.ExpectNext(53);
  w.Add(UnlockInput());
  w.Last(Warp(115, 31, 48, FaceDownAlt));
}

void Map623(ScriptWriter& w) {
  constexpr int kCells[6][2] = {{17, 17}, {18, 18}, {16, 19}, {20, 20}, {19, 22}, {18, 19}};
  Soldiers(w, kCells);
  w.Step(21).At(17, 18);
  w.ExpectNext(0);
  w.Chain(Music(44));
  w.Chain(PanView(0, 32, 0, 1));
  w.Add(Wait(16));
  Together(w, {{1, StepUp}, {2, StepUp}, {3, StepUp}, {4, StepUp}, {5, StepUp}, {6, StepUp}}, 1);
  Together(w, {{1, StepUp}, {2, StepUp}, {3, StepUp}, {4, StepUp}, {5, StepRight}, {6, StepUp}}, 1, true);
  w.ExpectNext(15);
  w.Add(Says(kCommanderSays, "この　森の　どこかに◆クリスタルが　ある。◆さがせ！", OpMessageBottom));
  w.Add(Face(kCommander, FaceDownAlt));
  w.Add(Says(kCommanderSays, "ぬけ道が　あるはずだ。◆あやしい　ものには◆火を　はなて！", OpMessageBottom));
  w.Add(Face(kCommander, FaceUpAlt));
  w.Add(Wait(64));
  w.Chain(PanView(0, 64, 0, 1));
  w.ExpectNext(21);
  Together(w, {{1, StepUp}, {2, StepLeft}, {3, StepUp}, {4, StepDown}, {5, StepRight}, {6, StepUp}}, 1);
  Together(w, {{1, StepUp}, {2, StepUp}, {3, StepUp}, {4, StepDown}, {5, StepUp}, {6, StepUp}}, 1);
  Together(w, {{1, StepUp}, {2, StepUp}, {3, StepUp}, {4, StepUp}, {5, StepRight}, {6, StepLeft}}, 1);
  Together(w, {{1, StepUp}, {2, StepRight}, {3, StepUp}, {4, StepUp}, {5, StepUp}, {6, StepUp}}, 1);
  w.ExpectNext(45);
  w.Chain(Warp(629, 10, 16, FaceKeep, WarpAtOnce));
  w.Add(PanView(0, 0, 0, 0));
  w.Last(HideLeaderSprite(false));
}

void Map622(ScriptWriter& w) {
  constexpr int kCells[6][2] = {{25, 18}, {28, 15}, {29, 16}, {27, 19}, {26, 20}, {27, 17}};
  Soldiers(w, kCells);
  // The soldiers each pass hides, in their tiles' stacks.
  w.Inert(8).At(28, 15, 1).Condition(5);
  w.Inert(9).At(29, 16, 1).Condition(4);
  w.Inert(11).At(26, 20, 1).Condition(4);
  w.Inert(12).At(27, 17, 1).Condition(5);
  w.Step(21).At(26, 18);
  w.ExpectNext(0);
  for (int walker = 1; walker <= 6; ++walker) w.Add(Face(walker, FaceLeftAlt));
  Together(w, {{1, StepLeft}, {2, StepLeft}, {3, StepLeft}, {4, StepLeft}, {5, StepLeft}, {6, StepLeft}}, 2);
  w.Chain(WalkerStep(1, StepLeft, 2));
  w.Chain(Face(3, FaceUpAlt));
  Together(w, {{2, StepLeft}, {4, StepLeft}, {5, StepLeft}, {6, StepLeft}}, 2);
  Together(w, {{1, StepLeft}, {2, StepLeft}, {4, StepLeft}, {5, StepLeft}, {6, StepLeft}}, 2);
  w.ExpectNext(23);
  w.Add(Says(speakers::kSoldier, "たいちょう！", OpMessageBottom));
  w.Add(Face(kCommander, FaceRightAlt));
  w.Add(Says(kCommanderSays, "どうした！", OpMessageBottom));
  w.Add(Face(3, FaceLeftAlt));
  w.Add(Says(speakers::kSoldier, "な……なにかが◆こちらへ！", OpMessageBottom));
  w.Add(Says(kCommanderSays, "なにっ！？", OpMessageBottom));
  for (const int walker : {1, 2, 4, 6}) w.Add(Face(walker, FaceRightAlt));
  w.Add(ShowOverlay(3, 40, -90, 0, 270, 100, 85));
  w.Add(Sound(166));
  w.Chain(MoveOverlay(140, 360, 8, 12));
  w.Add(Wait(10));
  w.Add(MessageBottom("兵士たち「うわああっ！」"));
  w.ExpectNext(38);
  Blink(w, flags::kForestFallen, 2, {.first = 1, .chained = true, .closing_write = true});
  for (const int walker : {1, 2, 4, 6}) w.Add(Face(walker, FaceLeftAlt));
  w.Add(ShowOverlay(0, 0, 0, 0, 0, 0, 0));
  w.Add(ShowOverlay(3, -90, 80, 0, 270, 100, 85));
  w.Add(Sound(166));
  w.Chain(MoveOverlay(352, 0, 16, 0));
  w.Add(Wait(10));
  w.Add(MessageBottom("兵士たち「ぎゃあああっ！」"));
  w.ExpectNext(58);
  Blink(w, flags::kForestSecondSweep, 2, {.first = 1, .chained = true, .closing_write = true});
  w.Add(ShowOverlay(0, 0, 0, 0, 0, 0, 0));
  w.Add(Face(kCommander, FaceRightAlt));
  w.Add(Face(4, FaceLeftAlt));
  w.Add(Says(speakers::kSoldier, "たいちょう！◆このままでは……！", OpMessageBottom));
  w.Add(Says(kCommanderSays, "くっ……　ひけ！◆いったん　ひくのだ！", OpMessageBottom));
  w.ExpectNext(73);
  w.Chain(WalkerStep(kCommander, StepRight, 4));
  w.Add(WalkerStep(4, StepRight, 4));
  w.Chain(WalkerStep(kCommander, StepRight, 4));
  w.Add(WalkerStep(4, StepRight, 4));
  w.Last(Warp(629, 10, 16, FaceKeep, WarpAtOnce));
  w.Condition(4, IfFlagSet(flags::kForestFallen));
  w.Condition(5, IfFlagSet(flags::kForestSecondSweep));
}

constexpr MapBlock kBlocks[] = {{621, Map621, 0}, {622, Map622, 0}, {623, Map623, 0}};

}  // namespace

std::span<const MapBlock> ForestFallBlocks() { return kBlocks; }

}  // namespace qrzt
