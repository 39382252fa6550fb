// The colosseum's lobby (1240), the only way into the complex: the door to
// the world map, the doors to the staff wing and the spectators' wing, the
// match desk where one member fights a rank's monsters alone for a prize,
// the host who explains the rules, an inn counter, two item counters, the
// info desk and the visitors. A barrier runs along the desks and counters.
//
// A match runs through the special actions, which send the desk's event on
// to fixed commands: 100 when the party declines or chooses no fighter, 90
// when the match is lost or escaped, 110, 150 and 180 when the prize turns
// into a reward scene.
#include <string>

#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookStaff = 30;
constexpr int16_t LookClerk = 23;
constexpr int16_t LookHost = 93;

constexpr const char* kNextEntry = "またの　ちょうせんを◆おまちしております。";

// The barrier along the desks and counters, loop by loop.
void Barrier(ScriptWriter& w) {
  EventWriter b = w.Blocker(4);
  for (int i = 22; i <= 26; ++i) b.At(27, i);
  for (int i = 28; i <= 34; ++i) b.At(i, 26);
  for (int i = 2; i <= 9; ++i) b.At(i, 26);
  for (int i = 22; i <= 26; ++i) b.At(9, i);
  for (int i = 4; i <= 6; ++i) b.At(13, i).At(17, i).At(19, i).At(23, i);
  for (int i = 14; i <= 16; ++i) b.At(i, 6);
  for (int i = 20; i <= 22; ++i) b.At(i, 6);
}

// One reward scene: the leader turns in the fanfare, the message names what
// was won, the grant, and the desk's closing line.
void RewardScene(ScriptWriter& w, int32_t first, const std::string& message,
                 std::initializer_list<ScriptCommand> grants) {
  w.JumpTo(first);
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessage, message, grants);
  w.Last(Message(kNextEntry));
}

void MatchDesk(ScriptWriter& w) {
  w.ExpectNext(6);
  w.Event(14).At(15, 6).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(Choice(100, "コロシアムに　でますか？◆さんか　する◆やめておく"));
  w.Add(ColosseumEntry());
  w.Add(Wait(2));
  w.Add(ColosseumBattle());
  w.Add(Wait(2));
  w.Add(ColosseumResult());
  w.Add(Wait(2));
  w.Add(Message("おめでとうございます！◆こちらが　勝利の　賞品です。"));
  w.Add(Sound(806));
  w.Add(Message("「戦利品」を手に入れた"));
  w.Add(GiveColosseumPrize());
  w.ExpectNext(17);
  w.Last(Message(kNextEntry));

  w.JumpTo(90);
  w.Add(Message("ざんねんでしたね。◆またの　ごさんかを。"));
  w.Add(NormalMapDraw());
  w.Last(Message(kNextEntry));
  w.JumpTo(100);
  w.Last(Message("それでは　また　いつか◆ごさんか　ください。"));

  RewardScene(w, 110, "全員に　ちからが　やどった！◆ジョブ「" + w.JobName(34) + "」を◆手に入れた！",
              {GrantJobToAll(34)});
  w.ExpectNext(131);
  RewardScene(w, 150, "全員に　ちからが　やどった！◆ジョブ「" + w.JobName(14) + "」を◆手に入れた！",
              {GrantJobToAll(14)});
  w.ExpectNext(171);
  RewardScene(w, 180,
              std::string("石から　声が　ひびく……◆「われは　") + names::kColosseumSummon +
                  "。◆　なんじに　ちからを　かそう」",
              {});
  w.ExpectNext(200);
}

// The host's greeting and question, and the explanation his second answer
// leads to. His own commands stand in the free rows after the desk's 17,
// apart from the explanation at 200.
void Host(ScriptWriter& w) {
  w.JumpTo(19);
  w.Event(16).At(14, 7).Sprite(LookHost).Trigger(TriggerExamine).Commands();
  w.Add(Message(std::string("ようこそ　") + names::Place(12) +
                "へ！◆ここは　つわものどもが◆ちからを　きそう　場所です。"));
  w.Add(Choice(200, "ごぞんじでしたか？◆しっていた◆しらなかった"));
  w.Last(Message("これは　しつれい。◆どうぞ　ごゆっくり◆おたのしみください。"));
  w.JumpTo(200);
  w.Add(Message("では　ごせつめい　しましょう。"));
  w.Add(Message("まず　ランクを　えらびます。◆ランクが　たかいほど◆参加料も　たかく　なります。"));
  w.Add(Message("つぎに　出場する　かたを◆ひとり　えらびます。"));
  w.Add(Message("その　かたが　用意した◆魔物と　たたかい　勝てば◆賞品が　もらえます。"));
  w.Last(Message("説明は　以上です。"));
}

