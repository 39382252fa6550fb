// The summoners' village (890..899): the forecourt whose gate opens once the
// four seals are set (891), the village with its proud summoner, who after
// the game is finished challenges the party with his creatures (890), the
// inn house with the renamer, a hidden recipe and two finds (892), the shop
// hall (893), the hall where two guards stop intruders (894), the caves on
// the way (895..898) and the master's chamber, where the master fights the
// party, names the lost land in the east and vanishes (899).
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

// Sprite numbers used as looks: the bard's in the forecourt, the proud summoner's in the village
// and in his challenge, the guard's for both guards of Map894, and the master's for her event in
// the chamber.
constexpr int16_t LookBard = 81;
constexpr int16_t LookVillageSummoner = 12;
constexpr int16_t LookGuard = 84;
constexpr int16_t LookMaster = 83;
// The shop hall's rows: swords, armour, and rarer arms.
constexpr std::initializer_list<int16_t> kSwords = {150, 155, 161, 225, 246, 265, 301, 345};
// Each row holds eight goods. Both counters of a row in Map893 pass the same list, so either side
// of a counter sells the same wares.
constexpr std::initializer_list<int16_t> kArmour = {428, 458, 480, 567, 576, 586, 857, 858};
// The third row, sold from the two counters where walker 4 is turned to face the customer.
constexpr std::initializer_list<int16_t> kRareArms = {110, 1288, 182, 1213, 1214, 1215, 1216, 330};

// Passes the top message window to Talk. TellBottom below differs only in passing the bottom
// window.
void Tell(ScriptWriter& w, const Speaker& s, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessage, s, lines);
}
void TellBottom(ScriptWriter& w, const Speaker& s, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessageBottom, s, lines);
}
// A speaker's turn in the top window that ends the event.
void TellThenEnd(ScriptWriter& w, const Speaker& s, std::initializer_list<std::string_view> lines) {
  // Writes one speaker's turn and ends the event with it. k counts the lines from 1, so only the
  // first line goes through Says with the speaker. Each later line becomes a plain Message after a
  // full-width space, matching the continuation lines in Map890. Only the last line goes through
  // Last. With three lines the calls are Says via Add, Message via Add, then Message via Last.
  // With a single line both tests hold, so Says itself closes the event. An empty list writes
  // nothing and closes nothing.
  size_t k = 0;
  for (const std::string_view line : lines) {
    const bool last = ++k == lines.size();
    const ScriptCommand message = k == 1 ? Says(s, line) : Message("　" + std::string(line));
    if (last) {
      w.Last(message);
    } else {
      w.Add(message);
    }
  }
}

