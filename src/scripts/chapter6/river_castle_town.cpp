// The castle town between two rivers (1050..1057): the ground before the
// gate, the town with a girl who hands out a present drawn at every visit,
// the processing craftsman's house, the hall of magic shops, the castle's
// lower floor with its synthesis craftsmen, the throne hall, and the
// princess's room seen two ways (four tiles switch between the views).
// The princess is met once (71); once the party carries the prisoner's
// ring (72) she learns what became of him (73).
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// One look for the gate guards, the throne-hall guards and the town guard who points to the
// castle's lower floor.
constexpr int16_t kGuardLook = 49;
constexpr int16_t kShopKeeperLook = 3;
constexpr int16_t kCraftsmanLook = 14;
constexpr int16_t kPrincessLook = 31;
// Look of the two tiles (3,5) and (11,5) in the magic hall. Event 20 there has no commands.
constexpr int16_t kRecipeLook = 1008;

const Speaker kGirl{"お嬢さま"};
const Speaker kCraftsman{"加工職人"};
const Speaker kKing{"王"};
// The princess speaks under the same proper name the dying prisoner uses for her in the village
// cell.
const Speaker kPrincess{names::kRiverPrincess};

// Builds the 「item」を手に入れた line from the item's name, looked up while writing.
std::string Obtained(const ScriptWriter& w, int item) { return "「" + w.ItemName(item) + "」を手に入れた"; }

void Map1050(ScriptWriter& w) {
  // The exit to the field spans x 39..41 on row 56. It lands on (75,58), just below the field's
  // entrance square at (74..75, 56..57).
  w.Exit(1, Warp(1001, 75, 58, FaceDownAlt)).Area(39, 56, 41, 56);
  w.Exit(2, Warp(1051, 22, 35, FaceKeep)).At(40, 30);
  w.Event(10).At(26, 42).Sprite(28).Trigger(3).Commands();
  w.Last(Message("この　城下町では　いちばん◆強い　魔法が　買えるんじゃよ。"));
  w.Event(11).At(39, 43).Sprite(kGuardLook).Trigger(TriggerExamine).Commands();
  w.Last(Message("ようこそ　" + std::string(names::kRiverCastleTown) + "へ。◆ゆっくり　して　いかれよ。"));
  w.Event(12).At(41, 43).Sprite(kGuardLook).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {"この　町は　ふたつの◆大河に　はさまれて　いる。◆北の　村へは　行けんのだ。",
                      "船でも　あれば◆話は　べつだがな。"});
}

// The girl's present: the first one can teach a recipe, the later ones
// only give items; r is drawn once per visit.
void FirstPresent(ScriptWriter& w, int r) {
  // r ≤ 1 gives item 1, r of 2..4 gives item 9, and anything above 4 teaches recipe 81 and sets
  // 228; Map1051 treats r == 5 as that last case. The item branches write three commands and the
  // recipe branch four.
  if (r <= 1) {
    w.Add(Item(1));
    w.Add(Sound(806));
    w.Add(Message(Obtained(w, 1)));
  } else if (r <= 4) {
    w.Add(Item(9));
    w.Add(Sound(806));
    w.Add(Message(Obtained(w, 9)));
  } else {
    w.Chain(Sound(806));
    w.Add(LearnRecipe(81));
    // Flag 228 is condition 12 of Map1051, so only the recipe outcome moves her to the later page.
    // After an item, her next talk runs this first page again.
    w.Add(SetFlag(228));
    w.Add(Message(w.RecipeLearned(81)));
  }
}

void LaterPresent(ScriptWriter& w, int r) {
  // r ≤ 1 gives item 1, r of 2..3 gives item 9, and anything higher gives item 10. For example, r
  // = 3 gives item 9 here, where the first page would also give item 9.
  const int item = r <= 1 ? 1 : r <= 3 ? 9 : 10;
  w.Add(Item(item));
  w.Add(Sound(806));
  w.Add(Message(Obtained(w, item)));
}

