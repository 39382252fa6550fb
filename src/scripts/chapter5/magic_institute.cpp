// The magic research institute and the labyrinth below it (800..806, 815):
// the institute as the party first finds it (800) and once the ship's
// builder has made part of it her laboratory (815), one block for both; the
// labyrinth's four floors with their stairs, a corridor that wraps round
// and fifteen chests (801..804); and its deepest floor, where the builder
// is found, the master's first follower erases a book and his knight is
// fought (805), and which holds only its way back once that is over (806).
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

// Sprite looks for the researchers and for the builder's event 36 in the institute.
constexpr int16_t LookResearcher = 3;
constexpr int16_t LookAssistant = 19;
constexpr int16_t LookBuilder = 40;

const Speaker kInstituteResearcher{"研究員"};
// The first follower speaks through kThirdLeader's speaker; this is a reference to it.
const Speaker& kFirstFollower = kThirdLeader;
const Speaker kFollowersKnight{names::kThirdLeadersKnight};

// Top writes its lines with OpMessage and Bottom with OpMessageBottom; the scenes below pick one
// per group of lines.
void Top(ScriptWriter& w, const Speaker& speaker, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessage, speaker, lines);
}
void Bottom(ScriptWriter& w, const Speaker& speaker, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessageBottom, speaker, lines);
}

// A researcher of the institute: look, cell, trigger and the lines, the
// last one ending the talk.
void Researcher(ScriptWriter& w, int e, int x, int y, int16_t look, int16_t trigger,
                std::initializer_list<std::string_view> lines) {
  // Each researcher is one event whose command list holds only the lines, written by w.Lines after
  // Commands() opens it.
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
  w.Lines(OpMessage, kInstituteResearcher, lines);
}

// The researcher who walks into the party with the news of the labyrinth.
void TheNews(ScriptWriter& w) {
  // These are the commands of step event 30 in Map800And815, held between LockInput and the
  // closing Last.
  w.Add(LockInput());
  const char* mutters[] = {"ぶつぶつ……", "地下迷宮が……◆ぶつぶつ……", "いったい　なぜ……◆ぶつぶつ……"};
  // Three muttered lines, each followed by two WalkerStep(3, StepDown, 2) commands, six in all,
  // before the collision sound and shake.
  for (const char* line : mutters) {
    w.Add(MessageBottom(line));
    for (int k = 0; k < 2; ++k) w.Add(WalkerStep(3, StepDown, 2));
  }
  w.Add(Sound(815));
  w.Add(Shake(10, 10));
  Top(w, kInstituteResearcher, {"あいたっ！◆し……　しつれい！"});
  w.Add(MemberAsLeader(2));
  Top(w, Member(2), {"どうか　したの？"});
  w.Add(MemberAsLeader(0));
  Top(w, kInstituteResearcher, {"研究所の　中に◆とつぜん　地下迷宮の◆入り口が　あらわれたんです！"});
  // The pan down and the matching pan back each wait 120, the distance 240 divided by the last
  // argument 2; TheVoice keeps the same ratio with 64 and 1.
  w.Add(PanView(0, 240, 0, 2));
  w.Add(Wait(120));
  w.Add(MessageBottom("まるで　なにかを◆まねいて　いるかの◆ように……。"));
  w.Add(WalkerStep(3, StepUp, 8, {.no_count = true, .keep_facing = true}));
  w.Add(PanView(0, -240, 0, -2));
  w.Add(Wait(120));
  w.Add(SetFlag(flags::kLabyrinthNewsHeard));
  w.Last(UnlockInput());
}

