// The rich man's mansion (1040..1049): the hall with its old residents,
// two side rooms whose rows of crates hide finds, the master's room, and
// the inner part overrun by monsters, down to the room of the mansion's
// treasure. Taking it (23) wakes a guardian, whose figure shows while 25 is
// set; beaten, it leaves the seal token. The master's first talk (29) is
// shorter once the party has its airship back (95, read while building),
// and after the treasure he confesses (30). The hall's old brothers then
// meet the youngest of them, who did not age.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// Shared by both brothers, the side room's old man and the resident who warns of the inner rooms.
// The brothers keep this look on their later pages too.
constexpr int16_t kOldResident = 28;
constexpr int16_t kMasterLook = 59;
// Unopened look of the treasure on (14,13) in room 1049. Once the treasure flag is set, page 1 of
// the same tile shows the opened chest instead.
constexpr int16_t kTreasureChest = 1113;
// Drawn by event 12, two tiles above the chest, only while condition 22 (the guardian-shown flag)
// holds.
constexpr int16_t kGuardianFigure = 1144;

const Speaker kServant{"めしつかい"};
const Speaker kMaster{"長者"};
const Speaker kGuardian{"守り神"};

// The brothers' common story, told alike by both.
const std::string kLostBrother[] = {
    "わしらは　三つごでな。◆すえの　弟が　おったのじゃ。",
    "ある日　ふらりと　旅に◆出たきり　もどらん。",
    "生きて　おれば　わしらと◆同じ　じいさんじゃろう。◆会いたいのう……。",
};

// Exits 4 and 5 both lead into the master's room 1043, onto its two doors at x 8 and x 21. Events
// 11 and 12 are the two brothers standing side by side at (26,24) and (27,24).
void Map1040(ScriptWriter& w) {
  w.Exit(1, Warp(1001, 24, 75, FaceDownAlt)).At(19, 36);
  w.Exit(2, Warp(1041, 14, 6, FaceKeep)).At(14, 11);
  w.Exit(3, Warp(1042, 5, 6, FaceKeep)).At(24, 11);
  w.Exit(4, Warp(1043, 8, 18, FaceKeep)).At(13, 4);
  w.Exit(5, Warp(1043, 21, 18, FaceKeep)).At(25, 4);
  w.ExpectNext(6);
  w.Event(10).At(23, 30).Sprite(35).Trigger(3).Commands();
  w.Add(Says(kServant, "ようこそ◆おいでくださいました。"));
  w.Last(Message("　だんなさまは　奥の◆お部屋で　お休みに◆なって　おります。"));
  w.Event(11).At(26, 24).Sprite(kOldResident).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {"わしは　長男じゃ。", "となりに　おるのが◆二男でな。◆もう　ずいぶん　年を　とった。",
                      kLostBrother[0], kLostBrother[1], kLostBrother[2]});
  w.Event(12).At(27, 24).Sprite(kOldResident).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage,
          {"わしは　二男じゃ。", "となりの　兄者と◆この　屋敷で　はたらいて◆もう　何十年に　なるかのう。",
           kLostBrother[0], kLostBrother[1], kLostBrother[2]});
  w.ExpectNext(18);
  w.Event(13).At(14, 20).Sprite(29).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Lines(OpMessage, {"むかし　知りあいの◆吟遊詩人が　いてね。",
                      "その人が　死者を　しずめる◆歌を　つくったんだ。◆いまは　どこに　いるのやら。",
                      "亡者に　こまったら◆その　歌を　さがすと◆いいかもしれないね。"});
  w.Event(14).At(8, 26).Sprite(35).Trigger(WalkerTrigger(0, 3)).Commands();
  w.Lines(OpMessage, {"会いたい　人が　おってな。◆もう　何年も　会って　おらん。",
                      "どこに　おるのか……◆それすら　わからんのじゃ。",
                      "わしも　年を　とった。◆ひと目　会えれば　よいが。", "……はあ。"});
  w.Event(15).At(35, 20).Sprite(kOldResident).Trigger(WalkerTrigger(0, 4)).Commands();
  w.Lines(OpMessage, {"だんなさまが　この　屋敷を◆買われてから　奥には◆魔物が　すみついて　おる。",
                      "奥へは　だれも◆近づかんように　して◆おるんじゃよ。"});

  // Once the treasure is taken: the brothers meet the youngest.
  w.ExpectNext(27);
  // Page 1 of the elder brother's tile. Once condition 1 (treasure taken) holds, it answers in
  // place of event 11, so the same figure now speaks of the returned youngest.
  w.Event(21).At(26, 24, 1).Sprite(kOldResident).Trigger(TriggerExamine).Condition(1).Commands();
  w.Lines(OpMessage,
          {"この　若者が　すえの◆弟だと　いうのか？", "わしらは　こんなに◆年を　とったのに……◆信じられん。",
           "じゃが　この　目は◆たしかに　弟の　目じゃ。", "夢でも　見て　おるのかのう。◆わからん……。"});
  w.Event(22).At(27, 24, 1).Sprite(kOldResident).Trigger(TriggerExamine).Condition(1).Commands();
  w.Lines(OpMessage, {"おまえが　あの　弟だと？◆まさか……。",
                      "わしらが　じいさんに　なる◆あいだ　おまえは◆少しも　年を　とらんかった。",
                      "そんな　ことが◆あるものか。", "……いや　この　声は◆まちがいなく　弟じゃ。"});
  // The youngest at (26,26) and the one who brought him at (27,26) exist only as events gated by
  // condition 1. They stand in the hall only after the treasure is taken.
  w.Event(23).At(26, 26).Sprite(27).Trigger(7).Condition(1).Commands();
  w.Lines(OpMessage, {"兄さんたちが　こんなに◆年を　とって　いるなんて。",
                      "ぼくは　旅に　出て◆まだ　数年なのに……◆", "どうして　兄さんたち◆だけが　年を　とったの？"});
  w.Event(24).At(27, 26).Sprite(4).Trigger(7).Condition(1).Commands();
  w.Lines(OpMessage, {"まえに　ここを　たずねた　とき◆兄弟の　話を　聞いてね。◆気に　なって　いたんだ。",
                      "旅の　とちゅうで◆たまたま　彼に　会ってね。◆", "つれて　きて　みたら◆このとおりさ。"});
  w.ExpectNext(41);
  // Condition 1 reads the flag that TreasureAndGuardian sets in room 1049. Every later event of
  // the hall hangs on it.
  w.Condition(1, IfFlagSet(flags::kRichMansTreasureTaken));
}

