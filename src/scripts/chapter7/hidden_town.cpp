// The hidden town behind the tablet (1161..1164): its residents, a save
// point, and the king's hall, where an old man denies three times that he
// is the king, then admits it, tries the party in battle and lends it his
// power as a summon. 1165..1169 stay empty.
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// A resident: a character look, standing (examined) or walking as the
// trigger says, whose lines fill the top window.
void Resident(ScriptWriter &w, int e, int x, int y, int16_t look, int16_t trigger,
              const std::vector<std::string> &lines) {
  // Commands() opens this event's command list, and Lines writes the strings into it with the
  // message opcode, so a resident's whole talk is its lines.
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
  w.Lines(OpMessage, lines);
}

void Map1161(ScriptWriter &w) {
  // Event 1 is a step event on the south cell; its warp back to map 1160 goes in first, and the
  // music change closes the list through Last.
  w.Step(1).At(19, 23);
  w.Add(Warp(1160, 9, 6, FaceKeep));
  w.Last(Music(19));
  // Exits and arrivals are one cell apart. Leaving at (19, 1) lands on (19, 30) in 1162, whose
  // exit back sits at (19, 31), so the party never arrives on the cell that would send it back.
  w.Exit(2, Warp(1162, 19, 30, FaceKeep)).At(19, 1);
  w.ExpectNext(4);
  // Standing residents are examined. Walkers take the slot given as WalkerTrigger's second
  // argument, a different one for each walker of a map (2 and 3 here).
  Resident(w, 11, 20, 16, 27, TriggerExamine,
           {"ようこそ　" + std::string(names::kHiddenTown) + "へ。", "人間の　お客さんは◆ひさしぶりだよ。"});
  Resident(w, 12, 8, 11, 35, WalkerTrigger(0, 2),
           {"この　里を　おさめるのは◆王さまじゃよ。", "もっとも　めったに◆すがたを　見せんがな。"});
  Resident(w, 13, 26, 11, 38, WalkerTrigger(0, 3),
           {"わたしたちは　人の　すがたを◆しているけれど……", "ほんとうは　召喚獣なのよ。"});
}

void Map1162(ScriptWriter &w) {
  w.Exit(1, Warp(1161, 19, 2, FaceKeep)).At(19, 31);
  w.Exit(2, Warp(1163, 5, 27, FaceKeep)).At(14, 2);
  w.Exit(3, Warp(1163, 15, 27, FaceKeep)).At(24, 2);
  w.ExpectNext(4);
  Resident(w, 11, 19, 34, 29, TriggerExamine, {"石板の　まものを◆たおしたのかい！", "たいした　ものだ。"});
  Resident(w, 12, 13, 25, 31, WalkerTrigger(0, 1),
           {"いちばん　つよい　回復の◆まほうを　封じた　本が◆あるそうだ。", "どこに　あるかは◆わからないがね。"});
  Resident(w, 13, 26, 24, 33, WalkerTrigger(0, 2),
           {"いちばん　つよい　攻撃の◆まほうを　封じた　本も◆あるらしい。", "ためしてみたい　ものだ。"});
  Resident(w, 14, 3, 19, 45, WalkerTrigger(8, 3),
           {"ぼく　こう見えても◆百さいなんだ。", "この　里の　みんなは◆ゆっくり　としを　とるんだよ。"});
  Resident(w, 15, 5, 20, 28, WalkerTrigger(0, 4),
           {"にげれば　にげるほど◆よわくなる　武器が◆あるそうだ。", "ぎゃくに　つよくなる◆武器も　あるとか。",
            "ふしぎな　話だろう？"});
  Resident(w, 16, 35, 19, 26, WalkerTrigger(0, 5),
           {"人間の　世界って◆どんな　ところ？", "いつか　行って　みたいな。"});
  Resident(w, 17, 19, 9, 25, WalkerTrigger(0, 6),
           {"人の　心に　入りこむ◆まものが　いるそうだ。", "気を　つけなされ。"});
}

void Map1163(ScriptWriter &w) {
  w.Exit(1, Warp(1162, 14, 3, FaceKeep)).At(5, 28);
  w.Exit(2, Warp(1162, 24, 3, FaceKeep)).At(15, 28);
  w.Exit(3, Warp(1164, 9, 17, FaceKeep)).At(10, 1);
  w.ExpectNext(4);
  w.SavePoint(11).At(10, 5);
  w.ExpectNext(5);
  Resident(w, 12, 5, 20, 3, WalkerTrigger(0, 1), {"この　里への　道には◆アクセサリーが◆かくされて　いるそうよ。"});
  Resident(w, 13, 15, 10, 4, WalkerTrigger(0, 2),
           {"ばくだんの　ような◆まものに　気を　つけろ。", "出会った　とたんに◆じばくするぞ。"});
  Resident(w, 14, 9, 4, 19, TriggerExamine, {"王さまは　この　おくに◆いらっしゃいます。"});
}

