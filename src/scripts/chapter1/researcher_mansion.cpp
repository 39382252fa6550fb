// The researcher's mansion (542..548), built inside the researcher's town's
// range procedure: the ground floor with the researcher, his memo or the
// reunion by story stage, the stair room, three inner floors with chests, the
// save-point room, and the laboratory with the guardian's ambush and the
// researcher's scene that gives the key item and two jobs.

#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookResearcher = 55;

// The researcher before the second world: on the ground floor once the
// laboratory scene is over.
void ResearcherAtHome(ScriptWriter& w) {
  w.Inert(11).At(7, 13);
  w.Event(12).At(7, 13, 1).Sprite(LookResearcher).Trigger(WalkerTrigger(0, 2)).Condition(1).Commands();
  w.Last(Message("やはり　一階は　いい。◆日の光が　とどくからのう。"));
}

void ResearchersMemo(ScriptWriter& w) {
  w.Event(11).At(9, 11).Sprite(1090).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage,
          {"学者の　メモが　おいてある。", "『クリスタルの　ことを◆しらべに　出かける。", "しばらく　もどらぬ』"});
}

// The party's return in the second world: the researcher walks up and the
// scene goes on in a later area.
void Reunion(ScriptWriter& w) {
  w.Step(11).At(10, 16);
  w.Add(LockInput());
  w.Add(Wait(15));
  w.Add(MessageBottom("おお　*1！　よく　もどって◆きたのう！"));
  w.Add(PanView(0, 352, 0, 4));
  for (const int32_t direction : {StepDown, StepRight, StepDown, StepRight, StepRight, StepDown}) {
    w.Add(WalkerStep(2, direction, 1));
  }
  w.Add(Wait(30));
  w.Add(HideLeaderSprite(true));
  w.Last(Warp(799, 10, 31, FaceDownAlt, WarpAtOnce));
  w.Event(12).At(7, 13).Sprite(LookResearcher).Trigger(WalkerTrigger(0, 2));
  w.Cover(13, 2).At(10, 16);
  w.ExpectNext(21);
  w.Event(14).At(7, 13, 1).Sprite(LookResearcher).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Lines(OpMessage, {"みちがえるようじゃ。", "たくましく　なったのう。"});
}

void Map542(ScriptWriter& w) {
  w.Step(1).At(10, 17);
  w.Add(Warp(537, 24, 9, FaceKeep));
  w.Last(Music(40));
  w.Exit(2, Warp(543, 9, 16, FaceKeep)).At(10, 5);
  w.ExpectNext(4);
  w.Event(3).At(17, 11).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(91), 560, w.RecipeLearned(91));
  w.Event(4).At(17, 11, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(12);
  w.Condition(12, IfFlagSet(560));
  // The researcher's events, whichever the stage, begin at 8.
  w.ExpectNext(8);
  if (w.Flag(flags::kEngineerLeftLab) != 1) {
    if (w.Flag(flags::kSecondWorld) == 0) {
      ResearcherAtHome(w);
    } else if (w.Flag(flags::kFangGuardianBeaten) == 0) {
      ResearchersMemo(w);
    } else {
      Reunion(w);
    }
  }
  w.Condition(1, IfFlagSet(flags::kForestWayKnown));
  w.Condition(2, IfFlagSet(flags::kBookTaken));
}

void Map543(ScriptWriter& w) {
  w.Exit(1, Warp(542, 10, 6, FaceKeep)).At(9, 17);
  w.Exit(2, Warp(544, 10, 5, FaceKeep)).At(9, 8);
}

void Map544(ScriptWriter& w) {
  w.Exit(1, Warp(543, 9, 7, FaceKeep)).At(10, 4);
  w.Exit(2, Warp(545, 20, 4, FaceKeep)).At(10, 16);
  w.ExpectNext(3);
  w.Chest(3, 17, 14, 1);
  w.ItemGet(22, 716, 1);
}

void Map545(ScriptWriter& w) {
  w.Exit(1, Warp(544, 10, 15, FaceKeep)).At(20, 3);
  w.Exit(2, Warp(546, 5, 3, FaceKeep)).At(26, 17);
  w.ExpectNext(3);
  w.Chest(3, 11, 27, 1);
  w.ItemGet(813, 717, 1);
  w.ExpectNext(7);
  w.Chest(5, 27, 28, 2);
  w.Gift(Gold(2000), 718, ScriptWriter::GoldObtained(2000));
  w.Condition(2, IfFlagSet(718));
}

