// The forest of speaking trees: the outer forest (670), where a crystal
// beast lies in wait once the elder tree has spoken, and the inner grove
// (671) with five talking trees and the elder tree, who tells of the
// monster that destroyed a forest, gives the cure, and in the second world
// a recipe. The trees tell other lore in the second world.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookShard = 1012;

// The beast's ambush on the row across the forest, its battle and the job
// of the shard it leaves.
void TheAmbush(ScriptWriter& w) {
  const std::string beast = names::kCrystalBeasts;
  w.Add(LockInput());
  w.Add(Sound(113));
  w.Add(Wait(20));
  w.Add(SetMapDrawMode(1));
  w.Chain(Wait(10));
  w.Add(Face(0, FaceLeft));
  w.Chain(Wait(10));
  w.Add(Face(0, FaceRight));
  w.Chain(Wait(10));
  w.Add(Face(0, FaceDown));
  w.Speech(1, OpMessage, {"なにか　いる……！"});
  w.Add(Sound(113));
  w.Add(Says(speakers::kStranger, "ワレハ　" + beast + "。", OpMessageBottom));
  w.Add(Says(speakers::kStranger, "オマエタチヲ◆ハイジョ　スル　タメ◆ツクラレタ。", OpMessageBottom));
  w.Add(Says(speakers::kStranger, "ハイジョ　カイシ。", OpMessageBottom));
  w.ExpectNext(19);
  w.Add(Battle(481));
  w.Add(SetMapDrawMode(0));
  w.Add(Message("そんな……！"));
  w.Add(SetFlag(flags::kCrystalBeastShard));
  w.Speech(4, OpMessage, {"見て！◆" + beast + "が　かけらに◆なったわ。"});
  w.Speech(2, OpMessage, {std::string(names::kDragoonKingdom) + "は　こんな◆ものまで　研究を……。"});
  w.Add(ClearFlag(flags::kCrystalBeastShard));
  w.Add(SetFlag(flags::kCrystalBeastBeaten));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(30);
  w.Fanfare(OpMessage, "かけらから　「" + w.JobName(20) + "」の◆ジョブを　さずかった！", {GrantJobToAll(20)});
  w.ExpectNext(49);
  w.Last(UnlockInput());
}

void Map670(ScriptWriter& w) {
  w.Exit(1, Warp(102, 82, 74, FaceDownAlt)).Area(21, 48, 27, 48);
  w.Exit(2, Warp(671, 15, 21, FaceKeep)).Area(23, 1, 27, 1);
  w.Event(10).Area(21, 32, 29, 32).Sprite(LookInvisible).Trigger(0);
  w.Event(11).Layer(1).Area(21, 32, 29, 32).Sprite(LookInvisible).Trigger(0).Condition(1).Commands();
  TheAmbush(w);
  w.Event(12).Layer(2).Area(21, 32, 29, 32).Sprite(LookInvisible).Trigger(0).Condition(3);
  w.Event(13).At(25, 33, 0).Sprite(LookInvisible).Trigger(0);
  // The shard shows while it lies on the floor; it is never spawned as a
  // walker, as its flag is clear whenever the forest is entered.
  w.Event(14).At(25, 33, 1).Sprite(LookShard).Trigger(WalkerTrigger(9, 4)).Condition(2);
  w.Condition(1, IfFlagSet(flags::kBirdMedicine));
  w.Condition(2, IfFlagSet(flags::kCrystalBeastShard));
  w.Condition(3, IfFlagSet(flags::kCrystalBeastBeaten));
}

constexpr const char* kTreeSpeaks = "木が　はなしかけて　きた……。";

// A talking tree: the narration line, then its own lines, the last ending.
void Tree(ScriptWriter& w, int e, int x, int y, std::initializer_list<const char*> lines) {
  w.Event(e).At(x, y).Sprite(LookBlocker).Trigger(0).Condition(2).Commands();
  std::vector<std::string> all = {kTreeSpeaks};
  for (const char* line : lines) all.emplace_back(line);
  w.Lines(OpMessageBottom, all);
}

