// The engineer's new laboratory (1441), built after her old one was lost,
// reached from map 815. On the first arrival (the airship not yet upgraded)
// the arrival tile starts the long scene: the four members walk in, the
// engineer takes the ancient engine from them, three holograms of the
// enemies deliver their challenge, and three days later the engineer has
// upgraded the airship with the engine so that it flies above the
// turbulence; she reads out seven passages of the burnt book, and the party
// sets out onto the world map. On later visits the engineer wanders and
// talks (until she leaves in the last chapter), the shelves repeat the seven
// passages and a recipe lies hidden among them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

// Speakers of the scene: the engineer and the unseen voice refer to shared speakers, while the
// three rivals are built here from their proper names.
const Speaker& kEngineer = speakers::kShipBuilder;
const Speaker kFirstRival{names::kFirstRival};
const Speaker kSecondRival{names::kSecondRival};
const Speaker kThirdRival{names::kThirdRival};
const Speaker& kUnseen = speakers::kStranger;

// Sprite of the engineer's talking event written for later visits; during the scene she moves as
// walker kSmith instead.
constexpr int16_t LookEngineer = 40;
constexpr int32_t kAncientEngine = 7;  // the key item the engineer takes

// Walkers of the scene: 1 the engineer, 2..5 the members 1..4, 7 the
// hologram stand.
constexpr int32_t kSmith = 1;
constexpr int32_t kStand = 7;
// Maps a member number to its walker, so Walker(1) is 2 and Walker(4) is 5; a loop over walkers
// kSmith..Walker(4) therefore covers the engineer and all four members.
constexpr int32_t Walker(int member) { return member + 1; }

// The seven passages of the burnt book, as the engineer reads them and as
// the shelves repeat them.
const std::array<std::vector<std::string_view>, 7> kPassages = {{
    {"【伝説の　武器は◆かつての　主の　かたわらに◆ねむる】", "そう　書いてあったわ。"},
    {"【森の　聖域に◆いにしえの　守り手たちの◆魂が　つどう】", "……って。"},
    {"【白と黒の　究極の　魔法を◆封じし　神殿へは◆黄色き　翼と　ゆけ】", "黄色い　翼って　なにかしら。"},
    {"【究極の　時の　魔法は◆召喚士の　血に　ねむる。◆白き　赤翼の　獣が　まもる】", "……そう　あったわ。"},
    {"【魂と　記憶を　ためす◆場所　あり】"},
    {"【異界の　試練を　こえし者◆召喚獣の　ちからを　得ん】"},
    {"【最強の　魔法は◆魔法を　つかう者のみ◆のぼれる　塔に　ねむる】"},
}};

// Writes one message per line of passage k, so passages 0 to 3 add two commands each and passages
// 4 to 6 add one; k must lie in 0..6.
void Passage(ScriptWriter& w, int k) {
  for (const std::string_view line : kPassages[static_cast<size_t>(k)]) w.Add(Message(line));
}

// Gives the walker-step call defaults of speed 1 and a single tile.
void Step(ScriptWriter& w, int32_t walker, int32_t direction, int32_t speed = 1, int32_t count = 1) {
  w.Steps(walker, direction, speed, count);
}
void Face1(ScriptWriter& w, int32_t walker, int32_t facing) { w.Add(Face(walker, facing)); }
// The engineer jumps up one tile and back without turning.
void Hop(ScriptWriter& w, int count = 1) {
  // Each hop writes two commands, up then down at speed 8, so Hop(w, 2) adds four and leaves the
  // engineer on her starting tile.
  const StepOptions jump = {.no_count = true, .keep_facing = true, .through = true};
  for (int k = 0; k < count; ++k) {
    w.Add(WalkerStep(kSmith, StepUp, 8, jump));
    w.Add(WalkerStep(kSmith, StepDown, 8, jump));
  }
}
// One walker faces, then others in the same frame.
void FaceAll(ScriptWriter& w, std::initializer_list<std::pair<int32_t, int32_t>> faces) {
  // Only the first face is added as a command of its own; the rest are chained to it so that all
  // turn together. An empty list writes nothing.
  bool first = true;
  for (const auto& [walker, facing] : faces) {
    if (first) {
      w.Add(Face(walker, facing));
    } else {
      w.Chain(Face(walker, facing));
    }
    first = false;
  }
}
// Writes one speech command per line, in the given order.
void Say(ScriptWriter& w, const Speaker& who, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) w.Add(Says(who, line));
}
void SayMember(ScriptWriter& w, int member, std::initializer_list<std::string_view> lines) {
  Say(w, Member(member), lines);
}