void Map546(ScriptWriter& w) {
  w.Exit(1, Warp(545, 26, 16, FaceKeep)).At(5, 2);
  w.Exit(2, Warp(547, 8, 5, FaceKeep)).At(9, 16);
  w.Exit(3, Warp(548, 8, 12, FaceKeep)).At(2, 16);
  w.Blocker(4).Area(12, 16, 16, 16);
  w.ExpectNext(4);
  w.Chest(5, 11, 5, 1);
  w.ItemGet(473, 719, 1);
  w.ExpectNext(8);
  w.Chest(7, 13, 6, 2);
  w.ItemGet(4, 720, 2);
}

void Map547(ScriptWriter& w) {
  w.Exit(1, Warp(546, 9, 15, FaceKeep)).At(8, 4);
  w.SavePoint(7).At(8, 10);
}

// The guardian stops the party in the corridor and attacks.
void Ambush(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Message("まて！"));
  w.Chain(Face(0, FaceUp));
  w.Add(Wait(15));
  w.Chain(Face(0, FaceDown));
  w.Add(Wait(15));
  w.Add(SetFlag(35));
  w.Chain(Face(2, FaceRight));
  w.Chain(Face(0, FaceLeft));
  w.Add(Wait(15));
  w.Add(WalkerStep(2, StepRight, 2));
  w.Add(Message("ここから　先へは　とおさん。"));
  w.Add(WalkerStep(2, StepRight, 2));
  w.Add(Message("あるじの　ねむりを◆さまたげる　ものは　ゆるさん！"));
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(2, StepRight, 16));
  w.Add(Battle(33));
  w.Add(Message("あるじさま……◆もうしわけ　ありません……。"));
  w.Add(Wait(20));
  w.Add(SetFlag(flags::kResearcherGuardianBeaten));
  w.Add(ClearFlag(35));
  w.Add(Sound(801));
  w.Add(Wait(20));
  w.Last(UnlockInput());
}

void Glimpse(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Message("おくに　だれか　いる……？"));
  w.Add(PanView(-64, 0, -2, 0));
  w.Add(Wait(20));
  w.Add(Message("ようこそ　お客人。◆こちらへ　おいでなされ。"));
  w.Add(Wait(5));
  w.Add(PanView(64, 0, 8, 0));
  w.Add(SetFlag(35));
  w.Last(UnlockInput());
}

// The researcher comes forward and tells of his failed research.
void SceneMeeting(ScriptWriter& w) {
  w.Add(LockInput());
  w.Speech(1, OpMessage, {std::string("あなたが◆") + names::kScholar + "……？"});
  w.Add(WalkerStep(3, StepDown, 2));
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(3, StepLeft, 2));
  w.Chain(Face(0, FaceDown));
  w.Add(Message("いかにも。◆わしが　その　学者じゃ。"));
  w.Speech(4, OpMessage, {"なんだか　からだが◆すけてる……。"});
  for (const char* line : {"死なない　からだを　もとめて◆研究を　つづけたが……。",
                           "しっぱいして　このとおり◆ゆうれいに　なってしもうた。", "もう　どこへも　行けぬ。"}) {
    w.Add(Message(line));
  }
  w.Speech(3, OpMessage, {"じゃあ　屋敷の◆魔物は……？"});
  w.Add(Message("わしの　死を　かくすために◆はなったのじゃ。"));
  w.Speech(1, OpMessage, {"わたしたち◆クリスタルの　ことを◆しりたくて　来ました。", "教えて　ください。"});
  w.Add(Message("ふむ……。"));
  w.Add(Message("おまえたちは　クリスタルに◆えらばれた　もののようじゃな。"));
  w.Add(Message("えらばれた……？"));
  w.Add(Message("なにかが　おまえたちに◆はんのう　しておる。"));
}

