// The party's home town (510) and its buildings: the elders' house where the
// crystal shard gives its job (511), a house with pots (512), the beginners'
// hall (513), the shop hall (514) and the inn (515). Townspeople and elders
// speak a second set of lines once the world has changed (flag 218).
#include <string>
#include <vector>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// One constant feeds both the hall's door caption in Map510 and the greetings in Townspeople and
// Map513, so the hall's name is set in one place.
constexpr const char* kHallName = names::kBeginnersHall;

// A townsperson standing or walking, whose lines are written next.
void Talker(ScriptWriter& w, int e, int x, int y, int look, int trigger) {
  // Commands() is called last, so whatever the caller adds next becomes this event's commands. The
  // trigger is passed through unchanged: a plain number for standing people, or a WalkerTrigger
  // value for walkers.
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

void Townspeople(ScriptWriter& w) {
  // Only a flag value of exactly 1 selects the changed lines; any other value keeps the first set.
  const bool changed = w.Flag(flags::kSecondWorld) == 1;
  // Both sets of lines take commands 10..15.
  w.ExpectNext(10);
  Talker(w, 8, 36, 28, 27, 2);
  if (!changed) {
    w.Lines(OpMessage, {"おかえり！　ぶじだったか。", "長老さまが　ずっと◆まっておられたぞ。"});
  } else {
    w.Lines(OpMessage, {"大地震のあと　みんな◆ぶじだったか？"});
  }
  // The next index depends on how many lines the branch above wrote. The unchanged branch writes
  // two lines, so 10 becomes 12; the changed branch writes one, so 10 becomes 11.
  w.ExpectNext(changed ? 11 : 12);
  Talker(w, 10, 23, 31, 26, WalkerTrigger(0, 8));
  w.Lines(OpMessage, {changed ? "こわいよう……。" : "おかえりなさい！"});
  w.ExpectNext(changed ? 12 : 13);
  Talker(w, 11, 10, 28, 27, WalkerTrigger(0, 4));
  if (!changed) {
    w.Lines(OpMessage,
            {"このあいだの　地震で　山に◆あたらしい洞窟が◆できたらしい。", "近づかないほうが　いいぞ。"});
  } else {
    w.Lines(OpMessage, {"町のまわりに　見たこともない◆魔物が　出るんだ。", "外へ出るなら　気をつけな。"});
  }
  // Both branches of the talker above write two lines, so the gap between the two sets holds: 13
  // becomes 15, and 12 becomes 14.
  w.ExpectNext(changed ? 14 : 15);
  Talker(w, 12, 34, 13, 27, 2);
  if (!changed) {
    w.Lines(OpMessage, {std::string(kHallName) + "へ　ようこそ。◆旅の心得を　学べるよ。"});
  } else {
    w.Lines(OpMessage, {"こんなときこそ　学ぶことが◆大事さ。", "中で　本を　読んでいくといい。"});
  }
  // The sets meet again here. The unchanged branch writes one line (15 to 16) and the changed
  // branch writes two (14 to 16), so this walker starts at 16 in both worlds.
  w.ExpectNext(16);
  Talker(w, 9, 25, 13, 25, WalkerTrigger(0, 2));
  w.Lines(OpMessage, {"この村には　４人の　長老さまが◆いるのよ。"});
}

void Map510(ScriptWriter& w) {
  w.Condition(1, IfFlagSet(flags::kHomeAgain));
  w.Condition(2, IfFlagSet(2062));
  // The exit covers the border of the 0..39 rectangle rather than one tile, so the party leaves
  // town by any edge of the map.
  w.Exit(1, Warp(112, 19, 64, FaceDown)).Border(0, 0, 39, 39);
  // Map511's exit back to town lands on (7, 9), one tile below this door. The shop and inn exits
  // return the same way, one row below their doors.
  w.Exit(2, Warp(511, 12, 17, FaceUp)).At(7, 8);
  w.Exit(3, Warp(512, 14, 17, FaceUp)).At(28, 10);
  w.ExpectNext(4);
  w.DoorWarp(4, kHallName, Music(85), Warp(513, 9, 15, FaceUp)).At(35, 12);
  w.Exit(5, Warp(514, 7, 23, FaceUp)).At(6, 23);
  w.Exit(6, Warp(514, 23, 23, FaceUp)).At(12, 23);
  w.Exit(7, Warp(515, 11, 17, FaceUp)).At(26, 23);
  Townspeople(w);
  w.ExpectNext(17);
  w.Step(13).At(37, 30);
  w.Add(LockInput());
  w.Add(MemberAsLeader(1));
  w.Add(Wait(10));
  w.Add(MessageBottom("やっと　" + names::Place(2) + "に◆帰ってきた。◆長老さまに　知らせに　行こう。"));
  w.Add(MemberAsLeader(0));
  w.Add(SetFlag(flags::kHomeAgain));
  w.Add(UnlockInput());
  w.Last(Warp(511, 12, 17, FaceUp));
  // The cover stands on the same tile as step 13 and names condition 1. That condition tests
  // kHomeAgain, the flag the step itself sets.
  w.Cover(14, 1).At(37, 30).Passage(2);
  w.ExpectNext(25);
  w.Chest(21, 3, 37, 7, TreasureFixed);
  w.ItemGet(8, 704, 7);
  w.ExpectNext(29);
  w.Event(23).Area(18, 34, 19, 34).Sprite(LookBlocker).Trigger(TriggerStep).Commands();
  w.Last(Message("井戸の水は　つめたい。"));
  w.ExpectNext(30);
  Talker(w, 30, 15, 36, 35, 3);
  w.Add(Message("わしも　近ごろ　もの忘れが◆ひどくてのう。"));
  w.Add(Message("忘れんうちに　これを◆教えておこう。"));
  // Flag 2062 records the gift. The same flag is condition 2 above, which brings up event 31 on
  // layer 1 of this tile.
  w.Gift(LearnRecipe(2), 2062, w.RecipeLearned(2));
  w.ExpectNext(36);
  // This elder replaces the first once condition 2 holds. He keeps only the opening remark, with
  // no gift.
  w.Event(31).At(15, 36, 1).Sprite(35).Trigger(3).Condition(2).Commands();
  w.Last(Message("わしも　近ごろ　もの忘れが◆ひどくてのう。"));
}

// The first elder shows the shard that was found with the foundlings, and
// the shard's power becomes the party's job.
void ShardScene(ScriptWriter& w) {
  // These commands continue the ones opened by Talker 2 in Map511, because ShardScene is called
  // right after that Talker.
  w.Add(LockInput());
  for (const char* line : {"おお　よくぞ　もどった。", "クリスタルを◆見つけたそうじゃな。",
                           "おまえたちを　赤子のころから◆育ててきたが……。", "見せたいものが　あるのじゃ。"}) {
    w.Add(Message(line));
  }
  w.Speech(1, OpMessage, {"長老さま　それは？"});
  w.Add(Message("まあ　見るがよい。"));
  // kShardOnStage is condition 1 of Map511, which shows event 19 (sprite 1012) on layer 1 at (7,
  // 10). The flag is cleared again before the scene ends, so the shard stays visible only during
  // these lines.
  w.Add(SetFlag(flags::kShardOnStage));
  w.Add(MemberAsLeader(2));
  w.Add(Face(0, FaceRightAlt));
  for (const char* line :
       {"光る　かけら……？", "これは　クリスタルの◆かけらじゃ。", "おまえたちと　いっしょに　森で◆見つかった。",
        "わたしたちと　いっしょに……？", "そうじゃ。ずっと◆しまっておいたのじゃ。"}) {
    w.Add(MessageBottom(line));
  }
  w.Add(MemberAsLeader(4));
  for (const char* line : {"４つの　クリスタルの　どれかが◆くだけたの？", "まさか……。", "それは　わからぬ。",
                           "じゃが　クリスタルを◆ときはなつのが　おまえたちの◆つとめなのじゃろう。",
                           "このかけらを◆もっていきなさい。", "さあ　受け取るのじゃ。"}) {
    w.Add(MessageBottom(line));
  }
  w.Add(ClearFlag(flags::kShardOnStage));
  // kEldersShardGiven is condition 2 of Map511. It swaps the doorway message for exit 11 and
  // brings in the elder of event 12.
  w.Add(SetFlag(flags::kEldersShardGiven));
  w.Speech(1, OpMessageBottom, {"はい……かならず。"});
  w.Add(MemberAsLeader(0));
  w.Add(Message("かけらから　ふしぎな力が◆流れこんでくる……！"));
  // The job is granted by the fanfare's own command, GrantJobToAll(8), and the message reads its
  // name from the same id 8.
  w.Fanfare(OpMessage, "かけらから　「" + w.JobName(8) + "」の◆ジョブを　さずかった！", {GrantJobToAll(8)});
  w.Add(UnlockInput());
}

void Elders(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) == 1;
  // The shard scene runs on into the first elder's later words.
  w.ExpectNext(52);
  w.Event(12).At(6, 9, 1).Sprite(34).Trigger(6).Condition(2).Commands();
  if (!changed) {
    w.Lines(OpMessage, {"気をつけて　行くのじゃぞ。"});
  } else {
    w.Lines(OpMessage,
            {"世界が　すっかり◆かわってしまった……。", "じゃが　おまえたちなら　きっと◆だいじょうぶじゃ。"});
  }
  // Event 12 writes one line in the unchanged world (52 to 53) and two in the changed one (52 to
  // 54).
  w.ExpectNext(changed ? 54 : 53);
  Talker(w, 3, 6, 8, 34, 6);
  if (!changed) {
    w.Lines(OpMessage, {"クリスタルが　ふうじられてから◆地震が　つづいておる。", "魔物も　ふえた。",
                        "なにかが　おこっておるのじゃ。"});
  } else {
    w.Lines(OpMessage,
            {"大地が　ひとつに◆なってしまうとは……。", "見なれぬ　土地が　あらわれた。", "気を　ぬくでないぞ。"});
  }
  w.ExpectNext(changed ? 57 : 56);
  Talker(w, 8, 9, 8, 34, 4);
  if (!changed) {
    w.Add(Message("わしは　料理番の　長老じゃ。"));
    w.Add(Message("ジョブの力は　きっと◆役に立つ。"));
    w.Add(Message("わしからも　はなむけじゃ。"));
  } else {
    w.Add(Message("おまえたちが　見つかった森は◆もう　ないそうじゃ。"));
    w.Add(Message("あのころ　はじめて◆作ってやった　料理を◆おぼえておるか？"));
    w.Add(Message("あれを　もう一度　教えよう。"));
    w.Add(Message("旅の　おともに　するがよい。"));
  }
  w.Gift(LearnRecipe(3), 590, w.RecipeLearned(3));
  // The gift's commands come on top of the messages: three messages plus the gift take 56 to 63,
  // and four take 57 to 65. So Gift takes four commands here.
  w.ExpectNext(changed ? 65 : 63);
  // Flag 590 from the gift above is condition 12 of Map511. This elder then stands on layer 1 in
  // place of Talker 8.
  w.Event(9).At(9, 8, 1).Sprite(34).Trigger(4).Condition(12).Commands();
  w.Lines(OpMessage, {"腹が　へっては◆旅は　できぬぞ。", "しっかり　食べるのじゃ。"});
  w.ExpectNext(changed ? 67 : 65);
  Talker(w, 5, 9, 9, 34, 4);
  if (!changed) {
    w.Lines(OpMessage, {"北東に　" + names::Place(3) + "が　ある。",
                        std::string("そこから　船で◆") + names::kScholar + "の◆町へ　行けるはずじゃ。",
                        "学者は　クリスタルを◆しらべておる。", "わたしたち　行ってみます！"});
    // Only the unchanged world builds event 6, which follows Talker 5's four lines (65 to 69). It
    // appears when kMansionGirlMet is set.
    w.ExpectNext(69);
    w.Event(6).At(9, 9, 1).Sprite(34).Trigger(4).Condition(3).Commands();
    w.Lines(OpMessage, {names::Place(3) + "は　どうじゃった？"});
  } else {
    w.Lines(OpMessage, {"世界は　かわっても　ここは◆おまえたちの　ふるさとじゃ。",
                        "つかれたら　いつでも◆もどってくるがよい。", "たのんだぞ。"});
  }
}

