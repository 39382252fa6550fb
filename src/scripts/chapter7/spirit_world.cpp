// The mansion girl's inner world (1140..1145), entered from her bedside in
// the port town: the arrival area where her pet, who can speak here, meets
// the party and can send it back; three floors with chests and a side room;
// and the innermost path, where a monster wearing the girl's face is
// unmasked and fought, then the nightmare that holds her is beaten in a long
// scene that frees her, gives a seal token and a spell, and wakes the party
// in the port town. 1146..1149 stay empty.
//
// Every walker here stands still; flags stacked on its tile pick its look.
// On the innermost path walker 05 stands in for the party while the view is
// moved away from it, showing the member who speaks (flags 128..131).
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// The triggers of walkers that stand still, by slot.
constexpr int16_t kStandingWalker[] = {0,
                                       WalkerTrigger(9, 1),
                                       WalkerTrigger(9, 2),
                                       WalkerTrigger(9, 3),
                                       WalkerTrigger(9, 4),
                                       WalkerTrigger(9, 5),
                                       WalkerTrigger(9, 6)};

// Speakers used across both scenes. The impostor speaks under the girl's name with a trailing "？"
// until it is unmasked; after that its lines go to kImpostor.
const Speaker kGirl{names::kMansionGirl};
const Speaker kPet{names::kMansionPet};
const Speaker kImpostorMasked{std::string(names::kMansionGirl) + "？"};
const Speaker kImpostor{names::kDreamImpostor};
const Speaker kNightmare{names::kDreamNightmare};

// A still walker of slot s on (x, y) and layer L, present while c holds.
void Still(ScriptWriter& w, int e, int x, int y, int layer, int16_t look, int slot, int c = 0) {
  // Places event e at (x, y) on the given layer with the given look. Its trigger comes from
  // kStandingWalker[slot], so slot must stay within 0..6; every call here passes 1..6. The default
  // condition c = 0 is left to the writer.
  w.Event(e).At(x, y, layer).Sprite(look).Trigger(kStandingWalker[slot]).Condition(c);
}

// One line from one speaker, written as a single command.
void Say(ScriptWriter& w, const Speaker& who, std::string_view line) { w.Add(Says(who, line)); }

// The nightmare's lines before it gives its name: a voice from the dark.
void Unnamed(ScriptWriter& w, std::initializer_list<std::string_view> lines) {
  // Each line becomes its own message wrapped in 「」 with no speaker name, so the voice stays
  // nameless. An empty list adds nothing.
  for (const std::string_view line : lines) w.Add(Message("「" + std::string(line) + "」"));
}
// The one-line form forwards a one-element list.
void Unnamed(ScriptWriter& w, std::string_view line) { Unnamed(w, {line}); }