// The shards on the table, and the crystal asleep in the tower of the
// northern sea.
void SceneShards(ScriptWriter& w) {
  w.Add(WalkerStep(3, StepRight, 2));
  w.Chain(Face(0, FaceRightAlt));
  w.Add(Wait(10));
  w.Chain(SetFlag(37));
  w.Add(Wait(10));
  w.Chain(SetFlag(38));
  w.Add(WalkerStep(3, StepLeft, 2));
  w.Add(Message("それは　クリスタルの　かけら！"));
  for (const char* line : {"そうじゃ。わしが　あつめた◆かけらじゃ。", "かけらには　ジョブの　力が◆やどっておる。",
                           "おまえたちの　かけらと◆おなじようにな。"}) {
    w.Add(Message(line));
  }
  w.Chain(Face(0, FaceDown));
  w.Speech(2, OpMessage, {"クリスタルは　ぜんぶで◆いくつ　あるの？"});
  w.Add(Message("４つじゃ。"));
  w.Add(Message("ほかの　クリスタルの◆ありかは？"));
  for (const char* line : {"ひとつの　ありかなら◆わかっておる。", "じゃが……。", "たどりつくのは　むずかしい。"}) {
    w.Add(Message(line));
  }
  w.Add(Message("どこに　あるの？"));
  for (const char* line :
       {"北の　海の　まんなかに◆塔が　ある。", "そこに　クリスタルが◆ねむっておる。", "じゃが　海は　あれておる。",
        "ふつうの　船では◆たどりつけまい。", "それでも　行くか？"}) {
    w.Add(Message(line));
  }
}

// The way to the tower: a ship of a kingdom beyond the forest, and the key
// item against the forest's illusions.
void SceneWay(ScriptWriter& w) {
  w.Speech(1, OpMessage, {"行きます！"});
  w.Speech(3, OpMessage, {"あれた　海でも◆すすめる　船が　あれば……。", "どこかに◆ないかな？"});
  w.Add(Message(std::string("森の　むこうの　") + names::kCastle + "に◆そういう　船が　あると　きく。"));
  w.Add(Message("まずは　" + names::Place(8) + "を◆ぬけるのじゃ。"));
  w.Add(PlaceKnown(8));
  w.Add(Message(names::Place(8) + "は　まぼろしで◆旅人を　まよわせる。"));
  w.Add(Message("これを　もっていけ。◆まぼろしを　やぶる◆お守りじゃ。"));
  w.Add(PlaceKnown(21));
  w.Add(MemberAsLeader(0));
  w.Chain(Sound(809));
  w.Chain(HoldMusic());
  w.Chain(Wait(100));
  w.Add(Message("だいじな　ものを　手に入れた！"));
  w.Add(KeyItem(1));
  w.Chain(ResumeMusic());
}

void SceneJobs(ScriptWriter& w) {
  w.Add(Message("それと　クリスタルの　かけらも◆もっていくがよい。"));
  w.Add(WalkerStep(4, StepLeft, 2));
  w.Add(ClearFlag(37));
  w.Add(WalkerStep(4, StepLeft, 2));
  w.Add(WalkerStep(4, StepLeft, 2));
  w.Add(WalkerStep(4, StepDown, 2));
  w.Add(ClearFlag(38));
  w.Fanfare(OpMessage, "かけらから　２つの　ジョブを◆さずかった！", {GrantJobToAll(12), GrantJobToAll(13)});
  w.Add(Message("わしは　一階に　もどる。"));
  w.Add(Message("なにか　あれば◆たずねて　くるがよい。"));
  w.Add(SetFlag(flags::kForestWayKnown));
  w.Add(Warp(542, 10, 15, FaceDown));
  w.Last(UnlockInput());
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
  w.Exit(1, Warp(546, 2, 15, FaceKeep)).At(8, 11);
  w.ExpectNext(2);
  w.Step(2).At(12, 15);
  Ambush(w);
  w.Event(3).At(12, 15, 1).Sprite(LookInvisible).Trigger(0).Condition(2);
  w.ExpectNext(28);
  w.Step(4).At(13, 15);
  Glimpse(w);
  w.Cover(5, 1).At(13, 15);
  w.Condition(1, IfFlagSet(35));
  w.Condition(2, IfFlagSet(flags::kResearcherGuardianBeaten));
  w.Condition(3, IfFlagSet(37));
  w.Condition(4, IfFlagSet(38));
  w.Condition(5, IfFlagSet(flags::kForestWayKnown));
  Corridor(w);
  w.Cover(7, 5).At(19, 15);
  w.ExpectNext(37);
  w.Step(6).At(19, 15);
  SceneMeeting(w);
  w.ExpectNext(62);
  SceneShards(w);
  w.ExpectNext(87);
  SceneWay(w);
  w.ExpectNext(105);
  SceneJobs(w);
}

constexpr MapBlock kBlocks[] = {
    {542, Map542}, {543, Map543}, {544, Map544}, {545, Map545}, {546, Map546}, {547, Map547}, {548, Map548},
};

}  // namespace

std::span<const MapBlock> ResearcherMansionBlocks() { return kBlocks; }

}  // namespace qrzt
