// The colosseum's betting hall (1245), below the stands. Entrants may not
// bet, so the hall is about its people: a bettor whose luck is drawn anew
// at every entry (on one outcome he gives a recipe once, flag 305), and a
// soldier ruined by betting who asks the party to fetch his savings from his
// family home (flag 306). The party finds his wedding ring there (flag 308)
// instead; handing it over earns 40,000 gold (flag 309), refusing twice
// sends him home to his wife (flag 310).
//
// The soldier's tile stacks four layers: asking for help, seeing the ring,
// gone home, and on top either his thanks (written while 309 was clear at
// entry) or nothing.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookSoldier = 30;

// The hand-over after either question: thanks, 40,000 gold, the last bet.
void HandOver(ScriptWriter& w) {
  w.Add(Message("すまねえ！　こいつは◆ほんの　おれいだ。"));
  w.Add(SetFlag(flags::kRingHandedOver));
  w.Add(Gold(40000));
  w.Add(Sound(806));
  w.Add(Message(ScriptWriter::GoldObtained(40000)));
  w.Last(Message("よし　これで　さいごの◆ひと勝負だ！"));
}

// The bettor whose luck is drawn at entry (r 0..5), and on the winning
// draw his gift beneath him, given once.
void Bettor(ScriptWriter& w, int r) {
  EventWriter bettor = w.Event(16);
  bettor.At(8, 27, r == 5 ? 1 : 0).Trigger(5).Commands();
  if (r <= 1) {
    bettor.Sprite(3);
    w.Last(Message("また　まけちまった……。"));
  } else if (r == 2) {
    bettor.Sprite(3);
    w.Last(Message("やった！　こんどは◆勝ったぞ！"));
  } else if (r <= 4) {
    bettor.Sprite(19);
    w.Last(Message("ああ……　まけた……。"));
  } else {
    bettor.Sprite(19).Condition(1);
    w.Last(Message("勝った　勝った！◆きょうは　ついてるぜ！"));
  }
  if (r != 5) return;
  w.Event(17).At(8, 27).Sprite(19).Trigger(5).Commands();
  w.Add(Message("やったー！　勝った！◆大もうけだ！"));
  w.Add(Message("きぶんが　いいから◆あんたらに　これを　やるよ。"));
  w.Chain(Sound(806));
  w.Add(LearnRecipe(32));
  w.Add(SetFlag(305));
  w.Last(Message(w.RecipeLearned(32)));
}

void Map1245(ScriptWriter& w) {
  const bool handed_over = w.Flag(flags::kRingHandedOver) == 1;
  w.Exit(1, Warp(1244, 29, 24, FaceKeep)).At(9, 4);
  w.Event(11).At(7, 14).Sprite(37).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Add(Message("うそだろ……　あいつが◆勝つ　なんて……。"));
  w.Last(Message("ひとつきぶんの　給料が◆ぱあだ……。"));
  w.ExpectNext(4);
  w.Event(12).At(12, 19).Sprite(38).Trigger(3).Commands();
  w.Add(Message("おくに　いる　兵士は◆かけごとに　のめりこんでる。"));
  w.Add(Message("おくさんも　いるって◆いうのにな。"));
  w.Last(Message("おくさんが　かわいそうだよ。"));
  w.Event(13).At(12, 19, 1).Sprite(38).Trigger(3).Condition(4).Commands();
  w.Last(Message("あの　兵士　さいきん◆見ないな。◆家に　かえったのかな。"));
  if (handed_over) {
    w.ExpectNext(8);
    w.Event(12).At(12, 19).Sprite(38).Trigger(3).Commands();
    w.Add(Message("あの　兵士　さいごの◆かけで　まけてな。"));
    w.Add(Message("借金とりに◆つれていかれたよ。"));
    w.Last(Message("まったく　ばかな　やつだ。"));
  }
  const int shift = handed_over ? 3 : 0;
  w.ExpectNext(8 + shift);
  w.Event(14).At(10, 27).Sprite(23).Trigger(3).Commands();
  w.Add(Message("あなたがたは　コロシアムの◆参加者ですね。"));
  w.Add(Message("きまりで　参加者の　かたは◆かけられない　のです。"));
  w.Last(Message("見物だけに　して　ください。"));
  w.Event(15).At(9, 28).Sprite(28).Trigger(7).Commands();
  w.Last(Message("つぎは　あの　大男に◆かけるぞい。"));
  const int r = w.Draw(6);
  Bettor(w, r);

  w.ExpectNext((r == 5 ? 19 : 13) + shift);
  w.Event(18).At(9, 26).Sprite(LookSoldier).Trigger(TriggerExamine).Commands();
  w.Add(SetFlag(flags::kSoldiersRingFindable));
  w.Add(Message("さいごの　さいごで◆金が　つきちまった。◆このままじゃ　命が　あぶねえ。"));
  w.Add(Message("たのむ！　べつの　町の◆実家に　かくした　へそくりを◆もってきて　くれねえか。"));
  w.Last(Message("たんすの　おくに◆しまって　あるんだ。"));
  w.Event(19).At(9, 26, 1).Sprite(LookSoldier).Trigger(TriggerExamine).Condition(2).Commands();
  w.Add(Message("そ　その　指輪は……！◆もってきて　くれたのか！◆うって　かけに　つかうんだ！"));
  w.Add(Choice(100, "さあ　わたして　くれ！◆わたす◆わたさない"));
  HandOver(w);
  w.JumpTo(100);
  w.Add(Message("おい　それは　おれの◆指輪じゃねえか！"));
  w.Add(Choice(110, "かえしてくれ！◆わたす◆わたさない"));
  HandOver(w);
  w.JumpTo(110);
  w.Add(Message("…………"));
  w.Add(Message("おれは　女房に　おくった◆指輪まで　うって……。"));
  w.Add(Message("しばらく　家に　かえって◆あたまを　ひやすよ。"));
  w.Add(Message("ありがとうよ。"));
  w.Add(Message("それじゃ　元気でな。"));
  w.Last(SetFlag(flags::kSoldierHome));
  w.ExpectNext(116);
  w.Event(21).At(9, 26, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(4);
  if (!handed_over) {
    w.Event(20).At(9, 26, 3).Sprite(LookSoldier).Trigger(TriggerExamine).Condition(3).Commands();
    w.Add(Message("これで　かけが　できるぜ。"));
    w.Last(Message("ありがとよ！"));
  } else {
    // Nothing runs here: the thanks are not written in this variant, so the
    // cover names no command.
    w.Event(22).At(9, 26, 3).Sprite(LookInvisible).Trigger(TriggerStep).Condition(3);
  }
  w.Condition(1, IfFlagSet(305));
  w.Condition(2, IfFlagSet(flags::kSoldiersRingFound));
  w.Condition(3, IfFlagSet(flags::kRingHandedOver));
  w.Condition(4, IfFlagSet(flags::kSoldierHome));
}

constexpr MapBlock kBlocks[] = {{1245, Map1245}};

}  // namespace

std::span<const MapBlock> ColosseumBettingHallBlocks() { return kBlocks; }

}  // namespace qrzt