void Map1051(ScriptWriter& w) {
  w.Exit(1, Warp(1050, 40, 31, FaceKeep)).Area(21, 36, 23, 36);
  w.Exit(2, Warp(1054, 13, 26, FaceKeep)).Area(12, 21, 14, 21);
  w.Exit(3, Warp(1054, 32, 26, FaceKeep)).Area(34, 18, 36, 18);
  w.Exit(4, Warp(1052, 22, 13, FaceKeep)).At(4, 17);
  w.Exit(5, Warp(1053, 7, 15, FaceKeep)).At(34, 8);
  w.Exit(6, Warp(1054, 23, 13, FaceKeep)).Area(21, 3, 23, 3);
  w.ExpectNext(7);
  w.Event(10).At(20, 31).Sprite(45).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Lines(OpMessage,
          {"川の　音が　聞こえる？", "この　町は　ふたつの◆川に　守られて　いるの。◆だから　とても　平和よ。"});
  w.Event(11).At(31, 32).Sprite(4).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Lines(OpMessage,
          {"魔法を　買うなら◆北の　館へ　どうぞ。", "四人の　店主が◆それぞれ　ちがう　魔法を◆売って　いるよ。",
           "いちばん　高い　魔法は◆とても　強いけど◆とても　高いんだ。", "お金を　ためて◆おいでなさい。"});
  w.Event(12).At(33, 24).Sprite(kGuardLook).Trigger(WalkerTrigger(0, 3)).Commands();
  w.Last(Message("城の　地下には◆合成の　名工が　いる。◆たずねて　みると　いい。"));
  w.Event(14).At(22, 17).Sprite(31).Trigger(WalkerTrigger(0, 5)).Commands();
  w.Lines(OpMessage,
          {"お金持ちの　お嬢さまが◆ものを　くれるんだって。", "なにが　もらえるかは◆その日　しだいらしいよ。"});

  // Her present is drawn right after her first line; the same draw serves
  // every talk of this visit.
  w.ExpectNext(16);
  w.Event(15).At(35, 12).Sprite(26).Trigger(WalkerTrigger(0, 6)).Commands();
  w.Add(Says(kGirl, "あなたたちに◆これを　あげる。"));
  // Drawn while the script is written, so this one r picks the branch of both her first and her
  // later page until the next draw.
  const int r = w.Draw(6);
  FirstPresent(w, r);
  w.Last(Says(kGirl, "また　来てね！"));
  // The recipe branch is one command longer, so this check moves from 21 to 22 when r is 5, and
  // the check below likewise moves from 26 to 27.
  w.ExpectNext(r == 5 ? 22 : 21);
  w.Event(16).At(35, 12, 1).Sprite(26).Trigger(WalkerTrigger(0, 6)).Condition(12).Commands();
  w.Add(Says(kGirl, "また　来たのね。◆はい　これ。"));
  LaterPresent(w, r);
  w.Last(Says(kGirl, "大事に　してね！"));
  w.Condition(12, IfFlagSet(228));

  w.ExpectNext(r == 5 ? 27 : 26);
  w.Event(17).At(5, 21).Sprite(28).Trigger(WalkerTrigger(0, 7)).Commands();
  w.Lines(OpMessage, {"ふたつの　川の　あいだに◆城　立ちて　王は　ねむる。◆いとしき　者の　帰る　日まで。",
                      "この　城の◆古い　言い伝えじゃよ。"});
}