// A row of crates on y = 6 (x1..x2 and one more tile), some of which the
// finds placed after it take over.
void CrateRow(ScriptWriter& w, int e, int first_x, int x1, int x2) {
  // The first_x tile comes before the range. In 1041, (15, 4, 13) puts crates on x 15 and x 4..13,
  // and the finds at (5,6) and (15,6) take two of them. In 1042, (4, 6, 15) gives x 4 and x 6..15,
  // with a find at (11,6) and the recipe gift on (4,6).
  EventWriter row = w.Event(e).At(first_x, 6);
  for (int x = x1; x <= x2; ++x) row.At(x, 6);
  row.Sprite(LookPot).Trigger(TriggerExamine);
}

// The old man meant to share a rare food, ate it all, and teaches its
// recipe instead.
void OldMansRecipe(ScriptWriter& w) {
  w.Add(Message("おお　よく　来なすった。"));
  w.Add(Message("めずらしい　食べものを◆とって　おいたんじゃ。◆あんたらに　あげよう。"));
  w.Add(Message("ちょっと　まって　おれ。◆いま　出して　くるでな。"));
  // Three identical pause messages stand for the wait while he goes to fetch the food.
  for (int k = 0; k < 3; ++k) w.Add(Message("…………◆…………◆…………"));
  w.Add(Message("……すまん。"));
  w.Add(Message("ぜんぶ　わしが◆食べて　しもうた。◆うまかったんじゃ。"));
  w.Add(Message("かわりに　作りかたを◆教えよう。◆それで　かんべんしてくれ。"));
  // Flag 26 is what condition 1 of room 1041 reads. After this one talk the room shows the short
  // grumbling page instead of repeating the recipe scene.
  w.Add(SetFlag(26));
  w.Chain(Sound(806));
  w.Add(LearnRecipe(82));
  w.Last(Message(w.RecipeLearned(82)));
}

