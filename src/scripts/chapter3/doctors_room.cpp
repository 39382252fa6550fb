// The laboratory's corridor (707) with its chest, and the doctor's room
// (708): the doctor comes forward and sends his masterpiece against the
// party; beaten, he lets his master's name slip, and the master, who has
// been his adviser, strikes him down (the doctor is dead: flag 142), talks
// with the party until soldiers come (flag 145 shows one) and walks off.

#include <string>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

// Writes the event scripts for maps 707 and 708. 707 gets two exits and a chest; 708 gets exits, a
// step tile that plays the doctor scene, and paired walker events whose looks follow story flags.
// DoctorScene writes its commands straight after step event 31 is opened, so Map708 must call it
// between Step(31) and Inert(32). The scene sets and clears the flags that Map708's conditions 1
// to 4 test, which swaps the walkers' looks as it runs. kBlocks pairs each map id with its writer,
// and DoctorsRoomBlocks hands that table out.
constexpr int kDoctor = 1;
constexpr int kAdviserFirst = 2;
constexpr int kAdviser = 3;
constexpr int kSoldier = 4;
const Speaker kSoldierSpeaker{"兵士"};
constexpr StepOptions kPlainStep{.no_count = false, .keep_facing = false, .through = false};
// Used for the adviser's first entrance, so he slides in without turning to face his path.
constexpr StepOptions kKeptStep{.no_count = true, .keep_facing = true, .through = false};

// The scene's lines, all in the bottom window.
struct Lines {
  // Holds only a reference to the writer, so a Lines must not outlive the ScriptWriter it wraps.
  ScriptWriter& w;
  void Doctor(std::string_view line) { w.Add(Says(speakers::kLabDoctor, line, OpMessageBottom)); }
  void Adviser(std::string_view line) { w.Add(Says(speakers::kDoctorsAdviser, line, OpMessageBottom)); }
  void Stranger(std::string_view line) { w.Add(Says(speakers::kStranger, line, OpMessageBottom)); }
  // The free function is qualified because the member named Member would otherwise hide it inside
  // this struct.
  void Member(int m, std::string_view line) { w.Add(Says(qrzt::Member(m), line, OpMessageBottom)); }
  // Changes which party member is shown as leader before that member speaks; the scene calls As(0)
  // to return the lead to member 0.
  void As(int m) { w.Add(MemberAsLeader(m)); }
};

void Map707(ScriptWriter& w) {
  w.Exit(1, Warp(705, 20, 8, FaceKeep)).At(12, 28);
  w.Exit(2, Warp(708, 10, 17, FaceKeep)).At(12, 3);
  w.ExpectNext(3);
  w.Treasure(45, 23, 6, 260, 847, 5);
}

