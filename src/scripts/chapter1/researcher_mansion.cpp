// The researcher's mansion (542..548), built inside the researcher's town's
// range procedure: the ground floor with the researcher, his memo or the
// reunion by story stage, the stair room, three inner floors with chests, the
// save-point room, and the laboratory with the guardian's ambush and the
// researcher's scene that gives the key item and two jobs.
#include "scripts/chapter1/researcher_mansion.h"

#include <string>

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/story_flags.h"

namespace qrzt {

namespace {

constexpr int16_t LookResearcher = 55;

// The researcher before the second world: on the ground floor once the
// laboratory scene is over.
void ResearcherAtHome(ScriptWriter& w) {
  w.Inert(11).At(7, 13);
  w.Event(12).At(7, 13, 1).Sprite(LookResearcher).Trigger(WalkerTrigger(0, 2)).Condition(1).Commands();
  w.Last(OpMessage, "やはり　一階は　いい。◆日の光が　とどくからのう。");
}

void ResearchersMemo(ScriptWriter& w) {
  w.Event(11).At(9, 11).Sprite(1090).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage,
          {"学者の　メモが　おいてある。", "『クリスタルの　ことを　しらべに◆出かける。", "しばらく　もどらぬ』"});
}

// The party's return in the second world: the researcher walks up and the
// scene goes on in a later area.
void Reunion(ScriptWriter& w) {
  w.Step(11).At(10, 16);
  w.Add(OpLockInput, "1");
  w.Add(OpWait, "00015");
  w.Add(OpMessageBottom, "おお　*1！　よく　もどって◆きたのう！");
  w.Add(OpPanView, "0000 0352 000 004");
  for (const char* step : {"1 01 0 0 02 01 1", "3 01 0 0 02 01 1", "1 01 0 0 02 01 1", "3 01 0 0 02 01 1",
                           "3 01 0 0 02 01 1", "1 01 0 0 02 01 1"}) {
    w.Add(OpWalkerStep, step);
  }
  w.Add(OpWait, "00030");
  w.Add(OpHideLeader, "1");
  w.Last(OpWarp, "0799 010 031 1 0");
  w.Event(12).At(7, 13).Sprite(LookResearcher).Trigger(WalkerTrigger(0, 2));
  w.Cover(13, 2).At(10, 16);
  w.Event(14).At(7, 13, 1).Sprite(LookResearcher).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Lines(OpMessage, {"みちがえるようじゃ。", "たくましく　なったのう。"});
}

void Map542(ScriptWriter& w) {
  w.Step(1).At(10, 17);
  w.Add(OpWarp, "0537 024 009 0 1");
  w.Last(OpMusic, "040");
  w.Exit(2, "0543 009 016 0 1").At(10, 5);
  w.Event(3).At(17, 11).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Gift(OpLearnRecipe, "91", 560, w.RecipeLearned(91));
  w.Event(4).At(17, 11, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(12);
  w.Condition(12, CondFlagSet, "0560");
  if (w.Flag(260) != 1) {
    if (w.Flag(flags::kSecondWorld) == 0) {
      ResearcherAtHome(w);
    } else if (w.Flag(2007) == 0) {
      ResearchersMemo(w);
    } else {
      Reunion(w);
    }
  }
  w.Condition(1, CondFlagSet, "039");
  w.Condition(2, CondFlagSet, "2009");
}

void Map543(ScriptWriter& w) {
  w.Exit(1, "0542 010 006 0 1").At(9, 17);
  w.Exit(2, "0544 010 005 0 1").At(9, 8);
}

void Map544(ScriptWriter& w) {
  w.Exit(1, "0543 009 007 0 1").At(10, 4);
  w.Exit(2, "0545 020 004 0 1").At(10, 16);
  w.Chest(3, 17, 14, 1);
  w.ItemGet(22, 716, 1);
}

void Map545(ScriptWriter& w) {
  w.Exit(1, "0544 010 015 0 1").At(20, 3);
  w.Exit(2, "0546 005 003 0 1").At(26, 17);
  w.Chest(3, 11, 27, 1);
  w.ItemGet(813, 717, 1);
  w.Chest(5, 27, 28, 2);
  w.Gift(OpGold, "0 00002000", 718, ScriptWriter::GoldObtained(2000));
  w.Condition(2, CondFlagSet, "718");
}

void Map546(ScriptWriter& w) {
  w.Exit(1, "0545 026 016 0 1").At(5, 2);
  w.Exit(2, "0547 008 005 0 1").At(9, 16);
  w.Exit(3, "0548 008 012 0 1").At(2, 16);
  w.Blocker(4).Area(12, 16, 16, 16);
  w.Chest(5, 11, 5, 1);
  w.ItemGet(473, 719, 1);
  w.Chest(7, 13, 6, 2);
  w.ItemGet(4, 720, 2);
}

void Map547(ScriptWriter& w) {
  w.Exit(1, "0546 009 015 0 1").At(8, 4);
  w.SavePoint(7).At(8, 10);
}

// The guardian stops the party in the corridor and attacks.
void Ambush(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Add(OpMessage, "まて！");
  w.Chain(OpFace, "00 8");
  w.Add(OpWait, "00015");
  w.Chain(OpFace, "00 2");
  w.Add(OpWait, "00015");
  w.Add(OpSetFlag, "0035 1");
  w.Chain(OpFace, "02 6");
  w.Chain(OpFace, "00 4");
  w.Add(OpWait, "00015");
  w.Add(OpWalkerStep, "3 01 0 0 02 02 1");
  w.Add(OpMessage, "ここから　先へは　とおさん。");
  w.Add(OpWalkerStep, "3 01 0 0 02 02 1");
  w.Add(OpMessage, "あるじの　ねむりを◆さまたげる　ものは　ゆるさん！");
  for (int k = 0; k < 4; ++k) w.Add(OpWalkerStep, "3 01 0 0 02 16 1");
  w.Add(OpBattle, "00033");
  w.Add(OpMessage, "あるじさま……◆もうしわけ　ありません……。");
  w.Add(OpWait, "00020");
  w.Add(OpSetFlag, "0036 1");
  w.Add(OpSetFlag, "0035 0");
  w.Add(OpSound, "0801");
  w.Add(OpWait, "00020");
  w.Last(OpLockInput, "0");
}

void Glimpse(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Add(OpMessage, "おくに　だれか　いる……？");
  w.Add(OpPanView, "-064 0000 -02 000");
  w.Add(OpWait, "00020");
  w.Add(OpMessage, "ようこそ　お客人。◆こちらへ　おいでなされ。");
  w.Add(OpWait, "00005");
  w.Add(OpPanView, "0064 0000 008 000");
  w.Add(OpSetFlag, "0035 1");
  w.Last(OpLockInput, "0");
}

// The researcher comes forward and tells of his failed research.
void SceneMeeting(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Speech(1, OpMessage, {std::string("あなたが　") + names::kScholar + "……？"});
  w.Add(OpWalkerStep, "1 01 0 0 03 02 1");
  for (int k = 0; k < 4; ++k) w.Add(OpWalkerStep, "2 01 0 0 03 02 1");
  w.Chain(OpFace, "00 2");
  w.Add(OpMessage, "いかにも。わしが　その　学者じゃ。");
  w.Speech(4, OpMessage, {"なんだか　からだが◆すけてる……。"});
  for (const char* line : {"死なない　からだを　もとめて◆研究を　つづけたが……。",
                           "しっぱいして　このとおり◆ゆうれいに　なってしもうた。", "もう　どこへも　行けぬ。"}) {
    w.Add(OpMessage, line);
  }
  w.Speech(3, OpMessage, {"じゃあ　屋敷の　魔物は……？"});
  w.Add(OpMessage, "わしの　死を　かくすために◆はなったのじゃ。");
  w.Speech(1, OpMessage, {"わたしたち　クリスタルの　ことを◆しりたくて　来ました。", "教えて　ください。"});
  w.Add(OpMessage, "ふむ……。");
  w.Add(OpMessage, "おまえたちは　クリスタルに◆えらばれた　もののようじゃな。");
  w.Add(OpMessage, "えらばれた……？");
  w.Add(OpMessage, "なにかが　おまえたちに◆はんのう　しておる。");
}

// The shards on the table, and the crystal asleep in the tower of the
// northern sea.
void SceneShards(ScriptWriter& w) {
  w.Add(OpWalkerStep, "3 01 0 0 03 02 1");
  w.Chain(OpFace, "00 5");
  w.Add(OpWait, "00010");
  w.Chain(OpSetFlag, "0037 1");
  w.Add(OpWait, "00010");
  w.Chain(OpSetFlag, "0038 1");
  w.Add(OpWalkerStep, "2 01 0 0 03 02 1");
  w.Add(OpMessage, "それは　クリスタルの　かけら！");
  for (const char* line : {"そうじゃ。わしが　あつめた◆かけらじゃ。", "かけらには　ジョブの　力が◆やどっておる。",
                           "おまえたちの　かけらと◆おなじようにな。"}) {
    w.Add(OpMessage, line);
  }
  w.Chain(OpFace, "00 2");
  w.Speech(2, OpMessage, {"クリスタルは　ぜんぶで◆いくつ　あるの？"});
  w.Add(OpMessage, "４つじゃ。");
  w.Add(OpMessage, "ほかの　クリスタルの　ありかは？");
  for (const char* line : {"ひとつの　ありかなら◆わかっておる。", "じゃが……。", "たどりつくのは　むずかしい。"}) {
    w.Add(OpMessage, line);
  }
  w.Add(OpMessage, "どこに　あるの？");
  for (const char* line :
       {"北の　海の　まんなかに◆塔が　ある。", "そこに　クリスタルが◆ねむっておる。", "じゃが　海は　あれておる。",
        "ふつうの　船では◆たどりつけまい。", "それでも　行くか？"}) {
    w.Add(OpMessage, line);
  }
}

// The way to the tower: a ship of a kingdom beyond the forest, and the key
// item against the forest's illusions.
void SceneWay(ScriptWriter& w) {
  w.Speech(1, OpMessage, {"行きます！"});
  w.Speech(3, OpMessage, {"あれた　海でも　すすめる◆船が　あれば……。", "どこかに　ないかな？"});
  w.Add(OpMessage, std::string("森の　むこうの　") + names::kCastle + "に◆そういう　船が　あると　きく。");
  w.Add(OpMessage, "まずは　" + names::Place(8) + "を◆ぬけるのじゃ。");
  w.Add(OpPlaceKnown, "008");
  w.Add(OpMessage, names::Place(8) + "は　まぼろしで◆旅人を　まよわせる。");
  w.Add(OpMessage, "これを　もっていけ。◆まぼろしを　やぶる　お守りじゃ。");
  w.Add(OpPlaceKnown, "021");
  w.Add(OpLeaderOverride, "00");
  w.Chain(OpSound, "0809");
  w.Chain(OpHoldMusic, "0");
  w.Chain(OpWait, "00100");
  w.Add(OpMessage, "だいじな　ものを　手に入れた！");
  w.Add(OpKeyItem, "01 0");
  w.Chain(OpHoldMusic, "1");
}

void SceneJobs(ScriptWriter& w) {
  w.Add(OpMessage, "それと　クリスタルの　かけらも◆もっていくがよい。");
  w.Add(OpWalkerStep, "2 01 0 0 04 02 1");
  w.Add(OpSetFlag, "0037 0");
  w.Add(OpWalkerStep, "2 01 0 0 04 02 1");
  w.Add(OpWalkerStep, "2 01 0 0 04 02 1");
  w.Add(OpWalkerStep, "1 01 0 0 04 02 1");
  w.Add(OpSetFlag, "0038 0");
  w.Fanfare(OpMessage, "かけらから　２つの　ジョブを◆さずかった！",
            {{OpGrantJob, "99 012"}, {OpGrantJob, "99 013"}});
  w.Add(OpMessage, "わしは　一階に　もどる。");
  w.Add(OpMessage, "なにか　あれば◆たずねて　くるがよい。");
  w.Add(OpSetFlag, "0039 1");
  w.Add(OpWarp, "0542 010 015 2 1");
  w.Last(OpLockInput, "0");
}

// The corridor's walkers and objects: the guardian's three looks, the
// researcher and the two shards.
void Corridor(ScriptWriter& w) {
  w.Event(11).At(5, 15).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 2));
  w.Event(12).At(5, 15, 1).Sprite(60).Trigger(WalkerTrigger(9, 2)).Condition(1);
  w.Event(13).At(5, 15, 2).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 2)).Condition(2);
  // Both rows of the corridor but its entrance (8, 14).
  w.Event(14).Area(5, 14, 7, 14).Area(9, 14, 18, 14).Area(5, 16, 18, 16).Sprite(1011).Trigger(TriggerExamine);
  w.Event(15).At(22, 15).Sprite(1018).Trigger(TriggerExamine);
  w.Event(16).At(23, 15).Sprite(LookResearcher).Trigger(WalkerTrigger(9, 3));
  w.Cover(17, 5).At(23, 15);
  w.Event(18).At(20, 15).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 4));
  w.Event(19).At(20, 15, 1).Sprite(1012).Trigger(WalkerTrigger(9, 4)).Condition(3);
  w.Event(21).At(20, 14).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 5));
  w.Event(22).At(20, 14, 1).Sprite(1012).Trigger(WalkerTrigger(9, 5)).Condition(4);
}

void Map548(ScriptWriter& w) {
  w.Exit(1, "0546 002 015 0 1").At(8, 11);
  w.Step(2).At(12, 15);
  Ambush(w);
  w.Event(3).At(12, 15, 1).Sprite(LookInvisible).Trigger(0).Condition(2);
  w.Step(4).At(13, 15);
  Glimpse(w);
  w.Cover(5, 1).At(13, 15);
  w.Condition(1, CondFlagSet, "035");
  w.Condition(2, CondFlagSet, "036");
  w.Condition(3, CondFlagSet, "037");
  w.Condition(4, CondFlagSet, "038");
  w.Condition(5, CondFlagSet, "039");
  Corridor(w);
  w.Cover(7, 5).At(19, 15);
  w.Step(6).At(19, 15);
  SceneMeeting(w);
  SceneShards(w);
  SceneWay(w);
  SceneJobs(w);
}

constexpr MapBlock kBlocks[] = {
    {542, Map542}, {543, Map543}, {544, Map544}, {545, Map545}, {546, Map546}, {547, Map547}, {548, Map548},
};

}  // namespace

void BuildResearcherMansion(Game& g, int16_t map_id) { BuildMapBlock(g, map_id, kBlocks); }

}  // namespace qrzt
