// The closing sequence of the fourth chapter (743..764), straight after the
// darkness of the crystals' chamber: the party, hidden and without input,
// arrives on an invisible step on every map, which plays a wordless scene
// at once and moves it on to the next map without a wipe. Maps 743..750
// play under the pages of the closing narration, 751 ends them and starts
// the long shake, 752..763 flash by as a montage, and 764 stops the shake,
// clears the scenes' flags, rolls the credits and sends the party to the
// first map of the next chapter. Setting up 764 also lowers every visited
// place to known and takes every parked vehicle off its map.
//
// Every block's commands start at 0, which the arrival event (whose first
// command is left unwritten) and the figures (walkers never talked to)
// name.
#include <initializer_list>

#include "events/screen_effects_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr StepOptions kHop{.no_count = true, .keep_facing = true, .through = true};

// The arrival step on layer 0: invisible, stepped on, starting at command 0.
void Arrival(ScriptWriter& w, int x, int y) { w.Event(1).At(x, y).Sprite(LookInvisible).Trigger(TriggerStep); }

// A figure: a walker of the look in the slot, wandering type 0 or standing.
void Figure(ScriptWriter& w, int e, int x, int y, int16_t look, int16_t trigger) {
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger);
}

ScriptCommand Page(int number) { return StartEffect(2, 2, FxNarration + number - 5); }
ScriptCommand NoPage() { return StartEffect(2, 2, FxNone); }
ScriptCommand WhiteWipe() { return StartEffect(1, 1, FxWhiteWipe); }
ScriptCommand NextMap(int map, int x, int y) { return Warp(map, x, y, FaceKeep, WarpAtOnce); }

// Commands in the same frame, the last one ending the group.
void Together(ScriptWriter& w, std::initializer_list<ScriptCommand> commands) {
  size_t left = commands.size();
  for (const ScriptCommand& c : commands) {
    if (--left > 0) {
      w.Chain(c);
    } else {
      w.Add(c);
    }
  }
}

void Steps(ScriptWriter& w, int walker, int direction, int speed, int count, StepOptions options = {}) {
  for (int k = 0; k < count; ++k) w.Add(WalkerStep(walker, direction, speed, options));
}

// Four figures in pairs face each other across the arrival tile and turn
// south; pages 5 and 6.
void Map743(ScriptWriter& w) {
  Arrival(w, 8, 10);
  Figure(w, 2, 6, 8, 34, WalkerTrigger(0, 1));
  Figure(w, 3, 6, 9, 34, WalkerTrigger(0, 2));
  Figure(w, 4, 9, 8, 34, WalkerTrigger(0, 3));
  Figure(w, 5, 9, 9, 34, WalkerTrigger(0, 4));
  w.Add(SetMapDrawMode(0));
  w.Add(Wait(20));
  Together(w, {Face(1, FaceRightAlt), Face(2, FaceRightAlt), Face(3, FaceLeftAlt), Face(4, FaceLeftAlt)});
  w.Add(Page(5));
  w.Add(WhiteWipe());
  w.Add(Wait(80));
  w.Add(Page(6));
  Together(w, {Face(1, FaceDownAlt), Face(2, FaceDownAlt), Face(3, FaceDownAlt), Face(4, FaceDownAlt)});
  w.Add(Wait(10));
  Steps(w, 2, StepDown, 1, 2, kHop);
  w.Add(SetMapDrawMode(1));
  w.Add(Wait(60));
  w.Add(NoPage());
  w.ExpectNext(20);
  w.Last(NextMap(744, 19, 9));
}