void DoctorScene(ScriptWriter& w) {
  Lines s{w};
  const std::string master = names::kAntagonist;
  w.Add(LockInput());
  w.Add(Face(kDoctor, FaceDownAlt));
  w.Add(Face(kAdviserFirst, FaceRightAlt));
  w.Add(Face(kAdviser, FaceRightAlt));
  w.Add(Face(kSoldier, FaceUpAlt));
  w.Add(PanView(0, 64, 0, 2));
  s.Stranger("ようこそ　わが◆研究室へ。");
  w.Add(Wait(32));
  w.Add(PanView(0, -64, 0, -2));
  w.Steps(kDoctor, StepDown, 2, 4, kPlainStep);
  s.Doctor("わしが◆この　研究所の　あるじ◆" + std::string(names::kLabDoctor) + "じゃ。");
  s.Doctor("ひゃっひゃっひゃ");
  s.As(1);
  s.Member(1, "クリスタルを◆どう　する　つもりだ！");
  s.Doctor("きまって　おろう。◆兵器の　ちからに◆するのじゃ。");
  s.Member(1, "そんな　ことを　したら◆世界が……！");
  s.Member(1, "いますぐ　やめろ！");
  s.Doctor("やめる？◆ばかを　いえ。");
  s.Doctor("見よ！◆これが　わしの◆さいこうけっさくじゃ！");
  s.Doctor("ゆけい！");
  w.Add(Battle(119));
  s.As(0);
  s.Doctor("ば……ばかな……");
  s.Doctor("わしの◆けっさくが……。");
  s.Doctor("しんじられん……");
  s.As(2);
  s.Member(2, "クリスタルを◆かえして　もらうわ。");
  s.Member(2, "あなたの　うしろには◆だれが　いるの？");
  s.As(1);
  s.Member(1, "こたえろ！");
  s.Doctor("お、おゆるしを……◆" + master + "さま……。");
  s.Doctor("わしは　まけて◆しまいました……。");
  s.As(4);
  s.Member(4, master + "……！？");
  s.Doctor("ひっ……！");
  s.Doctor("い……いまのは◆なしじゃ！");
  s.Stranger("やくそくを◆やぶったな。");
  s.Stranger("わたしの　名は◆だすなと　いった　はずだ。");
  s.As(1);
  w.Add(MessageBottom("*1「だれだ！」◆" + std::string(names::kLabDoctor) + "「ひいっ！」"));
  s.As(0);
  s.Stranger("けいやくは◆ここまでだ。");
  s.Stranger("しね。");
  // kAdviserShown is condition 2 in Map708, which gives event 24 the adviser's sprite only while
  // this first walker moves in; clearing it hides that walker again.
  w.Add(SetFlag(flags::kAdviserShown));
  w.Steps(kAdviserFirst, StepRight, 8, 3, kKeptStep);
  w.Add(ClearFlag(flags::kAdviserShown));
  w.Add(Sound(129));
  // Condition 3 shows the adviser on event 27, so he stays visible at his second spot for the rest
  // of the scene.
  w.Add(SetFlag(flags::kAdviserInDoctorsRoom));
  s.Doctor("ぎゃあああっ！");
  // The doctor blinks out.
  Blink(w, flags::kDoctorDead, 3, {.wait = 2, .first = 1, .closing_write = true});
  w.Add(Face(kAdviser, FaceDownAlt));
  s.Stranger("おろかな　男だ。");
  s.As(4);
  s.Member(4, master + "……！");
  s.Adviser("ひさしぶりだな。");
  s.Adviser("おぼえて　いて◆くれたか。");
  s.Adviser("ふふ……。");
  w.Add(WalkerStep(kAdviser, StepDown, 1, kPlainStep));
  w.Add(WalkerStep(kAdviser, StepLeft, 1, kPlainStep));
  w.Add(Face(kAdviser, FaceDownAlt));
  s.Adviser("わたしは　この　男の◆相談役で　あった。");
  s.Adviser("知恵を　かして◆やって　いたのだよ。");
  s.Adviser("この　男は　よく◆はたらいて　くれた。");
  s.As(2);
  s.Member(2, "相談役……？");
  s.Member(2, "なにを　たくらんで◆いるの？");
  s.Adviser("この　男には◆知恵を　かした。");
  s.Adviser("かわりに◆クリスタルを　あつめさせた。");
  s.Adviser("それだけの◆ことだ。");
  s.Adviser("この　男は◆よろこんで　いたよ。");
  s.Adviser("じぶんの　兵器が◆できると　な。");
  s.As(3);
  s.Member(3, "ゆるせない……");
  s.Member(3, "人を◆どうぐに　して！");
  s.Adviser("どうぐ？");
  s.Adviser("ちがうな。◆とりひきだ。");
  s.As(1);
  s.Member(1, "クリスタルを◆どこへ　やった！");
  s.Member(1, "こたえろ！");
  s.Adviser("いずれ　わかる。");
  s.Adviser("あせる◆ことは　ない。");
  s.Member(1, "まて！");
  s.Member(1, "おまえの　ねらいは◆なんだ！");
  s.Adviser("きみたちが　もつ◆かけら。");
  s.Member(1, "かけら……？");
  s.Member(1, "これの　ことか。");
  s.Member(1, "わたせと　いうのか！");
  s.Adviser("そうだ。");
  s.Adviser("その　かけらを◆わたして　もらおう。");
  s.As(3);
  s.Member(3, "おことわりよ！");
  s.Adviser("ふふ……◆まあ　よい。");
  s.As(0);
  w.Add(WalkerStep(kDoctor, StepUp, 1, kPlainStep));
  w.Add(WalkerStep(kDoctor, StepLeft, 1, kPlainStep));
  w.Add(MessageBottom("ざわ……　ざわ……"));
  s.Adviser("兵が　来たか。");
  // Condition 4 tests this flag and gives event 29 the soldier's sprite just before he speaks.
  w.Add(SetFlag(flags::kBackGardenDue));
  w.Add(Says(kSoldierSpeaker, "は……博士が！◆死んで　いる！"));
  s.Adviser("きょうは◆ここまでと　しよう。");
  s.Adviser("とりひきは◆また　いずれ。");
  s.Adviser("さらばだ。");
  w.Steps(kAdviser, StepUp, 1, 7, kPlainStep);
  // Without this clear, condition 3 would keep the adviser's sprite standing in the room after he
  // has walked off.
  w.Add(ClearFlag(flags::kAdviserInDoctorsRoom));
  // The scene's end is written straight into the table, with no next link.
  w.Put(w.Here(), UnlockInput());
  // Moves the write position past the slot filled by Put, so the events that follow start after
  // it.
  w.JumpTo(w.Here() + 1);
}

