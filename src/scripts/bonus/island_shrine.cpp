// The island shrine where the souls of the monsters the party has fought
// gather, reached from the sector pair 108 and 133: the shrine as first found
// (1432), with a hidden mechanism in the row of pots above the spirit; the
// same shrine with the way down open (1434); and the trial room below (1443),
// where the spirit offers six battles against monsters already met and,
// once they are won, gives every member a new job. Leaving the trial room
// returns the party to the shrine with the way down closed again.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookSpirit = 28;
constexpr int16_t LookSoulLight = 1012;
constexpr int32_t kTrialJob = 25;

// The spirit on (9, 7); its praise on layer 1 once the trial is passed.
void Spirit(ScriptWriter& w, int e, int layer = 0, int condition = 0) {
  EventWriter ev = w.Event(e);
  ev.At(9, 7, layer).Sprite(LookSpirit).Trigger(TriggerExamine);
  if (condition != 0) ev.Condition(condition);
  ev.Commands();
}

// The shrine: one block for both versions, which differ in the middle.
void Shrine(ScriptWriter& w) {
  const bool way_down = w.MapId() == 1434;
  w.Exit(1, Warp(133, 78, 43, FaceDownAlt)).At(9, 17);
  Spirit(w, 2);
  w.Lines(OpMessage, {"ここは　死せる　魂の◆あつまる　島の　祠……",
                      "おまえたちが　たたかった◆魔物たちの　魂も◆ここに　あつまっている。",
                      "祠の　まわりを　あるけば◆いつか　見た　魔物たちに◆出会うであろう。"});
  w.Event(20).At(5, 6).At(6, 6).At(12, 6).At(13, 6).Sprite(LookPot).Trigger(TriggerExamine);
  w.ExpectNext(5);
  w.Treasure(22, 5, 6, 37, 1029, 22, TreasureFixed);
  w.ExpectNext(9);
  if (way_down) {
    Spirit(w, 2);
    w.Lines(OpMessage,
            {"ほう……　地下への　道を◆見つけたか。", "この先は　試練の間。◆試練が　おまえたちを◆まっている。",
             "のぞむなら　試練を◆うけるが　よい。"});
    w.Exit(10, Warp(1443, 9, 4, FaceKeep)).At(9, 9);
    w.Event(11).At(8, 9).At(10, 9).Sprite(LookBlocker);
  } else {
    // The mechanism: the floor shakes and the party stands in the shrine
    // with the way down open.
    w.Event(24).At(13, 6).Sprite(LookPot).Trigger(TriggerExamine).Commands();
    w.Add(Sound(803));
    w.Add(Shake(35, 35));
    w.Add(Wait(20));
    w.Add(Sound(807));
    w.Last(WarpBy(2, 0, 0, FaceKeep, WarpAtOnce));
  }
  w.ExpectNext(way_down ? 13 : 14);
  Spirit(w, 3, 1, 1);
  w.Lines(OpMessage, {"試練を　のりこえるとは……◆おまえたちの　うでは◆ほんものだ。"});
  w.Condition(1, IfFlagSet(flags::kShrineTrialPassed));
}

// The trial: three battles against monsters met before, three against
// stronger ones, the soul light flickering, and the new job for everyone.
void TheTrial(ScriptWriter& w) {
  w.Add(Message("ここは　祠の　試練の間。"));
  w.Add(Message("おまえたちが　たたかった◆魔物たちの　魂と　記憶が◆ここに　あつまっている。"));
  w.Add(Message("のぞむなら　かれらが◆試練を　あたえよう。"));
  w.ExpectNext(5);
  w.Add(Choice(100, "試練を　うけるか？◆うける◆やめておく"));
  w.Add(LockInput());
  w.Add(Message("では　ゆくぞ！"));
  w.Add(Battle(513));
  w.Add(Message("みごとだ。◆だが　試練は　まだ　つづく。"));
  w.Add(Battle(513));
  w.Add(Message("ここからが　本番だ。"));
  w.Add(Battle(513));
  w.Add(Message("わるくない。"));
  w.Add(Message("だが　これで◆おわりではないぞ。"));
  w.ExpectNext(15);
  w.Add(Battle(514));
  w.Add(Message("ここまで　来るとは……"));
  w.Add(Message("だが　これに◆たえられるか？"));
  w.Add(Battle(514));
  w.Add(Message("これが　さいごだ！"));
  w.Add(Battle(514));
  w.Add(Message("試練は　おわった。"));
  w.Add(Message("おまえたちの　ちからは◆たしかに　見とどけた。"));
  w.Add(Message("もはや　思いのこす◆ことは　ない……"));
  w.ExpectNext(24);
  Blink(w, flags::kSoulLight, 4, {.wait = 5});
  w.ExpectNext(40);
  w.Add(Message("これを　うけとるが　よい。"));
  w.Add(SetFlag(flags::kShrineTrialPassed));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(43);
  w.Fanfare(OpMessage, "魔物たちの　魂から◆あたらしい　ジョブ◆「" + w.JobName(kTrialJob) + "」を　さずかった！",
            {GrantJobToAll(kTrialJob)});
  w.ExpectNext(62);
  w.Last(UnlockInput());
  w.JumpTo(100);
  w.Last(Message("そうか……。◆試練を　のぞむときは◆いつでも　来るが　よい。"));
}

void TrialRoom(ScriptWriter& w) {
  w.Exit(1, Warp(1432, 9, 8, FaceKeep)).At(9, 3);
  w.Event(2).At(9, 11).Sprite(LookSpirit).Trigger(TriggerExamine).Commands();
  TheTrial(w);
  w.Event(31).At(9, 11, 1).Sprite(LookSoulLight).Trigger(3).Condition(1);
  w.Event(32).At(9, 11, 2).Sprite(LookInvisible).Trigger(3).Condition(2);
  w.Condition(1, IfFlagSet(flags::kSoulLight));
  w.Condition(2, IfFlagSet(flags::kShrineTrialPassed));
}

constexpr MapBlock kBlocks[] = {{1432, Shrine}, {1434, Shrine}, {1443, TrialRoom}};

}  // namespace

std::span<const MapBlock> IslandShrineBlocks() { return kBlocks; }

}  // namespace qrzt