void Map800And815(ScriptWriter& w) {
  // Map 815 shares this builder with 800; later picks the branch for the middle researcher's lines
  // and the extra warp step.
  const bool later = w.MapId() == 815;
  EventWriter out = w.Exit(1, Warp(580, 30, 24, FaceKeep));
  // The way out is three cells, x 19..21 of row 37.
  for (int x = 19; x <= 21; ++x) out.At(x, 37);
  // The door at (20, 16) leads into the labyrinth; 801's way up brings the party back at (20, 17),
  // just below it.
  w.DoorWarp(2, names::kInstituteLabyrinth, Music(183), Warp(801, 11, 9, FaceDownAlt)).At(20, 16);
  Researcher(w, 29, 17, 24, LookAssistant, WalkerTrigger(0, 7),
             {"賢者さまが◆なくなったと　いう◆知らせが　とどいた。", "おしい　方を◆なくしたよ。"});
  Researcher(w, 22, 8, 21, LookResearcher, TriggerExamine,
             {"ここでは　魔法が◆どこから　くるのかを◆研究して　いる。", "答えは　まだ◆見えないがね。"});
  Researcher(w, 23, 12, 26, LookResearcher, WalkerTrigger(0, 2),
             {"魔力は　世界の　命から◆うまれるのでは　ないか。", "それが◆わたしの　説だ。"});
  Researcher(w, 25, 28, 22, LookResearcher, WalkerTrigger(0, 4),
             {"白　黒　時の◆魔法は……", "アビリティ　ひとつで◆ぜんぶ　くみあわせられる◆らしいぞ。"});
  Researcher(w, 26, 21, 28, LookResearcher, WalkerTrigger(0, 5),
             {"『れんぞく魔』は◆魔法の　回数を　ふやす◆アビリティだ。"});
  Researcher(w, 27, 18, 34, LookAssistant, TriggerExamine,
             {"武器に　かけた　魔法は◆あたらしく　かけると……", "まえの　ものと◆いれかわって　しまうの。"});
  Researcher(w, 28, 10, 20, LookAssistant, WalkerTrigger(0, 6),
             {"この　研究所が◆ひろいのは　地下に◆迷宮が　ある　からなのよ。"});
  // The researcher in the middle, and on the first map the builder who
  // stands by once she is back from the labyrinth.
  const int16_t middle = WalkerTrigger(0, 3);
  w.ExpectNext(17);
  w.Event(24).At(20, 29).Sprite(LookResearcher).Trigger(middle).Commands();
  // On 815 the middle researcher speaks of the builder's change, and step event 3 at (30, 16)
  // warps to map 1441 with music 22.
  if (later) {
    w.Lines(OpMessage, kInstituteResearcher,
            {std::string(names::kShipBuilder) + "さんが◆研究所を　じぶんの　研究所に◆つくりかえて　しまった。",
             "おどろいた　人だよ。"});
    w.Step(3).At(30, 16);
    w.Add(Warp(1441, 5, 2, FaceDownAlt));
    w.Last(Music(22));
  } else {
    w.Lines(OpMessage, kInstituteResearcher, {"さっき　女の人が◆地下迷宮へ　おりて◆いったよ。"});
    // On 800 the middle researcher has a layer-1 twin with other lines under condition 3, and the
    // builder appears at (24, 32) the same way, an invisible base event 35 with her visible twin
    // 36; condition 3 is kBuilderFoundInLabyrinth, set at the end of the labyrinth scene.
    w.Event(34).At(20, 29, 1).Sprite(LookResearcher).Trigger(middle).Condition(3).Commands();
    w.Lines(OpMessage, kInstituteResearcher, {"あの人に　さんざん◆こきつかわれて……◆まだ　体が　いたいよ。"});
    w.Event(35).At(24, 32).Sprite(LookInvisible).Trigger(3);
    w.Event(36).At(24, 32, 1).Sprite(LookBuilder).Trigger(WalkerTrigger(0, 11)).Condition(3).Commands();
    w.Lines(OpMessage, kShipBuilder,
            {"あの　本には　まだ◆なにか　書いて　あった　気が◆するんだけど……",
             "わすれちゃった。◆思いだしたら　教えるね！"});
    w.Condition(3, IfFlagSet(flags::kBuilderFoundInLabyrinth));
  }
  // Cover 31 and step 30 share (20, 36); TheNews sets kLabyrinthNewsHeard, the flag of the cover's
  // condition 7.
  w.Cover(31, 7).At(20, 36);
  w.ExpectNext(21);
  w.Step(30).At(20, 36);
  TheNews(w);
  w.Condition(7, IfFlagSet(flags::kLabyrinthNewsHeard));
}