// The party arrives; the pet comes running and tells it where it is.
void Opening(ScriptWriter& w) {
  w.Add(Wait(30));
  w.Speech(1, OpMessageBottom, {"ここは……？"});
  w.Speech(2, OpMessageBottom, {"ふしぎな◆ところね……。"});
  w.Add(Message("おーい！"));
  w.Speech(4, OpMessage, {"だれか　来る！"});
  w.ExpectNext(10);
  // Walker 2 is the pet: the slot-2 still walker with look 24 that Map1140 places at (11, 12).
  w.Steps(2, StepDown, 16, 6);
  w.Add(Face(0, FaceUpAlt));
  w.Steps(2, StepDown, 2, 5);
  w.ExpectNext(22);
  Say(w, Member(4), "犬……？");
  Say(w, kPet, "ぼくだよ！　" + std::string(names::kMansionPet) + "だよ！");
  w.Speech(3, OpMessage, {"犬が◆しゃべった！？"});
  w.Speech(1, OpMessage, {std::string(names::kMansionPet) + "……なのか？"});
  Say(w, kPet, "ここでは　話せるんだ。");
  w.ExpectNext(29);
  w.Add(WalkerStep(2, StepRight, 1));
  w.Add(Face(0, FaceRightAlt));
  w.Add(WalkerStep(2, StepDown, 1));
  w.ExpectNext(32);
  Talk(w, OpMessage, kPet,
       {"ここは　" + std::string(names::kMansionGirl) + "の◆心の中。",
        "わるい　夢が　" + std::string(names::kMansionGirl) + "を◆とじこめて　いるんだ。",
        "だから　目を　さまさない。"});
  w.Speech(2, OpMessage, {"たすける　方法は？"});
  w.Add(Face(2, FaceLeftAlt));
  Talk(w, OpMessage, kPet,
       {"この　おくに◆" + std::string(names::kMansionGirl) + "が　いる。", "わるい　夢を◆やっつければ　いいんだ。",
        "でも　ぼく　ひとりじゃ◆かなわなくて……。", "おねがい　力を　かして！"});
  w.Speech(4, OpMessage, {"もちろんよ。"});
  w.ExpectNext(44);
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(WalkerStep(2, StepLeft, 1));
  w.Add(Face(2, FaceUpAlt));
  w.ExpectNext(48);
  Talk(w, OpMessage, kPet,
       {"ぼくは　ここで◆まってる。", "外に　もどりたく　なったら◆ぼくに　声を　かけて。", "気を　つけてね！"});
  w.Speech(1, OpMessage, {"ああ。", "かならず◆つれて　帰る。"});
  w.Speech(2, OpMessage, {"いきましょう。"});
  w.Speech(4, OpMessage, {"まってて　ね。"});
  w.ExpectNext(58);
  w.Add(WalkerStep(2, StepDown, 1));
  Say(w, kPet, "たのんだよ！");
  w.Speech(1, OpMessage, {"まかせろ。"});
  w.Add(Face(2, FaceUpAlt));
  Say(w, Member(1), "先へ　進もう。");
  w.ExpectNext(64);
  w.Add(MemberAsLeader(0));
  // Map1140 builds its condition 1 from this flag, and the cover laid over the arrival cell (11,
  // 24) carries that condition.
  w.Add(SetFlag(flags::kPetInSpiritWorld));
  w.Last(UnlockInput());
}

// The pet offers the way back to the bedside.
void WayBack(ScriptWriter& w) {
  w.ExpectNext(67);
  // Command 100 is the choice's other target. JumpTo(100) places it after the return path's Last,
  // so declining only gets the goodbye line.
  w.Add(Choice(100, "外に　もどる？◆もどる◆もどらない"));
  Say(w, kPet, "じゃあ　送るよ！");
  w.Add(Sound(134));
  w.Add(Flash(9));
  w.Add(Wait(10));
  w.Add(UnlockInput());
  // Warp 524 is the bedside the overview names, and Music(159) ends this branch.
  w.Add(Warp(524, 5, 6, FaceDownAlt));
  w.Last(Music(159));
  w.JumpTo(100);
  w.Last(Says(kPet, "がんばってね！"));
}

// Arrival cell (11, 24) runs the opening. Event 4 is the pet, and the commands given to it are the
// way back.
void Map1140(ScriptWriter& w) {
  w.Exit(1, Warp(1141, 29, 10, FaceKeep)).At(24, 25);
  w.ExpectNext(2);
  w.Step(2).At(11, 24);
  Opening(w);
  w.Cover(3, 1).At(11, 24);
  Still(w, 4, 11, 12, 0, 24, 2);
  w.Event(4).Commands();
  WayBack(w);
  w.Condition(1, IfFlagSet(flags::kPetInSpiritWorld));
}

void Map1141(ScriptWriter& w) {
  // Exits pair up with the floor below. For example, exit 2 at (23, 8) lands on 1142 at (25, 13),
  // and 1142's exit 2 at (25, 14) lands back on (23, 9), one cell from the exit it came through.
  w.Exit(1, Warp(1140, 24, 24, FaceKeep)).At(29, 9);
  w.Exit(2, Warp(1142, 25, 13, FaceKeep)).At(23, 8);
  w.Exit(3, Warp(1142, 23, 30, FaceKeep)).At(33, 41);
  w.ExpectNext(4);
  // Event ids step by two from 20, while the last argument counts up by one from 20. The chests on
  // 1142 and 1143 follow the same scheme.
  w.Treasure(20, 10, 11, 315, 675, 20, TreasureVanishing);
  w.Treasure(22, 14, 31, 41, 676, 21, TreasureVanishing);
  w.Treasure(24, 46, 31, 842, 677, 22, TreasureVanishing);
}