void TheArrival(ScriptWriter& w) {
  // Input stays locked from here through every later scene function until the unlock at the end of
  // ThePassages, so the whole sequence has to be written as one run.
  w.Add(LockInput());
  w.Add(Music(22));
  Face1(w, kSmith, FaceLeftAlt);
  Say(w, kEngineer, {"あら◆おかえりなさい！"});
  w.Add(PanView(-144, -64, -4, -4));
  w.Add(Wait(40));
  w.Add(HideLeaderSprite(true));
  // Shows the member walkers through condition 1 of TheActors; ThePassages clears the flag after
  // the closing warp.
  w.Add(SetFlag(flags::kMembersShown));
  w.ExpectNext(11);
  // Six rounds of one added and three chained steps walk the four members right side by side; the
  // 24 commands take the count from 11 to the 35 checked next.
  for (int k = 0; k < 6; ++k) {
    w.Add(WalkerStep(Walker(1), StepRight, 1));
    for (int member = 2; member <= 4; ++member) w.Chain(WalkerStep(Walker(member), StepRight, 1));
  }
  w.ExpectNext(35);
  Face1(w, kSmith, FaceDownAlt);
  Hop(w, 2);
  Say(w, kEngineer, {"見てのとおり◆わたしの◆研究所は　なくなっちゃった。", "きれいさっぱり◆ね。"});
  Hop(w);
  Say(w, kEngineer, {"だから　ここに◆あたらしく　たてたのよ。"});
  Face1(w, kSmith, FaceLeftAlt);
  Say(w, kEngineer, {"それで　きょうは◆なんの　用？"});
  w.ExpectNext(47);
  w.Add(MemberAsLeader(1));
  SayMember(w, 1, {"じつは　こんなものを◆手に入れたんだ。"});
  w.Add(Wait(10));
  Step(w, Walker(1), StepRight);
  Step(w, kSmith, StepLeft);
  Say(w, kEngineer, {"あっ！◆それって……", "ちょっと　見せて！"});
  Face1(w, kSmith, FaceDownAlt);
  w.Add(Sound(807));
  w.Add(Message("古代の　機関を◆とりあげられた。"));
  w.ExpectNext(57);
  w.Add(TakeKeyItem(kAncientEngine));
  Face1(w, kSmith, FaceLeftAlt);
  Say(w, kEngineer, {"これ　どこで◆見つけたの？"});
  SayMember(w, 1, {"遺跡の　おくで。◆ずっと　なにかを◆うごかしていたらしい。"});
  Say(w, kEngineer, {"やっぱり……◆これ　むかしの　空中都市を◆うごかしていた　ものよ。"});
  Face1(w, kSmith, FaceDownAlt);
  Say(w, kEngineer, {"おもしろいわ……"});
  // The engineer's sprite is swapped for this one line only and set back to 0 right after it.
  w.Add(WalkerSprite(kSmith, 1319));
  Say(w, kEngineer, {"これ　しばらく◆かりるわね。"});
  SayMember(w, 4, {"ええっ！？"});
  w.Add(WalkerSprite(kSmith, 0));
  Say(w, kEngineer, {"これで　なにか◆すごいものが　つくれそう。"});
  Face1(w, kSmith, FaceLeftAlt);
  Say(w, kEngineer, {"あいつらの◆ちからにも◆まけない　ものが　ね。"});
  Step(w, Walker(2), StepRight);
  SayMember(w, 2, {"ほんとうか？"});
  w.ExpectNext(73);
  w.Add(HoldMusic());
  Say(w, kUnseen, {"それは◆たのしみだな。"});
}

