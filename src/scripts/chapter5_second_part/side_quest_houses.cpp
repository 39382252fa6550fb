// The side quests' small maps (1080, 1084..1088): the port town's library,
// whose writer turns each item 1118 brought to him into the next of nine
// rewards (1084); the old man's hut, where he counts the battles the party
// ran from and now and then drops something, and two synthesists wake once
// one of his drops has roused them (1085); the travelling cook's room
// (1086); the hut of the boy who loves riding birds, who trades key item 21
// for item 1118 (1087); the spot where key item 21 lies (1088); and the
// boy's riding-bird forest in the second world, where one of thirteen birds
// is the party's own (1080). 1081..1083 and 1089 stay empty.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

// Speaker names for the writer, the old man, the cook and the boy; Says and Talk show these names
// with their lines.
const Speaker kWriter{"作家"};
const Speaker kOldMan{"老人"};
const Speaker kCook{"料理人"};
const Speaker kBirdBoy{"少年"};
constexpr int16_t LookWriter = 90;
constexpr int16_t LookOldMan = 34;
constexpr int16_t LookSynthesist = 14;
constexpr int16_t LookCook = 69;
constexpr int16_t LookBirdBoy = 18;
constexpr int16_t LookRidingBird = 58;
// The writer asks for this item. The old man can drop it under flag 195, and the bird boy gives it
// for the egg.
constexpr int kWritersItem = 1118;

// A memo on a shelf: its title line, then its pages; the last page ends it.
void Memo(ScriptWriter& w, int e, int x, int y, std::string_view title,
          std::initializer_list<std::string_view> pages) {
  // Every memo covers two shelf tiles side by side, (x, y) and (x + 1, y), through one invisible
  // examine event.
  w.Event(e).At(x, y).At(x + 1, y).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  // The title goes first with a leading ◆, and the pages follow in order as separate lines.
  std::vector<std::string> lines = {"◆" + std::string(title)};
  for (const std::string_view page : pages) lines.emplace_back(page);
  w.Lines(OpMessage, lines);
}

// The writer's rewards in the order he gives them: the flag that marks
// each, the item and the line that names it.
struct Reward {
  // A flag value of 0 marks a reward not yet given; WritingScene sets the flag when it gives the
  // reward.
  int flag;
  // The item handed over and named in the thanks message.
  int item;
};
// Nine rewards, with flags 184 to 188 and then 2037 to 2040; the writer's later pages test flags
// 184 and 2040.
constexpr Reward kRewards[] = {{184, 1207},  {185, 91},    {186, 94},    {187, 1208}, {188, 92},
                               {2037, 1275}, {2038, 1276}, {2039, 1277}, {2040, 1278}};

// The writer writes a book from item 1118 and gives the next reward.
void WritingScene(ScriptWriter& w) {
  // next is the first reward whose flag is 0 when the map is built. For example, with 184 and 185
  // set and 186 clear, next is {186, 94}. If all nine flags are set, next stays nullptr: the scene
  // still plays, but no item is given.
  const Reward* next = nullptr;
  for (const Reward& r : kRewards) {
    if (w.Flag(r.flag) == 0) {
      next = &r;
      break;
    }
  }
  // last_book tests only flag 2039 and does not check next. It changes only the writer's closing
  // line.
  const bool last_book = w.Flag(2039) != 0;
  Talk(w, OpMessage, kWriter, {"おお！　それは◆まさしく　わたしの◆さがして　いた　もの！"});
  // The accepting lines run up to the Last in either closing branch. JumpTo(100) below starts the
  // refusal.
  w.Add(Choice(100, "それを　ゆずって　くれないか？◆わたす◆わたさない"));
  Talk(w, OpMessage, kWriter, {"ありがとう！◆さっそく　書くと　しよう。"});
  w.Add(Message("カリカリ……　カリカリ……◆カリカリ……◆カリカリカリ……"));
  w.Add(Message("サラサラ……　サラサラ……◆サラサラ……◆サラサラサラ……"));
  w.Add(Message("カリカリ……　サラサラ……◆カリカリ……◆サラサラ……"));
  w.Add(Message("……◆……◆カリッ！"));
  // The item is taken and flag 192 is set only on the accepting path. Flag 192 is condition 3,
  // which brings in event 32's page 2 for the rest of the visit.
  w.Add(TakeItem(kWritersItem));
  w.Add(SetFlag(192));
  Talk(w, OpMessage, kWriter, {"できた！　おかげで◆よい　本が　書けたよ。"});
  w.Chain(Sound(806));
  if (next != nullptr) {
    w.Add(Item(next->item));
    w.Add(SetFlag(next->flag));
    w.Add(Message("「" + w.ItemName(next->item) + "」を　もらった！"));
  }
  Talk(w, OpMessage, kWriter, {"これは◆ほんの　おれいだ。"});
  if (last_book) {
    w.Last(Message("　これで　書きたい　ものは◆すべて　書けたよ！"));
  } else {
    w.Last(Message("　また　あれを　見つけたら◆もって　きて　くれ。◆たのしみに　して　いるよ。"));
  }
  w.JumpTo(100);
  w.Last(Says(kWriter, "そうか……　ざんねんだ。◆気が　かわったら　いつでも◆もって　きて　くれ。"));
}