// The first floor: the way up leads to the institute as it stands.
void Map801(ScriptWriter& w) {
  // Read once, when the floor is built: 800 until kTempleOpened is set, 815 after.
  const int16_t institute = w.Flag(flags::kTempleOpened) == 0 ? 800 : 815;
  w.Step(1).At(11, 8);
  w.Chain(Music(62));
  w.Last(Warp(institute, 20, 17, FaceDownAlt));
  // Step 2, on layer 1 under condition 1 (the same temple flag), goes to 815 without any choice.
  w.Step(2).At(11, 8, 1).Condition(1);
  w.Chain(Music(62));
  w.Last(Warp(815, 20, 17, FaceDownAlt));
  // 802's exit 1 at (22, 15) returns here at (10, 27), one row above this exit.
  w.Exit(3, Warp(802, 22, 16, FaceKeep)).At(10, 28);
  w.Treasure(11, 42, 39, 59, 947, 2);
  w.Condition(1, IfFlagSet(flags::kTempleOpened));
}

// Stairs within a floor and between floors, each one warp at once.
struct Stair {
  // e is the event id and (x, y) its cell on this map; map, to_x and to_y give where it lands,
  // which may be the same floor.
  int e, x, y, map, to_x, to_y;
};
void Stairs(ScriptWriter& w, std::initializer_list<Stair> stairs) {
  // Each stair becomes an exit with FaceKeep and WarpAtOnce.
  for (const Stair& s : stairs) w.Exit(s.e, Warp(s.map, s.to_x, s.to_y, FaceKeep, WarpAtOnce)).At(s.x, s.y);
}

// A floor's chests, their conditions 1, 2, ... in order.
struct FloorChest {
  int e, x, y, item, flag;
};
void Chests(ScriptWriter& w, std::initializer_list<FloorChest> chests) {
  // Conditions follow list order from 1, so Map802's six chests take 1..6 and Map803's four take
  // 1..4; reordering a list renumbers them.
  int c = 1;
  for (const FloorChest& k : chests) w.Treasure(k.e, k.x, k.y, k.item, k.flag, c++);
}

void Map802(ScriptWriter& w) {
  w.Exit(1, Warp(801, 10, 27, FaceKeep)).At(22, 15);
  // Stairs 3, 5, 6 and 7 stay on this floor: 3 and 7 link (9, 42) and (35, 37), 5 and 6 link (15,
  // 24) and (34, 15), each landing one cell off its partner.
  Stairs(w, {{2, 25, 41, 804, 12, 22},
             {3, 9, 42, 802, 35, 36},
             {4, 15, 21, 803, 21, 30},
             {5, 15, 24, 802, 34, 16},
             {6, 34, 15, 802, 15, 23},
             {7, 35, 37, 802, 9, 43},
             {8, 30, 40, 803, 31, 30}});
  // Index 9 is left unused.
  w.JumpTo(10);
  Stairs(w, {{9, 39, 31, 803, 30, 41}, {10, 15, 8, 803, 22, 8}});
  w.ExpectNext(12);
  // Flags 948..953 continue the run begun by 947 on the first floor; Map803 and Map804 carry it on
  // to 961.
  Chests(w, {{31, 12, 16, 57, 948},
             {33, 9, 16, 819, 949},
             {35, 26, 18, 8, 950},
             {37, 26, 19, 402, 951},
             {39, 42, 31, 2, 952},
             {41, 44, 31, 5, 953}});
}

