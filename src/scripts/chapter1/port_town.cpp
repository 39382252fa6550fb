// The port town (516) whose ships cannot sail, and its magic shop (518),
// ruined rest house (520), inn with its item and recycle shops (521) and
// equipment shop (522); the mansion's three versions (517, 523, 524) are in
// port_mansion.cpp. The procedure erases the tables itself before every id.
#include <string>
#include <vector>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// A townsperson or keeper, whose commands (if any) are written next.
EventWriter Person(ScriptWriter& w, int e, int x, int y, int look, int trigger) {
  // Returns the writer left open after Commands(), so the caller appends this person's commands
  // next; the magic shop's keeper instead calls Script(0) on it.
  return w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

// A counter: invisible, read from the next tile, opening the shop row.
void Counter(ScriptWriter& w, int e, int x, int y) {
  // Writes no commands itself: each call is followed by an OpenShop, which supplies the counter's
  // commands (Counter 4 in Map518, then the magic shop's six goods).
  w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(0).Commands();
}

// The doors of the town, in the order of their commands.
void TownDoors(ScriptWriter& w) {
  // Exit 1 covers the whole 50-by-50 border, 0 through 49 on each side, and leads out to map 112.
  w.Exit(1, Warp(112, 66, 37, FaceDown)).Border(0, 0, 49, 49);
  w.Exit(2, Warp(517, 12, 20, FaceUp)).At(17, 9);
  // The mansion door at (17, 9) has three versions on layers 0, 1 and 2: condition 3 (the pet has
  // run off) sends the party to 523, and condition 4 (the pet is rescued) plays music 159 and
  // sends them to 524.
  w.Exit(92, Warp(523, 12, 20, FaceUp)).At(17, 9, 1).Condition(3);
  w.ExpectNext(4);
  w.Step(93).At(17, 9, 2).Condition(4);
  w.Chain(Music(159));
  w.Last(Warp(524, 12, 20, FaceUp));
  // Cell (17, 10) is inert under condition 2. Under condition 1 it plays the scream, and clearing
  // kMansionSceneDue inside the scene turns condition 1 off and condition 2 on, so it plays once.
  w.Inert(94).At(17, 10).Condition(2);
  w.ExpectNext(6);
  w.Step(95).At(17, 10, 1).Condition(1);
  w.Add(LockInput());
  w.Add(Wait(30));
  w.Add(Shake(8, 8));
  w.Add(ClearFlag(flags::kMansionSceneDue));
  w.Add(Message(std::string(names::kMansionGirl) + "「きゃあああっ！」"));
  w.Last(UnlockInput());
  w.Exit(3, Warp(518, 10, 16, FaceUp)).At(31, 9);
  w.Exit(5, Warp(520, 10, 14, FaceUp)).At(34, 24);
  w.Exit(6, Warp(521, 21, 22, FaceUp)).At(19, 39);
  w.Exit(7, Warp(522, 9, 16, FaceUp)).At(35, 37);
  // The sailor's house is entered by a step event rather than an Exit, so it can change the music
  // and show the house's caption after the warp.
  w.ExpectNext(16);
  w.Step(17).At(18, 24);
  w.Chain(Music(125));
  w.Add(Warp(1084, 11, 14, FaceUp));
  w.Last(Caption(names::kSailorsHouse));
}

void Townspeople(ScriptWriter& w) {
  // The two sets of lines differ in count, which shifts every later first command. For example,
  // event 8 starts at 19, so one line in the first world puts event 9 at 20, and two lines in the
  // second world put it at 21.
  const bool changed = w.Flag(flags::kSecondWorld) == 1;
  const std::string port = names::Place(3);
  w.ExpectNext(19);
  Person(w, 8, 26, 45, 33, WalkerTrigger(0, 2));
  if (!changed) {
    w.Lines(OpMessage, {port + "へ　ようこそ！"});
  } else {
    w.Lines(OpMessage, {port + "へ◆ようこそ……と　言いたいが。", "見てのとおり　魔物のせいで◆さびれちまった。"});
  }
  // Both worlds meet again at 22. In the first world event 9's line and event 29's line take 20
  // and 21; in the second world event 9's single line takes 21.
  w.ExpectNext(changed ? 21 : 20);
  Person(w, 9, 25, 13, 26, WalkerTrigger(0, 4));
  w.Lines(OpMessage,
          {changed ? "魔物が　いて　船が◆出せないんだって。" : "うずしおの　せいで　船が◆出ないんだ。"});
  if (!changed) {
    // In the first world only, a layer-1 twin of the sailor stands on the same cell and speaks
    // once the sea is calm (condition 15).
    w.Event(29).At(25, 13, 1).Sprite(26).Trigger(WalkerTrigger(0, 4)).Condition(15).Commands();
    w.Lines(OpMessage, {"うずしおが　きえたよ！　また◆船が　出るね。"});
  }
  w.ExpectNext(22);
  Person(w, 11, 10, 28, 25, WalkerTrigger(0, 5));
  if (!changed) {
    w.Lines(OpMessage, {"やしきの　むすめさんは◆ひとりで　るすばんなの。", "ご両親は　旅に◆出ているそうよ。",
                        "さびしく　ないのかしらね。"});
  } else {
    w.Lines(OpMessage, {"やしきの　むすめさん　すっかり◆元気に　なったわ。", "あの子の　ペットの　おかげね。"});
  }
  // Event 11 has three lines in the first world (22+3=25) and two in the second (22+2=24).
  w.ExpectNext(changed ? 24 : 25);
  Person(w, 12, 41, 26, 27, 6);
  w.Lines(OpMessage,
          {changed ? "魔物が　海に　いるかぎり　船は◆出せん。" : "この　うずしおでは　船は◆出せんよ。"});
  if (!changed) {
    w.Event(32).At(41, 26, 1).Sprite(27).Trigger(6).Condition(15).Commands();
    w.Lines(OpMessage, {"海が　しずまった！◆これで　船が　出せるぞ。"});
  }
  // Event 12's line, plus event 32's line in the first world only, gives 25+2=27 in the first
  // world and 24+1=25 in the second.
  w.ExpectNext(changed ? 25 : 27);
  Person(w, 10, 6, 35, 27, 6);
  w.Lines(OpMessage, {"花の　せわは　たいへんだよ。", "でも　きれいに　さくと◆うれしいもんさ。"});
}

void Map516(ScriptWriter& w) {
  // Conditions 1 and 2 are the two states of one flag. Condition 12 follows flag 556, which the
  // memo's Gift sets.
  w.Condition(1, IfFlagSet(flags::kMansionSceneDue));
  w.Condition(2, IfFlagClear(flags::kMansionSceneDue));
  w.Condition(3, IfFlagSet(flags::kPetRanOff));
  w.Condition(4, IfFlagSet(flags::kPetRescued));
  w.Condition(12, IfFlagSet(556));
  w.Condition(15, IfFlagSet(flags::kSeaCalm));
  TownDoors(w);
  Townspeople(w);
  w.ExpectNext(w.Flag(flags::kSecondWorld) == 1 ? 27 : 29);
  w.Event(22).At(5, 11).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(Message("メモが　おちている。"));
  w.Add(Message("……………………。"));
  w.Gift(LearnRecipe(23), 556, w.RecipeLearned(23));
  // Once flag 556 is set, the inert layer-1 event covers the memo's cell so the recipe is not
  // given twice.
  w.Inert(23).At(5, 11, 1).Condition(12);
  // The sea objects are written only while kSeaCalm is 0: one event 20 is stamped on all twelve
  // cells and given its sprite and trigger once, after the cells.
  if (w.Flag(flags::kSeaCalm) == 0) {
    EventWriter sea = w.Event(20);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{41, 9},
                                                               {45, 12},
                                                               {43, 15},
                                                               {44, 20},
                                                               {42, 25},
                                                               {43, 27},
                                                               {46, 28},
                                                               {44, 37},
                                                               {43, 38},
                                                               {44, 39},
                                                               {42, 41},
                                                               {45, 45}}) {
      sea.At(x, y);
    }
    sea.Sprite(1034).Trigger(1000);
  }
}