void Map1041(ScriptWriter& w) {
  w.Exit(1, Warp(1040, 14, 10, FaceKeep)).At(14, 5);
  w.Event(10).At(7, 11).Sprite(kOldResident).Trigger(TriggerExamine).Commands();
  OldMansRecipe(w);
  w.ExpectNext(15);
  // Same tile as event 10, on page 1. With flag 26 set it replaces the recipe scene with a single
  // line.
  w.Event(11).At(7, 11, 1).Sprite(kOldResident).Trigger(TriggerExamine).Condition(1).Commands();
  w.Last(Message("年寄り　ばかりの◆屋敷の　くらしは◆たいくつでのう。"));
  CrateRow(w, 20, 15, 4, 13);
  // Both finds sit on tiles CrateRow already covered, (5,6) and (15,6), so they take over two of
  // its crates.
  w.Treasure(22, 5, 6, 1655, 791, 22, TreasureFixed);
  w.Treasure(24, 15, 6, 9, 792, 23, TreasureFixed);
  w.Condition(1, IfFlagSet(26));
}

void Map1042(ScriptWriter& w) {
  w.Exit(1, Warp(1040, 24, 10, FaceKeep)).At(5, 5);
  w.Event(11).At(13, 12).Sprite(35).Trigger(WalkerTrigger(2, 1)).Commands();
  w.Lines(OpMessage,
          {"どんな　攻撃も　はじく◆真紅の　よろいが　ある。",
           "けれど　その　よろいにも◆ひとつだけ　弱点が　ある。", "それが　なにかは……◆わしも　知らんのじゃ。"});
  CrateRow(w, 20, 4, 6, 15);
  w.ExpectNext(5);
  w.Treasure(22, 11, 6, 1582, 793, 22, TreasureFixed);
  w.ExpectNext(9);
  // Event 55 sits on x 4, the row's first_x tile. Its gift goes with flag 587, which condition 12
  // reads, and event 56 then shows a plain pot with no commands on page 1 of the same tile, so the
  // recipe is given once.
  w.Event(55).At(4, 6).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(77), 587, w.RecipeLearned(77));
  w.Event(56).At(4, 6, 1).Sprite(LookPot).Trigger(TriggerExamine).Condition(12);
  w.Condition(12, IfFlagSet(587));
}

// Every line of the master goes through Talk, with the message box and the master as speaker.
void Master(ScriptWriter& w, std::initializer_list<std::string_view> lines) { Talk(w, OpMessage, kMaster, lines); }