void TheFirstHologram(ScriptWriter& w) {
  w.ExpectNext(75);
  Face1(w, 6, FaceDownAlt);
  Face1(w, kStand, FaceDownAlt);
  w.Add(Face(kSmith, FaceUpAlt));
  // Chained behind the engineer's turn, walkers kSmith through Walker(4), that is 1 to 5, face up
  // in the same frame.
  for (int walker = kSmith; walker <= Walker(4); ++walker) w.Chain(Face(walker, FaceUpAlt));
  w.Add(Music(112));
  w.ExpectNext(84);
  // The flag blinked here is the one condition 2 of TheActors reads, so it is what shows the first
  // hologram's event at (13,5).
  Blink(w, flags::kFirstHologram, 5, {.wait = 5});
  Step(w, Walker(3), StepUp);
  SayMember(w, 3, {std::string(names::kFirstRival) + "！"});
  SayMember(w, 4, {"まって！　あれは◆ホログラムよ！"});
  Say(w, kFirstRival, {"機関を◆見つけたか。", "だが　もう◆おそい。"});
  Step(w, Walker(3), StepUp);
  SayMember(w, 3, {"どういう◆ことだ！"});
  Say(w, kFirstRival, {"ちからを　封じていた◆ふたつの　封印の　ひとつは◆すでに　こわした。"});
  Step(w, Walker(1), StepUp);
  SayMember(
      w, 1,
      {"その　封印……◆むかしばなしで　きいた　ことが◆ある。", "ふたつの　封印が◆ちからを　おさえて　いると。"});
  Say(w, kFirstRival,
      {"そうだ。◆もうひとつの　封印を◆" + std::string(names::kSecondRival) + "が　こわせば……",
       "もはや　ちからを◆おさえる　ものは◆なにもない。"});
  Face1(w, Walker(4), FaceDownAlt);
  SayMember(w, 4, {"なら　あいつを◆たおして◆封印を　まもれば　いいのね！"});
  Face1(w, Walker(4), FaceUpAlt);
  Say(w, kUnseen, {"それも　むだだ。"});
}