// A walker standing still or wandering, whose talk is written next.
EventWriter Person(ScriptWriter& w, int e, int x, int y, int16_t look, int16_t trigger) {
  // Opens event e at (x, y) with the given look and trigger, and returns it already switched to
  // commands, so the caller's next Add, Lines or Last calls become this walker's talk. The trigger
  // is either TriggerExamine or a WalkerTrigger.
  return w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

// The pedestal of one seal: four invisible cells, and above them the 2 x 2
// picture that shows once its seal is set.
void Pedestal(ScriptWriter& w, int first, int x, int y, int c) {
  // The cells run top-left, top-right, bottom-left, bottom-right. Events first..first+3 are inert
  // on those cells. Events first+5..first+8 sit on layer 1 of the same cells with sprites
  // 1119..1122 in that order, and each is gated by condition c. For example, Pedestal(w, 11, 19,
  // 49, 1) makes 11..14 inert on (19,49), (20,49), (19,50), (20,50), with pictures 16..19 over
  // them under condition 1.
  const int cells[4][2] = {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
  for (int k = 0; k < 4; ++k) w.Inert(first + k).At(cells[k][0], cells[k][1]);
  for (int k = 0; k < 4; ++k) {
    w.Event(first + 5 + k)
        .At(cells[k][0], cells[k][1], 1)
        .Sprite(static_cast<int16_t>(1119 + k))
        .Trigger(TriggerStep)
        .Condition(c);
  }
}

// A statue's inscription, read from the tile beside it.
void Inscription(ScriptWriter& w, int e, int x, int y, std::string_view text) {
  // One event covers both (x, y) and (x + 1, y), so the text can be read from either tile. Trigger
  // 0 is used here, as it is for the hall counters. A fixed line saying letters are carved on the
  // statue comes first, then the given text closes the event.
  w.Event(e).At(x, y).At(x + 1, y).Sprite(LookBlocker).Trigger(0).Commands();
  w.Add(MessageBottom("せきぞうに◆文字が　きざまれている。"));
  w.Last(MessageBottom(text));
}

void Map891(ScriptWriter& w) {
  // Exit 1 leads back to map 148. The bard, event 50, sets kBardMet before his lines, so the flag
  // is set even if his talk is the first thing met here.
  w.Exit(1, Warp(148, 45, 56, FaceDownAlt)).At(25, 58);
  Person(w, 50, 25, 42, LookBard, TriggerExamine);
  w.Add(SetFlag(flags::kBardMet));
  TellThenEnd(w, kUnnamed,
              {"やあ　また　会ったね。◆ぼくだよ　" + std::string(names::kBard) + "さ。",
               "ここは　" + std::string(names::kSummonersVillage) + "。◆召喚士たちが　くらす　村だよ。",
               "でも　門は　ふういんされて◆だれも　入れないんだ。", "まわりの　４つの◆せきぞうを　見てごらん。",
               "せきぞうには　ふういんの◆ありかが　きざまれている。◆すべて　ときはなてば……",
               "門は　きっと　ひらくはずさ。◆ぼくは　ここで　歌いながら◆待っているよ。"});
  // Cover's second argument matches a condition number written at the end of this map. Here
  // condition 20, the ship having been boarded (flag set by the wreck hangar's boarding scene),
  // takes over the bard's tile.
  w.Cover(51, 20).At(25, 42);
  w.Event(5).At(25, 38).Sprite(1116).Trigger(TriggerExamine);
  w.Event(6).At(25, 39).Sprite(1117).Trigger(TriggerExamine).Commands();
  w.Last(Message("門は　かたく◆ふういんされている。"));
  // The gate's two tiles are events 5 and 6, and 6 says the gate is sealed. Events 7 and 8 take
  // those tiles under condition 11. Only 8 has commands, which warp to the village at (42,56),
  // right above the village exit that leads back here.
  w.Cover(7, 11).At(25, 38);
  w.Cover(8, 11).At(25, 39).Commands();
  w.Last(Warp(890, 42, 56, FaceKeep));
  // ExpectNext pins the position of the next written command. If the messages above change length,
  // the check catches the shift.
  w.ExpectNext(11);
  // The four inscriptions, events 81..84, stand at the statue tiles (19,43), (30,43), (19,51) and
  // (30,51). Each can be read from its right neighbour too.
  Inscription(w, 81, 19, 43, "ひとつめの　ふういん……◆炎の　山の　奥ふかくに◆ねむる。");
  Inscription(w, 82, 30, 43, "ふたつめの　ふういん……◆空に　うかぶ　大地の　はてに◆ねむる。");
  Inscription(w, 83, 19, 51, "みっつめの　ふういん……◆海の　底の　神殿に　ねむる。");
  Inscription(w, 84, 30, 51, "よっつめの　ふういん……◆くらやみの　洞くつに　ねむる。");
  w.ExpectNext(19);
  // The statues' bodies.
  w.Event(80).Sprite(LookBlocker).Trigger(TriggerStep);
  // One event, 80, is placed on 24 tiles, three rows of eight. Columns 17-18 and 21-22 flank the
  // inscriptions at 19-20, and 28-29 and 32-33 flank those at 30-31.
  for (const int y : {44, 49, 52}) {
    for (const int x : {17, 18, 21, 22, 28, 29, 32, 33}) w.Event(80).At(x, y);
  }
  // Each pedestal's condition c reads kFourFangs[c - 1]. So (19,49) shows the first seal, (30,41)
  // the second, (19,41) the third and (30,49) the fourth.
  Pedestal(w, 11, 19, 49, 1);
  Pedestal(w, 21, 30, 41, 2);
  Pedestal(w, 31, 19, 41, 3);
  Pedestal(w, 41, 30, 49, 4);
  for (int k = 0; k < 4; ++k) w.Condition(1 + k, IfFlagSet(flags::kFourFangs[k]));
  // The door opens with all four seals set.
  for (int k = 0; k < 4; ++k) w.Condition(11 + k, IfFlagSet(flags::kFourFangs[k]), k < 3 ? 12 + k : 0);
  w.Condition(20, IfFlagSet(flags::kWreckShipBoarded));
}

// The summoner's challenge after the game is finished: his creatures one
// after another, and the strongest one's power as the prize.
void SummonersChallenge(ScriptWriter& w) {
  // Writes event 10 at the summoner's tile again, now carrying the challenge. Condition 1 and flag
  // 2078 at the end decide when event 21 takes the tile instead.
  w.ExpectNext(10);
  Person(w, 10, 42, 26, LookVillageSummoner, TriggerExamine);
  w.Add(Battle(524));
  Tell(w, kVillageSummoner,
       {"ほう……◆わしの　しもべを◆たおす　ほどの　うでまえか。",
        "じつは　わしは　さいきょうの◆しもべを　ふういんして　おる。◆あまりに　強すぎるのでな。",
        "わしの　しもべたちに◆勝てたなら……　そやつの◆ちからを　さずけよう。", "どうじゃ？◆うけて　たつか？",
        "手かげんは　せぬぞ。◆こころして　かかれ。",
        "わしの　しもべは　三体。◆すべて　たおして　みせよ。◆さあ　どうする？"});
  // The accept path runs straight on through the three battles 522, 523 and 524. The lines placed
  // after JumpTo(100) are the summoner's reply to declining.
  w.Add(Choice(100, "しょうぶを　うけますか？◆うける◆やめておく"));
  Tell(w, kVillageSummoner, {"よくぞ　言った！◆まずは　ひとりめじゃ。", "ゆけ！", "いでよ！◆わが　しもべよ！"});
  w.Add(Battle(522));
  Tell(w, kVillageSummoner,
       {"なかなか　やるのう。◆だが　つぎは　どうかな？", "ゆけ！", "いでよ！◆ふたりめの　しもべよ！"});
  w.Add(Battle(523));
  Tell(w, kVillageSummoner,
       {"まさか　ここまでとは。◆ならば　わしの　とっておきを◆見せてやろう！", "……。",
        "いにしえの　ちぎりに　より◆わが　よびかけに　こたえよ……◆いでよ！",
        "わしの　さいごの　しもべよ！◆ぞんぶんに　あばれよ！"});
  w.Add(Battle(524));
  Tell(w, kVillageSummoner,
       {"……まいった。◆わしの　まけじゃ。◆約束どおり　さずけよう。", "うけとるが　よい。", "さあ……",
        "わしの　さいきょうの◆しもべの　ちからを◆おまえたちに　たくそう。"});
  // The prize item 972 and flag 2078 are given together. Flag 2078 is what condition 1 below
  // checks, so winning once replaces the challenge with event 21.
  w.Fanfare(OpMessage, "◆「" + w.ItemName(972) + "」の◆ちからを　えた！", {Item(972), SetFlag(2078)});
  w.ExpectNext(55);
  // Ends the accept path here, so it never runs into the refusal lines written after label 100.
  w.Last(UnlockInput());
  w.JumpTo(100);
  Tell(w, kVillageSummoner, {"そうか……　わしの◆見こみちがいで　あったか。"});
  w.Last(Message("　おまえたちなら　あるいはと◆思ったのだがな……◆まあ　よい。"));
  w.ExpectNext(102);
  // Layer 1 of the same tile, shown under condition 1. He only comments on his loss and offers no
  // new fight.
  w.Event(21).At(42, 26, 1).Sprite(LookVillageSummoner).Trigger(TriggerExamine).Condition(1).Commands();
  w.Add(Says(kVillageSummoner, "よもや　わしが◆まけるとは。◆世界は　ひろい　ものじゃ。"));
  w.Last(Message("　まだまだ　修行が　たりぬ。◆さらに　強い　しもべを◆さがしに　ゆくと　しよう。"));
  w.Condition(1, IfFlagSet(2078));
}

void Map890(ScriptWriter& w) {
  // Exit 1 covers the border rectangle (10,8)-(60,58) and leads out to map 148. The three tiles at
  // row 57 return to the forecourt just below its gate. The other two exits lead to the inn house
  // and the shop hall.
  w.Exit(1, Warp(148, 45, 56, FaceDownAlt)).Border(10, 8, 60, 58);
  w.Exit(2, Warp(891, 25, 40, FaceKeep)).At(41, 57).At(42, 57).At(43, 57);
  w.Exit(3, Warp(892, 15, 27, FaceKeep)).At(20, 37);
  w.Exit(4, Warp(893, 29, 46, FaceKeep)).At(42, 44);
  Person(w, 10, 42, 26, LookVillageSummoner, TriggerExamine);
  Tell(w, kVillageSummoner,
       {"ふむ……◆旅の　ものか。◆めずらしいのう。",
        "むかしは　この　村にも◆おおくの　召喚士が　おった。◆だが　いまは　このとおりじゃ。",
        "わしほどの　使い手は◆もう　どこにも　おらん。",
        "うでを　ためす　あいても◆おらんので　たいくつで◆しかたが　ないわい。"});
  w.Last(Message("　まあ　よい。◆村で　ゆっくり　して　いけ。◆たいした　ものは　ないがな。"));
  w.ExpectNext(10);
  // The challenge is written only when the game is finished. So the command count from here on is
  // not fixed, and the walkers below are checked relative to n.
  if (w.GameCleared()) SummonersChallenge(w);
  // The walkers' talk adds up to 1 + 3 + 2 + 2 + 2 + 1 + 4 + 1 + 2 = 18 commands, since Lines
  // writes one per line. The closing check therefore holds whether or not the challenge was
  // written.
  const int n = w.Here();
  // Walkers are numbered 1..8 in WalkerTrigger. Event 18 is not used, and event 19 is examined
  // rather than walking.
  Person(w, 11, 31, 46, 27, WalkerTrigger(0, 1));
  w.Last(Message("召喚士は　しもべと◆ちぎりを　むすぶのよ。"));
  Person(w, 12, 16, 49, 25, WalkerTrigger(0, 2));
  w.Lines(OpMessage, {"この　村の　まわりには◆ふういんが　あって◆ふつうは　入れないんだ。",
                      "きみたち　どうやって◆入ってきたの？", "まあ　いいか。◆ゆっくり　していって。"});
  Person(w, 13, 16, 27, 29, WalkerTrigger(0, 3));
  w.Lines(OpMessage, {"召喚の　ちからは◆むかし　おそれられて◆いたんじゃ。",
                      "だから　わしらは◆こうして　かくれて◆くらして　おるのじゃよ。"});
  Person(w, 14, 44, 51, 35, WalkerTrigger(0, 4));
  w.Lines(OpMessage, {"店の　おくの　とびらは　長の◆へやへ　つづいて　いるよ。",
                      "長は　さいきょうの　召喚を◆知って　いるんだって。"});
  Person(w, 15, 13, 26, 3, WalkerTrigger(0, 5));
  w.Lines(OpMessage,
          {"やどやは　西の　家だよ。◆ふかふかの　ベッドさ。", "ちょっと　高いけどね。◆つかれが　とれるよ。"});
  Person(w, 16, 24, 25, 46, WalkerTrigger(0, 6));
  w.Last(Message("おおきく　なったら◆りっぱな　召喚士に　なるんだ！"));
  Person(w, 17, 55, 19, 26, WalkerTrigger(0, 7));
  w.Add(Message("あら　おなかが　すいてるの？"));
  // The recipe is taught between two messages, so the player learns it in the middle of her talk.
  w.Add(LearnRecipe(76));
  w.Add(Message("この　村の　りょうりを◆おしえて　あげるわ。"));
  w.Last(Message("ざいりょうが　あったら◆つくって　みてね。"));
  Person(w, 19, 44, 46, 31, TriggerExamine);
  w.Last(Message("長に　会うなら　気を　つけな。◆おくの　広間には◆長の　まもりが　いるぞ。"));
  Person(w, 20, 32, 38, 37, WalkerTrigger(0, 8));
  w.Lines(OpMessage, {"長は　とても　おきれいな◆かたなのよ。",
                      "でも　長が　つかう　召喚は◆とても　おそろしい　ものだと◆聞いたわ。"});
  w.ExpectNext(n + 18);
}

void Map892(ScriptWriter& w) {
  // Three tiles on row 28 lead back to the village door. Event 10 stands beside the inn counter,
  // event 11.
  w.Exit(1, Warp(890, 20, 38, FaceKeep)).At(15, 28).At(16, 28).At(17, 28);
  w.Event(10).At(12, 26).Sprite(23).Trigger(5);
  w.ShopCounter(11, 13, 26, 1, ShopKindInn, {1000});
  // The renamer's commands are written whether he is here or not.
  EventWriter renamer = w.Event(14);
  // Event 14 is opened in every case, but it gets a place, look and trigger only while
  // kRenamerGone is 0. ExpectNext(3) therefore holds either way, and the later positions do not
  // move.
  if (w.Flag(flags::kRenamerGone) == 0) renamer.At(6, 19).Sprite(82).Trigger(WalkerTrigger(0, 1)).Commands();
  w.ExpectNext(3);
  Tell(w, kRenamer, {"おや？◆こんな　ところで　あなたたちに◆会うとは。", "わたしは　名づけ親です。"});
  w.Add(Message("『……。』"));
  Tell(w, kRenamer, {"おなまえを　かえたく◆なったら　いつでも◆どうぞ。"});
  w.Add(OpenRenameMenu());
  // Flag 276 is set only after the rename menu has been opened.
  w.Add(SetFlag(276));
  w.Last(Says(kRenamer, "すてきな◆おなまえですね。◆では　また　どこかで。"));
  w.ExpectNext(10);
  // A hidden spot at (6,11). Gift ties recipe 52 to flag 579 and is told whether the recipe is
  // already known. Once flag 579 is set, condition 12 lets event 61 take the tile.
  w.Event(60).At(6, 11).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(52), 579, w.RecipeLearned(52));
  w.Cover(61, 12).At(6, 11);
  w.Event(70).At(13, 27).Sprite(LookBlocker).Trigger(TriggerExamine);
  // One pot event on the five tiles (20,11)..(20,15).
  w.Event(62).Sprite(LookPot).Trigger(TriggerExamine);
  for (int y = 11; y <= 15; ++y) w.Event(62).At(20, y);
  w.ExpectNext(14);
  // Both finds share tiles with the pots, at (20,11) and (20,14).
  w.Treasure(63, 20, 11, 8, 581, 21, TreasureFixed);
  w.Treasure(65, 20, 14, 1663, 582, 22, TreasureFixed);
  w.ExpectNext(22);
  w.Condition(12, IfFlagSet(579));
}

// A counter of the shop hall: the keeper turned toward the customer, then
// the shop of the row.
void HallCounter(ScriptWriter& w, int e, int x, int y, int keeper, int facing, int row, int16_t kind,
                 std::initializer_list<int16_t> goods) {
  // An invisible counter tile. When triggered, it turns walker keeper toward that tile before the
  // row's shop opens.
  w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(0).Commands();
  w.Add(Face(keeper, facing));
  w.OpenShop(row, kind, goods);
}

void Map893(ScriptWriter& w) {
  w.Exit(1, Warp(890, 42, 45, FaceKeep)).At(29, 47);
  w.Exit(2, Warp(894, 10, 18, FaceKeep)).At(29, 20);
  // Each row is served from two tiles, and the facing points from the keeper's tile to the
  // customer. (21,39) lies just above (21,40), so that counter turns the keeper up. (22,40) lies
  // to its right, so it turns the keeper right.
  HallCounter(w, 5, 21, 39, 1, FaceUpAlt, 1, ShopKindWeapons, kSwords);
  HallCounter(w, 6, 22, 40, 1, FaceRightAlt, 1, ShopKindWeapons, kSwords);
  HallCounter(w, 20, 21, 42, 4, FaceDownAlt, 3, ShopKindWeapons, kRareArms);
  HallCounter(w, 16, 22, 41, 4, FaceRightAlt, 3, ShopKindWeapons, kRareArms);
  HallCounter(w, 7, 36, 40, 2, FaceLeftAlt, 2, ShopKindArmour, kArmour);
  HallCounter(w, 8, 37, 39, 2, FaceUpAlt, 2, ShopKindArmour, kArmour);
  w.ExpectNext(15);
  w.Event(10).At(21, 40).Sprite(4).Trigger(5);
  w.Event(12).At(21, 41).Sprite(4).Trigger(5);
  w.Event(11).At(37, 40).Sprite(4).Trigger(3);
  Person(w, 13, 27, 42, 25, WalkerTrigger(0, 3));
  w.Lines(OpMessage, {"いらっしゃい。", "ここは　召喚士の　ための◆ぶきや　ぼうぐの　店だよ。"});
  Person(w, 14, 28, 22, 27, TriggerExamine);
  w.Lines(OpMessage,
          {"さいきょうの　召喚……◆それは　長だけが　知る◆ひみつの　わざ。",
           "長は　この　おくの◆へやに　いらっしゃる。◆だが　会うのは　むずかしい。",
           "長の　まもりが◆とおしては　くれまい。", "それでも　ゆくと　いうなら◆とめは　しないがな。◆"});
  Person(w, 15, 32, 38, 28, TriggerExamine);
  w.Lines(OpMessage, {"　召喚　", "さいきょうの　召喚は◆いのちと　ひきかえだと　いう。",
                      "長は　それを　だれにも◆おしえようと　しないんだ。◆それも　とうぜんさ。"});
  // 15 commands for the counters, plus 2 + 4 + 3 lines of talk, gives 24.
  w.ExpectNext(24);
}

void Map894(ScriptWriter& w) {
  w.Exit(1, Warp(893, 29, 21, FaceKeep)).At(10, 19);
  w.Exit(2, Warp(895, 8, 9, FaceKeep)).At(10, 43);
  // The guards of the master stop whoever comes in.
  w.Step(3).At(10, 14);
  // The step event on (10,14) locks input before the shout, the turns and the panning. Only the
  // final UnlockInput, after the battle and flag, gives control back.
  w.Add(LockInput());
  w.Add(Says(kUnnamed, "なにものだ！", OpMessageBottom));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Face(2, FaceDownAlt));
  w.Add(PanView(0, 64, 0, 1));
  w.Add(Wait(64));
  // Chain followed by Add moves both guards in the same frame. A lone Add moves one guard alone.
  w.Chain(WalkerStep(1, StepDown, 1));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(PanView(0, -16, 0, -1));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(Says(kUnnamed, "ここから　さきは◆長の　へやだ。", OpMessageBottom));
  w.Add(PanView(0, -16, 0, -1));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(Says(kUnnamed, "ゆるしなく　とおる　ものは◆ようしゃ　せん！", OpMessageBottom));
  // The pans sum to 64 - 16 - 16 - 32 = 0, so the view ends where it started.
  w.Add(PanView(0, -32, 0, -4));
  w.ExpectNext(18);
  for (int k = 0; k < 4; ++k) {
    w.Chain(WalkerStep(1, StepDown, 4));
    w.Add(WalkerStep(2, StepDown, 4));
  }
  w.Add(Battle(264));
  w.Add(SetFlag(flags::kSummonersGuardsBeaten));
  w.Last(UnlockInput());
  w.ExpectNext(29);
  // Once the guards are beaten, condition 1 lets event 4 cover the step tile, and events 11 and 13
  // cover the guards at (9,7) and (11,7).
  w.Cover(4, 1).At(10, 14);
  w.Event(10).At(9, 7).Sprite(LookGuard).Trigger(WalkerTrigger(9, 1));
  w.Cover(11, 1).At(9, 7);
  w.Event(12).At(11, 7).Sprite(LookGuard).Trigger(WalkerTrigger(9, 2));
  w.Cover(13, 1).At(11, 7);
  w.Condition(1, IfFlagSet(flags::kSummonersGuardsBeaten));
}