void Map708(ScriptWriter& w) {
  w.Exit(1, Warp(707, 12, 4, FaceKeep)).At(10, 18);
  w.Exit(2, Warp(709, 9, 15, FaceKeep)).At(10, 5);
  w.ExpectNext(3);
  w.Step(31).At(10, 14);
  DoctorScene(w);
  // Once the doctor is dead, this conditioned event sits on the scene's tile so that walking on it
  // does not play the scene again.
  w.Inert(32).At(10, 14, 1).Condition(1);
  // Each walker gets two events on one tile: the plain one, then one whose condition swaps its
  // look once the flag is set.
  const int16_t doctor = WalkerTrigger(9, kDoctor);
  const int16_t first = WalkerTrigger(9, kAdviserFirst);
  const int16_t adviser = WalkerTrigger(9, kAdviser);
  const int16_t soldier = WalkerTrigger(9, kSoldier);
  w.Event(21).At(10, 7, 0).Sprite(48).Trigger(doctor);
  w.Event(22).At(10, 7, 1).Sprite(LookInvisible).Trigger(doctor).Condition(1);
  w.Event(23).At(6, 11, 0).Sprite(LookInvisible).Trigger(first);
  w.Event(24).At(6, 11, 1).Sprite(47).Trigger(first).Condition(2);
  w.Event(26).At(11, 11, 0).Sprite(LookInvisible).Trigger(adviser);
  w.Event(27).At(11, 11, 1).Sprite(47).Trigger(adviser).Condition(3);
  w.Event(28).At(10, 17, 0).Sprite(LookInvisible).Trigger(soldier);
  w.ExpectNext(132);
  w.Event(29).At(10, 17, 1).Sprite(30).Trigger(soldier).Condition(4).Commands();
  w.Last(Says(kSoldierSpeaker, "いったい◆なにが　あったのですか？", OpMessageBottom));
  // Conditions are declared after the events that refer to them by number; the numbers here must
  // match the ones used above.
  w.Condition(1, IfFlagSet(flags::kDoctorDead));
  w.Condition(2, IfFlagSet(flags::kAdviserShown));
  w.Condition(3, IfFlagSet(flags::kAdviserInDoctorsRoom));
  w.Condition(4, IfFlagSet(flags::kBackGardenDue));
}

constexpr MapBlock kBlocks[] = {{707, Map707}, {708, Map708}};

}  // namespace

std::span<const MapBlock> DoctorsRoomBlocks() { return kBlocks; }

}  // namespace qrzt
