// The crystal chamber at the heart of the sacred forest (629). The tile
// before the crystal starts the scene in three parts, each above the last:
// the antagonist flickers into view and hands over a fragment that turns
// into a crystal beast (battle 82), tells what the fragments are and notices
// the neighbouring kingdom's soldiers (kForestSoldiersNoticed; the hidden party is sent to
// their search, 623); he sees the seal breaking and the monster fly off
// (the party is sent to the soldiers' rout, 622, which sets flag kForestFallen); the
// freed crystal gives the party two jobs through the fragment and takes it
// out of the doomed forest to where the forest was (621).
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookStranger = 5;
constexpr int16_t LookFragment = 1012;
constexpr int kStranger = 2;  // his walker
constexpr int kFragmentBeast = 82;

const Speaker& kHim = speakers::kAntagonist;
const Speaker& kCrystal = speakers::kCrystal;
const std::string kKingdom = names::kDragoonKingdom;

void Bottom(ScriptWriter& w, const Speaker& speaker, std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) w.Add(Says(speaker, line, OpMessageBottom));
}
void MemberSays(ScriptWriter& w, int member, std::string_view line) {
  w.Add(Says(Member(member), line, OpMessageBottom));
}

// The monster's picture sliding over the field.
void MonsterOverlay(ScriptWriter& w, int x, int y) { w.Add(ShowOverlay(3, x, y, 0, 270, 100, 85)); }
void OverlayOff(ScriptWriter& w) { w.Add(ShowOverlay(0, 0, 0, 0, 0, 0, 0)); }

// The antagonist waits; the fragment becomes a crystal beast; he tells what
// the fragments are, then notices the soldiers in the forest.
void PartOne(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(PanView(0, 64, 0, 2));
  w.Add(Wait(20));
  w.Speech(1, OpMessageBottom, {"クリスタルだ……！"});
  w.Add(PanView(0, -48, 0, -2));
  w.Add(Wait(26));
  w.Add(Says(speakers::kStranger, "やっと　きたか。", OpMessageBottom));
  w.Chain(Music(38));
  w.Add(Face(kStranger, FaceDownAlt));
  // He flickers into view.
  for (int k = 0; const int frames : {5, 3, 4, 2, 2, 2, 2, 2, 2, 2, 2}) {
    w.Chain(SetFlag(flags::kForestAntagonistShown, k++ % 2 == 0 ? 1 : 0));
    w.Add(Wait(frames));
  }
  MemberSays(w, 1, std::string(names::kAntagonist) + "！");
  Bottom(w, kHim,
         {"まって　いたぞ。", "おまえたちに◆みやげが　ある。",
          kKingdom + "の◆兵どもに　くれて　やるのは◆おしいのでな。"});
  w.Add(SetFlag(flags::kForestFragmentShown));
  MemberSays(w, 1, "なにを　たくらんで◆いるんだ……？");
  w.Speech(2, OpMessageBottom, {"まって！◆あの　かけら……◆なにか　へんよ！"});
  w.Add(Flash(9));
  w.Add(Wait(15));
  w.Add(MessageBottom("かけらが　" + std::string(names::kCrystalBeasts) + "に◆すがたを　かえた！"));
  w.Add(MemberAsLeader(0));
  w.Add(Battle(kFragmentBeast));
  Bottom(w, kHim, {"ほう　やるな。", "わたしの◆けんきゅうも◆まだまだ　という　ことか。"});
  w.Speech(3, OpMessageBottom, {"おまえ◆その　かけらが　なにか◆知って　いるのか？"});
  Bottom(w, kHim, {"知って　いるとも。", "かけらを　作ったのは◆わたしの　一族だ。"});
  w.Speech(1, OpMessageBottom, {"なんだって……！？"});
  Bottom(w, kHim, {"いずれ　わかる。", "その　かけらは◆おまえたちの　ものだ。"});
  w.Speech(2, OpMessageBottom, {"どうして　わたしたちに◆あずけるの？"});
  Bottom(w, kHim,
         {"わたしの◆意思では　ない。◆クリスタルの　意思だ。", "かけらは　たがいに◆ひきあう。",
          "もとの　ひとつに◆もどりたいのかも◆しれぬな。", "……ふふ。"});
  w.Speech(1, OpMessageBottom, {"かけらは　もともと◆ひとつだった……？"});
  Bottom(w, kHim, {"……。", "……むっ。", "森に　だれか◆入りこんだな。"});
  w.Add(Face(kStranger, FaceRightAlt));
  w.Add(Wait(5));
  Bottom(w, kHim, {"あれは……◆" + kKingdom + "の　者どもだな。"});
  w.Add(Face(0, FaceRightAlt));
  MemberSays(w, 1, kKingdom + "！？");
  w.Add(SetFlag(flags::kForestSoldiersNoticed));
  w.Add(MemberAsLeader(0));
  w.Chain(HideLeaderSprite(true));
  w.Last(Warp(623, 17, 18, FaceKeep, WarpAtOnce));
}