void Map895(ScriptWriter& w) {
  // The cave between the guards' hall and the deeper caves. It has one treasure, event 30.
  w.Exit(1, Warp(894, 10, 42, FaceKeep)).At(8, 8);
  w.Exit(2, Warp(896, 10, 6, FaceKeep)).At(37, 38);
  // Two neighbouring exits lead to neighbouring tiles in 897, and 897's exits lead back to (30,9)
  // and (31,9), one row below these.
  w.Exit(3, Warp(897, 5, 17, FaceKeep)).At(30, 8);
  w.Exit(4, Warp(897, 6, 17, FaceKeep)).At(31, 8);
  w.Treasure(30, 21, 21, 478, 774, 21);
  w.ExpectNext(9);
}

void Map896(ScriptWriter& w) {
  // The return lands at (37,37), one tile above the exit at (37,38) that leads here.
  w.Exit(1, Warp(895, 37, 37, FaceKeep)).At(10, 5);
  w.Treasure(30, 10, 24, 848, 775, 21);
  w.ExpectNext(6);
}

void Map897(ScriptWriter& w) {
  w.Exit(1, Warp(895, 30, 9, FaceKeep)).At(5, 18);
  w.Exit(2, Warp(895, 31, 9, FaceKeep)).At(6, 18);
  // Row 1 from x 11 to 13 leads into 898. Event 11 at (17,14) is a save point.
  w.Exit(3, Warp(898, 6, 34, FaceKeep)).Area(11, 1, 13, 1);
  w.SavePoint(11).At(17, 14);
  w.ExpectNext(5);
}