void Map511(ScriptWriter& w) {
  w.Condition(1, IfFlagSet(flags::kShardOnStage));
  w.Condition(2, IfFlagSet(flags::kEldersShardGiven));
  w.Condition(3, IfFlagSet(flags::kMansionGirlMet));
  w.Condition(12, IfFlagSet(590));
  // Until the shard is given, this step at the doorway only shows a message. Exit 11 takes over
  // the same tile on layer 1 under condition 2.
  w.Step(1).At(12, 18);
  w.Last(Message("まだ　長老さまに　あいさつして◆いないよ。"));
  w.Exit(11, Warp(510, 7, 9, FaceDown)).At(12, 18, 1).Condition(2);
  w.ExpectNext(3);
  Talker(w, 2, 6, 9, 34, 6);
  ShardScene(w);
  Elders(w);
  w.Event(18).At(7, 10).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 4));
  w.Event(19).At(7, 10, 1).Sprite(1012).Trigger(WalkerTrigger(9, 4)).Condition(1);
}

void Map512(ScriptWriter& w) {
  w.Condition(11, IfFlagSet(705));
  w.Condition(12, IfFlagSet(554));
  w.Exit(1, Warp(510, 28, 11, FaceDown)).At(14, 18);
  w.Event(2).Area(2, 5, 3, 5).Sprite(1011).Trigger(TriggerExamine);
  w.Event(3).Area(11, 5, 12, 5).Area(14, 5, 15, 5).Sprite(LookPot).Trigger(TriggerExamine);
  w.ExpectNext(2);
  w.Chest(4, 13, 5, 11, TreasureFixed);
  // Flag 705 records the gold. It is also condition 11 of this map, just as flag 554 from the
  // recipe below is condition 12.
  w.Gift(Gold(250), 705, ScriptWriter::GoldObtained(250));
  w.ExpectNext(6);
  w.Chest(6, 16, 5, 12, TreasureFixed);
  w.Gift(LearnRecipe(55), 554, w.RecipeLearned(55));
  w.ExpectNext(10);
  Talker(w, 10, 5, 9, 29, 3);
  w.Lines(OpMessage, {std::string("うわさだが　") + names::Place(3) + "の◆地下に　すてられた　通路が◆あるそうだ。",
                      "そこには　おそろしい　魔物が◆すんでいるとか……。"});
}

