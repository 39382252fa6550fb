// The house of the family that keeps a riding bird in the forest kingdom's
// town (607). The bird falls ill once its cry has been heard in the town
// (flag 117); the party brings the medicine (flag 118), the bird eats it,
// runs about the room well again and, through the keeper's granddaughter,
// asks to go with the party: she lends it (flag 119), and it waits outside
// the town on the world map. The family's thanks are a recipe; a hidden
// item and a hidden recipe lie in the house. Every version is a stack of
// events chosen as the flags stand when they are touched.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookGranddaughter = 26;
constexpr int16_t LookBird = 58;
constexpr int16_t LookGrandmother = 35;
constexpr int16_t LookGrandfather = 28;
constexpr int kGranddaughter = 2;  // her walker once the bird is ill
constexpr int kBird = 5;           // the ill bird's walker

const std::string kBirdName = names::kKeepersBird;
const Speaker& kGirl = speakers::kGranddaughter;
const Speaker& kBirdSays = speakers::kKeepersBird;
const Speaker& kOldMan = speakers::kGrandfather;

// The bird's steps of the scene: through the furniture, one after another.
void BirdSteps(ScriptWriter& w, int direction, int speed, int count, bool no_count, bool keep_facing) {
  w.Steps(kBird, direction, speed, count, {.no_count = no_count, .keep_facing = keep_facing});
}

// The bird eats the medicine, tries its wings and runs about the room.
void CureAndRun(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Wait(5));
  w.Add(Wait(5));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Face(kBird, FaceUpAlt));
  w.Add(TakeKeyItem(2));
  w.Add(Says(kBirdSays, "クェ……。"));
  w.Add(Says(Member(1), "さあ　くすりだ。◆のんで　くれ。"));
  w.Add(Message(kBirdName + "は　くすりを◆ついばんだ。"));
  w.Add(Message("……！"));
  w.Add(Face(kBird, FaceDownAlt));
  w.Add(Face(kGranddaughter, FaceRightAlt));
  w.Add(WalkerStep(kBird, StepLeft, 1, {.no_count = false, .keep_facing = false}));
  w.Add(Says(kGirl, kBirdName + "！"));
  w.Add(Face(0, FaceLeftAlt));
  w.Add(Face(kBird, FaceLeftAlt));
  w.Chain(Music(90));
  w.Add(Wait(20));
  w.Add(PanView(0, 64, 0, 4));
  BirdSteps(w, StepUp, 4, 2, true, true);
  w.Add(Face(kBird, FaceRightAlt));
  BirdSteps(w, StepUp, 4, 2, true, true);
  w.Add(Face(kBird, FaceLeftAlt));
  w.Add(Wait(10));
  w.Add(Says(kBirdSays, "クエーーッ！！"));
  w.Add(PanView(0, -64, 0, -4));
  w.Add(Face(kBird, FaceRightAlt));
  BirdSteps(w, StepDown, 4, 2, true, true);
  w.Add(Face(kBird, FaceLeftAlt));
  BirdSteps(w, StepDown, 4, 2, true, true);
  // Round the room, the granddaughter turning after it.
  BirdSteps(w, StepUp, 8, 2, false, true);
  BirdSteps(w, StepLeft, 8, 2, true, false);
  w.Add(Face(kGranddaughter, FaceUpAlt));
  BirdSteps(w, StepLeft, 8, 2, true, false);
  BirdSteps(w, StepDown, 8, 1, true, false);
  w.Add(Face(kGranddaughter, FaceLeftAlt));
  BirdSteps(w, StepDown, 8, 3, true, false);
  BirdSteps(w, StepRight, 8, 1, true, false);
  w.Add(Face(kGranddaughter, FaceDownAlt));
  BirdSteps(w, StepRight, 8, 1, true, false);
  w.Add(Face(kGranddaughter, FaceDownAlt));
  BirdSteps(w, StepRight, 8, 2, true, false);
  BirdSteps(w, StepUp, 8, 3, true, false);
  BirdSteps(w, StepLeft, 8, 1, true, false);
}