void Map898(ScriptWriter& w) {
  w.Exit(1, Warp(897, 12, 2, FaceKeep)).Area(5, 35, 7, 35);
  // The only way on into the master's chamber. The farewell scene and the chamber's exit both
  // return to (6,2).
  w.Exit(3, Warp(899, 14, 22, FaceKeep)).Area(5, 1, 7, 1);
  w.ExpectNext(3);
}

// Steps of the four figures that stand for the party (walkers 2..5), one
// after the other in the same frame but the last.
void FiguresStep(ScriptWriter& w, std::initializer_list<int> walkers, int direction) {
  // Every walker but the last is chained, so all of them move in the same frame. For {2, 3, 4, 5},
  // walkers 2, 3 and 4 are chained and 5 is added. The last element is read before the loop, so
  // the list must not be empty.
  const int last = *(walkers.end() - 1);
  for (const int walker : walkers) {
    const ScriptCommand step = WalkerStep(walker, direction, 1);
    if (walker == last) {
      w.Add(step);
    } else {
      w.Chain(step);
    }
  }
}

// The master's turning: wait and turn, over and over.
void MasterTurns(ScriptWriter& w, int wait, std::initializer_list<int> facings) {
  // Each facing costs two commands, a Wait and a turn of walker 1, the master.
  for (const int facing : facings) {
    w.Add(Wait(wait));
    w.Add(Face(1, facing));
  }
}