// The beginners' hall: eight books on the shelves, read from in front.
void Books(ScriptWriter& w) {
  // Each book's first_command must equal the previous book's first_command plus its page count,
  // since each page takes one command. For example, 24 = 20 + 4 and 32 = 24 + 8. Adding a page
  // means shifting every later value.
  const struct {
    int x;
    int first_command;
    std::vector<std::string> pages;
  } kBooks[] = {
      {5,
       20,
       {"『ジョブの　かえかた』", "メニューの　ジョブで　ジョブを◆かえられる。",
        "ジョブごとに　とくいな　ことが◆ちがう。", "いろいろ　ためしてみよう。"}},
      {6,
       24,
       {"『アビリティ　その１』", "戦いに　勝つと　ＡＢＰが◆もらえる。", "ＡＢＰが　たまると",
        "ジョブレベルが　上がる。", "レベルが　上がると◆アビリティを　おぼえる。", "おぼえた　アビリティは",
        "ジョブを　かえても　忘れない。", "どんどん　おぼえよう。"}},
      {7,
       32,
       {"『アビリティ　その２』", "アビリティには", "いくつかの　しゅるいが　ある。", "コマンドに　なるもの。",
        "いつも　はたらくもの。", "そうびを　ふやすもの。", "どれも", "しゅるいごとに　ひとつずつ◆つけられる。",
        "くみあわせを　考えよう。"}},
      {8,
       41,
       {"『アビリティ　その３』", "ジョブには　ポイントが　ある。", "アビリティにも　ポイントが◆ある。",
        "つけられるのは", "ジョブの　ポイントまで。", "ポイントは　レベルで　ふえる。",
        "よく　考えて　えらぼう。"}},
      {10,
       48,
       {"『９つの　ぞくせい』", "まほうや　ぶきには　ぞくせいが◆ある。", "ほのお　れいき　いかずち　など",
        "ぜんぶで　９つ。", "ぞくせいの　ない◆ものも　ある。", "てきの　よわみを　つけば",
        "大きな　ダメージに　なる。"}},
      {11,
       55,
       {"『はじめての　たたかい』", "たたかいが　くるしいときは", "にげるのも　手だ。",
        "Ｑか　Ｗを　おしつづければ", "にげだせる。"}},
      {12,
       60,
       {"『じょうたい　いじょう』", "どく：すこしずつ◆ＨＰが　へる。", "くらやみ：こうげきが◆あたりにくい。",
        "ちんもく：まほうが◆つかえない。", "ねむり：うごけない。", "こんらん：みかたを◆こうげきする。",
        "いし：うごけなくなる。", "アイテムで　なおそう。"}},
      {13,
       68,
       {"『ぜんれつと　こうれつ』", "ぜんれつは◆こうげきが　つよい。", "そのぶん　うける　ダメージも◆大きい。",
        "こうれつは◆こうげきが　よわい。", "うける　ダメージも　小さい。", "まほうつかいは　こうれつが◆いい。"}},
  };
  // The count 8 matches the number of rows in kBooks. Event ids run from 20 to 27, and every book
  // is placed on row 8.
  for (int k = 0; k < 8; ++k) {
    w.ExpectNext(kBooks[k].first_command);
    w.Event(20 + k).At(kBooks[k].x, 8).Sprite(LookInvisible).Trigger(0).Commands();
    w.Lines(OpMessage, kBooks[k].pages);
  }
}