void Map1084(ScriptWriter& w) {
  const int16_t owned = w.ItemCount(kWritersItem);
  // Leaving the room readies the writer for the next visit.
  w.Step(1).At(11, 15);
  // Clearing 192 on the way out makes condition 3 false again, so on the next visit page 1 can
  // offer a new trade.
  w.Chain(Music(141));
  w.Add(ClearFlag(192));
  w.Last(Warp(516, 18, 25, FaceDown));
  // Memos 10 to 13 run along row 7 at x 4, 6, 8 and 10. Event 14 at x 12 is written by hand
  // because it also teaches a recipe.
  Memo(w, 10, 4, 7, "お金を　ぬすむ　まもの",
       {"ゴールドを　ぬすんで◆にげる　まものが　いる。◆見つけたら　すぐ　たおせ。",
        "にげられると◆お金は　もどらない。"});
  Memo(w, 11, 6, 7, "そりの　ある　けん",
       {"そりの　ある　けんは◆りょう手では　もてない。◆だが……",
        "たてと　いっしょに　もつと◆その　ちからを　はっきする。"});
  Memo(w, 12, 8, 7, "のろわれた　ゆびわ",
       {"はずせなく　なる◆ゆびわが　あると　いう。",
        "みにつける　まえに◆よく　しらべる　ことだ。◆のろいは　おそろしい。"});
  Memo(w, 13, 10, 7, "てきの　わざを　まなぶ　ジョブ",
       {"てきの　わざを　うけて◆おぼえる　ジョブが　ある。◆うけなければ　おぼえない。"});
  w.ExpectNext(15);
  // Unlike a Memo, this shelf adds LearnRecipe(65) before its last line. No flag guards it here.
  w.Event(14).At(12, 7).At(13, 7).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Add(Message("◆かんたん　りょうり"));
  w.Add(Message("だれにでも　つくれる◆りょうりを　しょうかい◆しよう。"));
  w.Add(Message("ざいりょうは◆たったの　ふたつ。"));
  w.Add(Message("まぜて　やくだけで◆できあがり。"));
  w.Add(LearnRecipe(65));
  w.Last(Message("ためして　みよう！"));
  // The hidden item on both shelf tiles; the second tile's commands are the
  // ones the event runs.
  w.Treasure(15, 14, 7, 1210, 558, 21, TreasureHidden);
  // Both tiles use the same values, 1210 and 558, so either tile gives the same hidden item.
  w.Treasure(15, 15, 7, 1210, 558, 21, TreasureHidden);
  w.ExpectNext(29);
  Memo(w, 27, 16, 7, "作家の　にっき　１",
       {"ガラクタばかり◆あつめる　男に　あった。", "だが　その　なかに◆たからが　まじって　いた。",
        "ひとは　見かけに◆よらない。"});
  Memo(w, 17, 4, 10, "作家の　にっき　２",
       {"とざされた　書庫が◆あると　いう。", "かぎは　持ち主しか◆もって　いない。"});
  Memo(w, 18, 6, 10, "作家の　にっき　３",
       {"まほうの　町の　研究所。", "ひろい　ひろい◆けんきゅうの　ための◆やかた　だった。",
        "いつか　あそこで◆書いて　みたい　ものだ。◆ゆめの　ような　ばしょだ。"});
  Memo(w, 19, 14, 10, "作家の　にっき　４",
       {"ある　王国には◆飛空艇に　のる◆騎士たちが　いる。",
        "空を　かける　すがたは◆まるで　鳥の　ようだ。◆うらやましい。", "たびに　でたい　ものだ。"});
  Memo(w, 20, 16, 10, "時の　まほう",
       {"時を　あやつる◆ジョブが　ある。", "はやく　したり◆おそく　したり。", "つかいかた◆しだいだ。"});
  Memo(w, 21, 4, 13, "いきる　古木の　森",
       {"はなす　木が　いる◆森が　ある。◆ながい　ときを　いきた　木だ。", "その　ことばには◆ちえが　ある。"});
  Memo(w, 22, 6, 13, "ぬすめる　たから",
       {"まものは　まれに◆たからを　もつ。",
        "ぬすむ　ジョブなら◆それを　手に　いれられる。◆ねばり　づよく　ためせ。"});
  Memo(w, 23, 8, 13, "作家の　にっき　５",
       {"すべてを　なおす◆くすりが　あると　いう。", "どこにも　うって　いない。"});
  Memo(w, 24, 12, 13, "作家の　にっき　６", {"わたしの　本の　ほとんどは", "この　へやで◆書いた　ものだ。"});
  Memo(w, 25, 14, 13, "作家の　にっき　７",
       {"図書館に　メモを◆わすれて　しまった。", "だれか　ひろって◆くれないか。"});
  Memo(w, 26, 16, 13, "うごくほど　よわる　ぶき",
       {"もちぬしが　うごく　ほど◆よわく　なる　ぶきが　ある。◆ふしぎな　ものだ。",
        "さいしょの　一げきに◆かけろ。"});
  w.ExpectNext(66);
  // Page 0 of the writer sets flag 180 after his request. Condition 1 then brings in page 1 of
  // event 31.
  w.Event(30).At(12, 9).Sprite(LookWriter).Trigger(3).Commands();
  Talk(w, OpMessage, kWriter,
       {"やあ　わたしは　本を◆書いて　いる　ものだ。◆この　へやで　書いて　いる。",
        "じつは　いま◆書けなくて　こまって　いる。", "たすけて　ほしい。", "ある　ものが　あれば◆書けるのだが……",
        "『" + w.ItemName(kWritersItem) + "』と　いう◆ものだ。",
        "どこかで　見つけたら◆ここへ　もって　きて◆ほしいのだ。", "おれいは　するよ。◆かならずね。"});
  w.Add(SetFlag(180));
  w.Last(Message("　たのんだよ。"));
  w.ExpectNext(75);
  w.Event(31).At(12, 9, 1).Sprite(LookWriter).Trigger(3).Condition(1).Commands();
  // owned is counted while the map is built, so page 1 either waits for the item or runs
  // WritingScene, but never both in one build.
  if (owned == 0) {
    Talk(w, OpMessage, kWriter, {"まだ　見つからないか。◆あせらなくて　いい。◆まって　いるよ。", "……。"});
    w.Last(Message("　わたしは　ずっと　ここで◆書いて　いるからね。◆たのんだよ。"));
    // In this branch, page 2 requires condition 2, flag 184, so it follows only once the first
    // reward has been given.
    w.Event(32).At(12, 9, 2).Sprite(LookWriter).Trigger(3).Condition(2).Commands();
    w.Last(Says(kWriter, "また　あれを　見つけたら◆もって　きて　くれ。◆つぎの　本が　書けるよ。"));
  } else {
    WritingScene(w);
    w.ExpectNext(101);
    // After a trade, page 2 uses condition 3 (flag 192, set by WritingScene). Page 3 uses
    // condition 4, flag 2040, which is the last reward's flag.
    w.Event(32).At(12, 9, 2).Sprite(LookWriter).Trigger(3).Condition(3).Commands();
    w.Last(Says(kWriter, "また　あれを　見つけたら◆もって　きて　くれ。◆つぎの　本が　書けるよ。"));
    w.Event(33).At(12, 9, 3).Sprite(LookWriter).Trigger(3).Condition(4).Commands();
    Talk(w, OpMessage, kWriter, {"もう　書く　ことが◆おもいつかないよ。◆すべて　書きつくした。"});
    w.Last(Message("　ありがとう。"));
  }
  w.Condition(1, IfFlagSet(180));
  w.Condition(2, IfFlagSet(184));
  w.Condition(3, IfFlagSet(192));
  w.Condition(4, IfFlagSet(2040));
}