// The master greets the party, and, while the airship is still missing,
// hears of it and tells of a noise in the eastern mountains; then he offers
// the treasure in the back of his house.
void FirstTalk(ScriptWriter& w) {
  // Input stays locked from here until the UnlockInput at the end, across both branches.
  w.Add(LockInput());
  Master(w, {"よく　来られた。◆わしが　この　屋敷の◆主じゃ。", "旅の　かたとは　めずらしい。"});
  // Read while the script is built, not while it plays. A build made after the airship is found
  // writes only the one-line else branch, which is eleven positions shorter; that is why Map1043
  // expects 25 instead of 36 and 60 instead of 71.
  if (w.Flag(flags::kPastAirshipFound) == 0) {
    w.Speech(1, OpMessage, {"空から　船が　落ちて◆こなかった？", "わたしたちの◆船なの。"});
    Master(w, {"船とな？　そう　いえば◆いつぞや　東の　山で◆大きな　音が　した。",
               "なにかが　落ちたのかも◆しれんのう。◆わしは　見て　おらんが。",
               "東の　洞窟の◆奥かもしれん。◆魔物が　多いと　聞く。"});
    // Each member's line is preceded by MemberAsLeader with that member's index, and the scene
    // goes back to 0 before the master's closing request.
    w.Add(MemberAsLeader(2));
    w.Add(Says(Member(2), "東の　山……◆行って　みましょう。"));
    Master(w, {"気を　つけなされ。◆あの　あたりは　物騒じゃ。"});
    w.Add(MemberAsLeader(3));
    w.Add(Says(Member(3), "ありがとう。◆たすかったよ。"));
    Master(w, {"なんの　なんの。◆困った　ときは◆おたがいさまじゃ。"});
  } else {
    Master(w, {"ほう　空飛ぶ　船で◆来られたのか。"});
  }
  Master(w, {"じつは　たのみが　ある。◆この　屋敷の　奥には◆お宝が　ねむって　おる。"});
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "お宝？◆どうして　自分で◆取りに　行かないの？"));
  w.Add(Message("　……なんだか◆あやしいなあ。"));
  Master(w, {"奥には　強い　魔物が◆すみついて　おってな。", "わしらの　手には◆おえんのじゃ。",
             "お宝は　あんたらに◆さしあげよう。◆取って　きては　くれんか。",
             "屋敷の　者には◆このことは　ないしょじゃぞ。◆心配させたくない。"});
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "わかったわ。◆行って　みましょう。"));
  w.Add(MemberAsLeader(0));
  Master(w, {"おお　ありがたい。◆たのんだぞ。", "奥へは　この　部屋の◆", "北の　とびらから◆行けるでな。"});
  // Sets the flag that condition 1 of Map1043 reads, so afterwards event 12 answers on this tile
  // with the reminder line.
  w.Add(SetFlag(flags::kRichMansTreasureAsked));
  w.Last(UnlockInput());
}

// The treasure was no blessing: whatever lived near it aged fast.
void Confession(ScriptWriter& w) {
  w.Add(LockInput());
  Master(w, {"お宝を　取って　きて◆くれたか。◆かたじけない。"});
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "お宝は　これ？◆たまごみたいな　形の……◆でも　なにか　へんだわ。"));
  Master(w, {"……すまん。◆うそを　ついて　おった。", "それは　お宝などでは　ない。", "のろいの　品じゃ。"});
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "のろい……？◆どういう　ことだ？"));
  w.Add(MemberAsLeader(0));
  Master(w, {"この　屋敷は　のろわれて◆いると　言われて　おった。", "だから　わしは◆安く　買えたのじゃ。",
             "住んで　みて　わかった。◆なにもかもが　はやく　育つ。",
             "草も　木も　人も……◆あっと　いう　まに◆年を　とる。", "その　もとが◆奥の　たまごじゃった。",
             "じゃが　魔物が　いて◆近づけん。", "わしは……。",
             "屋敷の　者たちには◆なにも　言わずに　おいた。◆よけいな　心配を　させとうて。",
             "わしは　ずるい　男じゃ。◆わかって　おる。",
             "じゃが　ほかに　手が◆なかったのじゃ。◆自分では　取りに　行けん。",
             "あんたらを　利用した。◆ゆるして　くれ。◆このとおりじゃ。",
             "これで　屋敷の　者も◆ふつうに　年を　とれる。"});
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "だからって……◆なにも　知らせずに◆わたしたちを　行かせたの？"));
  Master(w, {"……そうじゃ。◆ことばも　ない。", "だが　あんたらなら◆やれると　思ったのじゃ。"});
  w.Add(Says(Member(2), "……もう　いいわ。◆みんな　ぶじ　だったし。"));
  w.Add(MemberAsLeader(0));
  Master(w, {"ありがとう。◆ほんとうに　ありがとう。", "その　たまごは　あんたらが◆持って　いって　くれ。",
             "ここに　あっては◆また　同じ　ことになる。◆遠くへ　たのむ。",
             "もう　二度と　この　屋敷には◆もどさんでくれ。"});
  // The flag for condition 3 of Map1043. From then on, event 14 answers with his last words.
  w.Add(SetFlag(flags::kRichMansConfession));
  w.Last(UnlockInput());
}