void Map1142(ScriptWriter& w) {
  w.Exit(1, Warp(1143, 18, 36, FaceKeep)).At(30, 45);
  w.Exit(2, Warp(1141, 23, 9, FaceKeep)).At(25, 14);
  w.Exit(3, Warp(1141, 33, 40, FaceKeep)).At(23, 29);
  w.ExpectNext(4);
  w.Treasure(20, 35, 47, 6, 678, 20, TreasureVanishing);
  w.Treasure(22, 42, 22, 863, 679, 21, TreasureVanishing);
  w.Treasure(24, 13, 36, 848, 680, 22, TreasureVanishing);
}

void Map1143(ScriptWriter& w) {
  w.Exit(1, Warp(1142, 30, 46, FaceKeep)).At(18, 37);
  w.Exit(2, Warp(1145, 11, 26, FaceKeep)).At(18, 2);
  w.Exit(3, Warp(1144, 11, 6, FaceKeep)).At(25, 28);
  w.ExpectNext(4);
  w.Treasure(20, 5, 4, 7, 681, 20, TreasureVanishing);
  w.Treasure(22, 4, 14, 566, 682, 21, TreasureVanishing);
  w.Treasure(24, 14, 32, 69, 683, 22, TreasureVanishing);
  w.Treasure(26, 31, 1, 436, 684, 23, TreasureVanishing);
}

// A glowing spot that only chimes: it looks like a save point but the inner
// world keeps no save.
void Map1144(ScriptWriter& w) {
  w.Exit(1, Warp(1143, 25, 27, FaceKeep)).At(11, 5);
  // Event 11 at (11, 10), reached through exit 1 from 1143.
  w.SavePoint(11).At(11, 10);
}

// The girl on the path is a monster in her shape; the pet sees through it.
void Impostor(ScriptWriter& w) {
  // Written as the commands of walker event 10, the slot-1 look-32 walker at (11, 16) in Map1145.
  w.ExpectNext(3);
  w.Add(LockInput());
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceUpAlt));
  // The view moves here, and the PanView with the opposite offsets near the end moves it back
  // before input is unlocked.
  w.Add(PanView(0, 16, 0, 1));
  w.Steps(1, StepDown, 1, 3);
  w.ExpectNext(10);
  Say(w, Member(1), std::string(names::kMansionGirl) + "！");
  Say(w, kGirl, "来て　くれたのね！");
  w.Speech(2, OpMessage, {"よかった！◆ぶじだったのね。"});
  Talk(w, OpMessage, kGirl, {"ええ。", "さあ　いっしょに◆帰りましょう。"});
  w.Add(MemberAsLeader(3));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Face(2, FaceUpAlt));
  Talk(w, OpMessage, Member(3), {"……まてよ。", "わるい　夢は　どうした？"});
  Say(w, kGirl, "もう　いないわ。");
  w.Add(Face(0, FaceUpAlt));
  Say(w, Member(3), "そうか……？");
  w.Speech(4, OpMessage, {"なにか◆へんね……。"});
  w.ExpectNext(26);
  w.Add(WalkerStep(1, StepRight, 1));
  w.Steps(1, StepDown, 1, 2);
  w.Add(WalkerStep(1, StepLeft, 1));
  w.Add(Face(1, FaceUpAlt));
  w.ExpectNext(31);
  Talk(w, OpMessage, kGirl, {"どうしたの？", "はやく　帰りましょうよ。"});
  // Flag 111 is Map1145's condition 1. It shows look 24 (the pet) on layer 1 of event 13 at (11,
  // 25), over the blank layer 0, while the pet runs in as walker 2. Clearing it at the end hides
  // the pet again.
  w.Add(SetFlag(111));
  w.Add(Message("まって！　そいつから◆はなれて！"));
  w.ExpectNext(35);
  w.Add(WalkerStep(2, StepUp, 2));
  w.Steps(2, StepLeft, 2, 2);
  w.Steps(2, StepUp, 2, 4);
  w.Add(WalkerStep(2, StepRight, 2));
  w.ExpectNext(43);
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceLeftAlt));
  Say(w, Member(1), std::string(names::kMansionPet) + "！");
  w.Add(Face(0, FaceDownAlt));
  Say(w, Member(1), "どういう　ことだ？");
  w.Add(Face(1, FaceDownAlt));
  w.Add(Face(2, FaceDownAlt));
  Say(w, kPet, "そいつは◆" + std::string(names::kMansionGirl) + "じゃ　ない！");
  Say(w, kImpostorMasked, "なにを◆言うの……？");
  w.Add(Face(1, FaceUpAlt));
  Say(w, kImpostorMasked, "……ちっ。◆ばれたか！");
  w.ExpectNext(54);
  w.Add(Message("まものが　正体を　あらわした！"));
  // The battle happens after the unmasking message; after it, flags 112 and 113 mark the scene
  // done.
  w.Add(Battle(346));
  w.Add(Face(2, FaceRightAlt));
  // Flag 112 is condition 2, which the cover on the impostor's cell (11, 16) carries. Flag 113 is
  // condition 3, which the cover on the scene's step cell (11, 20) carries.
  w.Add(SetFlag(112));
  w.Add(SetFlag(113));
  w.ExpectNext(59);
  Say(w, kImpostor, "ぐ……◆おくで　あのかたが◆まって　いるぞ……。");
  w.Add(MemberAsLeader(2));
  w.Add(Face(0, FaceDownAlt));
  Say(w, Member(2), "たすかったわ　" + std::string(names::kMansionPet) + "。");
  w.Add(Face(2, FaceRightAlt));
  w.Add(Face(0, FaceLeftAlt));
  Say(w, kPet, "ここでは　なにも◆しんじちゃ　だめだよ。");
  w.Add(Face(2, FaceUpAlt));
  Say(w, kPet, "わるい　夢は◆この　おく。");
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceUpAlt));
  Say(w, Member(1), "わかった。");
  w.Add(Face(2, FaceRightAlt));
  Talk(w, OpMessage, kPet, {"ぼくは　もどって◆まってる。", "おねがいだよ！"});
  w.ExpectNext(74);
  w.Add(WalkerStep(2, StepLeft, 2));
  w.Steps(2, StepDown, 2, 4);
  w.Steps(2, StepRight, 2, 2);
  w.Add(WalkerStep(2, StepDown, 2));
  w.ExpectNext(82);
  w.Add(ClearFlag(111));
  w.Add(PanView(0, -16, 0, -1));
  w.Last(UnlockInput());
}