void Map1052(ScriptWriter& w) {
  w.Exit(1, Warp(1051, 4, 18, FaceKeep)).At(22, 14);
  w.Event(10).At(13, 13).Sprite(19).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Last(Message("ここは　城　おかかえの◆加工職人の　家だよ。"));
  w.Event(11).At(18, 8).Sprite(31).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Lines(OpMessage,
          {"うちの　人は　腕が　いいの。◆どんな　食材も◆おいしく　なるわ。", "ぜひ　ためして◆みて　ちょうだい。"});
  w.ExpectNext(5);
  w.Event(12).At(12, 20).Sprite(69).Trigger(WalkerTrigger(0, 3)).Commands();
  Talk(w, OpMessage, kCraftsman,
       {"いらっしゃい。", "食材を　もって　くれば◆加工して　あげよう。◆なんでも　言って　くれ。"});
  w.Add(OpenShop(4));
  w.ShopRow(4, ShopKindProcessing, {1560, 1561, 1562, 1563, 1572, 1573, 1574, 1575});
  w.Last(Says(kCraftsman, "また　おいで。"));
  w.ExpectNext(9);
  // Two of these finds are the same item 1539, each kept under a named story flag rather than a
  // numbered one.
  w.Treasure(30, 9, 14, 1539, flags::kRiftInnSecondFind, 21, TreasureFixed);
  w.Treasure(32, 9, 18, 1539, flags::kRiverCastleSecondFind, 22, TreasureFixed);
  w.Treasure(34, 21, 5, 63, 1015, 23, TreasureFixed);
}

// A magic shop keeper standing by the hall's middle tile, facing it.
void MagicShop(ScriptWriter& w, int e, int x, int y, int16_t facing, int row,
               std::initializer_list<int16_t> goods) {
  // The facing value is used as the trigger. Keepers stand at (23,22), (20,24), (26,24) and
  // (23,26) around the middle tile (23,24), with values 1, 5, 3 and 7, and each opens its own shop
  // row 1 to 4.
  w.Event(e).At(x, y).Sprite(kShopKeeperLook).Trigger(facing).Condition(0).Commands();
  w.OpenShop(row, ShopKindMagic, goods);
}

void Map1053(ScriptWriter& w) {
  w.Exit(1, Warp(1051, 34, 9, FaceKeep)).At(7, 16);
  w.Event(10).At(3, 13).Sprite(29).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Last(Message("ここは　魔法の　館。◆四つの　店が　あるわ。"));
  w.Event(11).At(18, 8).Sprite(25).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Lines(OpMessage, {"八つの　竜の　話を　知ってる？", "八つの　力を　もつ◆八つの　竜が　いるのさ。",
                      "ぜんぶ　見た　者は◆いないけどね。"});
  w.ExpectNext(6);
  MagicShop(w, 13, 23, 22, 1, 1, {906, 913, 914, 915, 916, 918});
  MagicShop(w, 14, 20, 24, 5, 2, {924, 931, 932, 933, 934, 936});
  MagicShop(w, 15, 26, 24, 3, 3, {942, 945, 949, 950, 951, 953, 954});
  MagicShop(w, 16, 23, 26, 7, 4, {994, 995, 996, 997, 998, 999});
  w.Event(20).At(3, 5).At(11, 5).Sprite(kRecipeLook).Trigger(TriggerExamine).Condition(0);
  w.ExpectNext(10);
  // The gift goes with flag 597 and condition 12 reads it; event 51 then covers the same tile, so
  // the recipe is learned once.
  w.Event(50).At(10, 7).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(0).Commands();
  w.Gift(LearnRecipe(48), 597, w.RecipeLearned(48));
  w.Cover(51, 12).At(10, 7);
  w.Condition(12, IfFlagSet(597));
}

void Map1054(ScriptWriter& w) {
  w.Exit(1, Warp(1051, 13, 22, FaceKeep)).Area(12, 27, 14, 27);
  w.Exit(2, Warp(1051, 35, 19, FaceKeep)).Area(31, 27, 33, 27);
  w.Exit(3, Warp(1051, 22, 4, FaceKeep)).Area(22, 14, 24, 14);
  w.Exit(4, Warp(1055, 27, 35, FaceKeep)).Area(22, 3, 24, 3);
  w.Exit(5, Warp(1055, 43, 41, FaceKeep)).Area(33, 5, 35, 5);
  w.ExpectNext(6);
  w.Event(13).At(13, 10).Sprite(kCraftsmanLook).Trigger(TriggerExamine).Commands();
  w.Add(MessageBottom(std::string("わしは　") + names::kSynthesisMaster +
                      "じゃ。◆どんな　品でも　わしが◆合成して　みせよう。"));
  // Rows 6 and 7 hold the two synthesis lists, one for each craftsman.
  w.OpenShop(6, ShopKindSynthesis, {1733, 1725, 1726, 1731, 1757});
  w.Event(14).At(33, 19).Sprite(kCraftsmanLook).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Add(MessageBottom(std::string("わしは　") + names::kWanderingSmith +
                      "。◆旅を　しながら◆腕を　みがいて　おる。"));
  w.Add(MessageBottom("　いたんだ　よろいや◆たてが　あれば◆新品　同様に　直して　やるぞ。"));
  w.OpenShop(7, ShopKindSynthesis, {1732, 1741, 1742});
  w.ExpectNext(11);
  w.Treasure(20, 12, 35, 3, 1016, 21);
  w.Treasure(22, 14, 35, 6, 1017, 22);
  w.Treasure(32, 31, 35, 37, 1018, 23);
  w.Treasure(34, 33, 35, 41, 1019, 24);
}