void Map518(ScriptWriter& w) {
  w.Exit(1, Warp(516, 31, 10, FaceDown)).At(10, 17);
  Counter(w, 4, 10, 11);
  w.OpenShop(1, ShopKindMagic, {901, 902, 903, 919, 920, 921});
  Person(w, 5, 10, 10, 23, TriggerExamine).Script(0);
}

void Map520(ScriptWriter& w) {
  // Conditions 11 and 12 follow flags 708 and 557, which the two chests' Gifts set.
  w.Condition(11, IfFlagSet(708));
  w.Condition(12, IfFlagSet(557));
  w.Exit(1, Warp(516, 34, 25, FaceDown)).At(10, 15);
  w.ExpectNext(2);
  Person(w, 2, 11, 13, 29, WalkerTrigger(8, 2));
  w.Lines(OpMessage, {"ここは　むかし　にぎやかな◆やどだったんじゃ。", "旅人で　いっぱいじゃった……。"});
  // A single event 3 covers all seventeen wreckage cells.
  EventWriter wreckage = w.Event(3).Sprite(LookPot).Trigger(TriggerExamine);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 8},
                                                             {5, 8},
                                                             {16, 8},
                                                             {3, 9},
                                                             {15, 9},
                                                             {17, 9},
                                                             {5, 10},
                                                             {17, 10},
                                                             {3, 11},
                                                             {4, 11},
                                                             {2, 12},
                                                             {15, 12},
                                                             {16, 12},
                                                             {17, 12},
                                                             {3, 13},
                                                             {5, 13},
                                                             {16, 13}}) {
    wreckage.At(x, y);
  }
  w.ExpectNext(4);
  w.Chest(4, 2, 10, 11, TreasureFixed);
  w.Gift(Gold(500), 708, ScriptWriter::GoldObtained(500));
  w.ExpectNext(8);
  w.Chest(6, 17, 14, 12, TreasureFixed);
  w.Gift(LearnRecipe(35), 557, w.RecipeLearned(35));
}