void TheOtherHolograms(ScriptWriter& w) {
  w.ExpectNext(121);
  // Both later holograms stand on tile (12,5): the second rival's flag shows layer 1 there and the
  // third rival's flag shows layer 2.
  Blink(w, flags::kSecondHologram, 5, {.wait = 5});
  Step(w, Walker(1), StepUp);
  SayMember(w, 1, {std::string(names::kSecondRival) + "！"});
  Say(w, kSecondRival, {"ククク……◆あいかわらず　おめでたい◆やつらだ。"});
  w.ExpectNext(144);
  Blink(w, flags::kThirdHologram, 5, {.wait = 5});
  Say(w, kThirdRival, {"わたしよ。"});
  Step(w, Walker(2), StepUp);
  SayMember(w, 2, {std::string(names::kThirdRival) + "！"});
  Say(w, kThirdRival,
      {"きょうは　たたかいに◆来たのでは　ないわ。",
       std::string(names::kSecondRival) + "さまの◆ことづてを　とどけに◆来ただけ。"});
  w.ExpectNext(169);
  Blink(w, flags::kThirdHologram, 5, {.wait = 5, .first = 1});
  SayMember(w, 2, {"なに！？"});
  Say(w, kSecondRival,
      {"もうひとつの　封印も◆たったいま　こわしてやった。", "あの　ちからは◆まもなく　完全な◆ものとなる。",
       "そして　きさまらに◆とどめを　さすのは◆この　おれだ。",
       "われらの　あるじは◆塔の　いただきで◆まっておられる。", "塔への　道は◆ふたつの　かぎで　ひらく。",
       "そのひとつは◆この　おれが　もっている。", "ほしければ◆うばいに　来るがいい。", "もっとも……",
       "きさまらに　できれば◆の　はなしだがな。", "ククク……", "たのしみに◆しているぞ。"});
  Say(w, kFirstRival, {"もうひとつの　かぎは◆わたしが　もっている。"});
  Step(w, kStand, StepDown);
  Say(w, kSecondRival, {"いまここで　かたを◆つけてやっても　いいんだぞ。"});
  Face1(w, kStand, FaceUpAlt);
  Say(w, kFirstRival, {"ぬけがけは◆ゆるさん。"});
  Face1(w, kStand, FaceDownAlt);
  Say(w, kSecondRival, {"……いいだろう。"});
  w.ExpectNext(208);
  // The stand rises one tile without counting the step or turning, with the same options a hop
  // uses.
  w.Add(WalkerStep(kStand, StepUp, 1, {.no_count = true, .keep_facing = true, .through = true}));
  Say(w, kSecondRival, {"どちらと　たたかうか◆えらばせてやろう。"});
  Say(w, kFirstRival, {"わたしは　東で◆まつ。"});
  Say(w, kSecondRival, {"おれは　西だ。", "結界は◆といておいた。"});
  Say(w, kFirstRival, {"こないのが　かしこい◆えらびかただが……"});
  Say(w, kSecondRival, {"きさまらは◆くるだろうな。", "ククク……"});
  Say(w, kFirstRival, {"では◆まっているぞ。", "さらばだ。"});
  w.ExpectNext(218);
  Blink(w, flags::kFirstHologram, 5, {.wait = 5, .first = 1});
  Say(w, kSecondRival, {"おれは　西で　まつ。", "せいぜい　じゅんびを◆しておくことだ。"});
  w.ExpectNext(240);
  Blink(w, flags::kThirdHologram, 5, {.wait = 5});
  // Clearing this flag removes the second hologram's layer, so only the third rival's layer is
  // left at the stand.
  w.Add(ClearFlag(flags::kSecondHologram));
  Say(w, kThirdRival,
      {"ことづては◆ここまで。", "わたしも　西で◆まっているわ。", "それじゃあ。", "……さようなら。"});
  w.ExpectNext(265);
  Blink(w, flags::kThirdHologram, 5, {.wait = 5, .first = 1});
}

