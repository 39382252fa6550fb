// The chamber of the riding birds' king (661), at the heart of their ruins.
// The king, a figure of six tiles, takes offence at the party, fights it,
// and then opens the two doors to the ancients' timed maze (675..683). Once
// the party has come through the maze (flag 134) the doors are sealed again
// and the king offers to send it out to the world map. In the second world
// an arrival scene plays here once (flag 2021), when the stone brings the
// party back from the rift.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookDoorTop = 1027;
constexpr int16_t LookDoorBottom = 1052;

// The king's six tiles and their looks, in tile order.
struct KingTile {
  int x, y;
  int16_t look;
};
constexpr KingTile kKing[] = {{14, 9, 1104},  {15, 9, 1105},  {16, 9, 1106},
                              {14, 10, 1129}, {15, 10, 1130}, {16, 10, 1131}};

// One version of the king: six events from `first` on `layer`, sharing one
// first command.
void King(ScriptWriter& w, int first, int layer, int c, int script) {
  for (int k = 0; k < 6; ++k) {
    const KingTile& t = kKing[k];
    w.Event(first + k).At(t.x, t.y, layer).Sprite(t.look).Trigger(TriggerExamine).Condition(c).Script(script);
  }
}

void KingSays(ScriptWriter& w, std::string_view line, int16_t window = OpMessageBottom) {
  w.Add(Says(speakers::kBirdKing, line, window));
}

const char* const kSealed = "ふしぎな　ちからで◆とびらが　ふうじられている。";

void Doors(ScriptWriter& w) {
  w.Event(11).At(18, 7).At(12, 7).Sprite(LookDoorTop).Trigger(TriggerExamine);
  w.Event(12).At(18, 8).At(12, 8).Sprite(LookDoorBottom).Trigger(TriggerExamine).Commands();
  w.Last(Message(kSealed));
  w.Inert(13).At(18, 7, 1).At(12, 7, 1).Condition(1);
  w.Exit(14, Warp(675, 12, 13, FaceKeep)).At(18, 8, 1).Condition(1);
  w.Exit(15, Warp(675, 6, 13, FaceKeep)).At(12, 8, 1).Condition(1);
  w.Event(16).At(18, 7, 2).At(12, 7, 2).Sprite(LookDoorTop).Trigger(TriggerExamine).Condition(3);
  w.Event(17).At(18, 8, 2).At(12, 8, 2).Sprite(LookDoorBottom).Trigger(TriggerExamine).Condition(3).Commands();
  w.Last(Message(kSealed));
}