// Well again, the bird asks to go with the party and leaves the house.
void BirdGoesAlong(ScriptWriter& w) {
  w.Add(Face(kBird, FaceDownAlt));
  w.Add(Face(kGranddaughter, FaceUpAlt));
  w.Add(Says(kBirdSays, "クエッ！　クエッ！"));
  w.Add(Says(kGirl, "よかった……！◆" + kBirdName + "　げんきに◆なったのね！"));
  w.Add(Face(kGranddaughter, FaceRightAlt));
  w.Add(Says(kGirl, "ありがとう！◆おにいちゃんたちの◆おかげだよ！"));
  w.Add(Face(kBird, FaceRightAlt));
  w.Add(Says(kBirdSays, "クエーッ！"));
  w.Add(Face(kBird, FaceDownAlt));
  w.Add(Face(kGranddaughter, FaceUpAlt));
  w.Add(Says(kBirdSays, "クエ　クエクエッ。"));
  w.Add(Says(kGirl, "えっ？　" + kBirdName + "……◆ほんとうに？"));
  w.Add(Says(Member(1), "どうしたんだい？"));
  w.Add(Face(kGranddaughter, FaceRightAlt));
  w.Add(Face(kBird, FaceRightAlt));
  w.Add(Says(kGirl, kBirdName + "が　ね◆おにいちゃんたちの◆力に　なりたいって。"));
  w.Add(Says(kBirdSays, "クエッ！"));
  w.Add(Says(kGirl, "さびしいけど……◆" + kBirdName + "が　そう◆いうなら……。"));
  w.Add(Says(kGirl, "おねがい。◆" + kBirdName + "を　つれて◆いって　あげて。"));
  w.Add(Says(kGirl, "わたしの　だいじな◆ともだちなの。"));
  w.Add(Says(kBirdSays, "クエーッ！"));
  BirdSteps(w, StepLeft, 8, 2, true, false);
  w.Add(Face(kGranddaughter, FaceLeftAlt));
  BirdSteps(w, StepLeft, 8, 3, true, false);
  BirdSteps(w, StepDown, 8, 2, true, false);
  w.Add(Face(kGranddaughter, FaceDownAlt));
  BirdSteps(w, StepDown, 8, 4, true, false);
  BirdSteps(w, StepRight, 8, 3, true, false);
  BirdSteps(w, StepDown, 8, 4, true, false);
  w.Add(Message(kBirdName + "は　町の　そとへ◆かけて　いった。"));
  w.Add(SetFlag(flags::kBirdLent));
  w.Add(ParkBirdAt109());
  w.Add(Face(kGranddaughter, FaceRightAlt));
  w.Add(Says(kGirl, kBirdName + "を　かして　あげる。◆だいじに　してね。"));
  w.Chain(Music(60));
  w.Last(UnlockInput());
}