void Map803(ScriptWriter& w) {
  // Entry 7 sits between 4 and 5 in the list; entries are written in list order, not in id order.
  Stairs(w, {{1, 15, 40, 803, 45, 22},
             {2, 20, 40, 803, 13, 23},
             {3, 25, 40, 803, 8, 30},
             {4, 30, 40, 802, 39, 30},
             {7, 35, 40, 803, 4, 29},
             {5, 45, 23, 803, 15, 41},
             {6, 31, 31, 802, 30, 41},
             {8, 21, 31, 802, 15, 22},
             {9, 8, 31, 803, 25, 41},
             {10, 4, 30, 803, 35, 41},
             {11, 13, 24, 803, 20, 41},
             {12, 10, 40, 804, 10, 14},
             {13, 22, 7, 802, 15, 7}});
  // The corridor of rows 41..44 wraps round: column 39 leads to column 9,
  // column 8 to column 38.
  w.ExpectNext(14);
  // One stair per corridor row each way: event 21 + k sends (39, 41 + k) to (9, 41 + k) and 25 + k
  // sends (8, 41 + k) to (38, 41 + k); for k = 2, event 23 at (39, 43) lands at (9, 43). Each
  // landing is one column inside the opposite exit, not on it.
  for (int k = 0; k < 4; ++k) Stairs(w, {{21 + k, 39, 41 + k, 803, 9, 41 + k}});
  for (int k = 0; k < 4; ++k) Stairs(w, {{25 + k, 8, 41 + k, 803, 38, 41 + k}});
  // A glint on the floor: a sound, and nothing more.
  w.ExpectNext(22);
  w.SavePoint(30).At(13, 21);
  Chests(w, {{31, 31, 18, 708, 954}, {33, 29, 9, 58, 955}, {35, 40, 29, 7, 956}, {37, 41, 29, 4, 957}});
}

// A voice from further in, heard once.
void TheVoice(ScriptWriter& w) {
  // These are the commands of step event 11 in Map804.
  w.Add(LockInput());
  w.Add(Says(kStranger, "こまったなあ……◆どうしよう……。"));
  w.Add(Message("（だれかの　声が◆きこえる……）"));
  w.Add(PanView(0, 64, 0, 1));
  w.Add(Wait(64));
  w.Add(Says(kStranger, "ここには　修理の◆部品なんて　ないし……。", OpMessageBottom));
  w.Add(MessageBottom("（おくの　ほうから……？）"));
  w.Add(PanView(0, -64, 0, -1));
  w.Add(Wait(64));
  // kSecondEyeLit is condition 5 of Map804, gating event 12, the invisible layer-1 twin on this
  // step's cell (22, 13).
  w.Add(SetFlag(flags::kSecondEyeLit));
  w.Last(UnlockInput());
}

void Map804(ScriptWriter& w) {
  Stairs(w, {{1, 10, 15, 803, 10, 41}, {2, 10, 7, 804, 22, 23}});
  // Index 3 is left unused.
  w.JumpTo(4);
  Stairs(w, {{4, 22, 24, 804, 10, 8}, {5, 12, 21, 802, 25, 40}});
  // The way down: to the deepest floor's scene with its flags cleared, or
  // past it once the scene is over.
  w.Step(6).At(22, 5);
  // Going down clears kLaterWorldTheme, kFollowersKnight and flag 235 first, so conditions 1 and 2
  // of Map805And806 read unset each time the scene starts.
  for (const int flag : {flags::kLaterWorldTheme, flags::kFollowersKnight, 235}) w.Chain(ClearFlag(flag));
  // The landing (11, 17) is the cell of 805's step event 11, so the scene starts on arrival.
  w.Last(Warp(805, 11, 17, FaceKeep));
  // Exit 7 on layer 1 of the same cell, under condition 6, goes to 806 instead once the builder is
  // found.
  w.Exit(7, Warp(806, 11, 17, FaceKeep)).At(22, 5, 1).Condition(6);
  w.ExpectNext(11);
  w.Step(11).At(22, 13);
  TheVoice(w);
  w.Event(12).At(22, 13, 1).Sprite(LookInvisible).Trigger(3).Condition(5);
  w.ExpectNext(22);
  Chests(w, {{31, 17, 15, 23, 958}, {33, 27, 15, 7, 959}, {35, 3, 18, 16, 960}, {37, 4, 18, 31, 961}});
  w.Condition(5, IfFlagSet(flags::kSecondEyeLit));
  w.Condition(6, IfFlagSet(flags::kBuilderFoundInLabyrinth));
}