// The meeting: the king's anger, the battle, and the doors to the maze.
void TheMeeting(ScriptWriter& w) {
  w.Add(LockInput());
  w.Speech(
      4, OpMessageBottom,
      {"うわあ……◆大きな　鳥！", "こんなに　大きな◆" + std::string(names::kRidingBird) + "は◆はじめて　見た！"});
  w.Add(Says(speakers::kStranger, "大きな　鳥　だと？", OpMessageBottom));
  KingSays(w, "ぶれいな◆人間どもめ。");
  KingSays(w, "わしは◆この　聖域を　おさめる　者。");
  KingSays(w, "わしこそ◆" + std::string(names::kBirdKing) + "！");
  w.Speech(1, OpMessageBottom, {"ご　ごめんなさい！", "わたしたち　石を◆さがしに　きたんです。"});
  KingSays(w, "だまれ！");
  KingSays(w, "聖域を　あらす◆者は　ゆるさぬ。");
  KingSays(w, "その　ぶれい◆身を　もって　つぐなえ！");
  w.Speech(2, OpMessageBottom, {"はなしを　きいて！"});
  KingSays(w, "ゆくぞ！");
  w.ExpectNext(23);
  w.Add(Battle(92));
  KingSays(w, "むう……◆なかなか　やるな。");
  KingSays(w, "おまえたちなら◆さがす　石を　手に　できる◆かも　しれぬ。");
  w.Speech(1, OpMessageBottom, {"ほんとうですか！"});
  KingSays(w, "うむ。");
  w.Speech(2, OpMessageBottom, {"（……石の　ことを◆知っているのか？）"});
  w.Speech(1, OpMessageBottom, {"石は　どこに◆あるんですか？"});
  KingSays(w, "わしの　うしろ。◆その　とびらの　先だ。");
  w.Add(Says(Member(1), "この　先に……。", OpMessageBottom));
  w.Add(Says(Member(1), "おねがいです。◆とおして　ください！", OpMessageBottom));
  KingSays(w, "よかろう。");
  KingSays(w, "とびらを◆ひらこう。");
  w.ExpectNext(38);
  w.Add(Sound(803));
  w.Add(Shake(35, 35));
  w.Add(Wait(40));
  w.Add(Sound(807));
  w.Add(SetFlag(flags::kBirdKingDoorsOpen));
  KingSays(w, "この先は◆いにしえの　民が◆のこした　迷宮。");
  KingSays(w, "３０分の　うちに◆おくまで　たどりつけ。");
  KingSays(w, "時が　すぎれば◆迷宮は　くずれおちる。");
  w.Speech(4, OpMessageBottom, {"３０分……！"});
  w.Add(MemberAsLeader(0));
  KingSays(w, "おくには◆いにしえの　民の◆品が　ねむる。");
  KingSays(w, "ゆくも　もどるも◆おまえたち　しだいだ。");
  KingSays(w, "さあ　とびらは◆ひらいたぞ。");
  w.ExpectNext(52);
  w.Put(52, RecoverParty(), 53);
  w.JumpTo(53);
  w.Add(UnlockInput());
}

// The line of the king once the doors are open, where the meeting ends.
void NoWayBack(ScriptWriter& w) {
  w.ExpectNext(54);
  w.Last(Says(speakers::kBirdKing, "ひとたび　とびらを◆くぐれば　あとには◆ひけぬぞ。", OpMessageBottom));
}

const char* const kOfferQuestion = "外へ　おくって　やろうか？◆いいえ◆はい";
const char* const kVeryWell = "そうか。◆ではな。";
const char* const kPower = "わしの　ちから◆見せて　やろう。";
const char* const kCry = "クエーーーッ！！";

// The king's three lines of the second world that end in his offer.
void SecondWorldOffer(ScriptWriter& w) {
  KingSays(w, "いったい　世界に◆なにが　おきたのだ。", OpMessage);
  KingSays(w, "わしの　兵たちは◆北へ　にげて　しまった。", OpMessage);
  KingSays(w, "せめて◆おまえたちを◆外へ　おくって　やろう。", OpMessage);
}

void TheSendOff(ScriptWriter& w) {
  const bool second = w.Flag(flags::kSecondWorld) != 0;
  w.ExpectNext(55);
  if (second) {
    SecondWorldOffer(w);
  } else {
    KingSays(w, "また　きたのか。◆こまった　やつらだ。", OpMessage);
  }
  w.Add(Choice(100, kOfferQuestion));
  w.Last(Says(speakers::kBirdKing, kVeryWell, OpMessage));
  w.JumpTo(100);
  KingSays(w, kPower, OpMessage);
  KingSays(w, kCry, OpMessage);
  w.Last(second ? Warp(142, 26, 44, FaceDownAlt) : Warp(119, 47, 45, FaceDownAlt));
}