// Two figures: one wanders and hops, walks to the other, and the two walk
// off east side by side; pages 7, 8 and 9.
void Map744(ScriptWriter& w) {
  Arrival(w, 19, 9);
  Figure(w, 2, 21, 8, 32, WalkerTrigger(9, 1));
  Figure(w, 3, 16, 9, 24, WalkerTrigger(9, 2));
  Together(w, {Face(1, FaceUpAlt), Face(2, FaceDownAlt)});
  w.Add(SetMapDrawMode(0));
  w.Add(Page(7));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(WalkerStep(2, StepLeft, 1));
  Steps(w, 2, StepUp, 1, 2);
  w.Add(Face(2, FaceLeftAlt));
  w.Add(Wait(20));
  w.Add(WalkerStep(2, StepUp, 8, kHop));
  w.Add(WalkerStep(2, StepDown, 8, kHop));
  w.Add(Face(1, FaceLeftAlt));
  w.Add(WalkerStep(2, StepUp, 8, kHop));
  w.Add(WalkerStep(2, StepDown, 8, kHop));
  w.ExpectNext(15);
  w.Add(WhiteWipe());
  w.Add(Page(8));
  w.Add(Wait(50));
  Steps(w, 2, StepRight, 8, 5);
  w.Add(Face(1, FaceDownAlt));
  w.Add(WalkerStep(2, StepDown, 8));
  w.Add(WalkerStep(2, StepRight, 8));
  w.Add(Face(2, FaceLeft));
  w.Add(Page(9));
  w.Add(Wait(20));
  w.Add(Face(2, FaceLeftAlt));
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Wait(10));
  for (int k = 0; k < 4; ++k) Together(w, {WalkerStep(1, StepRight, 1, kHop), WalkerStep(2, StepRight, 1, kHop)});
  w.Add(SetMapDrawMode(1));
  w.Add(Wait(20));
  w.Add(NoPage());
  w.ExpectNext(43);
  w.Last(NextMap(745, 6, 13));
}

// One figure south of the arrival tile walks off; page 10.
void Map745(ScriptWriter& w) {
  Arrival(w, 6, 13);
  Figure(w, 2, 6, 14, 55, WalkerTrigger(9, 1));
  w.Add(SetMapDrawMode(0));
  w.Add(WhiteWipe());
  w.Add(Page(10));
  w.Add(Wait(80));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(Wait(20));
  w.Add(SetMapDrawMode(1));
  Steps(w, 1, StepLeft, 1, 2);
  w.Add(Wait(20));
  w.Add(NoPage());
  w.ExpectNext(11);
  w.Last(NextMap(746, 5, 32));
}

// One figure runs circles round another, slows down, and both walk off;
// pages 11 and 12.
void Map746(ScriptWriter& w) {
  Arrival(w, 5, 32);
  Figure(w, 2, 6, 32, 40, WalkerTrigger(0, 1));
  Figure(w, 3, 6, 33, 57, WalkerTrigger(0, 2));
  Together(w, {Face(1, FaceDownAlt), Face(2, FaceLeftAlt)});
  w.Add(SetMapDrawMode(0));
  w.Add(StartEffect(1, 1, FxNone));
  w.Add(Page(11));
  w.Add(Wait(20));
  w.Add(WalkerStep(2, StepDown, 8));
  // Three rounds of the square: east, north, west and south, walker 1
  // turning to follow.
  for (int round = 0; round < 3; ++round) {
    Steps(w, 2, StepRight, 8, 2);
    w.Add(Face(1, FaceRightAlt));
    Steps(w, 2, StepUp, 8, 3);
    w.Add(Face(1, FaceUpAlt));
    Steps(w, 2, StepUp, 8, 1);
    Steps(w, 2, StepLeft, 8, 2);
    w.Add(Face(1, FaceLeftAlt));
    Steps(w, 2, StepLeft, 8, 2);
    Steps(w, 2, StepDown, 8, 2);
    w.Add(Face(1, FaceDownAlt));
    Steps(w, 2, StepDown, 8, 2);
    Steps(w, 2, StepRight, 8, 2);
  }
  w.ExpectNext(67);
  w.Add(WalkerStep(2, StepRight, 8));
  w.Add(WalkerStep(2, StepRight, 4));
  w.Add(Face(1, FaceRightAlt));
  w.Add(WalkerStep(2, StepUp, 4));
  Steps(w, 2, StepUp, 2, 2);
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(Face(1, FaceUpAlt));
  Steps(w, 2, StepLeft, 1, 2);
  w.Add(Wait(30));
  Steps(w, 1, StepUp, 1, 2);
  w.Add(Wait(20));
  w.Add(WhiteWipe());
  w.Add(Page(12));
  w.Add(Wait(80));
  Steps(w, 1, StepLeft, 1, 2);
  w.Add(SetMapDrawMode(1));
  w.Add(Wait(80));
  w.Add(NoPage());
  w.ExpectNext(89);
  w.Last(NextMap(747, 6, 7));
}