void Elder(ScriptWriter& w, std::string_view line) { w.Add(Says(speakers::kElderTree, line, OpMessageBottom)); }
void Member(ScriptWriter& w, int member, std::string_view line) {
  w.Add(Says(qrzt::Member(member), line, OpMessageBottom));
}

// The elder tree's first talk; it runs on into the encouragement of the
// next event.
void TheElderTalks(ScriptWriter& w) {
  const std::string forest = names::Place(32);
  w.Add(SetFlag(flags::kBirdMedicine));
  Elder(w, "よく　きたな。◆旅の　者たちよ。");
  w.Add(MemberAsLeader(1));
  Member(w, 1, "木が　しゃべった！？");
  Elder(w, "おどろく◆ことは　ない。");
  Elder(w, "この　森の　木は◆みな　ことばを　もつ。");
  Elder(w, "わしは　この　森の◆いちばん　ふるい　木じゃ。");
  w.Add(Face(0, FaceDownAlt));
  Member(w, 1, "あの……◆さけび声を　ききました。");
  w.Add(Face(0, FaceUpAlt));
  Elder(w, "それは　森の◆なげきじゃ。");
  Elder(w, "となりの　森が◆ほろぼされた。");
  Elder(w, "一匹の　魔物が◆すべてを　やきはらった。");
  Elder(w, "その　魔物は◆クリスタルの　ちからで◆つくられた　もの。");
  Elder(w, "なかまの　木々も◆みな　たおれた。");
  Elder(w, "いまも◆その　いたみが◆つたわって　くるのじゃ。");
  w.Add(MemberAsLeader(2));
  w.Add(Face(0, FaceDownAlt));
  Member(w, 2, "クリスタルで◆魔物を　つくる……？");
  w.Add(Face(0, FaceUpAlt));
  Member(w, 2, "いったい　だれが？");
  Elder(w, "南の　国の◆者たちじゃ。");
  Elder(w, std::string(names::kDragoonKingdom) + "……◆かれらは　かけらを◆あつめて　おる。");
  w.Add(MemberAsLeader(3));
  w.Add(Face(0, FaceDownAlt));
  Member(w, 3, "やはり◆あの　国か。");
  w.Add(Face(0, FaceUpAlt));
  Elder(w, "かれらの　魔物は◆" + std::string(names::kCrystalBeasts) + "と　よばれる。");
  Elder(w, "ふつうの　魔物とは◆ちがう。");
  Elder(w, "たおすと　かけらに◆もどるのじゃ。");
  w.Add(Face(0, FaceDownAlt));
  Member(w, 3, "かけらに……。");
  Member(w, 3, "それなら◆かけらを　とりもどせるな。");
  w.Add(Face(0, FaceUpAlt));
  Elder(w, "うむ。");
  Elder(w, "だが◆気を　つけよ。");
  Elder(w, "やつらは◆おまえたちを◆ねらって　おる。");
  Elder(w, forest + "の◆ほうへ　むかった　ものも◆おるようじゃ。");
  w.Add(MemberAsLeader(1));
  Member(w, 1, "なにか　できる　ことは◆ありませんか？");
  Elder(w, "これを　もって◆ゆけ。");
  w.Add(Sound(806));
  w.Add(MessageBottom("「" + std::string(names::kElderDew) + "」を◆うけとった。"));
  w.Add(KeyItem(2));
  w.Add(MemberAsLeader(4));
  w.Add(Face(0, FaceDownAlt));
  Member(w, 4, "これは？");
  w.Add(Face(0, FaceUpAlt));
  Elder(w, "わしの◆しずくじゃ。");
  Elder(w, "どんな　病も◆いやす　ちからが　ある。");
  Elder(w, "くるしんで　いる◆者に　のませて　やるがよい。");
  Elder(w, "さあ　ゆけ。");
  w.Add(MemberAsLeader(0));
}