// The master greets the party and offers the strongest summoning.
void MastersGreeting(ScriptWriter& w) {
  // Walker 1 is the master. Setting kMasterChamberFigures meets condition 2 in Map899, which shows
  // the four figures.
  const Speaker& m = kSummonMaster;
  w.Add(LockInput());
  w.Chain(Music(216));
  w.Add(Face(1, FaceDownAlt));
  w.Add(PanView(0, 160, 0, 1));
  w.Add(Says(kUnnamed, "……よく　来ましたね。", OpMessageBottom));
  w.Add(Wait(32));
  TellBottom(w, m,
             {"わたしは　" + std::string(names::kSummonMaster) + "。◆この　里の　長です。",
              "まもりを　たおして◆きたのですね。", "さあ　こちらへ。◆もっと　ちかくに。"});
  w.Add(Wait(48));
  w.Add(SetFlag(flags::kMasterChamberFigures));
  w.ExpectNext(13);
  // Five rounds of four steps are 20 commands, taking the position from 13 to 33.
  for (int k = 0; k < 5; ++k) FiguresStep(w, {2, 3, 4, 5}, StepUp);
  w.ExpectNext(33);
  // With the leader hidden, walker k + 1 stands for Member(k). Walkers 5, 3 and 4 step up just
  // before Members 4, 2 and 3 speak.
  w.Add(HideLeaderSprite(true));
  w.Add(WalkerStep(2, StepUp, 1));
  Tell(w, Member(1), {"あなたが　長……？", "さいきょうの　召喚を◆おしえて　ほしいのです。"});
  Tell(w, m, {"ええ　知っています。", "あなたたちが　来る　ことは◆わかっていました。◆でも　その　召喚は……"});
  w.Add(WalkerStep(5, StepUp, 4));
  Tell(w, Member(4), {"その　召喚は◆なんだって　いうんだ？"});
  Tell(w, m, {"その　召喚は◆つかう　ものの　いのちを◆ひきかえに　するのです。"});
  w.Add(WalkerStep(3, StepUp, 4));
  Tell(w, Member(2), {"いのちと　ひきかえ？◆それでも　かまわない。◆わたしが　つかうわ。"});
  Tell(w, m, {"ほんとうに◆よいのですか？◆もどれは　しませんよ。", "よく　考えなさい。"});
  w.Add(WalkerStep(4, StepUp, 4));
  Tell(w, Member(3), {"まってよ！"});
  w.Add(Face(2, FaceDownAlt));
  Tell(w, Member(1), {"だめだ。◆そんな　ことは◆させられない。"});
  w.Add(Face(2, FaceUpAlt));
  Tell(w, m, {"では　どうしますか？◆てきは　つよい。◆いまの　ままでは……", "かてませんよ。"});
  w.Add(WalkerStep(5, StepDown, 1));
  Tell(w, Member(4), {"いのちを　すてて◆かっても　いみが　ないだろ。◆みんなで　かえるんだ。"});
  w.Add(Face(2, FaceDownAlt));
  Tell(w, Member(1), {"そうだ。", "だれも　ぎせいには　しない。", "みんなで　いきて◆かえるんだ。"});
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(Face(2, FaceUpAlt));
  Tell(w, Member(1), {"それが　わたしたちの◆こたえです。"});
  w.Add(PanView(0, -96, 0, -1));
  w.ExpectNext(63);
}