// A hop of a walker: a step north and a step south at speed 8, not turning.
void Hop(ScriptWriter& w, int walker) {
  w.Add(WalkerStep(walker, StepUp, 8, kHop));
  w.Add(WalkerStep(walker, StepDown, 8, kHop));
}

// The two figures hop in turn, ten frames apart.
void HopInTurn(ScriptWriter& w) {
  w.Add(Wait(10));
  Hop(w, 1);
  w.Add(Wait(10));
  Hop(w, 2);
}

// Two figures hop in turn; pages 13 and 14.
void Map747(ScriptWriter& w) {
  Arrival(w, 6, 7);
  Figure(w, 2, 7, 7, 26, WalkerTrigger(9, 1));
  w.Event(3).At(7, 15, 1).Sprite(58).Trigger(WalkerTrigger(9, 2));
  w.Add(Face(1, FaceDownAlt));
  w.Add(SetMapDrawMode(0));
  w.Add(StartEffect(1, 1, FxNone));
  w.Add(Page(13));
  w.Add(Face(1, FaceDownAlt));
  w.Add(WalkerStep(1, StepDown, 1));
  Hop(w, 1);
  w.Add(Wait(10));
  w.Add(WalkerStep(2, StepUp, 2));
  Steps(w, 2, StepLeft, 2, 3);
  w.Add(Face(1, FaceLeftAlt));
  Steps(w, 2, StepLeft, 2, 2);
  Steps(w, 2, StepUp, 2, 2);
  Together(w, {WalkerStep(1, StepLeft, 2), WalkerStep(2, StepUp, 2)});
  Together(w, {WalkerStep(1, StepDown, 2), WalkerStep(2, StepUp, 2)});
  Together(w, {WalkerStep(1, StepDown, 2), WalkerStep(2, StepRight, 2)});
  Together(w, {WalkerStep(1, StepLeft, 2), WalkerStep(2, StepRight, 2)});
  w.ExpectNext(26);
  w.Add(WhiteWipe());
  w.Add(Page(14));
  for (int pass = 0; pass < 3; ++pass) HopInTurn(w);
  w.Add(Face(2, FaceLeftAlt));
  w.Add(SetMapDrawMode(1));
  for (int pass = 0; pass < 4; ++pass) HopInTurn(w);
  w.Add(NoPage());
  w.ExpectNext(73);
  w.Last(NextMap(748, 15, 11));
}

// A still picture of three by two object cells; page 15.
void Map748(ScriptWriter& w) {
  Arrival(w, 15, 11);
  for (int k = 0; k < 3; ++k) {
    w.Event(21 + k).At(14 + k, 9).Sprite(static_cast<int16_t>(1104 + k)).Trigger(TriggerExamine);
    w.Event(24 + k).At(14 + k, 10).Sprite(static_cast<int16_t>(1129 + k)).Trigger(TriggerExamine);
  }
  w.Add(SetMapDrawMode(0));
  w.Add(WhiteWipe());
  w.Add(Wait(80));
  w.Add(Page(15));
  w.Add(SetMapDrawMode(1));
  w.Add(Wait(100));
  w.Add(NoPage());
  w.ExpectNext(7);
  w.Last(NextMap(749, 15, 11));
}