void Map1055(ScriptWriter& w) {
  w.Exit(1, Warp(1054, 23, 4, FaceKeep)).Area(26, 36, 28, 36);
  w.Exit(2, Warp(1054, 34, 6, FaceKeep)).Area(43, 42, 45, 42);
  // Lands on (17,13) in the princess's room, just above that room's return exit on row 14. That
  // exit brings the party back to (10,4), one tile below this exit's row.
  w.Exit(3, Warp(1056, 17, 13, FaceKeep)).Area(9, 3, 11, 3);
  w.ExpectNext(4);
  w.Event(10).At(27, 23).Sprite(20).Trigger(TriggerExamine).Commands();
  w.Add(Says(kKing, "旅の　者か。"));
  w.Last(Message("　ここは　川に　守られた◆平和な　国じゃ。◆ゆっくり　休むが　よい。"));
  w.Event(11).At(26, 23).Sprite(kGuardLook).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage,
          {"姫さまの　いいなずけが◆ゆくえ知れず　なのだ。", "姫さまは　毎日　窓の　外を◆ながめて　おられる。"});
  w.Event(12).At(28, 23).Sprite(kGuardLook).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {"王さまの　前で◆失礼の　ないようにな。", "……たのむぞ。"});
  w.Event(13).At(43, 27).Sprite(kGuardLook).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Lines(OpMessage, {"この　先は　姫さまの◆お部屋へ　つづく　階段だ。", "静かに　たのむ。"});
  w.Event(14).At(31, 31).Sprite(23).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Last(Message("きょうは　店は　休みでね。◆城の　中を　ぶらぶら◆して　いるのさ。"));
  w.Event(15).At(27, 44).Sprite(38).Trigger(WalkerTrigger(0, 3)).Commands();
  w.Lines(OpMessage, {"グルルル……。", "ガウッ！"});
  w.Event(16).At(21, 21).Sprite(19).Trigger(WalkerTrigger(0, 4)).Commands();
  w.Lines(OpMessage, {"ここは　王の　間よ。", "王さまは　おやさしい◆方なの。",
                      "でも　姫さまの　ことで◆心を　いためて　おられるわ。"});
  w.Event(17).At(32, 19).Sprite(46).Trigger(WalkerTrigger(0, 5)).Commands();
  w.Lines(OpMessage, {"わたしは　遠くから◆来た　ものです。", "川を　こえるのは　大変でした。"});
  w.Event(18).At(10, 27).Sprite(35).Trigger(3).Commands();
  w.Lines(OpMessage, {"名前を　変える　仕事を◆して　いる　一族が　いる。", "あちこちの　町に◆親戚が　いるそうだ。",
                      "ふしぎな　一族だよ。"});
  w.ExpectNext(23);
}