void TheUpgrade(ScriptWriter& w) {
  w.ExpectNext(285);
  w.Add(HoldMusic());
  Face1(w, Walker(1), FaceDownAlt);
  SayMember(w, 1, {"……"});
  FaceAll(w, {{Walker(1), FaceRightAlt},
              {Walker(2), FaceRightAlt},
              {Walker(3), FaceRightAlt},
              {Walker(4), FaceRightAlt},
              {kSmith, FaceLeftAlt}});
  Say(w, kEngineer, {"あなたたち◆ずいぶん　もてるのね。"});
  Face1(w, kSmith, FaceDownAlt);
  Say(w, kEngineer, {"じょうだんは◆さておき……"});
  w.ExpectNext(296);
  w.Add(ResumeMusic());
  w.Add(Music(22));
  Face1(w, kSmith, FaceLeftAlt);
  Say(w, kEngineer, {"機関は　わたしが◆あずかるわ。◆いいことに　つかうから。"});
  Step(w, kSmith, StepDown, 1, 2);
  FaceAll(
      w,
      {{Walker(1), FaceDownAlt}, {Walker(2), FaceRightAlt}, {Walker(3), FaceRightAlt}, {Walker(4), FaceDownAlt}});
  SayMember(w, 1, {"わかった。◆まかせるよ。"});
  Step(w, kSmith, StepLeft);
  Step(w, kSmith, StepUp);
  Say(w, kEngineer, {"二、三日　まってて。◆すごいものを◆つくってみせるから。"});
  FaceAll(w, {{Walker(2), FaceDownAlt}, {Walker(3), FaceDownAlt}, {Walker(4), FaceDownAlt}});
  SayMember(w, 4, {"あいかわらず◆たのもしいわね。"});
  Face1(w, kSmith, FaceDownAlt);
  Hop(w);
  Say(w, kEngineer, {"さあ◆はじめるわよ！"});
  w.ExpectNext(318);
  w.Add(MemberAsLeader(0));
  // This pan and the one after the three days use opposite offsets, 0,-400,0,-4 and 0,400,0,4, so
  // the view ends where it started.
  w.Add(PanView(0, -400, 0, -4));
  Hop(w, 2);
  w.Add(Wait(80));
  // While the view is away, fast steps at speed 16 move the walkers to their places for after the
  // three days.
  Step(w, kSmith, StepLeft, 16, 8);
  Step(w, kSmith, StepUp, 16, 2);
  Step(w, Walker(4), StepRight, 16, 4);
  w.Add(Message("そして　三日が　すぎた……"));
  w.Add(Message("しごとは　おわった。"));
  w.ExpectNext(341);
  w.Add(PanView(0, 400, 0, 4));
  Step(w, Walker(2), StepRight, 16, 4);
  Step(w, Walker(2), StepDown, 16);
  Step(w, Walker(3), StepRight, 16, 4);
  Step(w, Walker(3), StepUp, 16, 2);
  Step(w, Walker(1), StepDown, 16, 2);
  Step(w, Walker(1), StepRight, 16, 2);
  FaceAll(
      w, {{Walker(1), FaceLeftAlt}, {Walker(2), FaceLeftAlt}, {Walker(3), FaceLeftAlt}, {Walker(4), FaceLeftAlt}});
  w.Add(Wait(80));
  Step(w, kSmith, StepRight, 1, 5);
  Say(w, kEngineer, {"できたわよ！"});
  Step(w, Walker(1), StepLeft);
  SayMember(w, 1, {"なにが？"});
  Say(w, kEngineer, {"あの　機関で◆飛空艇を　パワーアップ◆したのよ！"});
  Face1(w, Walker(4), FaceDownAlt);
  SayMember(w, 4, {"あいかわらず◆いい　しごとね。"});
  Face1(w, Walker(4), FaceLeftAlt);
  SayMember(w, 4, {"いつも◆三日だけど。"});
  Face1(w, kSmith, FaceDownAlt);
  Say(w, kEngineer, {"そんなこと◆ないわよ。", "ふつうよ　ふつう。"});
  w.Add(WalkerSprite(kSmith, 1317));
  Say(w, kEngineer, {"……でも　まあ◆もっと　ほめても　いいわよ。"});
  w.Add(WalkerSprite(kSmith, 0));
  Face1(w, kSmith, FaceRightAlt);
  Step(w, Walker(3), StepLeft);
  SayMember(w, 3, {"で　なにが◆かわったんだ？"});
  Face1(w, Walker(3), FaceDownAlt);
  SayMember(w, 3, {"もしかして……"});
  Face1(w, Walker(3), FaceLeftAlt);
  SayMember(w, 3, {"時を　こえて◆とべる　ように　なったとか？"});
  Face1(w, kSmith, FaceDownAlt);
  Say(w, kEngineer, {"それはね……", "……", "…………", "………………"});
  w.ExpectNext(393);
  w.Add(HoldMusic());
  Say(w, kEngineer, {"もっと　高く◆とべるように　なったの！"});
  Face1(w, kSmith, FaceRightAlt);
  Step(w, Walker(1), StepLeft);
  SayMember(w, 1, {"……", "それだけ？"});
  Face1(w, kSmith, FaceDownAlt);
  Say(w, kEngineer, {"そう。"});
  w.ExpectNext(401);
  w.Add(ResumeMusic());
}

