// The cave where the story begins: the fall (504), the cave the party falls
// into (505, and 506 once the loose rock has moved), the deeper cave with the
// first save point (507) and the crystal's chamber (508). Nothing is tested
// while building: every difference between visits lies in condition rows.
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// The recovery point: full recovery, its sound and flash, and the message.
void RecoveryPoint(ScriptWriter& w, int e, int x, int y) {
  w.Event(e).At(x, y).Sprite(LookSavePoint).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(OpRecoverParty);
  w.Add(OpSound, "0134");
  w.Add(OpFlash, "009");
  w.Last(OpMessage, "ＨＰとＭＰが　ぜんかいふくした！");
}

// The ground gives way under the party where the new game puts it.
void Map504(ScriptWriter& w) {
  w.Event(1).At(10, 10).Sprite(LookBlocker).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(OpLockInput, "1");
  w.Add(OpSound, "0802");
  for (int round = 0; round < 3; ++round) {
    for (const char* facing : {"00 4", "00 8", "00 6", "00 2"}) {
      w.Chain(OpFace, facing);
      w.Add(OpWait, "00003");
    }
  }
  w.Add(OpWarp, "0505 033 040 2 1");
  w.Last(OpLockInput, "0");
}

// The scenes of 505 only: the landing, the ambush, the dead end and the rock.
void CaveScenes(ScriptWriter& w) {
  w.Step(1).At(33, 40).Passage(2);
  w.Add(OpLockInput, "1");
  w.Add(OpSetFlag, "0001 1");
  w.Chain(OpHoldMusic, "1");
  w.Chain(OpMusic, "007");
  w.Add(OpSound, "0803");
  w.Add(OpShake, "025 025");
  w.Speech(1, OpMessage, {"いたた……みんな　ぶじか？"});
  w.Speech(2, OpMessage, {"地面が　いきなり◆くずれるなんて……。"});
  w.Speech(1, OpMessage, {"とにかく　出口を　さがそう。"});
  w.Add(OpLockInput, "0");
  w.Last(OpLeaderOverride, "00");

  w.Step(3).Area(24, 39, 24, 41).Passage(2);
  w.Add(OpLockInput, "1");
  w.Speech(1, OpMessage, {"なにか　来る！"});
  w.Add(OpBattle, "00005");
  w.Add(OpSetFlag, "0002 1");
  w.Add(OpMessage, "ここは　あぶない。いそいで◆ぬけだそう。");
  w.Add(OpLockInput, "0");
  w.Last(OpLeaderOverride, "00");

  w.Step(16).Area(28, 14, 28, 15).Passage(2);
  w.Add(OpLockInput, "1");
  w.Add(OpSetFlag, "0007 1");
  w.Speech(4, OpMessageBottom, {"行き止まりだわ。"});
  w.Speech(3, OpMessageBottom, {"あの岩……ちょっと◆あやしくないか？"});
  w.Add(OpLockInput, "0");
  w.Last(OpLeaderOverride, "00");
  w.Condition(7, CondFlagSet, "007");
  w.Cover(17, 7).Area(28, 14, 28, 15);

  w.Event(13).At(29, 11).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(OpSound, "0803");
  w.Add(OpShake, "035 035");
  w.Add(OpWait, "00020");
  w.Add(OpSound, "0807");
  w.Add(OpSetFlag, "0001 0");
  w.Add(OpSetFlag, "0002 0");
  w.Add(OpSetFlag, "0007 0");
  w.Last(OpWarp, "0506 029 012 0 0");
}

// The cave the party falls into, and the same cave once the rock has moved.
void Map505And506(ScriptWriter& w) {
  w.Cover(2, 1).At(33, 40).Passage(2);
  w.Cover(4, 2).Area(24, 39, 24, 41).Passage(2);
  for (int c = 1; c <= 9; ++c) w.Condition(c, CondFlagSet, "000" + std::to_string(c));
  w.Chest(5, 5, 35, 3);
  w.Add(OpItem, "0001 1 0");
  w.Add(OpItem, "0001 1 0");
  w.Add(OpSetFlag, "0898 1");
  w.Add(OpSound, "0806");
  w.Last(OpMessage, "「" + w.ItemName(1) + "」を２つ　手に入れた");
  w.Condition(3, CondFlagSet, "0898");
  w.Chest(7, 7, 7, 4);
  w.ItemGet(8, 899, 4);
  w.Chest(9, 7, 8, 5);
  w.ItemGet(102, 700, 5);
  w.Chest(11, 7, 9, 6);
  w.ItemGet(41, 701, 6);
  if (w.MapId() == 505) CaveScenes(w);
  w.Exit(14, "0507 009 023 8 1").Trigger(TriggerExamine).At(40, 2);
  RecoveryPoint(w, 15, 5, 33);
}