// The stand-in shows another member: the old one's flag cleared (chained)
// and the new one's set, both within one frame.
void Swap(ScriptWriter& w, int from, int to) {
  w.Chain(ClearFlag(from));
  w.Add(SetFlag(to));
}
void SwapIn(ScriptWriter& w, int to, int from) {
  // The flag to set comes first here, the reverse of Swap's order. For example, SwapIn(w, 131,
  // 128) sets 131 and clears 128.
  w.Chain(SetFlag(to));
  w.Add(ClearFlag(from));
}

// The nightmare, the battle, the girl freed and the way home.
void Nightmare(ScriptWriter& w) {
  const std::string girl = names::kMansionGirl;
  // Runs as the commands of step event 6 at (11, 15), after the impostor scene.
  w.ExpectNext(85);
  w.Add(LockInput());
  w.Chain(Music(39));
  w.Add(PanView(0, 160, 0, 2));
  w.Add(MemberAsLeader(2));
  Say(w, Member(2), "あれは……！");
  w.Add(Wait(64));
  w.Add(Face(5, FaceUpAlt));
  w.Add(SetFlag(128));
  w.Steps(5, StepUp, 2, 5);
  w.ExpectNext(98);
  Swap(w, 128, 129);
  Unnamed(w, "よく　来たな……。");
  w.Add(Sound(113));
  Say(w, kGirl, "たすけて……！");
  w.ExpectNext(103);
  SwapIn(w, 128, 129);
  Say(w, Member(1), girl + "！");
  w.Add(WalkerStep(4, StepDown, 1));
  Unnamed(w, {"この　むすめは　わたさぬ。", "ここは　わたしの◆すみかだ。"});
  w.ExpectNext(109);
  SwapIn(w, 131, 128);
  Say(w, Member(4), "あなたが◆わるい　夢ね！");
  w.Add(WalkerStep(4, StepUp, 1));
  Unnamed(w, "ふふふ……。");
  w.ExpectNext(114);
  Swap(w, 131, 129);
  w.Add(WalkerStep(5, StepUp, 1));
  Say(w, Member(2), "その子を　かえして！");
  w.Add(WalkerStep(4, StepRight, 1));
  w.Add(WalkerStep(4, StepUp, 1));
  Unnamed(w, "かえす？　この　むすめは◆みずから　ここに　来たのだ。");
  w.ExpectNext(121);
  w.Add(Sound(113));
  // Flag 121 is condition 4, which shows layer 1 (look 1192) of the slot-3 walker at (11, 4). Flag
  // 122 later turns on layer 2 the same way.
  w.Add(SetFlag(121));
  Say(w, kGirl, "ちがう……！");
  w.Add(Sound(113));
  Say(w, kGirl, "わたし……◆わたし……！");
  w.Add(WalkerStep(4, StepLeft, 1));
  Unnamed(w, "さびしかった　のだろう？");
  w.ExpectNext(128);
  SwapIn(w, 128, 129);
  w.Add(Face(5, FaceDownAlt));
  Say(w, Member(1), "さびしかった……？");
  w.Add(Face(5, FaceUpAlt));
  Say(w, Member(1), "どういう　ことだ！");
  w.ExpectNext(134);
  w.Add(WalkerStep(4, StepDown, 1));
  w.Add(WalkerStep(4, StepLeft, 1));
  w.Add(Face(4, FaceDownAlt));
  Unnamed(w, {"父も　母も　旅に　出て◆この　むすめは　ひとりきり。", "世界が　かわってからは◆手紙も　とどかぬ。",
              "さびしさが　わたしを◆よびよせたのだ。", "わたしは　この　むすめに◆やさしい　夢を　見せた。",
              "だれも　いなくならない◆夢を。", "ここに　いれば◆もう　さびしくは　ない。", "そうだろう？"});
  w.ExpectNext(144);
  w.Add(Sound(113));
  w.Add(SetFlag(122));
  Say(w, kGirl, "わたし……。");
  Say(w, Member(1), girl + "！◆まどわされるな！");
  w.Add(WalkerStep(4, StepUp, 1));
  w.Add(Face(4, FaceDownAlt));
  w.ExpectNext(150);
  Say(w, kNightmare, "むだだ。");
  w.Add(Sound(113));
  Say(w, kGirl, "でも……。");
  w.Add(WalkerStep(4, StepDown, 1));
  Talk(w, OpMessage, kNightmare, {"むすめの　心は◆わたしの　ものだ。", "外の　世界に◆もどる　理由など　ない。"});
  w.Add(Sound(113));
  Talk(w, OpMessage, kGirl, {"……ちがう。", "ポチが……　まってる。"});
  w.Add(Sound(113));
  w.ExpectNext(160);
  w.Add(WalkerStep(4, StepUp, 1));
  Talk(w, OpMessage, kNightmare, {"だまれ！", "おまえは　ここで◆ねむりつづけるのだ！"});
  w.ExpectNext(163);
  Swap(w, 128, 129);
  Say(w, Member(2), "いいえ！　その子は◆帰るのよ！");
  Talk(w, OpMessage, kNightmare,
       {"ならば　おまえらも◆ここで　ねむれ。", "永遠に　さめない◆夢の　中でな！",
        "この　世界では◆わたしが　すべてだ。", "思い知るが　いい！"});
  w.Add(Sound(113));
  Say(w, kGirl, "みんな……◆まけないで！");
  w.ExpectNext(172);
  Swap(w, 129, 128);
  w.Add(Face(5, FaceDownAlt));
  Say(w, Member(1), "みんな　いくぞ！");
  w.Add(WalkerStep(5, StepUp, 1));
  Say(w, Member(1), girl + "を◆かえして　もらう！");
  Say(w, kNightmare, "こい！");
  Say(w, Member(1), "たあっ！");
  w.ExpectNext(180);
  w.Add(Battle(340));
  // The token comes right after the battle, before the nightmare's last words and the fade.
  GainSealToken(w);
  Talk(w, OpMessage, kNightmare, {"ば……◆ばかな……。", "この　わたしが……。", "ぐおおおっ！"});
  w.ExpectNext(186);
  // Flag 124 is passed to Blink. It is also condition 7, which the cover laid over the nightmare's
  // cell (11, 5) carries.
  Blink(w, 124, 5);
  w.ExpectNext(206);
  w.Add(Message("「" + std::string(names::kGuardiansSeal) + "」を手に入れた"));
  w.Add(Face(3, FaceDown));
  // Flag 123 is condition 6, which shows look 32 on layer 3 at (11, 4): the freed girl, moved
  // afterward as walker 3. The cured flag is condition 8, which shows the pet's look 24 on layer 1
  // at (8, 13) as walker 6.
  w.Add(SetFlag(123));
  w.Add(SetFlag(flags::kMansionGirlCured));
  w.Steps(4, StepLeft, 16, 5);
  w.ExpectNext(215);
  w.Chain(Music(153));
  Swap(w, 128, 129);
  Say(w, Member(2), girl + "ちゃん！");
  w.Add(WalkerStep(3, StepDown, 1));
  Talk(w, OpMessage, kGirl,
       {"みんな……。", "ありがとう。", "わたし　こわい　夢を◆ずっと　見ていたの。", "でも　声が　きこえたわ。"});
  w.ExpectNext(224);
  SwapIn(w, 128, 129);
  w.Add(Face(5, FaceDownAlt));
  Say(w, Member(1), "もう◆だいじょうぶだ。");
  Say(w, kGirl, "うん。");
  w.Add(Face(5, FaceUpAlt));
  Talk(w, OpMessage, kGirl, {"パパも　ママも◆いなくて　さびしかった。", "だから　あの夢に◆のみこまれたの。"});
  w.Add(Face(3, FaceRightAlt));
  Say(w, kGirl, "でも　わたし◆ひとりじゃ　なかったのね。");
  w.Add(Face(3, FaceDownAlt));
  Say(w, kGirl, "もう　まけない。");
  Say(w, Member(1), "ああ。");
  w.ExpectNext(237);
  w.Steps(6, StepUp, 2, 8);
  w.Chain(Face(3, FaceLeftAlt));
  w.Chain(Face(5, FaceLeftAlt));
  w.Add(Face(6, FaceRightAlt));
  w.ExpectNext(248);
  Say(w, kPet, girl + "！");
  // A hop in place: up and down by the same amount with facing kept, so the girl ends on the cell
  // she started on.
  w.Add(WalkerStep(3, StepUp, 8, {.no_count = true, .keep_facing = true}));
  w.Add(WalkerStep(3, StepDown, 8, {.no_count = true, .keep_facing = true}));
  Say(w, kGirl, "ポチ！");
  w.ExpectNext(252);
  w.Chain(WalkerStep(3, StepLeft, 2));
  w.Add(WalkerStep(6, StepRight, 2));
  w.Add(Face(5, FaceLeftAlt));
  Say(w, kPet, "よかった……！");
  Say(w, kGirl, "あなたが　みんなを◆つれて　きて　くれたのね。");
  w.Add(Face(6, FaceDownAlt));
  Say(w, kPet, "みんなの　おかげだよ。");
  w.ExpectNext(259);
  Swap(w, 128, 130);
  w.Add(WalkerStep(5, StepLeft, 1));
  w.Add(Face(5, FaceUpAlt));
  Talk(w, OpMessage, Member(3), {"その犬が◆いなければ　ここまで◆来られなかった。", "たいした　やつだ。"});
  w.ExpectNext(265);
  w.Chain(Face(3, FaceDownAlt));
  w.Add(Face(6, FaceDownAlt));
  Say(w, kGirl, "えらいわ　ポチ。");
  w.Add(WalkerStep(6, StepUp, 8, {.no_count = true, .keep_facing = true}));
  w.Add(WalkerStep(6, StepDown, 8, {.no_count = true, .keep_facing = true}));
  Say(w, kPet, "えへへ。");
  w.ExpectNext(271);
  SwapIn(w, 131, 130);
  w.Add(WalkerStep(5, StepDown, 1));
  Talk(w, OpMessage, Member(4), {"さあ◆帰りましょう。", "みんな　まってるわ。"});
  w.Add(Face(5, FaceUpAlt));
  Say(w, kPet, "外に　送るよ！");
  w.Add(Wait(10));
  Say(w, kGirl, "まって。");
  w.ExpectNext(280);
  w.Chain(Face(5, FaceUpAlt));
  w.Add(Face(6, FaceDownAlt));
  Swap(w, 131, 128);
  w.Add(WalkerStep(3, StepDown, 1));
  Say(w, Member(1), "どうした？");
  Talk(w, OpMessage, kGirl,
       {"これを◆もっていって。", "夢の　中で　ずっと◆にぎりしめて　いたの。", "きっと　役に　たつわ。"});
  Say(w, Member(1), "ありがとう。");
  w.ExpectNext(290);
  w.Add(MemberAsLeader(0));
  w.Chain(HoldMusic());
  for (int round = 0; round < 3; ++round) {
    for (const int facing : {FaceDown, FaceRight, FaceUp, FaceLeft}) w.Add(Face(5, facing));
  }
  w.Add(Face(5, FaceDown));
  w.ExpectNext(305);
  w.Chain(Sound(809));
  w.Chain(Wait(100));
  // The name is read from the writer's item table, and the message comes before the item is given.
  w.Add(Message("「" + w.ItemName(952) + "」を手に入れた"));
  w.Add(Item(952));
  w.Chain(Face(5, FaceUpAlt));
  w.Add(Face(3, FaceUpAlt));
  Say(w, kPet, "それじゃ　いくよ！");
  w.ExpectNext(312);
  w.Add(MemberAsLeader(0));
  w.Add(Sound(134));
  w.Add(Flash(9));
  w.Add(Wait(10));
  w.Add(UnlockInput());
  // Chained so the view is back at its base offset when the warp to 516 in the port town runs.
  w.Chain(PanView(0, 0, 0, 0));
  w.Add(Warp(516, 17, 10, FaceDown));
  w.Last(Music(141));
}