void TheEngine(ScriptWriter& w) {
  Step(w, kSmith, StepDown);
  Say(w, kEngineer, {"たいへん◆だったのよ。"});
  Step(w, kSmith, StepLeft);
  Say(w, kEngineer, {"ある　高さから　上は◆乱気流で　とぶのが◆きけんなの。"});
  Step(w, kSmith, StepUp);
  Face1(w, kSmith, FaceRightAlt);
  Say(w, kEngineer, {"あの　機関の◆ちからなら◆乱気流も　へっちゃらよ。"});
  Step(w, Walker(2), StepLeft);
  SayMember(w, 2, {"すごい　装置に◆見えたけどな。"});
  Face1(w, kSmith, FaceDownAlt);
  Say(w, kEngineer, {"そう　思う？"});
  w.ExpectNext(413);
  Step(w, kSmith, StepRight, 2);
  Say(w, kEngineer,
      {"あれは　古代の◆機関。", "むげんに◆エネルギーを◆うみだす　装置なの。",
       "つかいかた　しだいで◆なんでも　できるわ。"});
  Face1(w, kSmith, FaceDownAlt);
  Say(w, kEngineer, {"爆弾に　すれば……", "究極の　兵器にも◆なるでしょうね。"});
  Face1(w, kSmith, FaceRightAlt);
  Step(w, Walker(3), StepLeft);
  SayMember(w, 3, {"それを◆高く　とぶ　ためだけに？"});
  Face1(w, kSmith, FaceDownAlt);
  Hop(w);
  Say(w, kEngineer, {"そうよ。"});
  Hop(w);
  Say(w, kEngineer, {"わたしは　飛空艇の◆技師だもの。", "飛空艇に　つかう◆ほかに◆つかいみちは　ないわ。"});
  Face1(w, kSmith, FaceRightAlt);
  Say(w, kEngineer,
      {"うかぶ　ちからは◆いまので　じゅうぶん。", "だから　乱気流を◆つきすすむ　ちからに◆まわしたの。"});
  Face1(w, Walker(1), FaceDownAlt);
  SayMember(w, 1, {"なんだか◆もったいない◆気が　するな。"});
  Face1(w, Walker(1), FaceLeftAlt);
  Say(w, kEngineer, {"とにかく　ためしに◆のってみて！"});
  w.ExpectNext(438);
  Step(w, Walker(4), StepLeft);
  SayMember(w, 4, {"ためしに　とんだ◆ことは◆あるの？"});
  Face1(w, Walker(4), FaceDownAlt);
  SayMember(w, 4, {"まさか……"});
  Face1(w, Walker(4), FaceLeftAlt);
  Face1(w, kSmith, FaceDownAlt);
  Say(w, kEngineer, {"まだ　いちども◆とんでないわよ。"});
  Face1(w, kSmith, FaceRightAlt);
  Say(w, kEngineer, {"さいしょの◆たのしみは　あなたたちに◆とっておいたの。"});
  Face1(w, Walker(1), FaceDownAlt);
  SayMember(w, 1, {"……", "よし◆ためしてみよう。"});
  Face1(w, Walker(1), FaceLeftAlt);
  Hop(w);
  Say(w, kEngineer,
      {"そうそう。◆もうひとつ　あったわ。", "あなたたちが　見た◆もえてしまった　本。",
       "あの本に　なにが◆書いてあったか◆おしえてあげる。"});
}