void Map607(ScriptWriter& w) {
  w.Exit(1, Warp(602, 9, 23, FaceKeep)).At(18, 25);
  w.Event(2).Area(9, 7, 10, 7).Sprite(LookPot).Trigger(TriggerExamine);
  w.Event(3).Area(4, 20, 5, 20).Sprite(1011).Trigger(TriggerExamine);
  w.ExpectNext(2);
  w.Event(5).At(16, 14).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.ItemGet(12, 873, 11);
  w.Event(6).At(16, 14, 1).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(11);
  // The party comes in on this tile: the girl and the ill bird turn to it.
  w.Step(7).At(18, 24);
  w.Add(Face(kGranddaughter, FaceDownAlt));
  w.Last(Face(kBird, FaceLeftAlt));

  w.ExpectNext(8);
  w.Event(10).At(5, 10).Sprite(LookGranddaughter).Trigger(WalkerTrigger(8, 1)).Commands();
  w.Lines(OpMessage, {"あとで　" + kBirdName + "と◆なにして　あそぼう　かな。"});
  w.Cover(11, 1).At(5, 10);
  w.Event(20).At(7, 9).Sprite(LookBird).Trigger(WalkerTrigger(8, 2)).Commands();
  w.Lines(OpMessage, kBirdSays, {"クエッ？"});
  w.Event(21).At(7, 9, 1).Sprite(LookGranddaughter).Trigger(WalkerTrigger(9, 2)).Condition(1).Commands();
  w.Lines(OpMessage, {kBirdName + "が　くるしそうなの……。", "なんとか　ならないの？"});
  w.Event(22).At(7, 9, 2).Sprite(LookGranddaughter).Trigger(TriggerStep).Condition(3).Commands();
  w.Lines(OpMessage, kGirl, {kBirdName + "を　かして　あげる。◆だいじに　してね。"});

  w.ExpectNext(13);
  w.Step(26).At(9, 8).Condition(2);
  CureAndRun(w);
  BirdGoesAlong(w);
  w.ExpectNext(117);
  w.Cover(27, 3).At(9, 8);
  w.Event(31).At(9, 9).Sprite(LookBird).Trigger(WalkerTrigger(9, 5)).Condition(1).Commands();
  w.Lines(OpMessage, kBirdSays, {"クェ……。"});
  w.Cover(32, 3).At(9, 9);

  w.ExpectNext(118);
  w.Event(41).At(12, 16).Sprite(LookGrandmother).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage,
          {"まごは　" + kBirdName + "が　きてから◆いつも　たのしそうでねえ。", "わたしも　うれしいよ。"});
  w.Event(42).At(12, 16, 1).Sprite(LookGrandmother).Trigger(TriggerExamine).Condition(1).Commands();
  w.Lines(OpMessage,
          {kBirdName + "が　びょうきに　なって◆まごは　すっかり◆しょげて　しまって……。", "見て　いられないよ。"});
  w.Event(43).At(12, 16, 2).Sprite(LookGrandmother).Trigger(TriggerExamine).Condition(3).Commands();
  w.Lines(OpMessage, {"まごが　また　わらう◆ように　なったよ。", "あんたたちの　おかげだね。"});

  w.ExpectNext(124);
  w.Event(51).At(13, 21).Sprite(LookGrandfather).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {"あの　鳥は　森で◆けがを　して　いたのを◆わしが　ひろったのじゃ。",
                      "まごが　つきっきりで◆せわを　してな。", "いまでは　すっかり◆まごに　なついて　おる。"});
  w.Event(52).At(13, 21, 1).Sprite(LookGrandfather).Trigger(TriggerExamine).Condition(1).Commands();
  w.Lines(OpMessage, {"あれは　鳥だけが◆かかる　やまいじゃ。", "ねつが　さがらねば◆いのちに　かかわる。",
                      "くすりに　なる　草は◆ある　森に　はえて◆いると　聞くが……。",
                      "わしの　足では◆とても　とりには◆行けんのじゃ。"});
  w.ExpectNext(131);
  w.Event(53).At(13, 21, 2).Sprite(LookGrandfather).Trigger(TriggerExamine).Condition(3).Commands();
  w.Add(Says(kOldMan, "ほんとうに◆ありがとう。◆まごも　鳥も　すくわれた。"));
  w.Add(Says(kOldMan, "これは　ほんの◆お礼じゃ。"));
  w.Chain(Sound(kTreasureSound));
  w.Add(LearnRecipe(70));
  w.Add(SetFlag(2065));
  w.Add(Message(w.RecipeLearned(70)));
  w.Last(Says(kOldMan, kBirdName + "を◆たのんだぞ。"));
  w.Event(54).At(13, 21, 3).Sprite(LookGrandfather).Trigger(TriggerExamine).Condition(4).Commands();
  w.Lines(OpMessage, kOldMan,
          {"ほんとうに◆ありがとう。◆まごも　鳥も　すくわれた。", kBirdName + "を◆たのんだぞ。"});

  w.Condition(1, IfFlagSet(flags::kBirdIll));
  w.Condition(2, IfFlagSet(flags::kBirdMedicine));
  w.Condition(3, IfFlagSet(flags::kBirdLent));
  w.Condition(4, IfFlagSet(2065));
  // A recipe tucked away in a pot.
  w.ExpectNext(140);
  w.Event(60).At(21, 14).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(12), 566, w.RecipeLearned(12));
  w.Event(61).At(21, 14, 1).Sprite(LookPot).Trigger(TriggerExamine).Condition(12);
  w.Condition(12, IfFlagSet(566));
}

constexpr MapBlock kBlocks[] = {{607, Map607}};

}  // namespace

std::span<const MapBlock> BirdKeeperHouseBlocks() { return kBlocks; }

}  // namespace qrzt