// The deeper cave: two chests and the first save point, which explains
// saving once.
void Map507(ScriptWriter& w) {
  w.Condition(2, CondFlagSet, "002");
  w.Exit(1, "0506 040 003 2 1").Trigger(TriggerExamine).At(9, 24);
  w.Chest(2, 8, 10, 8);
  w.ItemGet(102, 702, 8);
  w.Chest(4, 27, 20, 9);
  w.ItemGet(552, 703, 9);
  w.Event(6).At(18, 4).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Add(OpWarp, "0508 009 017 8 1");
  w.Last(OpMusic, "184");
  w.Event(7).At(16, 10).Sprite(LookSavePoint).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(OpSound, "0134");
  w.Add(OpSetFlag, "0002 1");
  w.Last(OpMessage, "この光の上では　メニューから◆セーブできます。");
  w.SavePoint(8).At(16, 10, 1).Condition(2);
}

// The guardian's challenge before the crystal speaks.
void CrystalApproach(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Speech(1, OpMessageBottom, {"あれが……クリスタル？"});
  w.Speech(2, OpMessageBottom, {"なんて　きれいな光……。"});
  w.Add(OpPanView, "0000 0048 000 002");
  w.Add(OpLeaderOverride, "00");
  w.Add(OpMessageBottom, "クリスタルに　ちかづく者は◆だれだ！");
  w.Add(OpMessageBottom, "ここは　とおさぬ！");
  w.Add(OpBattle, "00006");
  w.Add(OpWait, "00001");
  w.Add(OpMessageBottom, "グオォ……クリスタルを……たのむ◆……。");
}

// The crystal's speech and its four jobs; then the parting, which is all
// the crystal says once it has spoken.
void CrystalSpeech(ScriptWriter& w) {
  for (const char* line :
       {"……光の戦士たちよ……。", "わたしは　風のクリスタル。", "大地のゆれで　わたしの力は◆よわまっています。",
        "このままでは　世界の　ちょうわが◆くずれてしまう。", "ほかの　クリスタルも◆あぶない……。",
        "あなたたちに　わたしの力を◆わけあたえましょう。", "受け取ってください……。"}) {
    w.Add(OpMessageBottom, line);
  }
  w.Add(OpPanView, "0000 -048 000 -02");
  w.Fanfare(OpMessageBottom, "４つの　ジョブを　さずかった！",
            {{OpGrantJob, "99 006"}, {OpGrantJob, "99 007"}, {OpGrantJob, "99 009"}, {OpGrantJob, "99 010"}});
  w.Add(OpSetFlag, "0010 1");
}

void CrystalParting(ScriptWriter& w) {
  w.Add(OpRecoverParty);
  w.Add(OpMessageBottom, "あなたたちの　つかれを◆いやしましょう。");
  w.Add(OpLockInput, "0");
  w.Add(OpMessageBottom, "出口は　北です。");
  w.Last(OpMessageBottom, "村の近くまで　道を◆ひらいておきます……。");
}

void Map508(ScriptWriter& w) {
  w.Condition(10, CondFlagSet, "0010");
  w.Condition(11, CondFlagSet, "0039");
  w.Condition(12, CondFlagSet, "0103");
  w.Event(1).At(9, 18).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Add(OpWarp, "0507 018 005 2 1");
  w.Last(OpMusic, "007");
  w.Step(7).At(9, 14);
  w.Cover(8, 10).At(9, 14);
  CrystalApproach(w);
  w.Event(3).At(9, 9).Sprite(1031).Trigger(TriggerExamine).Commands();
  w.Event(4).At(9, 10).Sprite(1056).Trigger(TriggerExamine).Commands();
  CrystalSpeech(w);
  w.Event(5).At(9, 9, 1).Sprite(1031).Trigger(TriggerExamine).Condition(10).Commands();
  w.Event(6).At(9, 10, 1).Sprite(1056).Trigger(TriggerExamine).Condition(10).Commands();
  CrystalParting(w);
  w.Cover(15, 12).At(9, 9, 2);
  w.Cover(16, 12).At(9, 10, 2);
  w.Exit(9, "0112 029 066 2 1").At(9, 3);
  w.Exit(10, "0112 032 066 2 1").At(9, 3, 1).Condition(11);
}

constexpr MapBlock kBlocks[] = {
    {504, Map504}, {505, Map505And506}, {506, Map505And506}, {507, Map507}, {508, Map508},
};

}  // namespace

void AreaScript500To509(Game& g, int16_t map_id) { BuildMapBlock(g, map_id, kBlocks); }

}  // namespace qrzt