void Map1043(ScriptWriter& w) {
  w.Exit(1, Warp(1040, 13, 5, FaceKeep)).At(8, 19);
  w.Exit(2, Warp(1040, 25, 5, FaceKeep)).At(21, 19);
  // Stepping on (14,5) plays track 20 and moves into 1044. The step at (32,31) there plays 63, the
  // track the field entrance to this mansion plays, and comes back to (14,6), one tile below this
  // step.
  w.Step(3).At(14, 5);
  w.Chain(Music(20));
  w.Last(Warp(1044, 32, 30, FaceKeep));
  // The master on one tile: the topmost event whose flag is set answers.
  const bool found = w.Flag(flags::kPastAirshipFound) != 0;
  w.ExpectNext(5);
  // Four pages share tile (14,11): page 0 with no condition, then pages 1 to 3 gated by conditions
  // 1 to 3. The topmost page whose flag is set answers, so after the confession page 3 speaks even
  // though 1 and 2 are also set.
  w.Event(11).At(14, 11, 0).Sprite(kMasterLook).Trigger(TriggerExamine).Commands();
  FirstTalk(w);
  w.ExpectNext(found ? 25 : 36);
  w.Event(12).At(14, 11, 1).Sprite(kMasterLook).Trigger(TriggerExamine).Condition(1).Commands();
  w.Last(Says(kMaster, "お宝は　見つかったかな？◆たのんだぞ。"));
  w.Event(13).At(14, 11, 2).Sprite(kMasterLook).Trigger(TriggerExamine).Condition(2).Commands();
  Confession(w);
  w.ExpectNext(found ? 60 : 71);
  w.Event(14).At(14, 11, 3).Sprite(kMasterLook).Trigger(TriggerExamine).Condition(3).Commands();
  Master(w,
         {"わしの　ことを◆身勝手だと　思うかね？", "……いや　答えんで　よい。◆自分が　いちばん◆わかって　おる。"});
  w.Last(Message("　達者でな。"));
  w.Condition(1, IfFlagSet(flags::kRichMansTreasureAsked));
  w.Condition(2, IfFlagSet(flags::kRichMansTreasureTaken));
  w.Condition(3, IfFlagSet(flags::kRichMansConfession));
}

void Map1044(ScriptWriter& w) {
  // Return step into the master's room, paired with step 3 of Map1043.
  w.Step(1).At(32, 31);
  w.Chain(Music(63));
  w.Last(Warp(1043, 14, 6, FaceKeep));
  w.Exit(2, Warp(1045, 20, 16, FaceKeep)).At(16, 33);
}

void Map1045(ScriptWriter& w) {
  w.Exit(1, Warp(1044, 16, 32, FaceKeep)).At(20, 15);
  w.Exit(2, Warp(1046, 2, 4, FaceKeep)).At(20, 47);
  w.ExpectNext(3);
  w.Treasure(20, 20, 29, 451, 794, 21);
  w.Treasure(22, 38, 19, 6, 795, 22);
  w.Treasure(24, 5, 23, 162, 796, 23);
  w.ExpectNext(15);
  // The gold chest. Condition 4 reads 797, the flag passed to Find, so the chest's state follows
  // whether the 10000 gold was taken.
  w.Chest(26, 36, 38, 4);
  w.Find(Gold(10000), 797, ScriptWriter::GoldObtained(10000));
  w.Condition(4, IfFlagSet(797));
}

void Map1046(ScriptWriter& w) {
  w.Exit(1, Warp(1045, 20, 46, FaceKeep)).At(2, 3);
  w.Exit(2, Warp(1047, 10, 15, FaceKeep)).At(3, 27);
  w.Exit(3, Warp(1048, 11, 35, FaceKeep)).At(27, 24);
  w.Treasure(20, 25, 8, 427, 798, 21);
  w.Treasure(22, 19, 30, 65, 799, 22);
}

void Map1047(ScriptWriter& w) {
  w.Exit(1, Warp(1046, 3, 28, FaceKeep)).At(10, 16);
  w.SavePoint(11).At(10, 9);
}