// The old man's words on the battles the party ran from: praise for none,
// otherwise the count.
std::string OldMansWords(int32_t escapes) {
  // The count comes from the caller. For 0, the old man praises the party instead of giving a
  // number.
  if (escapes == 0) return "ほう　おまえたちは◆いちども　たたかいから◆にげた　ことが　ないのか。";
  return "おまえたちが　にげた◆かず……　" + (" " + std::to_string(escapes)) + "かいじゃな。◆……グーグー";
}

// What the old man drops, by the count of escapes and his flags: nothing,
// or the item and whether it rouses the synthesists (flag 2047) or is the
// writer's item (flag 195).
struct Drop {
  // An item of 0 means nothing drops, and Map1085 then writes no drop lines.
  int item = 0;
  // A nonzero value is set as a flag after the item is given. Only the writer's item uses it, with
  // 195.
  int then_flag = 0;
  // When true, Map1085 sets kOldMansDropRoused, which is condition 2 and wakes both synthesists.
  bool rouses = false;
};
Drop OldMansDrop(const ScriptWriter& w, int32_t e) {
  // The checks run in order and the first match wins. Zero escapes always gives item 165, which
  // rouses the synthesists.
  if (e == 0) return {165, 0, true};
  // This check matches e mod 1000 values of 0, 111, 222 and so on up to 999, for example 333 or
  // 1000. It gives item 117 only while the synthesists are not yet roused. After that, 333 falls
  // through to the next checks: 33 % 22 is 11.
  if ((e % 1000) % 111 == 0 && w.Flag(flags::kOldMansDropRoused) == 0) return {117, 0, true};
  // This check matches e mod 100 values of 0, 22, 44, 66 and 88. For example, 44 and 100 both give
  // item 1674.
  if ((e % 100) % 22 == 0) return {1674, 0, false};
  // This check matches e mod 100 values of 11, 33, 55, 77 and 99. It gives the writer's item while
  // flag 195 is 0, and item 1541 after that. A count such as 90 (90 % 22 is 2) gives nothing.
  if ((e % 100) % 22 == 11) return w.Flag(195) == 0 ? Drop{kWritersItem, 195, false} : Drop{1541, 0, false};
  return {};
}