void ThePassages(ScriptWriter& w) {
  w.ExpectNext(456);
  w.Add(Music(99));
  Face1(w, kSmith, FaceDownAlt);
  // Each of passages 0 to 3 is followed by the reaction of member k+1, who faces down to speak.
  Passage(w, 0);
  Face1(w, Walker(1), FaceDownAlt);
  SayMember(w, 1, {"伝説の　武器か……"});
  Passage(w, 1);
  Face1(w, Walker(2), FaceDownAlt);
  SayMember(w, 2, {"森の　聖域……◆どこだろう。"});
  Passage(w, 2);
  Face1(w, Walker(3), FaceDownAlt);
  SayMember(w, 3, {"究極の◆魔法……"});
  Passage(w, 3);
  Face1(w, Walker(4), FaceDownAlt);
  SayMember(w, 4, {"召喚士の　血……"});
  w.ExpectNext(474);
  // The fifth passage, of the shrine's trial, only while it is not passed.
  if (w.Flag(flags::kShrineTrialPassed) == 0) Passage(w, 4);
  // Passages 5 and 6 are read in every case, whatever the shrine trial flag holds.
  Passage(w, 5);
  Passage(w, 6);
  FaceAll(w, {{kSmith, FaceRightAlt},
              {Walker(1), FaceLeftAlt},
              {Walker(2), FaceLeftAlt},
              {Walker(3), FaceLeftAlt},
              {Walker(4), FaceLeftAlt}});
  Say(w, kEngineer, {"やくに◆たちそうなのは◆これくらいね。"});
  Step(w, kSmith, StepLeft);
  Say(w, kEngineer,
      {"あいつらや　あるじに◆いどむまえに　本の◆ことばを　おもいだして。", "じゅんびは◆しっかりね。"});
  Face1(w, kSmith, FaceUpAlt);
  Say(w, kEngineer, {"いまの　ことばは◆ここの　本棚に◆書いておくわ。"});
  Face1(w, kSmith, FaceRightAlt);
  Step(w, Walker(4), StepLeft);
  SayMember(w, 4, {"ありがとう。"});
  Face1(w, Walker(2), FaceDownAlt);
  SayMember(w, 2, {"いよいよ　さいごの◆たたかいか。"});
  Face1(w, Walker(3), FaceDownAlt);
  SayMember(w, 3, {"そのまえに◆じゅんびを　しておこう。"});
  FaceAll(w, {{Walker(1), FaceDownAlt}, {Walker(4), FaceDownAlt}});
  SayMember(w, 1, {"よし　いこう！"});
  // Sets the flag of condition 5, which enables the inert event that Laboratory writes on layer 1
  // of the arrival tile.
  w.Add(SetFlag(flags::kBarrierGone));
  w.Add(Wait(10));
  // The party leaves for map 109; only after the warp is the view pan reset and the member walkers
  // hidden.
  w.Add(Warp(109, 33, 69, FaceDownAlt));
  w.Add(PanView(0, 0, 0, 0));
  w.Add(ClearFlag(flags::kMembersShown));
  // Closes the scene's command run with the unlock that matches the LockInput at its start.
  w.Last(UnlockInput());
}

// The four members and the hologram places, all invisible until the scene
// sets their flags.
void TheActors(ScriptWriter& w) {
  // Inside this function, Member names this struct and hides the speaker function Member that
  // SayMember uses.
  struct Member {
    int e, x, y, look;
  };
  // Each entry gives an event id, a tile and a sprite. Member k gets events e and e+4 with trigger
  // 1902+k; for example, the third entry writes events 43 and 47 at (5,11) with trigger 1904.
  constexpr Member kMembers[] = {{41, 6, 9, 65}, {42, 5, 10, 13}, {43, 5, 11, 39}, {44, 6, 8, 6}};
  for (int k = 0; k < 4; ++k) {
    const Member& m = kMembers[k];
    // The layer 0 copies are always invisible; the layer 1 copies below carry the sprite and
    // appear only under condition 1.
    w.Event(m.e).At(m.x, m.y, 0).Sprite(LookInvisible).Trigger(static_cast<int16_t>(1902 + k));
  }
  for (int k = 0; k < 4; ++k) {
    const Member& m = kMembers[k];
    w.Event(m.e + 4).At(m.x, m.y, 1).Sprite(m.look).Trigger(static_cast<int16_t>(1902 + k)).Condition(1);
  }
  w.Event(50).At(13, 5, 0).Sprite(LookInvisible).Trigger(6);
  w.Event(51).At(13, 5, 1).Sprite(1208).Trigger(6).Condition(2);
  // The stand's three events share tile (12,5) on layers 0 to 2, and each is triggered through
  // walker kStand.
  w.Event(52).At(12, 5, 0).Sprite(LookInvisible).Trigger(WalkerTrigger(9, kStand));
  w.Event(53).At(12, 5, 1).Sprite(64).Trigger(WalkerTrigger(9, kStand)).Condition(3);
  w.Event(54).At(12, 5, 2).Sprite(31).Trigger(WalkerTrigger(9, kStand)).Condition(4);
  // Conditions are numbered 1 to 5; condition 5 is not used by these events but by the inert event
  // that Laboratory writes.
  w.Condition(1, IfFlagSet(flags::kMembersShown));
  w.Condition(2, IfFlagSet(flags::kFirstHologram));
  w.Condition(3, IfFlagSet(flags::kSecondHologram));
  w.Condition(4, IfFlagSet(flags::kThirdHologram));
  w.Condition(5, IfFlagSet(flags::kBarrierGone));
}