// The princess recognises the ring and hears what became of its owner.
void PrincessLearns(ScriptWriter& w) {
  // Sets kRingDelivered at the end, which condition 2 of the princess's room reads to move her to
  // the page where she leaves the ring with the party.
  const Speaker& p = kPrincess;
  w.Add(Says(p, "あなたたちは……？"));
  w.Add(Message("　その　指輪……！◆どうして　それを？"));
  w.Add(Message("（ほんとうの　ことを◆言うべきだろうか……）"));
  w.Add(Says(Member(1), "牢屋で　ある　人に◆たのまれたんです。"));
  w.Add(Says(p, "あの　人は？"));
  w.Add(Message("　あの　人は　ぶじなのですか？◆どうして　いっしょでは◆ないのですか？"));
  w.Add(Message("　……まさか。"));
  w.Add(Message("　そんな……◆うそでしょう？"));
  w.Add(Message("　…………。"));
  w.Add(Message("　かならず　もどると◆約束して　くれたのに。◆ずっと　待って　いたのに。"));
  w.Add(Message("　…………。"));
  w.Add(Message("　あの　人は　最後まで◆わたしの　ことを……◆思って　いて　くれたのですね。"));
  w.Add(Message("　とどけて　くださって◆ありがとう。"));
  w.Add(Message("（なにも　言えなかった……）"));
  w.Add(SetFlag(flags::kRingDelivered));
}

void Map1056And1057(ScriptWriter& w) {
  // The builder serves both views; upper is true for 1056 and false for 1057.
  const bool upper = w.MapId() == 1056;
  w.Exit(1, Warp(1055, 10, 4, FaceKeep)).Area(16, 14, 18, 14);
  // Four tiles switch to the other view, on the same tile, at once.
  const int y = upper ? 21 : 24;
  // The first value moves the map id by one, from 1056 to 1057 and back, with the position
  // unchanged. The switch tiles are x 12, 13, 24 and 25, on row 21 in 1056 and row 24 in 1057.
  w.Exit(2, WarpBy(upper ? 1 : -1, 0, 0, FaceKeep, WarpAtOnce)).At(12, y).At(13, y).At(24, y).At(25, y);
  w.ExpectNext(3);
  // Three pages share (24,16). Page 0 sets kPrincessMet, which condition 1 of the village guard's
  // second event reads; page 1 (prisoner's ring) runs the news scene; page 2 (ring delivered) is
  // her last word. The topmost page whose flag is set answers.
  w.Event(10).At(24, 16).Sprite(kPrincessLook).Trigger(TriggerExamine).Commands();
  w.Add(SetFlag(flags::kPrincessMet));
  w.Add(Says(kPrincess, "わたしは　この　国の◆王女です。"));
  w.Last(Message("　窓から　川を　見て　いると◆ある　人を　思い出すのです。"));
  w.Event(11).At(24, 16, 1).Sprite(kPrincessLook).Trigger(TriggerExamine).Condition(1).Commands();
  PrincessLearns(w);
  w.ExpectNext(21);
  w.Event(12).At(24, 16, 2).Sprite(kPrincessLook).Trigger(TriggerExamine).Condition(2).Commands();
  w.Add(Says(kPrincess, "この　指輪は◆あなたたちが　持って　いて。"));
  w.Last(Message("　わたしが　持って　いると◆つらく　なるから。◆あの　人も　ゆるして　くれる。"));
  w.ExpectNext(23);
  // The chest at (30,37) holds a recipe, not an item. The gift goes with flag 588, which condition
  // 12 reads.
  w.Chest(55, 30, 37, 12);
  w.Gift(LearnRecipe(93), 588, w.RecipeLearned(93));
  w.Event(55).Condition(0);
  w.Condition(1, IfFlagSet(flags::kPrisonersRing));
  w.Condition(2, IfFlagSet(flags::kRingDelivered));
  w.Condition(12, IfFlagSet(588));
}

// 1058 and 1059 are listed with a null builder, as 1000 and 1010..1014 are in the village table.
constexpr MapBlock kBlocks[] = {
    {1050, Map1050}, {1051, Map1051},        {1052, Map1052},        {1053, Map1053}, {1054, Map1054},
    {1055, Map1055}, {1056, Map1056And1057}, {1057, Map1056And1057}, {1058, nullptr}, {1059, nullptr},
};

}  // namespace

std::span<const MapBlock> RiverCastleTownBlocks() { return kBlocks; }

}  // namespace qrzt