// The builder found on the deepest floor.
void TheBuilder(ScriptWriter& w) {
  const Speaker& builder = kShipBuilder;
  // These options are used only in paired up-then-down steps of walker 1 with equal arguments.
  const StepOptions hop = {.no_count = true, .keep_facing = true};
  w.Add(LockInput());
  w.Add(Face(1, FaceUpAlt));
  w.Add(Wait(20));
  w.Add(MessageBottom("あっ！"));
  w.Add(PanView(0, 32, 0, 2));
  w.Add(Wait(15));
  Bottom(w, Member(1), {std::string(names::kShipBuilder) + "！"});
  w.Add(Face(1, FaceDownAlt));
  Bottom(w, builder, {"あーっ！"});
  w.Chain(Music(22));
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(1, StepDown, 2));
  Top(w, builder, {"もう！◆いままで　どこに◆いたのよ！", "さがしたんだからね！"});
  w.Add(MemberAsLeader(1));
  Top(w, Member(1), {"い……　いろいろ◆あったんだよ。"});
  w.Add(WalkerStep(1, StepUp, 8, hop));
  w.Add(WalkerStep(1, StepDown, 8, hop));
  Top(w, builder, {"飛空艇は◆こわれちゃったし！"});
  w.Add(MemberAsLeader(2));
  Top(w, Member(2), {"そう　いえば◆こわれたんだった……。"});
  w.Add(WalkerStep(1, StepUp, 1));
  Top(w, builder, {"海に　ながされて◆いく　残骸を　見たわ。", "あれは　もう　だめね。"});
  w.Add(MemberAsLeader(4));
  w.Add(Face(0, FaceDownAlt));
  Top(w, Member(4), {"そんな……。"});
  w.ExpectNext(30);
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(Face(0, FaceUpAlt));
  Top(w, builder,
      {"『" + std::string(names::kAirshipStone) + "』さえ◆あれば　また　つくれるわ。",
       "それより　たいへんな◆ことが　あるの！"});
  w.Add(WalkerStep(1, StepUp, 8, hop));
  w.Add(WalkerStep(1, StepDown, 8, hop));
  Top(w, builder, {"わたしの◆研究所が……", "大地震で　きえちゃったの！"});
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(Face(1, FaceRightAlt));
  Top(w, builder, {"それで　近くの　町に◆きたんだけど……"});
  w.Add(Face(1, FaceDownAlt));
  Top(w, builder, {"やる　ことも　なくて◆かくれた　迷宮を◆たんけんに　きたの。"});
  w.Add(MemberAsLeader(3));
  Top(w, Member(3), {"魔物は◆どうした？"});
  w.Add(WalkerStep(1, StepDown, 1));
  Top(w, builder, {"わたしの　発明品で◆にげて　きたわ！"});
  w.Add(MemberAsLeader(1));
  Top(w, Member(1), {"むちゃ◆するなよ……。", "ひとりで　こんな　ところに。"});
  Top(w, builder, {"へいき　へいき！"});
  w.ExpectNext(51);
  w.Add(MemberAsLeader(2));
  Top(w, Member(2), {"それで　どうして◆ここに？"});
  Top(w, builder, {"ここが◆いちばん　おく。", "でも　発明品が◆ここで　こわれちゃって……", "帰れなく　なったの。"});
  w.Add(MemberAsLeader(4));
  Top(w, Member(4), {"あいかわらず　ね。"});
  Top(w, builder, {"お宝も◆なかったし。", "あったのは　本が◆一冊　だけ。"});
  w.Add(MemberAsLeader(1));
  Top(w, Member(1), {"本？"});
  Top(w, builder, {"前半が　やぶられた◆本よ。"});
  Top(w, Member(1), {"なんだって！？"});
}