void Map513(ScriptWriter& w) {
  w.Step(1).At(9, 16);
  w.Chain(Music(56));
  w.Last(Warp(510, 35, 13, FaceDown));
  w.ExpectNext(3);
  Talker(w, 2, 8, 14, 19, 5);
  w.Lines(OpMessage, {std::string(kHallName) + "へ　ようこそ。", "人手も　場所も　たりなくてね。",
                      "本は　左の　たなから　読むと◆いいよ。"});
  Talker(w, 3, 7, 11, 28, 2);
  w.Lines(OpMessage, {"たるや　つぼの　中には◆アイテムが　ある　ことが◆あるぞ。"});
  w.ExpectNext(7);
  w.Chest(4, 6, 11, 12, TreasureFixed);
  w.ItemGet(552, 706, 12);
  Talker(w, 6, 11, 11, 28, 2);
  w.Lines(OpMessage, {"その　たからばこは　わしからの◆プレゼントじゃ。"});
  // Flag 707 is set inside the chest event below. Once it is set, condition 13 brings up the old
  // man's second remark and the opened-chest sprite on layer 1.
  w.Condition(13, IfFlagSet(707));
  w.ExpectNext(12);
  w.Event(7).At(11, 11, 1).Sprite(28).Trigger(2).Condition(13).Commands();
  w.Lines(OpMessage, {"おどろいたかね？", "たからばこに　魔物が　ひそんで◆いることも　あるのじゃ。"});
  w.ExpectNext(14);
  w.Event(8).At(12, 11).Sprite(LookChestClosed).Trigger(TriggerExamine).Commands();
  w.Add(Message("たからばこの　中に　魔物が◆いた！"));
  // The item is added only after the battle command, so it is received once the monster in the
  // chest has been fought.
  w.Add(Battle(5));
  w.Add(Item(801));
  w.Add(SetFlag(707));
  w.Add(Sound(806));
  w.Last(Message("「" + w.ItemName(801) + "」を手に入れた"));
  w.Event(9).At(12, 11, 1).Sprite(LookChestOpened).Trigger(2).Condition(13);
  Books(w);
}