// The party talks it over, and the master draws near.
void PartyAnswers(ScriptWriter& w) {
  const Speaker& m = kSummonMaster;
  // Three rounds of three steps take the position from 63 to 72. Walker 3, Member(2)'s figure,
  // stays put.
  for (int k = 0; k < 3; ++k) FiguresStep(w, {2, 4, 5}, StepDown);
  w.ExpectNext(72);
  w.Add(Face(2, FaceUpAlt));
  TellBottom(w, Member(1), {"わたしたちの　ちからで◆たたかう。"});
  // Walkers 4 and 5 turn up together. Walker 3 then turns separately to face the leader's figure.
  w.Chain(Face(4, FaceUpAlt));
  w.Add(Face(5, FaceUpAlt));
  w.Add(Face(3, FaceDownAlt));
  TellBottom(w, Member(2), {"でも……◆それで　かてるの？", "あいては　あまりに◆つよいわ。"});
  w.Add(WalkerStep(2, StepUp, 2));
  TellBottom(w, Member(1), {"かてるさ。◆しんじて　くれ。"});
  w.Add(Face(3, FaceUpAlt));
  TellBottom(w, Member(2), {"……わかったわ。◆あなたが　そう　いうなら◆しんじる。"});
  // A step that neither moves nor turns the figure: a pause of its length.
  w.Add(WalkerStep(4, 7, 2));
  TellBottom(w, Member(3), {"ぼくも◆しんじるよ。◆みんなで　かえろう。"});
  TellBottom(w, Member(2), {"ありがとう。◆みんな……"});
  // Walker 1 is the master. She steps toward the party here and again before her challenge.
  w.Add(WalkerStep(1, StepDown, 1));
  TellBottom(w, m, {"……。", "あなたたちの　きもちは◆わかりました。◆でも　ことばだけでは……"});
  TellBottom(w, Member(1), {"では　どうすれば◆いいのですか？"});
  w.ExpectNext(90);
  // Walker 2 then takes three steps up while the view follows.
  w.Add(PanView(0, 98, 0, 2));
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(2, StepUp, 2));
  w.Add(Face(2, FaceRightAlt));
  Tell(w, Member(1), {"わたしたちは◆ここまで　きた。", "いくつもの　たたかいを◆のりこえて。"});
  w.Add(Face(3, FaceLeftAlt));
  Tell(w, Member(2), {"そう。◆みんな　いっしょに。"});
  w.Add(Face(2, FaceDownAlt));
  Tell(w, Member(1),
       {"だから　わかるんだ。◆ちからを　あわせれば……", "きっと　かてる。",
        "だれかが　ぎせいに◆なる　ひつようは　ない。", "それを　いま◆しめして　みせます。"});
  w.Add(Face(3, FaceDownAlt));
  Tell(w, Member(2), {"ええ！"});
  w.ExpectNext(106);
  // Walkers 4 and 5 step up side by side, three times.
  for (int k = 0; k < 3; ++k) {
    w.Chain(WalkerStep(4, StepUp, 1));
    w.Add(WalkerStep(5, StepUp, 1));
  }
  w.Add(WalkerStep(1, StepDown, 1));
  w.Chain(Face(2, FaceUpAlt));
  w.Add(Face(3, FaceUpAlt));
  Tell(w, m,
       {"よいでしょう。", "その　ちから◆わたしに　見せなさい！",
        "わたしに　かてたなら◆みとめましょう。◆あなたたちの　こたえを。", "手かげんは　しません。",
        "いきますよ！"});
  w.ExpectNext(120);
}