// Four figures; two of one look dance as a pair; pages 16 and 17.
void Map749(ScriptWriter& w) {
  Arrival(w, 15, 11);
  Figure(w, 2, 16, 11, 15, WalkerTrigger(9, 1));
  Figure(w, 3, 15, 10, 20, WalkerTrigger(9, 2));
  Figure(w, 4, 14, 10, 30, WalkerTrigger(9, 3));
  Figure(w, 5, 16, 10, 30, WalkerTrigger(9, 4));
  Together(w, {Face(1, FaceDownAlt), Face(2, FaceDownAlt), Face(3, FaceDownAlt), Face(4, FaceDownAlt)});
  w.Add(SetMapDrawMode(0));
  w.Add(WhiteWipe());
  w.Add(Page(16));
  w.Add(Wait(50));
  Together(w, {WalkerStep(3, StepUp, 8, kHop), WalkerStep(4, StepUp, 8, kHop)});
  Together(w, {WalkerStep(3, StepDown, 8, kHop), WalkerStep(4, StepDown, 8, kHop)});
  w.Add(SetMapDrawMode(1));
  // The pair's dance: north together, apart, south together, back together.
  for (int pass = 0; pass < 5; ++pass) {
    Together(w, {WalkerStep(3, StepUp, 4), WalkerStep(4, StepUp, 4)});
    Together(w, {WalkerStep(3, StepLeft, 4), WalkerStep(4, StepRight, 4)});
    Together(w, {WalkerStep(3, StepDown, 4), WalkerStep(4, StepDown, 4)});
    Together(w, {WalkerStep(3, StepRight, 4), WalkerStep(4, StepLeft, 4)});
    if (pass == 3) {
      w.Add(Face(1, FaceUpAlt));
      w.Add(Page(17));
    }
  }
  w.ExpectNext(55);
  Together(w, {WalkerStep(3, StepUp, 4), WalkerStep(4, StepUp, 4)});
  w.Add(Wait(10));
  w.Add(WalkerStep(1, StepDown, 8, kHop));
  w.Add(WalkerStep(1, StepUp, 8, kHop));
  w.Add(Wait(10));
  Together(w, {Face(3, FaceDownAlt), Face(4, FaceDownAlt)});
  Together(w, {WalkerStep(3, StepUp, 8, kHop), WalkerStep(4, StepUp, 8, kHop)});
  Together(w, {WalkerStep(3, StepDown, 8, kHop), WalkerStep(4, StepDown, 8, kHop)});
  w.Add(Wait(20));
  w.Add(Face(1, FaceDownAlt));
  Together(w, {WalkerStep(3, StepDown, 1, kHop), WalkerStep(4, StepDown, 1, kHop)});
  w.Add(Wait(20));
  w.Add(NoPage());
  w.ExpectNext(73);
  w.Last(NextMap(750, 10, 10));
}

// Two figures walk north side by side; pages 18, 19 and 20.
void Map750(ScriptWriter& w) {
  Arrival(w, 10, 10);
  Figure(w, 2, 9, 18, 52, WalkerTrigger(9, 1));
  Figure(w, 3, 10, 19, 51, WalkerTrigger(9, 2));
  w.Add(SetMapDrawMode(0));
  w.Add(StartEffect(1, 1, FxNone));
  w.Add(Page(18));
  w.Add(Wait(20));
  for (int pass = 0; pass < 6; ++pass) Together(w, {WalkerStep(1, StepUp, 1), WalkerStep(2, StepUp, 1)});
  w.Add(Face(2, FaceLeftAlt));
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(Wait(30));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(Wait(10));
  for (int k = 0; k < 2; ++k) {
    w.Add(WalkerStep(2, StepUp, 8));
    w.Add(WalkerStep(2, StepDown, 8));
  }
  w.Add(Face(1, FaceLeftAlt));
  w.Add(WhiteWipe());
  w.Add(Page(19));
  w.Add(Wait(20));
  w.Add(WalkerStep(1, StepUp, 8));
  w.Add(WalkerStep(1, StepDown, 8));
  w.Add(Wait(60));
  w.Add(Page(20));
  w.Add(SetMapDrawMode(1));
  w.Add(WalkerStep(2, StepUp, 8));
  constexpr int kPair[7][2] = {{StepRight, StepRight}, {StepUp, StepUp}, {StepUp, StepRight}, {StepUp, StepUp},
                               {StepRight, StepUp},    {StepUp, StepUp}, {StepRight, StepUp}};
  for (const auto& [first, second] : kPair) {
    Together(w, {WalkerStep(1, first, 8), WalkerStep(2, second, 8)});
  }
  w.ExpectNext(49);
  for (int pass = 0; pass < 7; ++pass) Together(w, {WalkerStep(1, StepUp, 8), WalkerStep(2, StepUp, 8)});
  w.Add(Wait(60));
  w.Add(NoPage());
  w.ExpectNext(65);
  w.Last(NextMap(751, 10, 10));
}