// A synthesist who wakes and offers the synthesis of the row.
void Synthesist(ScriptWriter& w, std::string_view name, int flag, int row, int16_t ware) {
  // The sleeper's name heads the first line. The flag set below brings in his later-visit page,
  // and the shop offers the single ware passed in.
  w.Add(Message(std::string(name) + "◆ふわぁ……　よく　ねた。"));
  w.Add(Message("ん？　この　においは……◆あの　じいさんが◆おとした　ものだな。"));
  w.Add(Message("おかげで　目が◆さめたよ。"));
  w.Add(Message("おれいに　ひとつ◆合成して　やろう。"));
  w.Add(Message("ぶきを　もって◆きな。"));
  w.Add(SetFlag(flag));
  w.OpenShop(row, ShopKindSynthesis, {ware});
}

void Map1085(ScriptWriter& w) {
  // The escape count is read once per build, so the words and the drop stay fixed until the map is
  // built again.
  const int32_t escapes = w.Records().BattleCounts[0];
  const std::string words = OldMansWords(escapes);
  w.Exit(1, Warp(142, 42, 14, FaceDownAlt)).At(11, 28);
  w.Event(2).At(3, 18).Sprite(LookOldMan).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  w.Add(SetFlag(flags::kOldManTalked));
  w.Add(Says(kOldMan, words));
  // The drop is chosen at build time from the same count and from the flags as they stand then.
  const Drop drop = OldMansDrop(w, escapes);
  if (drop.item != 0) {
    w.Add(Message("ポロッ……◆老人の　ポケットから◆なにかが　おちた。"));
    // The roused flag is set before the item is handed over, in the same script.
    if (drop.rouses) w.Add(SetFlag(flags::kOldMansDropRoused));
    w.ItemGetOpen(drop.item, flags::kOldManTalked, 20);
    // Setting 195 after the writer's item means later builds give item 1541 on that branch
    // instead.
    if (drop.then_flag != 0) w.Add(SetFlag(drop.then_flag));
  }
  w.Last(UnlockInput());
  // Under condition 1 (kOldManTalked), page 1 repeats only the words and writes no drop.
  w.Event(3).At(3, 18, 1).Sprite(LookOldMan).Trigger(TriggerExamine).Condition(1).Commands();
  w.Last(Says(kOldMan, words));
  w.Condition(1, IfFlagSet(flags::kOldManTalked));
  // Events 5 and 6 are the sleeping brothers. Their page 1 requires condition 2 (roused), and
  // their page 2 requires each brother's own flag: kHeardAtBuildersHome for the elder and 2049 for
  // the younger.
  w.Event(5).At(10, 12).Sprite(LookSynthesist).Trigger(3).Commands();
  w.Last(Message("むにゃ……　ごうせい……"));
  w.Event(6).At(13, 12).Sprite(LookSynthesist).Trigger(5).Commands();
  w.Last(Message("グー……　グー……"));
  w.Event(7).At(10, 12, 1).Sprite(LookSynthesist).Trigger(3).Condition(2).Commands();
  // The elder brother uses shop row 6 with ware 1756, and the younger uses row 7 with ware 1755.
  // Their later pages reopen these same shops.
  Synthesist(w, "あにの　合成師", flags::kHeardAtBuildersHome, 6, 1756);
  w.Event(8).At(10, 12, 2).Sprite(LookSynthesist).Trigger(TriggerExamine).Condition(3).Commands();
  w.Add(Message("また　来たな。◆合成して　ほしい　ものは◆あるかい？"));
  w.OpenShop(6, ShopKindSynthesis, {1756});
  w.Event(9).At(13, 12, 1).Sprite(LookSynthesist).Trigger(5).Condition(2).Commands();
  Synthesist(w, "おとうとの　合成師", 2049, 7, 1755);
  w.Event(10).At(13, 12, 2).Sprite(LookSynthesist).Trigger(TriggerExamine).Condition(4).Commands();
  w.Add(Message("やあ　また　来たね。◆合成なら◆まかせて　おくれ。"));
  w.OpenShop(7, ShopKindSynthesis, {1755});
  w.Condition(2, IfFlagSet(flags::kOldMansDropRoused));
  w.Condition(3, IfFlagSet(flags::kHeardAtBuildersHome));
  w.Condition(4, IfFlagSet(2049));
}