void Map671(ScriptWriter& w) {
  w.Condition(1, IfFlagSet(flags::kBirdIll));
  w.Condition(2, IfFlagSet(flags::kBirdMedicine));
  w.Exit(1, Warp(670, 25, 2, FaceKeep)).Area(13, 22, 17, 22);
  const bool second = w.Flag(flags::kSecondWorld) != 0;
  Tree(w, 11, 8, 14,
       {"わしらは　ずっと◆ここで　世界を◆見て　きた。", "人の　ことばも◆おぼえた。",
        "おまえたちの　ことも◆ちゃんと　見て　おるぞ。", "さあ　おくへ　ゆけ。"});
  Tree(w, 12, 22, 15, {"長老さまは　おくに◆おられる。", "くちは　わるいが◆やさしい　お方じゃ。"});
  if (!second) {
    Tree(w, 13, 12, 12,
         {"むかし　この　森には◆クリスタルの　ひかりが◆とどいて　いた。", "だが　いまは◆とどかぬ。",
          "クリスタルが◆よわって　おるのじゃ。", "世界の　どこかで◆なにかが　おきて　おる。"});
    Tree(w, 14, 11, 16, {"南の　国の　兵が◆この　森を　とおった。", "いやな　においの◆する　者たちじゃった。"});
    Tree(w, 15, 19, 17,
         {"おまえたちの　なかに◆この　世界の　者で◆ない　者が　おるな。", "においで　わかる。",
          "べつの　世界の◆においじゃ。", "ふしぎな　ことも◆あるものよ。"});
  } else {
    Tree(w, 13, 12, 12,
         {"ふたつの　世界が◆ひとつに　なった。", "わしらの　根も◆ふるえて　おる。",
          "こんな　ことは◆はじめてじゃ。"});
    Tree(w, 14, 11, 16, {"しらない　森の　木々の◆こえが　きこえる。", "もうひとつの　世界の◆木たちじゃろう。"});
    Tree(w, 15, 19, 17,
         {"伝説の　魔物たちが◆めざめたようじゃ。", "世界の　あちこちで◆うごいて　おる。",
          "おまえたちなら◆たおせるかも　しれぬ。"});
  }
  const int f = second ? 21 : 23;
  w.ExpectNext(f);
  w.Event(16).At(15, 11, 0).Sprite(LookBlocker).Trigger(0).Condition(1).Commands();
  TheElderTalks(w);
  w.ExpectNext(f + 53);
  w.Event(17).At(15, 11, 1).Sprite(LookBlocker).Trigger(0).Condition(2).Commands();
  w.Last(Says(speakers::kElderTree, "おまえたちなら◆きっと　やれる。◆ゆくのじゃ。", OpMessageBottom));
  w.Event(18).At(15, 11, 2).Sprite(LookBlocker).Trigger(0).Condition(3).Commands();
  Elder(w, "世界は　すっかり◆かわって　しまった。");
  Elder(w, "せめてもの◆たすけじゃ。◆これを　もって　ゆけ。");
  w.Gift(LearnRecipe(24), flags::kSpeakingTreesRecipe, w.RecipeLearned(24));
  w.ExpectNext(f + 60);
  w.Event(19).At(15, 11, 3).Sprite(LookBlocker).Trigger(0).Condition(4).Commands();
  w.Last(Says(speakers::kElderTree, "まけるで　ないぞ。◆わしらも　見て　おる。", OpMessageBottom));
  w.Condition(3, IfFlagSet(flags::kSecondWorld));
  w.Condition(4, IfFlagSet(flags::kSpeakingTreesRecipe));
}

constexpr MapBlock kBlocks[] = {{670, Map670}, {671, Map671}, {672, nullptr}, {673, nullptr}, {674, nullptr}};

}  // namespace

std::span<const MapBlock> SpeakingForestBlocks() { return kBlocks; }

}  // namespace qrzt