// The old man: three denials, one per talk, then the trial.
void Denial(ScriptWriter &w, int flag) {
  w.Add(Message("あなたが　この里の◆王さまですか？"));
  // The flag is set before the reply, and it meets the condition of the next layer's event on the
  // same cell, so each talk leads to the next denial or, after the third, to the trial.
  w.Add(SetFlag(flag));
  w.Last(Message("王？　いやいや◆わしは　ただの　年寄りじゃよ。"));
}

void Map1164(ScriptWriter &w) {
  const Speaker king{names::kHiddenTownKing};
  w.Exit(1, Warp(1163, 10, 2, FaceKeep)).At(9, 18);
  w.ExpectNext(2);
  // Five events stand on cell (9, 6), one each on layers 0 to 4. Layers 1 to 4 carry conditions 1
  // to 4, which are defined at the end of this map.
  w.Event(12).At(9, 6, 0).Sprite(34).Trigger(TriggerExamine).Commands();
  Denial(w, flags::kHiddenKingFirstDenial);
  w.Event(13).At(9, 6, 1).Sprite(34).Trigger(TriggerExamine).Condition(1).Commands();
  Denial(w, flags::kHiddenKingSecondDenial);
  w.Event(14).At(9, 6, 2).Sprite(34).Trigger(TriggerExamine).Condition(2).Commands();
  Denial(w, flags::kHiddenKingThirdDenial);
  w.ExpectNext(11);
  w.Event(15).At(9, 6, 3).Sprite(34).Trigger(TriggerExamine).Condition(3).Commands();
  // Input stays locked through the admission, the battle and the reward; the UnlockInput written
  // with Last ends this event's list.
  w.Add(LockInput());
  w.Add(Message("……まいったのう。"));
  w.Add(Says(king, "いかにも　わしが◆この里の　王じゃ。"));
  w.Add(Message("　石板の　まものを◆たおした　そなたらの◆ちからは　本物のようじゃ。"));
  w.Add(Message("　じゃが　わしの　ちからを◆かすかどうかは……"));
  w.Add(Message("　ためして　から　きめよう！"));
  w.ExpectNext(17);
  w.Add(Battle(356));
  // This comes after the battle command, so the beaten flag, and with it condition 4 and the last
  // layer, is set only once this list gets past Battle(356).
  w.Add(SetFlag(flags::kHiddenKingBeaten));
  w.Add(Says(king, "みごとじゃ。◆わしの　ちから　そなたらに◆あずけよう。"));
  w.ExpectNext(20);
  // The same id, 969, both names the summon in the message and is granted through Item(969).
  w.Fanfare(OpMessage, "召喚魔法　「" + w.ItemName(969) + "」を◆手に入れた！", {Item(969)});
  // The fanfare fills positions 20 to 38, so the unlock lands at 39.
  w.ExpectNext(39);
  w.Last(UnlockInput());
  w.Event(16).At(9, 6, 4).Sprite(34).Trigger(TriggerExamine).Condition(4).Commands();
  w.Lines(OpMessage,
          {king.name + "「そなたら　わしより◆つよい　ものに◆会うたことは　あるか？」",
           "　この世には　わしなど◆およびも　つかぬ◆ちからを　もつ者が　おる。", "　あなどるで　ないぞ。"});
  // Conditions are defined here, after the events that refer to them by number; 1 to 3 follow the
  // order of the Denial calls.
  w.Condition(1, IfFlagSet(flags::kHiddenKingFirstDenial));
  w.Condition(2, IfFlagSet(flags::kHiddenKingSecondDenial));
  w.Condition(3, IfFlagSet(flags::kHiddenKingThirdDenial));
  w.Condition(4, IfFlagSet(flags::kHiddenKingBeaten));
}

// There is one entry per map id from 1161 to 1169, in rising order; a nullptr writer keeps an id
// listed but gives it no events.
constexpr MapBlock kBlocks[] = {{1161, Map1161}, {1162, Map1162}, {1163, Map1163},
                                {1164, Map1164}, {1165, nullptr}, {1166, nullptr},
                                {1167, nullptr}, {1168, nullptr}, {1169, nullptr}};

}  // namespace

std::span<const MapBlock> HiddenTownBlocks() { return kBlocks; }

}  // namespace qrzt