// The first follower erases the book and leaves his knight behind.
void TheFollower(ScriptWriter& w) {
  const Speaker& builder = kShipBuilder;
  const std::string children = "クリスタルの　子ら";
  w.ExpectNext(64);
  w.Add(Face(1, FaceUpAlt));
  Bottom(w, builder, {"ほら　あそこ。"});
  w.Add(PanView(0, 32, 0, 1));
  w.Add(Wait(8));
  w.Add(MemberAsLeader(4));
  Bottom(w, Member(4), {"あれは……◆さがして　いた　本の◆のこりだわ！"});
  w.Add(PanView(0, 32, 0, 1));
  w.Add(Wait(8));
  Bottom(w, Member(4), {"だれか　いる！"});
  w.Add(MemberAsLeader(2));
  Bottom(w, Member(2), {std::string(names::kThirdLeader) + "！"});
  w.Chain(Music(67));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(WalkerStep(3, StepLeft, 1));
  w.Add(PanView(0, -80, 0, -1));
  for (int k = 0; k < 5; ++k) w.Add(WalkerStep(2, StepDown, 1));
  w.Chain(WalkerStep(1, StepRight, 1));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Chain(WalkerStep(1, StepDown, 1));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(Face(1, FaceUpAlt));
  w.ExpectNext(89);
  w.Add(MemberAsLeader(3));
  Bottom(w, Member(3), {"なぜ　おまえが◆ここに！"});
  w.Add(MemberAsLeader(0));
  Bottom(w, kFirstFollower,
         {"神殿の　宝珠を◆こわす　ついでだ。", "もうひとつ　用が◆あってな。", "その　本を◆消しに　きた。",
          "ひさしぶりだな◆" + children + "よ。"});
  Bottom(w, builder, {"ちょっと！", "へんな　よびかた◆しないでよ！"});
  w.Add(Wait(10));
  w.Add(Face(0, FaceLeftAlt));
  w.Add(Wait(10));
  w.Add(Face(1, FaceLeftAlt));
  Bottom(w, builder, {"……え？◆あなたたちの　こと？"});
  w.Add(MemberAsLeader(1));
  Bottom(w, Member(1), {"……。"});
  w.Add(Face(0, FaceRightAlt));
  Bottom(w, Member(1), {"あとで　話す。"});
  w.Add(Face(0, FaceUpAlt));
  w.Add(Face(1, FaceUpAlt));
  w.Add(MemberAsLeader(3));
  Bottom(w, Member(3), {"ここで　決着を◆つけて　やる！"});
  w.Add(MemberAsLeader(0));
  Bottom(w, kFirstFollower,
         {"あいにく◆おまえたちに　かまう◆ひまは　ない。", "まずは　この　本だ。", "よく　見て　おけ。"});
  w.ExpectNext(115);
  // Walker 3 moves down three times by 16 and three times by 1, then its sprite cycles through
  // 1023, 1048 and 1049 with waits of 10 between.
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(3, StepDown, 16));
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(3, StepDown, 1));
  w.Add(Sound(113));
  w.Chain(WalkerSprite(3, 1023));
  w.Add(Wait(20));
  w.Add(MemberAsLeader(1));
  Bottom(w, Member(1), {"あっ！"});
  for (const int look : {1048, 1049}) {
    w.Add(Wait(10));
    w.Add(WalkerSprite(3, look));
  }
  w.Add(Wait(10));
  // kLaterWorldTheme is condition 1 of Map805And806, gating event 25, the invisible twin of the
  // book event 23.
  w.Add(SetFlag(flags::kLaterWorldTheme));
  w.Add(Wait(10));
  Bottom(w, kFirstFollower,
         {"この　本には◆あの　力に　さからう◆すべが　書かれて　いた。", "そんな　ものは◆のこして　おけぬ。",
          "これで　消えた。"});
  w.Add(MemberAsLeader(1));
  Bottom(w, Member(1), {"くそっ……！"});
  w.Add(MemberAsLeader(0));
  Bottom(w, kFirstFollower,
         {"用は　すんだ。", "わたしは　神殿へ◆もどる。", "おまえたちの　相手は◆わが　部下に◆まかせよう。",
          "きなさい。", names::kThirdLeadersKnight + std::string("！")});
  w.Add(MessageBottom("「はっ！」"));
}

