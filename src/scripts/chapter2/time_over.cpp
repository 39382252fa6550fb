// Where the game ends when a countdown runs out (684): the field sends the
// party here at x 10 from the ancients' maze, whose walls then fall in, or
// at x 11 from the void of the last chapter, where the party's thoughts
// fade away. Both scenes end at the title screen; any other arrival builds
// nothing.
#include <string>
#include <string_view>

#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int kTimeOverMusic = 17;

void Opening(ScriptWriter& w, int x) {
  w.Step(1).At(x, 10);
  w.Add(LockInput());
  w.Add(KeepFieldMusicInBattle(false));
  w.Chain(Music(kTimeOverMusic));
}

// The leader fades and the game returns to the title; the last command is
// written straight into the table with no next link.
void Ending(ScriptWriter& w) {
  w.Add(Wait(40));
  w.Chain(HideLeaderSprite(true));
  w.Add(Wait(40));
  w.Add(ReturnToTitle());
  w.Add(UnlockInput());
  w.Last(ReturnToTitle());
}

void TheMazeCollapses(ScriptWriter& w) {
  Opening(w, 10);
  for (const char* line : {"迷宮が　ふるえだした。", "かべに　ひびが　はしる。", "天井が　くずれおちて◆くる！",
                           "出口は　どこにも◆見あたらない。", "にげる　ことは◆できなかった……。",
                           "いにしえの　迷宮は◆すべてを　のみこんだ。"}) {
    w.Add(Message(line));
  }
  w.ExpectNext(10);
  Ending(w);
}

void LostInTheVoid(ScriptWriter& w) {
  const Speaker ally{"？？？"};
  const auto says = [&w](int member, std::string_view line) { w.Add(Says(Member(member), line)); };
  Opening(w, 11);
  w.Add(MemberAsLeader(1));
  says(1, "ここは……どこ？");
  w.Add(Says(ally, "おそかったか……。◆時間切れだ。", OpMessageBottom));
  w.Add(MemberAsLeader(2));
  says(2, "時間切れ？");
  w.Add(Says(ally, "道は　とじた。◆ここは　なにも　ない◆はざまの　世界だ。", OpMessageBottom));
  w.Add(Says(ally, "もう　もとの　世界へは◆もどれない。", OpMessageBottom));
  w.Add(MemberAsLeader(3));
  says(3, "そんな……。");
  w.Add(Says(ally, "すまない。◆ちからが　およばなかった。", OpMessageBottom));
  w.Add(MemberAsLeader(4));
  says(4, "みんな……。");
  says(4, "いっしょに　いれば◆こわくないよね……？");
  w.Add(MemberAsLeader(1));
  for (const char* line : {"ごめんね……。", "わたしが　もっと◆はやく　うごいて◆いれば……。",
                           "みんなを◆まもれなかった……。", "ごめん……", "ほんとうに……", "……"}) {
    says(1, line);
  }
  w.Add(ResumeMusic());
  for (const char* line :
       {"……さむい。", "なにも◆見えない……。", "なにも◆きこえない……。", "みんなの◆こえも……。",
        "あたたかかった◆日々……。", "ふるさとの　風……。", "たびの◆はじまり……。", "みんなの◆わらいごえ……。",
        "わすれたく◆ない……。", "でも……。", "だんだん……◆とおく　なる……。", "……", "………"}) {
    says(1, line);
  }
  w.ExpectNext(38);
  Ending(w);
}

void Map684(ScriptWriter& w) {
  const int16_t x = w.PendingWarpX();
  if (x == 10) TheMazeCollapses(w);
  if (x == 11) LostInTheVoid(w);
}

constexpr MapBlock kBlocks[] = {{684, Map684},  {685, nullptr}, {686, nullptr},
                                {687, nullptr}, {688, nullptr}, {689, nullptr}};

}  // namespace

std::span<const MapBlock> TimeOverBlocks() { return kBlocks; }

}  // namespace qrzt