// Beaten, the master names the lost land and fades away.
void MastersFarewell(ScriptWriter& w) {
  const Speaker& m = kSummonMaster;
  Tell(w, m, {"……みごとです。", "あなたたちの　かちです。", "あなたたちなら◆いのちを　すてずとも……"});
  Tell(w, Member(1), {"ありがとう◆ございます。"});
  Tell(w, m,
       {"ひとつ◆おしえましょう。", "わたし　じしんの　ことを。",
        "わたしも　むかし◆その　召喚を　つかったのです。"});
  w.Add(Face(3, FaceDownAlt));
  Tell(w, Member(2), {"えっ……！"});
  w.Add(Face(3, FaceUpAlt));
  Tell(w, Member(2), {"でも　あなたは◆いきて　いるわ。"});
  Tell(w, m,
       {"わたしの　召喚は◆うしなわれた　大地を◆よみがえらせる　もの。",
        "東の　海に　しずんだ◆いにしえの　大陸……◆わたしの　いのちと　ひきかえに",
        "その　大地は　いま◆よみがえろうと　しています。", "からだは　もう　ありません。◆◆",
        "いまの　わたしは◆のこされた　おもいの◆かけら　なのです。", "やがて　わたしは◆きえて　ゆくでしょう。",
        "東の　大陸へ◆ゆきなさい。◆そこに　こたえが　あります。",
        "あなたたちの　ちからが◆きっと　ひつように　なる。◆わたしには　わかるのです。",
        "さあ　おゆきなさい。◆わたしの　ぶんまで……"});
  w.ExpectNext(141);
  // The place is marked known right after she tells the party to go to the eastern continent.
  w.Add(PlaceKnown(56));
  Tell(w, m, {"さようなら。◆どうか　ぶじで。", "あなたたちに◆召喚の　みちびきが◆ありますように……"});
  w.ExpectNext(144);
  // Each round has six turns with a Wait before each, 12 commands. The waits shrink from 9 to 4 to
  // 2, so the spin speeds up. 24 + 12 + 6 commands plus the pan take 144 to 187.
  for (int k = 0; k < 2; ++k) {
    MasterTurns(w, 9, {FaceLeftAlt, FaceLeft, FaceRightAlt, FaceLeft, FaceLeftAlt, FaceDownAlt});
  }
  MasterTurns(w, 4, {FaceLeftAlt, FaceLeft, FaceRightAlt, FaceLeft, FaceLeftAlt, FaceDownAlt});
  MasterTurns(w, 2, {FaceLeftAlt, FaceLeft, FaceRightAlt});
  w.Add(PanView(0, 80, 0, 1));
  w.ExpectNext(187);
  // Five steps up without turning.
  for (int k = 0; k < 5; ++k) w.Add(WalkerStep(1, StepUp, 1, {.no_count = true, .keep_facing = true}));
  // She flickers out.
  for (int k = 0; k < 6; ++k) {
    // Each round is 10 commands, so six rounds take 192 to 252. Clearing kSummonerVanished lifts
    // condition 1 and shows the master. Setting it lets the invisible event 11 take her tile.
    // Every round ends with the flag set, so she stays gone.
    w.Add(Wait(4));
    w.Add(ClearFlag(flags::kSummonerVanished));
    w.Add(Wait(4));
    w.Add(Face(1, FaceRight));
    w.Add(ClearFlag(flags::kSummonerVanished));
    w.Add(Wait(4));
    w.Add(Face(1, FaceRightAlt));
    w.Add(Wait(4));
    w.Add(Face(1, FaceRight));
    w.Add(SetFlag(flags::kSummonerVanished));
  }
  w.ExpectNext(252);
  // The figures stay shown through the party's last words. Clearing the flag afterwards hides them
  // again before input returns.
  w.Add(SetFlag(flags::kMasterChamberFigures));
  w.Add(PanView(0, -80, 0, -1));
  w.Add(WalkerStep(2, 7, 1));
  Tell(w, Member(1), {"きえた……。"});
  w.Chain(Face(2, FaceDownAlt));
  w.Chain(Face(3, FaceDownAlt));
  w.Chain(Face(4, FaceUpAlt));
  w.Add(Face(5, FaceUpAlt));
  Tell(w, Member(2),
       {"あの　ひとは　ずっと◆ここで　わたしたちを◆まっていたのね。", "東の　大陸……◆いって　みましょう。",
        "あの　ひとの◆ぶんまで。"});
  Tell(w, Member(1), {"ああ。"});
  w.Add(Face(4, FaceDownAlt));
  Tell(w, Member(3), {"ぼくたちの◆ちからで　きっと　かてるよね。◆だれも　ぎせいに　せずに。"});
  w.Add(Face(5, FaceDownAlt));
  Tell(w, Member(4), {"あたりまえだ。◆ここまで　きたんだ。◆さあ　いこうぜ。"});
  w.Add(Wait(20));
  w.Add(ClearFlag(flags::kMasterChamberFigures));
  w.Add(PanView(0, 0, 0, 0));
  w.Add(Face(0, FaceDownAlt));
  w.Add(UnlockInput());
  w.Chain(Music(170));
  w.ExpectNext(274);
  // Closes the scene by moving the party back into 898 at (6,2).
  w.Last(Warp(898, 6, 2, FaceKeep));
}