// The narration ends: the view whitens and darkens, and the long shake
// begins; the montage is drawn normally.
void Map751(ScriptWriter& w) {
  Arrival(w, 10, 10);
  w.Add(SetMapDrawMode(0));
  w.Add(WhiteWipe());
  w.Add(Wait(80));
  w.Add(SetMapDrawMode(1));
  w.Add(Wait(100));
  w.Add(Shake(999, 999));
  w.Add(StartEffect(1, 1, FxNone));
  w.Add(SetMapDrawMode(0));
  w.Last(NextMap(752, 10, 10));
}

// The montage: each map held for a few frames, then the next one's (10, 10).
void Montage(ScriptWriter& w) {
  const int id = w.MapId();
  Arrival(w, 10, 10);
  const int frames = id == 752 ? 10 : id == 753 ? 5 : id == 754 ? 3 : id == 759 ? 30 : 2;
  w.Add(Wait(frames));
  w.Last(NextMap(id + 1, 10, 10));
}

// The credits room: the shake ends, the scenes' flags are cleared, the
// credits roll with their music, and the party goes on to the next chapter.
void Map764(ScriptWriter& w) {
  Arrival(w, 10, 10);
  w.Add(Wait(100));
  w.Add(Shake(0, 0));
  w.Add(Wait(10));
  for (const int flag : {flags::kFirstMemberOnStage, flags::kSecondMemberOnStage, flags::kThirdMemberOnStage,
                         flags::kFourthMemberOnStage, flags::kSecondWorld, flags::kCrystalsGlow,
                         flags::kCrystalsGone, flags::kShardsSecondLook, flags::kShardsThirdLook})
    w.Add(ClearFlag(flag));
  w.Add(SetMapDrawMode(1));
  w.Add(HoldMusic());
  w.Add(Wait(20));
  w.Chain(ResumeMusic());
  w.Chain(Music(168));
  w.Add(StartEffect(1, 2, FxCredits));
  w.Add(Wait(2650));
  w.Add(HoldMusic());
  w.Add(Wait(100));
  w.Add(ResumeMusic());
  w.ExpectNext(22);
  w.Last(NextMap(765, 11, 17));

  // The world as the next chapter finds it: what was visited is only known,
  // and no vehicle is parked anywhere.
  w.LowerVisitedPlaces();
  w.EraseParkedVehicles();
}

constexpr MapBlock kBlocks[] = {
    {743, Map743, 0},  {744, Map744, 0},  {745, Map745, 0},  {746, Map746, 0},  {747, Map747, 0},
    {748, Map748, 0},  {749, Map749, 0},  {750, Map750, 0},  {751, Map751, 0},  {752, Montage, 0},
    {753, Montage, 0}, {754, Montage, 0}, {755, Montage, 0}, {756, Montage, 0}, {757, Montage, 0},
    {758, Montage, 0}, {759, Montage, 0}, {760, Montage, 0}, {761, Montage, 0}, {762, Montage, 0},
    {763, Montage, 0}, {764, Map764, 0},
};

}  // namespace

std::span<const MapBlock> ClosingVisionsBlocks() { return kBlocks; }

}  // namespace qrzt