// The knight, the battle, and what the builder read while she waited.
void TheKnight(ScriptWriter& w) {
  const Speaker& builder = kShipBuilder;
  w.ExpectNext(145);
  // Flag 2028 is condition 3, which gates event 27, the knight's visible sprite 104 over its
  // invisible base event 26.
  w.Add(SetFlag(2028));
  for (int k = 0; k < 5; ++k) w.Add(WalkerStep(4, StepDown, 16));
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(4, StepDown, 2));
  Bottom(w, kFirstFollower, {"あとは◆たのんだぞ。"});
  Bottom(w, kFollowersKnight, {"おおせの◆ままに。"});
  Bottom(w, kFirstFollower, {"ふふふ……◆では　さらばだ。"});
  w.Add(MemberAsLeader(1));
  Bottom(w, Member(1), {"まて！"});
  // This Blink works through condition 2, which gates the follower's invisible twin, event 24.
  Blink(w, flags::kFollowersKnight, 4);
  w.ExpectNext(174);
  w.Add(WalkerStep(2, StepRight, 16));
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(4, StepDown, 1));
  w.Add(Face(3, FaceDownAlt));
  Bottom(w, kFollowersKnight,
         {"わが　名は◆" + kFollowersKnight.name + "。", std::string(names::kThirdLeader) + "さまの◆騎士だ。",
          "おまえたちの　力……", "ためさせて　もらう。", "いのちを　かけてな。", "まいる！"});
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(4, StepDown, 2));
  w.Add(Battle(496));
  Bottom(w, kFollowersKnight, {"ぐっ……。", "なかなか　やる。", "ここは　ひこう。"});
  w.Add(WalkerStep(4, StepUp, 1));
  w.Add(Face(1, FaceLeft));
  Bottom(w, kFollowersKnight, {"つぎは　こうは◆いかぬぞ。", "かならず◆しとめて　みせる。"});
  w.Add(Wait(10));
  // The knight's leaving blinks flag 2028, condition 3, with .first = 1.
  Blink(w, 2028, 4, {.first = 1});

  w.ExpectNext(212);
  w.Add(MemberAsLeader(1));
  w.Chain(Music(22));
  Top(w, Member(1), {"なんとか　勝ったな。"});
  w.Add(Face(0, FaceDownAlt));
  Bottom(w, Member(1), {"でも　手がかりは◆なくなって　しまった。"});
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Face(0, FaceRightAlt));
  Bottom(w, builder, {"あの　本　そんなに◆だいじ　だったの？"});
  Bottom(w, Member(1), {"じつは……◆（*1は　これまでの◆ことを　はなした）"});
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(4, StepUp, 16));
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(1, StepUp, 1));
  w.Add(Face(0, FaceUpAlt));
  w.Add(WalkerStep(1, StepLeft, 1));
  w.Add(Face(1, FaceUpAlt));
  Bottom(w, builder, {"やっかいな　ことに◆なったわね。"});
  w.Add(Face(1, FaceDownAlt));
  Bottom(w, builder,
         {"また　飛空艇が◆いるわね。", "あなたたちが　もってる◆石で　なんとか　なるわ。",
          "いまの　世界は　歩いて◆まわるには　ひろすぎるもの。"});
  w.Add(MemberAsLeader(2));
  w.Add(Face(0, FaceDownAlt));
  Bottom(w, Member(2), {"そうね。"});
  Bottom(w, builder, {"『" + names::Place(24) + "』と◆『" + names::Place(33) + "』へ◆行くには　ひつようよ。"});
  w.Add(Face(0, FaceUpAlt));
  Bottom(w, Member(2), {names::Place(24) + "と◆" + names::Place(33) + "……？"});
  // Both places are marked known only after their names have been spoken.
  w.Add(PlaceKnown(24));
  w.Add(PlaceKnown(33));
  w.Add(WalkerStep(1, StepDown, 1));
  Bottom(w, builder, {"本に◆書いて　あったの。"});
  w.Add(MemberAsLeader(4));
  Bottom(w, Member(4), {"読んだの！？"});
  Bottom(w, builder,
         {"待ってる　あいだ◆ひまだった　からね。", "ふたつの　宝珠が◆ある　空間を◆封じて　いるの。",
          "宝珠は　" + names::Place(24) + "と◆" + names::Place(33) + "に　ひとつずつ。",
          names::Place(24) + "には◆飛空艇で　おりるの。", names::Place(33) + "は◆山の　むこう。",
          "飛空艇なら◆ひとっとび　よ。"});
  w.ExpectNext(251);
  w.Add(MemberAsLeader(1));
  Bottom(w, Member(1), {"そうか……！", "ありがとう　" + std::string(names::kShipBuilder) + "。"});
  w.Add(MemberAsLeader(0));
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(Face(1, FaceDownAlt));
  Bottom(w, builder,
         {"さあ◆ここを　出るわよ。", "わたしは　飛空艇を◆つくりなおさなきゃ。", "いそがしく　なるわ！"});
  w.Add(Face(0, FaceDownAlt));
  w.Add(WalkerStep(1, StepDown, 1));
  Bottom(w, builder, {"それと……"});
  w.Add(Face(0, FaceUpAlt));
  Bottom(w, builder, {"あの人が　よんだ◆へんな　名前の　こと。", "あとで　ちゃんと◆聞かせて　もらうからね。"});
  w.Add(MemberAsLeader(1));
  Bottom(w, Member(1), {"……。"});
  w.Add(Face(0, FaceDownAlt));
  Bottom(w, Member(1), {"……ああ。"});
  w.Add(HideLeaderSprite(true));
  w.Add(MemberAsLeader(0));
  // kBuilderFoundInLabyrinth is condition 3 on map 800 and condition 6 on 804, so afterwards the
  // builder shows in the institute and the way down leads to 806.
  w.Add(SetFlag(flags::kBuilderFoundInLabyrinth));
  w.ExpectNext(273);
  // Last ends the single long event with a direct warp to map 809.
  w.Last(Warp(809, 20, 80, FaceKeep, WarpAtOnce));
}