void Map514(ScriptWriter& w) {
  w.Condition(12, IfFlagSet(555));
  w.Exit(1, Warp(510, 6, 24, FaceDown)).At(7, 24);
  w.Exit(2, Warp(510, 12, 24, FaceDown)).At(23, 24);
  w.Event(3).At(26, 15).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(1, ShopKindWeapons, {102, 130, 170, 190});
  w.Event(4).At(22, 15).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(2, ShopKindArmour, {420, 451, 551, 552, 701, 801});
  w.Event(5).At(6, 20).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(3, ShopKindItems, {1, 9, 10, 8, 21, 1206});
  w.Event(6).At(6, 12).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(4, ShopKindMagic, {901, 902, 903, 919, 920, 921});
  // The clerk stands at (26, 14) and (22, 14), one row above the weapon and armour counters at
  // (26, 15) and (22, 15).
  w.Event(7).At(26, 14).At(22, 14).Sprite(23).Trigger(1);
  // This clerk's tiles, (5, 12) and (5, 20), sit one column left of the magic and item counters.
  w.Event(8).At(5, 12).At(5, 20).Sprite(23).Trigger(5);
  w.Blocker(9).At(6, 23);
  w.ExpectNext(7);
  w.Event(10).At(16, 10).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(89), 555, w.RecipeLearned(89));
  // Flag 555 from the recipe gift is condition 12. This event replaces event 10 on layer 1 once
  // the recipe is learned.
  w.Event(11).At(16, 10, 1).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(12);
}