// The cook's story, told in both of the cook's talks.
void CooksStory(ScriptWriter& w) {
  Talk(w, OpMessage, kCook,
       {"わたしは　たびの◆料理人。　いまは　ある◆お城で　はたらいて　いるの。",
        "でも　もうすぐ◆けいやくが　きれるのよ。", "わたしの　料理を◆たべたい　ひとは◆いないかしら。"});
}

void Map1086(ScriptWriter& w) {
  w.Exit(1, Warp(608, 11, 20, FaceKeep)).At(10, 14);
  // Page 0 tells only the story. Page 1, under condition 1 (kHungryManMet), tells it again and
  // adds the offer about the magic town.
  w.Event(10).At(10, 5).Sprite(LookCook).Trigger(TriggerStep).Commands();
  w.Add(LockInput());
  CooksStory(w);
  w.Last(UnlockInput());
  w.ExpectNext(7);
  w.Event(11).At(10, 5, 1).Sprite(LookCook).Trigger(TriggerStep).Condition(1).Commands();
  w.Add(LockInput());
  CooksStory(w);
  w.Add(Choice(50, "まほうの　町を　おしえますか？◆おしえる◆だまって　いる"));
  Talk(w, OpMessage, kCook,
       {"まほうの　町で？◆それは　いい　はなしね！◆さっそく　いって　みるわ。", "ありがとう！"});
  // kCookCame is condition 2. It brings in the invisible page 2 on the cook's tile, so she is no
  // longer seen after she leaves.
  w.Add(SetFlag(flags::kCookCame));
  w.Add(Message("料理人は　いそいで◆へやを　とびだして◆いった。"));
  w.Last(UnlockInput());
  // The lines after JumpTo(50) answer the choice's second option, and the cook stays.
  w.JumpTo(50);
  Talk(w, OpMessage, kCook, {"そう……。◆どこか　ないかしら。", "また　なにか　きいたら◆おしえてね。"});
  w.Last(UnlockInput());
  w.Event(12).At(10, 5, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2);
  w.ExpectNext(53);
  w.Treasure(20, 5, 9, 1523, 401, 21, TreasureHidden);
  w.Treasure(22, 14, 11, 1534, 591, 22, TreasureHidden);
  w.Condition(1, IfFlagSet(flags::kHungryManMet));
  w.Condition(2, IfFlagSet(flags::kCookCame));
}