void Map899(ScriptWriter& w) {
  w.Exit(1, Warp(898, 6, 2, FaceKeep)).Area(13, 23, 15, 23);
  // Stepping on (14,19) runs the whole scene: the greeting, the party's answer, battle 266, then
  // the farewell.
  w.Step(2).At(14, 19);
  MastersGreeting(w);
  PartyAnswers(w);
  w.Add(Battle(266));
  MastersFarewell(w);
  // Condition 1, the master having vanished, lets event 3 cover the step tile, so the scene runs
  // once.
  w.Cover(3, 1).At(14, 19);
  // The master and the four figures that stand for the party. Talking to
  // them runs nothing, so they name no first command (not one past the
  // scene, where nothing is written).
  w.ExpectNext(275);
  w.Event(10).At(14, 9).Sprite(LookMaster).Trigger(WalkerTrigger(9, 1));
  // The same tile on layer 1, which is invisible once she has vanished.
  w.Event(11).At(14, 9, 1).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 1)).Condition(1);
  // Each entry holds x, look and the walker slot. For {13, 65, 2}, events 12 and 13 stand at
  // (13,18) with trigger WalkerTrigger(9,1) + 1. The master has slot 1, so the figures answer to
  // walkers 2..5 as the scene moves them.
  constexpr int kFigures[4][3] = {{13, 65, 2}, {14, 13, 3}, {12, 39, 4}, {15, 6, 5}};
  int e = 12;
  for (const auto& [x, look, slot] : kFigures) {
    // The even event is the invisible placeholder. The odd event shows the look on layer 1 while
    // condition 2 holds.
    const int16_t trigger = static_cast<int16_t>(WalkerTrigger(9, 1) + slot - 1);
    w.Event(e).At(x, 18).Sprite(LookInvisible).Trigger(trigger);
    w.Event(e + 1).At(x, 18, 1).Sprite(static_cast<int16_t>(look)).Trigger(trigger).Condition(2);
    e += 2;
  }
  w.Condition(1, IfFlagSet(flags::kSummonerVanished));
  w.Condition(2, IfFlagSet(flags::kMasterChamberFigures));
}

// Pairs each map number with the function that writes its events.
constexpr MapBlock kBlocks[] = {{891, Map891}, {890, Map890}, {892, Map892}, {893, Map893}, {894, Map894},
                                {895, Map895}, {896, Map896}, {897, Map897}, {898, Map898}, {899, Map899}};

}  // namespace

// Hands out a view of the static table, so the span stays valid for the whole run.
std::span<const MapBlock> SummonersVillageBlocks() { return kBlocks; }

}  // namespace qrzt