void Map805And806(ScriptWriter& w) {
  w.Exit(1, Warp(804, 22, 6, FaceKeep)).At(11, 18);
  // 806 keeps only exit 1; everything below belongs to 805.
  if (w.MapId() == 806) return;
  w.Step(11).At(11, 17);
  // The three scene writers append in order to step event 11's one command list: TheBuilder locks
  // input and only TheKnight closes the list with Last and the warp, so they must stay in this
  // order and none can be called alone.
  TheBuilder(w);
  TheFollower(w);
  TheKnight(w);
  // The builder, the first follower (gone with flag 234), the book (gone
  // with flag 233) and the knight (shown with flag 2028).
  w.Event(21).At(11, 13).Sprite(LookBuilder).Trigger(WalkerTrigger(9, 1));
  const int16_t follower = WalkerTrigger(9, 2), book = WalkerTrigger(9, 3), knight = WalkerTrigger(9, 4);
  // The follower and the book are visible on layer 0 with invisible layer-1 twins under conditions
  // 2 and 1; the knight is the reverse, invisible on layer 0 with sprite 104 on layer 1 under
  // condition 3. Each pair shares one trigger.
  w.Event(22).At(11, 6).Sprite(64).Trigger(follower);
  w.Event(23).At(11, 8).Sprite(68).Trigger(book);
  w.Event(24).At(11, 6, 1).Sprite(LookInvisible).Trigger(follower).Condition(2);
  w.Event(25).At(11, 8, 1).Sprite(LookInvisible).Trigger(book).Condition(1);
  w.Event(26).At(11, 5).Sprite(LookInvisible).Trigger(knight);
  w.Event(27).At(11, 5, 1).Sprite(104).Trigger(knight).Condition(3);
  w.Condition(1, IfFlagSet(flags::kLaterWorldTheme));
  w.Condition(2, IfFlagSet(flags::kFollowersKnight));
  w.Condition(3, IfFlagSet(2028));
}

// 815 maps to the same function as 800, and 806 to the same as 805; each of those builders
// branches on w.MapId().
constexpr MapBlock kBlocks[] = {{800, Map800And815}, {801, Map801},      {802, Map802},
                                {803, Map803},       {804, Map804},      {805, Map805And806},
                                {806, Map805And806}, {815, Map800And815}};

}  // namespace

std::span<const MapBlock> MagicInstituteBlocks() { return kBlocks; }

}  // namespace qrzt