void Map1088(ScriptWriter& w) {
  w.Exit(1, Warp(112, 37, 60, FaceLeftAlt)).At(26, 29);
  w.Event(10).At(13, 9).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1), {"なにか　うまってる。◆ほって　みよう。"});
  w.Add(Message("……　……　……"));
  w.Chain(Sound(806));
  w.Add(Message("だいじな　ものを　見つけた！"));
  // Key item 21 comes with flag 196. Flag 196 covers this dig spot through condition 1, and it
  // opens the bird boy's trade page in Map1087.
  w.Add(KeyItem(21));
  w.Add(MemberAsLeader(4));
  Talk(w, OpMessage, Member(4), {"なんだか◆あたたかいな。◆いきて　いる　みたいだ。"});
  w.Add(MemberAsLeader(0));
  w.Add(SetFlag(196));
  w.Last(UnlockInput());
  w.Cover(11, 1).At(13, 9);
  w.Condition(1, IfFlagSet(196));
}

void Map1087(ScriptWriter& w) {
  // All four pages of the boy share this one walker trigger.
  const int16_t boy = WalkerTrigger(0, 1);
  w.Exit(1, Warp(111, 85, 76, FaceDownAlt)).At(11, 22);
  w.Event(10).At(13, 14, 0).Sprite(LookBirdBoy).Trigger(boy).Commands();
  Talk(w, OpMessage, kBirdBoy,
       {"ぼくは　ひとりで◆たびを　して　いるんだ。◆あいぼうの　鳥を　さがして。",
        "きみたちには　" + std::string(names::kRidingBird) + "が◆いるんだね。◆うらやましいなあ。",
        "ぼくも　いつか◆じぶんの　鳥と◆いっしょに　たびが　したい。",
        "もし　鳥の　たまごを◆見つけたら　おしえて◆くれないかな？"});
  // Flag 136 is condition 1 and brings in the waiting page 1.
  w.Add(SetFlag(136));
  w.Last(Message("　おれいは　ちゃんと◆するからさ！"));
  w.Event(11).At(13, 14, 1).Sprite(LookBirdBoy).Trigger(boy).Condition(1).Commands();
  w.Last(Says(kBirdBoy, "どう？　鳥の　たまごは◆見つかった？◆ずっと　まって　いるよ。"));
  w.ExpectNext(9);
  // Page 2 requires flag 196, which Map1088 sets when the egg is dug up.
  w.Event(12).At(13, 14, 2).Sprite(LookBirdBoy).Trigger(boy).Condition(2).Commands();
  Talk(w, OpMessage, kBirdBoy, {"あっ！　それは◆鳥の　たまご！◆ぼくに　ゆずって　くれない？"});
  w.Add(Choice(100, "おねがい！　ゆずって！◆ゆずる◆ゆずらない"));
  Talk(w, OpMessage, kBirdBoy, {"ほんとうに！？"});
  w.Add(Message("◆少年に　たまごを　わたした。"));
  Talk(w, OpMessage, kBirdBoy, {"ありがとう！◆だいじに　そだてるよ！", "これは　おれいだよ。"});
  // The egg is taken, and flag 197 marks the trade. Flag 197 is condition 3 here and trade_done in
  // Map1080, where it also picks the boy's line and an ExpectNext value.
  w.Add(TakeKeyItem(21));
  w.Add(SetFlag(197));
  w.Add(Sound(806));
  w.Add(Item(kWritersItem));
  w.Last(Message("「" + w.ItemName(kWritersItem) + "」を　手に入れた"));
  w.JumpTo(100);
  w.Last(Says(kBirdBoy, "そっか……　ざんねん。"));
  w.Event(13).At(13, 14, 3).Sprite(LookBirdBoy).Trigger(boy).Condition(3).Commands();
  Talk(w, OpMessage, kBirdBoy, {"ほんとうに　ありがとう。◆この　子は　げんきだよ。"});
  w.Last(Message("　つぎは　鳥たちの◆らくえんを　つくるんだ。◆きっと　見に　きてね！"));
  w.Condition(1, IfFlagSet(136));
  w.Condition(2, IfFlagSet(196));
  w.Condition(3, IfFlagSet(197));
}

