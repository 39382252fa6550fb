// The colosseum's side rooms (1241..1244): the staff corridor and the
// owner's room beyond it, the spectators' hall with the renaming man while
// he stays (flag 261), and the stands with the door down to the betting
// hall. Staff and spectators explain the rules and hint at the rare prizes
// and the betting; the owner's first welcome sets flag 297.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookStaff = 30;
constexpr int16_t LookOwner = 11;

void Map1241(ScriptWriter& w) {
  w.Exit(1, Warp(1240, 4, 10, FaceKeep)).At(13, 24);
  w.Exit(2, Warp(1242, 4, 20, FaceKeep)).At(13, 4);
  w.Event(11).At(18, 15).Sprite(LookStaff).Trigger(3).Commands();
  w.Add(Message("われら　スタッフの　モットーは◆オーナーに　最高の　試合を◆おみせする　ことです。"));
  w.Add(Message("その　こころで　コロシアムを◆きりもり　して　おります。"));
  w.Last(Message("オーナーの　ためなら◆くろうは　おしみません。"));
  w.Event(12).At(12, 6).Sprite(23).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Add(Message("賞品の　なかには　ひとつしか◆用意　できない　めずらしい◆ものも　あるのです。"));
  w.Last(Message("たとえば　「" + w.ItemName(1759) + "」◆なんかが　そうですね。"));
}

void Map1242(ScriptWriter& w) {
  w.Exit(1, Warp(1241, 13, 5, FaceKeep)).At(4, 21);
  w.Event(11).At(4, 8).Sprite(LookStaff).Trigger(TriggerExamine).Commands();
  w.Add(Message("ここの　魔物は　わたしどもが◆きたえて　おります。"));
  w.Last(Message("見なれた　魔物でも◆つよさや　わざが◆ちがうので　ごちゅういを。"));
  w.Event(12).At(20, 6).Sprite(LookStaff).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Add(Message("試合の　とちゅうで◆にげだす　ことも　できます。"));
  w.Last(Message("ただし　参加料も　賞品も◆もどりませんよ。"));
  const Speaker owner{names::kColosseumOwner};
  w.ExpectNext(6);
  w.Event(13).At(16, 7).Sprite(LookOwner).Trigger(TriggerExamine).Commands();
  w.Add(Says(owner, "ようこそ。◆わしが　この　" + std::string(names::Place(12)) + "の◆オーナーじゃ。"));
  w.Add(Says(owner, "かしこき　者や◆つよき　者の　たたかいが◆見たくて　ここを　たてた。"));
  w.Add(Says(owner, "おぬしら　なかなか◆つよそうじゃのう。"));
  w.Add(Says(owner, "どうじゃ　ひとつ◆ここで　たたかって　みぬか？"));
  w.Add(SetFlag(297));
  w.Last(Says(owner, "勝てば　つよさに◆ふさわしい　賞品を◆やろう。"));
  w.ExpectNext(12);
  w.Event(14).At(16, 7, 1).Sprite(LookOwner).Trigger(TriggerExamine).Condition(1).Commands();
  w.Last(Says(owner, "どうじゃ　たのしんで◆おるかね？"));
  w.Condition(1, IfFlagSet(297));
}

// The renaming man stays until flag 261; his commands are written either
// way, so the spectator's numbering does not move.
void Map1243(ScriptWriter& w) {
  w.Exit(1, Warp(1240, 32, 10, FaceKeep)).At(16, 27);
  w.Exit(2, Warp(1244, 12, 17, FaceKeep)).At(16, 10);
  w.ExpectNext(3);
  if (w.Flag(flags::kRenamerGone) == 0) {
    w.Event(11).At(13, 20).Sprite(82).Trigger(WalkerTrigger(0, 1)).Commands();
  }
  w.Add(Message("手に　汗にぎる　たたかいを◆見に　きたんだがね。"));
  w.Add(Message("まあ　いいさ。◆ここからは　しょうばいだ。"));
  w.Add(OpenRenameMenu());
  w.Last(Message("また　名前を　かえたく◆なったら　おいで。"));
  w.ExpectNext(7);
  w.Event(12).At(21, 14).Sprite(37).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Add(Message("おれは　ランク３で◆勝った　ことが　あるんだぜ。"));
  w.Last(Message("賞品は　きずぐすり◆ひとつ　だったがな。"));
}

void Map1244(ScriptWriter& w) {
  w.Exit(1, Warp(1243, 16, 11, FaceKeep)).At(12, 18);
  w.Exit(2, Warp(1245, 9, 5, FaceKeep)).At(29, 25);
  w.Event(11).At(12, 9).Sprite(28).Trigger(TriggerExamine).Commands();
  w.Add(Message("さいきんは　どっちが　勝つか◆かける　やつらが　おる。"));
  w.Last(Message("わしは　すかんな。◆八百長の　もとじゃ。"));
  w.Event(12).At(5, 12).Sprite(31).Trigger(3).Commands();
  w.Add(Message("いけー！　そこだー！◆やっちまえー！"));
  w.Last(Message("……あ　すみません。◆つい　熱く　なって。"));
  w.Event(13).At(16, 13).Sprite(27).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Add(Message("ここには　めずらしい　賞品が◆あるらしいわ。"));
  w.Add(Message("うらぐちから　光る　石が◆はこびこまれるのを　見たの。"));
  w.Last(Message("伝説の　クリスタルの◆かけらみたい　だったわ。"));
  w.Event(14).At(30, 11).Sprite(37).Trigger(3).Commands();
  w.Add(Message("よけいな　ことに◆首を　つっこむなよ。"));
  w.Add(Message("かけを　やめろと　いわれた◆おぼえは　ないからな。"));
  w.Last(Message("ここで　ひと山　あてようが◆すっからかんに　なろうが◆おれの　しった　ことじゃない。"));
}

constexpr MapBlock kBlocks[] = {{1241, Map1241}, {1242, Map1242}, {1243, Map1243}, {1244, Map1244}};

}  // namespace

std::span<const MapBlock> ColosseumWingsBlocks() { return kBlocks; }

}  // namespace qrzt
