// Two houses of the military kingdom's town (694, 695) and the library
// between the town and the castle courtyard (697): residents whose talk
// turns once the world has changed (flag 218), a chest, a hidden find, three
// hidden recipes, the memo that tells of the sealed monster in a well (flag
// 98) and the renamer, who stays until he leaves for good (flag 261).

#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookMat = 1051;

// A resident standing or walking, whose lines are written next.
void Talker(ScriptWriter& w, int e, int x, int y, int look, int trigger) {
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

// A recipe hidden in the floor: found once (flag), after which the cover
// of condition c lies over it.
void HiddenRecipe(ScriptWriter& w, int e, int x, int y, int recipe, int flag, int c) {
  w.Blocker(e).At(x, y).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(recipe), flag, w.RecipeLearned(recipe));
  w.Condition(c, IfFlagSet(flag));
  w.Cover(e + 1, c).At(x, y);
}

void Map694(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  w.Exit(1, Warp(690, 34, 42, FaceKeep)).At(9, 20);
  w.ExpectNext(2);
  Talker(w, 3, 12, 13, 28, WalkerTrigger(9, 1));
  w.Lines(OpMessage,
          {"この国には　空を　かける◆飛竜隊と　鉄の◆" + std::string(names::kArmouredCorps) + "が　あるのさ。",
           "むかしは　もう　ひとつ◆隊が　あったらしい。", "でも　いつのまにか◆たえて　しまったんだ。"});
  Talker(w, 4, 14, 13, 35, WalkerTrigger(9, 2));
  w.Lines(OpMessage, {"わしの　じいさんは◆飛竜隊に　おったんじゃ。", "竜に　のって◆空を　かけて　おったそうな。",
                      "としを　とって◆隊を　しりぞいた　がのう。"});
  Talker(w, 5, 27, 8, 33, WalkerTrigger(9, 3));
  w.Lines(OpMessage,
          {changed ? "世界が　かわっても◆うちには　なにも◆ありませんよ。" : "うちには　なにも◆ありませんよ。"});
  // The three lines of floor marks.
  EventWriter marks = w.Event(6).Sprite(LookMat).Trigger(TriggerStep).Passage(2);
  for (int y = 10; y <= 28; ++y) marks.At(22, y);
  for (int x = 22; x <= 30; ++x) marks.At(x, 28);
  for (int x = 18; x <= 25; ++x) marks.At(x, 9);
  w.ExpectNext(9);
  w.Treasure(26, 27, 26, 800, 837, 1);
}

void Map695(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  w.Exit(1, Warp(690, 20, 46, FaceKeep)).At(8, 15);
  w.ExpectNext(2);
  Talker(w, 3, 7, 11, 33, WalkerTrigger(1, 3));
  w.Lines(OpMessage, {"子どもの　名前で◆つまと　もめて　いるんだ。", "わたしは　強そうな◆名前が　いいと　思う。",
                      "竜騎士の　ような◆名前が　ね。", "つまは　ぜったい◆だめだと　いうんだ。"});
  Talker(w, 4, 11, 12, 31, WalkerTrigger(1, 1));
  w.Lines(OpMessage,
          {"あの人ったら◆子どもに　へんな◆名前を　つけたがるの。", "わたしは　やさしい◆名前が　いいわ。",
           "花の　名前とか　ね。", "どうして　わかって◆くれないのかしら。"});
  Talker(w, 5, 13, 7, 26, WalkerTrigger(1, 2));
  if (!changed) {
    w.Lines(OpMessage, {"こんにちは！◆旅の　人ね。"});
  } else {
    w.Lines(OpMessage, speakers::kHouseGirl,
            {"わたし　てきを◆たおしに　いくの！", "ひとりじゃ　こわいから◆あなたたち　わたしの◆ごえいに　なって！",
             "……なんてね。◆まだ　じゅんびが◆できて　ないの。"});
  }
  w.ExpectNext(changed ? 13 : 11);
  HiddenRecipe(w, 60, 4, 8, 42, 572, 12);
  w.ExpectNext(changed ? 17 : 15);
  w.Treasure(20, 7, 8, 3, 573, 21, TreasureHidden);
}