// The boy shows the party the forest full of birds.
void BirdForestScene(ScriptWriter& w, bool trade_done) {
  w.Add(LockInput());
  Talk(w, OpMessage, kBirdBoy, {"やあ　きみたち！◆ぼくだよ。◆おぼえて　いる？"});
  // trade_done only changes which line the boy uses to open his story.
  if (trade_done) {
    Talk(w, OpMessage, kBirdBoy,
         {"あの　たまごから◆あいぼうが　うまれたんだ。◆ほんとうに　ありがとう。",
          "きみたちの　おかげで◆鳥たちの　らくえんが◆できたんだよ。"});
  } else {
    Talk(w, OpMessage, kBirdBoy, {"ついに　鳥たちの◆らくえんが　できたんだよ。"});
  }
  Talk(w, OpMessage, kBirdBoy,
       {"……。", "あれ？　きみたちの◆" + std::string(names::kRidingBird) + "が　いないね。◆はぐれちゃったの？",
        "もしかしたら◆この　森に　まよいこんで◆いるかも　しれない。", "見て！"});
  w.Chain(Music(53));
  // Each Wait equals the pan's second argument divided by its fourth: 384/2 = 192, 288/2 = 144 and
  // 96/4 = 24. The three pans' first two arguments each sum to zero (32 - 32 + 0, 384 - 288 - 96).
  w.Add(PanView(32, 384, 1, 2));
  w.Add(Wait(192));
  Talk(w, OpMessage, kBirdBoy, {"でも　こんなに　たくさん◆いると　どれが　きみたちの◆鳥か　わからないね。"});
  // kBirdForestShown is condition 1. It moves the boy from (26, 32) to his page at (26, 26), where
  // he asks about the bird.
  w.Add(SetFlag(flags::kBirdForestShown));
  w.Add(PanView(-32, -288, -1, -2));
  w.Add(Wait(144));
  Talk(w, OpMessage, kBirdBoy,
       {"のって　みれば◆わかると　おもうよ。", "ぼくの　鳥たちは◆ぼくにしか　なつかない。",
        "しらない　ひとは◆ふりおとされるから◆気を　つけて。"});
  w.Add(PanView(0, -96, 0, -4));
  w.Add(Wait(24));
  w.Last(UnlockInput());
}

// The tiles the thirteen birds may stand on, as x * 100 + y.
constexpr int kBirdTiles[13] = {1509, 2407, 2913, 3016, 2620, 2723, 3411, 2320, 2414, 1622, 1215, 1822, 2518};

// A bird's try-to-ride question; the party's call and the bird's cry.
void RideQuestion(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Message(std::string(names::kRidingBird) + "？「クエッ？」"));
  w.Add(Choice(100, "この　鳥を　つれていきますか？◆つれて　いく◆ちがう　鳥だ"));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Message("「おいで！」"));
}