void Map515(ScriptWriter& w) {
  w.Exit(1, Warp(510, 26, 24, FaceDown)).At(11, 18);
  w.Event(2).At(10, 5).Sprite(LookPot).Trigger(TriggerExamine);
  w.Event(4).At(14, 13).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(1, ShopKindInn, {20});
  w.Event(5).At(14, 12).Sprite(23).Trigger(TriggerExamine);
  // The renaming service's commands stand even after he has left.
  w.ExpectNext(3);
  // The commands below are added whether or not the Talker is placed. So the next commands begin
  // at 3 in both cases.
  if (w.Flag(flags::kRenamerGone) == 0) Talker(w, 11, 16, 14, 82, TriggerExamine);
  w.Add(Message("わたしは　旅の　名づけ親。"));
  w.Add(Message("名前を　かえたい　ときは◆おまかせあれ。"));
  w.Add(OpenRenameMenu());
  w.Add(SetFlag(flags::kFirstRenamerPlace));
  w.Last(Message("また　どうぞ。"));
}

// Each row pairs a map id with its builder. The span below hands these rows out as they stand.
constexpr MapBlock kBlocks[] = {
    {510, Map510}, {511, Map511}, {512, Map512}, {513, Map513}, {514, Map514}, {515, Map515},
};

}  // namespace

std::span<const MapBlock> HomeTownBlocks() { return kBlocks; }

}  // namespace qrzt