void Map1145(ScriptWriter& w) {
  w.WriteFlag(129, 0);
  // Conditions 1..8 take these flags in order, so c = 4 tests shown[3], which is flag 121.
  const int shown[] = {111, 112, 113, 121, 122, 123, 124, flags::kMansionGirlCured};
  for (int c = 1; c <= 8; ++c) w.Condition(c, IfFlagSet(shown[c - 1]));
  // Here c = 11 tests flag 128 and c = 14 tests flag 131.
  for (int c = 11; c <= 14; ++c) w.Condition(c, IfFlagSet(128 + c - 11));
  w.Exit(1, Warp(1143, 18, 3, FaceKeep)).At(11, 27);
  w.ExpectNext(2);
  w.Step(2).At(11, 26);
  w.Last(Face(1, FaceDownAlt));
  w.ExpectNext(3);
  w.Step(4).At(11, 20);
  Still(w, 10, 11, 16, 0, 32, 1);
  w.Event(10).Commands();
  Impostor(w);
  w.Cover(5, 3).At(11, 20);
  w.Step(6).At(11, 15);
  Nightmare(w);
  w.Cover(11, 2).At(11, 16);
  // The pet's spot holds two layers: a blank base, and look 24 on layer 1 shown only while
  // condition 1 holds.
  Still(w, 12, 11, 25, 0, LookInvisible, 2);
  Still(w, 13, 11, 25, 1, 24, 2, 1);
  constexpr int16_t kDoorLooks[] = {1190, 1192, 1194, 32};
  // Layer k uses condition 0 for k = 0 and 3 + k otherwise. For example, k = 2 gives condition 5,
  // which is flag 122, with look 1194.
  for (int k = 0; k < 4; ++k) Still(w, 20 + k, 11, 4, k, kDoorLooks[k], 3, k == 0 ? 0 : 3 + k);
  Still(w, 24, 11, 5, 0, 22, 4);
  w.Cover(25, 7).At(11, 5);
  Still(w, 26, 8, 13, 0, LookInvisible, 6);
  Still(w, 27, 8, 13, 1, 24, 6, 8);
  // The party's stand-in: blank, then members 1..4.
  constexpr int16_t kMemberLooks[] = {LookInvisible, 65, 13, 39, 6};
  // Layer k uses condition 10 + k for k ≥ 1, so layer 4 (look 6) shows under condition 14, which
  // is flag 131.
  for (int k = 0; k < 5; ++k) Still(w, 40 + k, 11, 13, k, kMemberLooks[k], 5, k == 0 ? 0 : 10 + k);
}

// Ten entries cover 1140..1149. The four null handlers leave 1146..1149 empty.
constexpr MapBlock kBlocks[] = {{1140, Map1140}, {1141, Map1141}, {1142, Map1142}, {1143, Map1143},
                                {1144, Map1144}, {1145, Map1145}, {1146, nullptr}, {1147, nullptr},
                                {1148, nullptr}, {1149, nullptr}};

}  // namespace

// Returns a view over the static table, so the span stays valid for the program's life.
std::span<const MapBlock> SpiritWorldBlocks() { return kBlocks; }

}  // namespace qrzt