void Map521(ScriptWriter& w) {
  // The cook's first visit speaks all four lines before the gift. A first-world return visit
  // reuses the first three, leaving out the offer.
  const std::vector<std::string> cook = {"わしは　むかし　城で　料理長を◆しておった。",
                                         "いまは　たいくつで◆しかたがない。", "だれかに　料理を◆教えたいのう。",
                                         "よし　おまえさんたちに　これを◆教えよう。"};
  // Condition 13 follows flag 2022, set by the cook's recipe Gift. Event 12 on layer 1 of his cell
  // (7, 9) then replaces the gift scene.
  w.Condition(13, IfFlagSet(2022));
  w.Exit(1, Warp(516, 19, 40, FaceDown)).At(21, 23);
  Counter(w, 2, 23, 21);
  w.OpenShop(1, ShopKindInn, {50});
  w.Event(3).At(24, 19).At(24, 21).Sprite(23).Trigger(3);
  Counter(w, 4, 23, 19);
  w.OpenShop(7, ShopKindItems, {1, 9, 10, 8, 21, 1206});
  w.Blocker(5).At(23, 22);
  w.Event(6).At(7, 8).Sprite(28).Trigger(2);
  w.ExpectNext(4);
  w.Event(7).At(7, 9).Sprite(LookBlocker).Trigger(0).Commands();
  for (const std::string& line : cook) w.Add(MessageBottom(line));
  w.Gift(LearnRecipe(66), 2022, w.RecipeLearned(66));
  w.ExpectNext(12);
  // The synthesis counter's spoken line comes before OpenShop, so its commands start with that
  // message.
  Counter(w, 20, 23, 18);
  w.Add(Message("いらなく　なった　ものを◆あたらしく　つくりなおすよ。"));
  w.OpenShop(3, ShopKindSynthesis, {1707, 1708});
  w.ExpectNext(14);
  w.Event(12).At(7, 9, 1).Sprite(LookBlocker).Trigger(0).Condition(13).Commands();
  if (w.Flag(flags::kSecondWorld) == 0) {
    w.Lines(OpMessageBottom, {cook[0], cook[1], cook[2]});
  } else {
    w.Lines(OpMessageBottom, {"世界が　かわって◆見たこともない◆食材が　ふえた。", "料理人の　血が　さわぐわい。",
                              "また　いつでも　来なされ。"});
  }
  w.Event(21).At(24, 18).Sprite(14).Trigger(3);
  w.Event(8).Area(2, 10, 2, 22).Sprite(LookPot).Trigger(TriggerExamine);
  w.Event(9).At(17, 17).At(17, 18).Sprite(1011).Trigger(TriggerExamine);
  w.ExpectNext(17);
  w.Treasure(10, 2, 17, 9, 709, 26, TreasureFixed);
  // The renaming service's commands stand even after he has left.
  w.ExpectNext(21);
  // Only the event depends on kRenamerGone. The Add and Last calls below run either way, so the
  // map's command numbering does not change when he leaves.
  if (w.Flag(flags::kRenamerGone) == 0) Person(w, 19, 12, 10, 82, TriggerExamine);
  w.Add(Message("おや　また　会いましたな。"));
  w.Add(Message("わたしは　旅の　名づけ親。"));
  w.Add(Message("名前を　かえて◆さしあげましょう。"));
  // Flag 266 is set before the rename menu opens.
  w.Add(SetFlag(266));
  w.Add(OpenRenameMenu());
  w.Last(Message("また　どうぞ。"));
}

void Map522(ScriptWriter& w) {
  w.Exit(1, Warp(516, 35, 38, FaceDown)).At(9, 17);
  Counter(w, 2, 12, 9);
  w.OpenShop(1, ShopKindWeapons, {102, 130, 131, 170, 190});
  Counter(w, 3, 6, 9);
  w.OpenShop(2, ShopKindArmour, {421, 451, 471, 472, 552, 581, 702});
  Counter(w, 4, 9, 7);
  w.OpenShop(3, ShopKindAccessories, {801, 802});
  w.Event(5).At(9, 6).Sprite(23).Trigger(1);
  w.Event(6).At(5, 9).Sprite(23).Trigger(5);
  w.Event(7).At(13, 9).Sprite(23).Trigger(3);
  w.Event(10).At(6, 12).At(12, 12).Sprite(LookBlocker).Trigger(1);
}

// Each entry pairs a map id with its builder. 519 is listed with no builder.
constexpr MapBlock kBlocks[] = {
    {516, Map516}, {518, Map518}, {519, nullptr}, {520, Map520}, {521, Map521}, {522, Map522},
};

}  // namespace

// The span refers to a constexpr array with static storage, so it stays valid for as long as the
// program runs.
std::span<const MapBlock> PortTownBlocks() { return kBlocks; }

}  // namespace qrzt