// The renamer: his commands are written whether or not he is still here,
// so the recipes after him keep their indices.
void Renamer(ScriptWriter& w) {
  if (w.Flag(flags::kRenamerGone) == 0) w.Event(11).At(14, 25).Sprite(82).Trigger(TriggerExamine).Commands();
  w.Add(Says(speakers::kRenamer, "やあ◆また　会ったね。"));
  w.Add(Message("名前を　かえたければ◆いつでも　どうぞ。"));
  w.Add(OpenRenameMenu());
  w.Add(SetFlag(272));
  w.Last(Says(speakers::kRenamer, "その　名前を◆だいじに　ね。"));
}

void Map697(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  w.Exit(1, Warp(696, 5, 20, FaceKeep)).At(21, 12);
  w.Exit(2, Warp(690, 2, 32, FaceKeep)).At(9, 32);
  w.ExpectNext(3);
  Talker(w, 5, 10, 11, 4, WalkerTrigger(2, 1));
  if (!changed) {
    w.Lines(OpMessage, {"むかし　クリスタルの◆力で　ふうじられた◆魔物が　いたそうです。",
                        "その　ふういんが◆いま　とけかけて◆いると　いう　話です。", "おそろしい　ことです。"});
  } else {
    w.Lines(OpMessage,
            {"召喚士たちの　かくれ里が◆どこかに　あるそうです。", "魔物と　心を　かよわせる◆一族だとか。"});
  }
  Talker(w, 6, 6, 24, 4, WalkerTrigger(2, 3));
  if (!changed) {
    w.Lines(OpMessage, {"この国には　空を　とぶ◆船が　あるそうです。", "城の　研究所で◆つくられた　ものだとか。"});
  } else {
    w.Lines(OpMessage,
            {"吟遊詩人は　旅の中で◆うたを　おぼえて◆いくそうです。", "うたが　ふえるほど◆強く　なるのだとか。"});
  }
  Talker(w, 7, 14, 19, 3, WalkerTrigger(2, 4));
  if (!changed) {
    w.Lines(OpMessage,
            {"北の　山では◆モンクたちが◆しゅぎょうを　して　いる。", "わたしも　いつか◆行って　みたい　ものだ。"});
  } else {
    w.Add(Message("北の　山に◆塔が　たったそうだ。"));
    w.Add(PlaceKnown(46));
    w.Last(Message("しゅぎょうの　場が◆いまでは　塔の　下さ。"));
  }
  w.ExpectNext(10);
  Talker(w, 8, 16, 9, 4, 7);
  if (!changed) {
    w.Lines(OpMessage,
            {"ふるい　本に◆ふしぎな　ことばが◆書いて　ありました。", "「つるぎ　まつ　砂に◆たましい　ねむる」",
             "「ちかいの　ときを◆まちつづけて」", "どういう　意味でしょう。", "わたしには◆わかりません。"});
  } else {
    w.Lines(OpMessage, {"ある　道の◆ワープの　場所が◆うごいたそうです。", "世界が　かわった　せい◆でしょうか。"});
  }
  w.ExpectNext(changed ? 12 : 15);
  w.Blocker(9).At(10, 17).Trigger(TriggerExamine).Commands();
  w.Add(SetFlag(flags::kWellNoteRead));
  w.Lines(OpMessage, {"メモが　はさまって　いる。", "「ある　町の　井戸の◆そこに　魔物が◆ふうじられて　いる」",
                      "「井戸に　ちかづく◆べからず」"});
  w.ExpectNext(changed ? 16 : 19);
  Renamer(w);
  w.ExpectNext(changed ? 21 : 24);
  HiddenRecipe(w, 60, 12, 8, 69, 1035, 12);
  w.ExpectNext(changed ? 25 : 28);
  HiddenRecipe(w, 62, 9, 27, 79, 1036, 13);
}

constexpr MapBlock kBlocks[] = {{694, Map694}, {695, Map695}, {697, Map697}};

}  // namespace

std::span<const MapBlock> KingdomHousesBlocks() { return kBlocks; }

}  // namespace qrzt