// The seal breaks and the sealed monster flies off over the forest.
void PartTwo(ScriptWriter& w) {
  w.Add(HideLeaderSprite(false));
  w.Add(Face(kStranger, FaceRightAlt));
  w.Add(Face(0, FaceRightAlt));
  w.Speech(1, OpMessageBottom, {"あいつら　こんな◆ところまで……！"});
  Bottom(w, kHim,
         {"おろか　者どもめ。", "森で◆火を　つかったな。",
          "クリスタルと　ともに◆ふういんされた　魔物が◆めざめる。　見るが　いい。"});
  w.Add(Face(kStranger, FaceDownAlt));
  w.Add(Face(0, FaceDownAlt));
  MonsterOverlay(w, 100, 200);
  w.Add(MoveOverlay(0, -360, 0, -15));
  w.Add(Sound(166));
  w.Add(Wait(50));
  OverlayOff(w);
  OverlayOff(w);
  w.Add(Face(0, FaceUpAlt));
  w.Add(MemberAsLeader(2));
  w.Chain(Music(86));
  MemberSays(w, 2, "い　いまのは……！？");
  Bottom(w, kHim, {"森に　ふういんされて◆いた　魔物だ。", "もう　だれにも◆とめられぬ。"});
  w.Add(MemberAsLeader(0));
  w.Chain(HideLeaderSprite(true));
  w.Last(Warp(622, 26, 18, FaceKeep, WarpAtOnce));
}

// The crystal, freed, gives the party two jobs and takes it out.
void PartThree(ScriptWriter& w) {
  w.Add(HideLeaderSprite(false));
  w.Add(Face(kStranger, FaceDownAlt));
  w.Add(Face(0, FaceUpAlt));
  Bottom(w, kHim, {"わたしは　ここを◆はなれる。", "おまえたちも◆魔物から　にげる　ことだ。"});
  w.Speech(4, OpMessageBottom, {"そうね……◆ここに　いては◆あぶないわ。"});
  w.Speech(1, OpMessageBottom, {"まって！◆クリスタルを　ふういんから◆ときはなたなきゃ！"});
  Bottom(w, kCrystal, {"その　ひつようは◆ありません。"});
  w.Add(Face(1, FaceUpAlt));
  w.Speech(3, OpMessageBottom, {"クリスタルが◆しゃべった！？"});
  Bottom(w, kCrystal, {"わたしの　ちからで◆あなたたちを　森の◆そとへ　はこびましょう。"});
  w.Speech(2, OpMessageBottom, {"まって！◆ききたい　ことが◆たくさん　あるの！"});
  Bottom(w, kCrystal,
         {"わたしの◆ふういんは　魔物の　ふういんと◆ともに　とけました。",
          "森が　なくとも◆わたしは　すがたを◆たもてます。", "さあ　いそいで◆にげなさい。"});
  Bottom(w, kHim, {"わたしも　にげると◆しよう。", "また　会おう。"});
  Bottom(w, kCrystal, {"いそいで！"});
  w.Speech(1, OpMessageBottom, {"わかった！"});
  w.Speech(4, OpMessageBottom, {"かけらは　わたしが◆もって　いくわ。"});
  w.Add(ClearFlag(flags::kForestFragmentShown));
  w.Chain(Sound(kTreasureSound));
  w.Add(
      MessageBottom("かけらから　「" + w.JobName(26) + "」と◆「" + w.JobName(11) + "」の　ジョブを◆手に入れた！"));
  w.Add(GrantJobToAll(26));
  w.Add(GrantJobToAll(11));
  w.Add(MemberAsLeader(0));
  Bottom(w, kCrystal, {"では◆行きますよ。"});
  w.Add(MessageBottom("クリスタルの　ひかりが◆一行を　つつんだ……！"));
  w.Last(Warp(621, 17, 17, FaceDownAlt));
}

void Map629(ScriptWriter& w) {
  w.Step(1).Area(9, 18, 11, 18);
  w.Add(Warp(628, 5, 26, FaceKeep));
  w.Last(Music(209));
  w.Blocker(2).At(9, 17).At(11, 17).At(11, 16);
  w.Event(3).At(10, 11).Sprite(1031).Trigger(TriggerExamine);
  w.Event(4).At(10, 12).Sprite(1056).Trigger(TriggerExamine);
  w.Event(5).At(10, 13).Sprite(1081).Trigger(TriggerExamine);
  // An older way back south on the scene's tile, taken over by the scene
  // at once.
  w.ExpectNext(3);
  w.Step(20).At(10, 16);
  w.Last(Warp(628, 5, 26, FaceKeep));
  w.Event(10).At(10, 14).Sprite(LookInvisible).Trigger(WalkerTrigger(9, kStranger));
  w.Event(11).At(10, 14, 1).Sprite(LookStranger).Trigger(WalkerTrigger(9, kStranger)).Condition(1);
  w.Condition(1, IfFlagSet(flags::kForestAntagonistShown));
  w.Event(12).At(10, 15).Sprite(LookInvisible).Trigger(3);
  w.Event(13).At(10, 15, 1).Sprite(LookFragment).Trigger(3).Condition(2);
  w.Condition(2, IfFlagSet(flags::kForestFragmentShown));
  w.ExpectNext(4);
  w.Step(21).At(10, 16);
  PartOne(w);
  w.Condition(3, IfFlagSet(flags::kForestSoldiersNoticed));
  w.ExpectNext(79);
  w.Step(22).At(10, 16, 1).Condition(3);
  PartTwo(w);
  w.Condition(4, IfFlagSet(flags::kForestFallen));
  w.ExpectNext(104);
  w.Step(23).At(10, 16, 2).Condition(4);
  PartThree(w);
  w.ExpectNext(139);
}

constexpr MapBlock kBlocks[] = {{629, Map629}};

}  // namespace

std::span<const MapBlock> ForestCrystalChamberBlocks() { return kBlocks; }

}  // namespace qrzt