void Map1080(ScriptWriter& w) {
  // Only a value of exactly 1 counts for these flags.
  const bool trade_done = w.Flag(197) == 1;
  const bool bird_joined = w.Flag(flags::kKeepersBirdJoined) == 1;
  w.Exit(1, Warp(136, 85, 76, FaceDownAlt)).At(26, 38);
  // Both conditions are bound before the events that cite them.
  w.Condition(1, IfFlagSet(flags::kBirdForestShown));
  w.Condition(2, IfFlagSet(flags::kKeepersBirdJoined));
  w.Event(10).At(26, 32).Sprite(LookBirdBoy).Trigger(TriggerExamine).Commands();
  BirdForestScene(w, trade_done);
  // The boy's two spots swap roles: after the forest is shown, (26, 32) holds an inert page and
  // (26, 26) gets his talking pages.
  w.Inert(11).At(26, 32, 1).Condition(1);
  w.Inert(12).At(26, 26);
  w.Event(13).At(26, 26, 1).Sprite(LookBirdBoy).Trigger(TriggerExamine).Condition(1).Commands();
  w.Last(Says(kBirdBoy, "きみたちの　鳥は◆見つかった？◆のって　たしかめて　みて。"));
  w.Event(14).At(26, 26, 2).Sprite(LookBirdBoy).Trigger(TriggerExamine).Condition(2).Commands();
  Talk(w, OpMessage, kBirdBoy, {"見つかって　よかったね！◆やっぱり　あいぼうが◆いちばんだよね。"});
  w.Last(Message("　また　あそびに◆きてね。"));
  w.Inert(16).At(24, 26).At(25, 26).At(27, 26);
  // The birds' tiles shuffled once per entry.
  int tiles[13];
  // The constant table is copied so the shuffle never changes it.
  for (int k = 0; k < 13; ++k) tiles[k] = kBirdTiles[k];
  // The loop makes 201 passes (0 to 200). Each pass swaps two slots drawn with w.Draw(13); when
  // both draws are equal, nothing changes.
  for (int pass = 0; pass <= 200; ++pass) {
    const int a = w.Draw(13);
    const int b = w.Draw(13);
    std::swap(tiles[a], tiles[b]);
  }
  // Each group of three birds shares one speed.
  constexpr int kSpeeds[4] = {0, 6, -1, 14};
  // k = 3 * group + i covers 0 to 11 exactly once, which leaves tiles[12] for the party's own bird
  // in event 40.
  for (int i = 0; i < 3; ++i) {
    for (int group = 0; group < 4; ++group) {
      const int k = 3 * group + i;
      // Events 20 to 31 get triggers WalkerTrigger(8, 1) + k. Each gets w.Here() as its script,
      // taken before the commands below are written, so the twelve share one script.
      w.Event(20 + k)
          .At(tiles[k] / 100, tiles[k] % 100)
          .Sprite(LookRidingBird)
          .Trigger(static_cast<int16_t>(WalkerTrigger(8, 1) + k))
          .Speed(kSpeeds[group])
          .Script(w.Here());
    }
  }
  // The value follows trade_done, which changed the length of the boy's scene written above.
  w.ExpectNext(trade_done ? 26 : 25);
  // Once the party's bird has joined, the twelve other birds only cry, and no event 40 is written.
  if (bird_joined) {
    w.Last(Message("「クエーッ！」"));
    return;
  }
  RideQuestion(w);
  w.Add(Message("「クエーッ！」"));
  // The party is moved to (70, 70) on this same map while the bird throws it off. It then lands at
  // 136 (85, 76), the same cell exit 1 leads to.
  w.Add(Warp(1080, 70, 70, FaceDownAlt));
  w.Add(Wait(30));
  w.Add(Message("鳥は　あばれだした！◆しっかり　つかまって……"));
  w.Add(Message("だめだ！　この　鳥は◆あいぼうじゃない！"));
  w.Add(UnlockInput());
  w.Last(Warp(136, 85, 76, FaceDownAlt));
  // The second option only unlocks input, and the party stays in the forest.
  w.JumpTo(100);
  w.Last(UnlockInput());
  // The party's own bird.
  w.Event(40)
      .At(tiles[12] / 100, tiles[12] % 100)
      .Sprite(LookRidingBird)
      .Trigger(WalkerTrigger(8, 15))
      .Speed(2)
      .Commands();
  // The party's bird stands on tiles[12], the slot the loop left unused. Its trigger, (8, 15), and
  // its speed, 2, are its own.
  RideQuestion(w);
  w.Add(Message(std::string(names::kKeepersBird) + "「クエッ！　クエーッ！」"));
  w.Add(SetFlag(flags::kKeepersBirdJoined));
  w.Add(BirdAfterWarp());
  w.Add(Music(97));
  // If the copy parked at slot 4 stands exactly on (85, 76), the party lands on y 77; otherwise it
  // lands on y 76. The arrival is never that same cell.
  const auto [airship_x, airship_y] = w.ParkedCopyCell(4, 0);
  w.Add(Warp(136, 85, airship_x == 85 && airship_y == 76 ? 77 : 76, FaceDownAlt));
  w.ExpectNext(111);
  w.Last(UnlockInput());
}

// The blocks are listed with 1088 before 1087 and 1080 last. 1081 to 1083 and 1089 are listed with
// nullptr.
constexpr MapBlock kBlocks[] = {{1084, Map1084}, {1085, Map1085}, {1086, Map1086}, {1088, Map1088},
                                {1087, Map1087}, {1080, Map1080}, {1081, nullptr}, {1082, nullptr},
                                {1083, nullptr}, {1089, nullptr}};

}  // namespace

// Returns a span over all ten entries in their listed order.
std::span<const MapBlock> SideQuestHousesBlocks() { return kBlocks; }

}  // namespace qrzt