// The second world's arrival: the stone brought the party back here.
void TheArrival(ScriptWriter& w) {
  w.ExpectNext(103);
  w.Add(LockInput());
  w.Add(ClearFlag(flags::kRiftCompanionsShown));
  w.Add(Wait(20));
  w.Speech(1, OpMessage, {"ここは……？"});
  w.Add(Face(0, FaceUpAlt));
  w.Add(PanView(0, 48, 0, 4));
  w.Speech(4, OpMessage, {"駆け鳥の　聖域よ！"});
  w.Add(Face(0, FaceDownAlt));
  w.Speech(2, OpMessage, {"もどって◆これたのか。"});
  w.Speech(3, OpMessage, {"あれは……。"});
  w.Add(Face(0, FaceUpAlt));
  KingSays(w, "おまえたち◆もどったか。", OpMessage);
  KingSays(w, "世界が　ゆれて◆この　遺跡も◆うごいて　しまった。", OpMessage);
  KingSays(w, "聖域の　まもりも◆やぶれて　しまった。", OpMessage);
  KingSays(w, "わしの　兵たちも◆ちりぢりに　なった。", OpMessage);
  KingSays(w, "だが　おまえたちが◆ぶじで　よかった。", OpMessage);
  KingSays(w, "よくぞ　もどって◆きて　くれた。", OpMessage);
  w.Add(Face(0, FaceDownAlt));
  w.Speech(1, OpMessage, {"わたしたち　どうして◆ここに？"});
  w.Speech(3, OpMessage, {"ひかりに◆つつまれた　ところまでは◆おぼえて　いるが……。"});
  w.Add(Face(0, FaceUpAlt));
  KingSays(w, "迷宮の　石を◆魔法で　ここへ◆よびもどした。", OpMessage);
  KingSays(w, "おまえたちの◆飛空艇が　うしなわれたと◆知ってな。", OpMessage);
  KingSays(w, "石は　おまえたちと◆ともに　あったのだ。", OpMessage);
  w.Speech(2, OpMessage, {"それで　わたしたちも◆いっしょに……。"});
  w.Add(MemberAsLeader(4));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(4), "あの　ふたりは……"));
  w.Add(Face(0, FaceUpAlt));
  w.Add(Says(Member(4), "むこうに◆のこった　まま？"));
  w.Add(Face(0, FaceDownAlt));
  w.Speech(1, OpMessage, {"かならず　たすけに◆いこう。"});
  w.Speech(4, OpMessage, {"ええ。"});
  w.Speech(3, OpMessage, {"石が　あるなら◆飛空艇も　また◆つくれるはずだ。"});
  w.Speech(1, OpMessage, {"うん！"});
  w.Add(Face(0, FaceUpAlt));
  w.Add(MemberAsLeader(0));
  SecondWorldOffer(w);
  w.ExpectNext(154);
  w.Add(Choice(200, kOfferQuestion));
  w.Add(PanView(0, -48, 0, -4));
  w.Add(UnlockInput());
  w.Last(Says(speakers::kBirdKing, kVeryWell, OpMessageBottom));
  w.JumpTo(200);
  KingSays(w, kPower, OpMessage);
  w.Add(PanView(0, -48, 0, -4));
  KingSays(w, kCry);
  w.Add(UnlockInput());
  w.Last(Warp(142, 26, 44, FaceDownAlt));
}

void Map661(ScriptWriter& w) {
  w.Exit(1, Warp(660, 15, 3, FaceKeep)).Area(14, 28, 16, 28);
  w.ExpectNext(2);
  Doors(w);
  w.ExpectNext(6);
  King(w, 21, 0, 0, 6);
  TheMeeting(w);
  NoWayBack(w);
  King(w, 31, 1, 1, 54);
  King(w, 41, 3, 3, 55);
  TheSendOff(w);
  w.Condition(1, IfFlagSet(flags::kBirdKingDoorsOpen));
  w.Condition(3, IfFlagSet(flags::kTrialStoneTaken));
  if (w.Flag(flags::kSecondWorld) != 0) {
    w.Event(49).At(15, 12, 0).Sprite(LookInvisible).Trigger(TriggerExamine);
    w.JumpTo(103);
    w.Event(50).At(15, 12, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(4).Commands();
    TheArrival(w);
  }
  w.Condition(4, IfFlagSet(flags::kRiftCompanionsShown));
}

constexpr MapBlock kBlocks[] = {{661, Map661}};

}  // namespace

std::span<const MapBlock> BirdKingBlocks() { return kBlocks; }

}  // namespace qrzt