void Map1048(ScriptWriter& w) {
  w.Exit(1, Warp(1046, 27, 25, FaceKeep)).At(11, 36);
  w.Exit(2, Warp(1049, 14, 22, FaceKeep)).At(11, 5);
  w.Treasure(20, 14, 17, 283, 600, 21);
}

// The mansion's treasure; taking it wakes the guardian.
void TreasureAndGuardian(ScriptWriter& w) {
  // Item 873 goes with the treasure flag and condition 21, the same pair Map1049 uses to gate the
  // opened-chest page on (14,13).
  w.ItemGetOpen(873, flags::kRichMansTreasureTaken, 21);
  w.Add(LockInput());
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "これが　お宝……？◆なんだか　あたたかい。"));
  w.Add(Says(kGuardian, "それに　ふれるのは◆だれだ……。", OpMessageBottom));
  w.ExpectNext(10);
  // Blink works on the guardian-shown flag, which condition 22 reads for the figure on (14,11), so
  // the guardian flickers into view before speaking. The second call below differs only in .first
  // = 1.
  Blink(w, flags::kRichMansGuardianShown, 6, {.wait_first = true});
  w.ExpectNext(34);
  w.Add(Face(0, FaceUpAlt));
  w.Add(Says(Member(1), "だれ！？", OpMessageBottom));
  w.Add(Says(kGuardian, "わたしは　守り神。", OpMessageBottom));
  w.Add(MessageBottom("　この　たまごを　守る　者。"));
  w.Add(MessageBottom("　たまごを　持ち出す　なら◆その　力を◆わたしに　しめせ！"));
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "のぞむ◆ところだ！", OpMessageBottom));
  w.Add(MemberAsLeader(0));
  Talk(w, OpMessageBottom, kGuardian, {"よかろう。◆ならば　かかって　こい！◆手かげんは　せぬ！", "ゆくぞ！"});
  w.ExpectNext(44);
  // The guardian's battle. The seal token is handed out right after it, before the guardian's
  // farewell.
  w.Add(Battle(280));
  GainSealToken(w);
  Talk(w, OpMessageBottom, kGuardian,
       {"みごとだ……。◆その　たまごは　もう◆おまえたちの　ものだ。", "この　先　回廊の　むこうに◆城が　ある。",
        "いずれ　おまえたちも◆そこへ　たどりつく　だろう。◆そこで　また　会おう。", "さらばだ。",
        "しるしを　受けとるが　よい。◆"});
  w.Add(SetFlag(flags::kRichMansTreasureTaken));
  w.ExpectNext(53);
  Blink(w, flags::kRichMansGuardianShown, 6, {.first = 1, .wait_first = true});
  w.ExpectNext(77);
  w.Add(MessageBottom("守り神の　しるしを◆手に入れた！"));
  w.Last(UnlockInput());
}

void Map1049(ScriptWriter& w) {
  w.Exit(1, Warp(1048, 11, 6, FaceKeep)).At(14, 23);
  w.ExpectNext(2);
  // The whole treasure scene is this event's commands. Its page 1 on the same tile shows the
  // opened chest once the treasure flag is set, so the scene runs once.
  w.Event(10).At(14, 13).Sprite(kTreasureChest).Trigger(TriggerExamine).Commands();
  TreasureAndGuardian(w);
  w.Event(11).At(14, 13, 1).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(21);
  w.Event(12).At(14, 11, 1).Sprite(kGuardianFigure).Trigger(TriggerExamine).Condition(22);
  w.Condition(21, IfFlagSet(flags::kRichMansTreasureTaken));
  w.Condition(22, IfFlagSet(flags::kRichMansGuardianShown));
}

// Map ids paired with their builders; each of 1040..1049 has one.
constexpr MapBlock kBlocks[] = {
    {1040, Map1040}, {1041, Map1041}, {1042, Map1042}, {1043, Map1043}, {1044, Map1044},
    {1045, Map1045}, {1046, Map1046}, {1047, Map1047}, {1048, Map1048}, {1049, Map1049},
};

}  // namespace

std::span<const MapBlock> RichMansMansionBlocks() { return kBlocks; }

}  // namespace qrzt