void Visitors(ScriptWriter& w) {
  w.ExpectNext(205);
  w.Event(17).At(21, 20).Sprite(33).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Add(Message("手に　汗にぎる　たたかいを◆見に　きたんだ。"));
  w.Last(Message("いやあ　大まんぞくだよ！"));
  w.Event(18).At(14, 9).Sprite(LookStaff).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Add(Message("コロシアムには　いくつかの◆ランクが　あります。"));
  w.Add(Message("参加料が　たかいほど◆あいても　つよく　なります。"));
  w.Last(Message("つよい　あいては　いつでも◆さがして　おりますよ。"));
  w.Event(19).At(3, 10).Sprite(LookStaff).Trigger(TriggerExamine).Commands();
  w.Add(Message("いま　オーナーが◆いらして　おります。"));
  w.Last(Message("くれぐれも　失礼の◆ないように。"));
  w.Event(20).At(7, 30).Sprite(LookStaff).Trigger(WalkerTrigger(0, 3)).Commands();
  w.Add(Message("むかしの　コロシアムは◆命を　かけた　ものでした。"));
  w.Add(Message("それで　参加する　者が◆いなく　なったのです。"));
  w.Last(Message("いまは　命の　保証つき。◆安心して　ごさんかを。"));
  w.Event(21).At(34, 30).Sprite(26).Trigger(WalkerTrigger(0, 4)).Commands();
  w.Last(Message("なぐりあいを　見て　よろこぶ◆なんて　野蛮だわ。"));
  w.Event(22).At(19, 32).Sprite(LookStaff).Trigger(TriggerExamine).Commands();
  w.Last(Message(std::string("ここは　") + names::kColosseumOwner + "さまが　たてた◆" + names::Place(12) +
                 "。◆娯楽と　修行の　場です。"));
  w.Event(23).At(30, 12).Sprite(45).Trigger(WalkerTrigger(0, 5)).Commands();
  w.Last(Message("ここの　魔物は　ほとんどが◆図鑑に　のって　いない◆やつらしいぜ。"));
  w.Event(24).At(30, 26).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.OpenShop(2, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  w.Event(25).At(32, 26).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.OpenShop(3, ShopKindItems, {14, 15, 1206, 4, 21, 22, 23});
  w.ExpectNext(220);
  w.Event(26).At(21, 6).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(Message("たおれた　かたの　試合は◆すぐに　とめます。"));
  w.Last(Message("係の　者が　ぎりぎりで◆おたすけ　しますので◆全滅は　ありません。"));
}

void Map1240(ScriptWriter& w) {
  w.Exit(1, Warp(138, 56, 13, FaceDownAlt)).At(18, 37);
  w.Exit(2, Warp(1241, 13, 23, FaceKeep)).At(4, 9);
  w.Exit(3, Warp(1243, 16, 26, FaceKeep)).At(32, 9);
  w.ExpectNext(4);
  Barrier(w);
  w.Event(11).At(18, 4).Sprite(LookStaff).Trigger(TriggerExamine).Commands();
  w.Add(Message("ここは　コロシアムの◆入り口です。"));
  w.Last(Message("参加する　かた　いがいは◆おとおし　できません。"));
  w.Event(12).At(15, 5).At(21, 5).Sprite(LookStaff).Trigger(TriggerExamine);
  w.Event(13).At(5, 25).At(30, 25).At(32, 25).Sprite(LookClerk).Trigger(TriggerExamine);
  MatchDesk(w);
  // The inn counter's one command takes the free row after the desk's 17.
  w.JumpTo(18);
  w.Event(15).At(5, 26).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.OpenShop(1, ShopKindInn, {2000});
  Host(w);
  Visitors(w);
}

// The lobby, and the ids 1246..1249 that the complex leaves without events.
constexpr MapBlock kBlocks[] = {
    {1240, Map1240}, {1246, nullptr}, {1247, nullptr}, {1248, nullptr}, {1249, nullptr},
};

}  // namespace

std::span<const MapBlock> ColosseumLobbyBlocks() { return kBlocks; }

}  // namespace qrzt