void Laboratory(ScriptWriter& w) {
  // Event 1, on tile (5,1), warps back to map 815 and then sets music 62.
  w.Step(1).At(5, 1);
  w.Add(Warp(815, 30, 17, FaceDownAlt));
  w.Last(Music(62));
  TheActors(w);
  // Layer 1 of tile (5,2), the tile whose step event 2 starts the scene, holds an inert event only
  // under condition 5, which ThePassages meets by setting kBarrierGone.
  w.Inert(3).At(5, 2, 1).Condition(5);
  w.ExpectNext(3);
  w.Step(2).At(5, 2);
  // The scene functions must run in this order: each one continues the command count where the
  // previous one stopped, as the rising ExpectNext positions show.
  TheArrival(w);
  TheFirstHologram(w);
  TheOtherHolograms(w);
  TheUpgrade(w);
  TheEngine(w);
  ThePassages(w);
  // Repeats the test in ThePassages: once the trial is passed, the fifth passage's single message
  // is not written, so the expected count drops from 504 to 503. Both tests must read the same
  // flag.
  const int passage_five_gone = w.Flag(flags::kShrineTrialPassed) == 0 ? 0 : 1;
  w.ExpectNext(504 - passage_five_gone);
  // The engineer's talking event is written only while kEngineerLeftLab is still zero.
  if (w.Flag(flags::kEngineerLeftLab) == 0) {
    w.Event(10).At(15, 9).Sprite(LookEngineer).Trigger(WalkerTrigger(0, 1)).Commands();
    w.Add(Says(kEngineer, "あら　げんき？"));
    w.Last(Says(kEngineer, "パワーアップした◆飛空艇の◆のりごこちは　どう？"));
  }
  constexpr int kShelves[] = {3, 6, 8, 9, 11, 14, 16};
  // Unlike the scene, the shelves always carry all seven passages, the fifth included. Shelf k is
  // event 11+k at x = kShelves[k] on row 4; for example, shelf 4 is event 15 at (11,4).
  for (int k = 0; k < 7; ++k) {
    w.Event(11 + k).At(kShelves[k], 4).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
    const std::vector<std::string_view>& passage = kPassages[static_cast<size_t>(k)];
    // The passage views are copied into owned strings to form the shelf's message lines.
    w.Lines(OpMessage, std::vector<std::string>(passage.begin(), passage.end()));
  }
  // Event 20 at (7,4) holds item 64 under flag 1020, on the shelves' row between the shelves at x
  // 6 and x 8.
  w.Treasure(20, 7, 4, 64, 1020, 20, TreasureRecipe);
}

// The one map block of this file: map 1441 is built by Laboratory.
constexpr MapBlock kBlocks[] = {{1441, Laboratory}};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run.
std::span<const MapBlock> LaboratoryBlocks() { return kBlocks; }

}  // namespace qrzt
