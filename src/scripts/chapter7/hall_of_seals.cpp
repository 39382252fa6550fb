// The hall of seals and its approach (960..978): the hilltop where the
// unseen knight keeps a crystal fragment (964; 963 is the same hilltop with
// four seal pictures), the antechamber (960), the hall whose twelve seals
// ring a thirteenth, each opening while the party holds a guardian's token
// (965, whose own guardian gives the first), and the thirteen vaults behind
// them, each with one weapon on its pedestal (966..978).
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookShard = 1012;
constexpr int16_t LookSealPicture = 1119;  // a 2 x 2 picture, top left
constexpr int16_t LookSealsGuardian = 1172;
constexpr int16_t LookPlaque = 1134;
constexpr int16_t LookPedestal = 1111;
constexpr int16_t LookPedestalEmpty = 1112;

// The seals: the lower cell of seal k (its vault 966 + k), the weapon in
// the vault and the flag set when it is taken.
struct Seal {
  int32_t x, y, weapon, flag;
};
constexpr Seal kSeals[] = {
    {32, 28, 228, 759}, {27, 32, 216, 760}, {22, 36, 200, 761}, {17, 40, 183, 762}, {22, 44, 288, 763},
    {27, 48, 333, 764}, {32, 52, 153, 765}, {37, 48, 115, 766}, {42, 44, 306, 767}, {47, 40, 268, 768},
    {42, 36, 248, 769}, {37, 32, 317, 770}, {32, 40, 158, 771},
};

// The hilltop: the way down to the world, on 964 the way on to the
// antechamber, the knight's stack, and on 963 the four seal pictures.
void Map963And964(ScriptWriter& w) {
  const bool hilltop = w.MapId() == 964;
  w.Exit(1, Warp(146, 76, 86, FaceDownAlt)).At(25, 60);
  if (hilltop) w.Exit(2, Warp(960, 20, 40, FaceKeep)).At(25, 35);
  w.ExpectNext(hilltop ? 3 : 2);
  w.Event(30).At(25, 50).Sprite(LookBlocker).Trigger(5).Commands();
  TheKnight(w, 252);
  w.Event(31).At(25, 50, 1).Sprite(LookShard).Trigger(3).Condition(5);
  w.Event(32).At(25, 50, 2).Sprite(LookInvisible).Trigger(3).Condition(6);
  w.Condition(5, IfFlagSet(flags::kKnightBeaten));
  w.Condition(6, IfFlagSet(flags::kKnightsGift));
  if (hilltop) return;
  // Each picture shows once its seal's flag is set; under each of its
  // cells an empty event of its own.
  constexpr struct {
    int32_t picture, x, y, flag;
    int32_t under[4];
  } kPictures[] = {{16, 19, 49, 499, {11, 12, 13, 14}},
                   {26, 30, 41, 497, {21, 22, 23, 24}},
                   {36, 19, 41, 990, {51, 52, 33, 34}},
                   {46, 30, 49, 936, {41, 42, 43, 44}}};
  int32_t c = 1;
  for (const auto& p : kPictures) {
    for (int32_t k = 0; k < 4; ++k) {
      const int32_t x = p.x + k % 2;
      const int32_t y = p.y + k / 2;
      w.Event(p.picture + k).At(x, y, 1).Sprite(LookSealPicture + k).Trigger(TriggerStep).Condition(c);
      w.Inert(p.under[k]).At(x, y, 0);
    }
    w.Condition(c, IfFlagSet(p.flag));
    ++c;
  }
}

void Map960(ScriptWriter& w) {
  w.Exit(1, Warp(964, 25, 36, FaceKeep)).At(20, 41);
  w.DoorWarp(2, names::kHallOfSeals, Music(105), Warp(965, 32, 6, FaceKeep)).At(23, 22);
  w.Treasure(3, 36, 30, 162, 772, 21);
  w.Treasure(5, 33, 22, 7, 773, 22);
  w.Blocker(10).At(27, 18).At(23, 23);
}

void TheSealsGuardian(ScriptWriter& w) {
  const Speaker& guardian = speakers::kSealsGuardian;
  w.Add(LockInput());
  w.Add(Says(Member(1), "ここが◆封印の間か……"));
  for (const auto& [x, y] :
       {std::pair{180, -180}, std::pair{-180, -180}, std::pair{-180, 180}, std::pair{180, 180}}) {
    w.Add(PanView(x, y, x / 90, y / 90));
    w.Add(Wait(90));
  }
  w.Add(Says(speakers::kStranger, "……なにものだ……"));
  for (const int32_t facing : {FaceLeftAlt, FaceRightAlt, FaceDownAlt}) {
    w.Add(Face(0, facing));
    w.Add(Wait(10));
  }
  w.Add(Says(Member(1), "だれだ！"));
  w.Add(SetFlag(4));
  w.Add(Face(0, FaceUpAlt));
  w.Add(Says(guardian, "われは　封印の◆守護者。", OpMessageBottom));
  w.Add(Says(guardian, "封印の　ぶきを◆のぞむなら◆ちからを　しめせ！", OpMessageBottom));
  w.Add(Battle(251));
  GainSealToken(w);
  w.Add(Says(guardian, "みごとだ……", OpMessageBottom));
  w.Add(Says(guardian, "守護者を◆たおせば　しるしが　ひとつ◆あたえられる。", OpMessageBottom));
  w.Add(Says(guardian, "しるしを　もてば◆封印を　こえられる。◆ぶきは　ひとつずつだ。", OpMessageBottom));
  w.ExpectNext(70);
  Blink(w, 4, 7, {.first = 1});
  w.Add(MessageBottom("「封印のしるし」を◆手に入れた！"));
  w.Add(SetFlag(flags::kSealHallGuardianBeaten));
  w.ExpectNext(100);
  w.Last(UnlockInput());
}

void Map965(ScriptWriter& w) {
  w.DoorWarp(1, "", Music(91), Warp(960, 23, 21, FaceKeep)).At(32, 5);
  // Each seal: the closed halves, the way into its vault while a token is
  // held, the plaque, and the way in for good once its weapon is taken.
  for (int32_t k = 0; k < 13; ++k) {
    const Seal& s = kSeals[k];
    TwoCellDoor(w, 42 + k, 22 + k, s.x, s.y - 1);
    w.Exit(2 + k, Warp(966 + k, 8, 27, FaceKeep)).At(s.x, s.y - 1, 1).At(s.x, s.y, 1).Condition(1);
  }
  w.ExpectNext(16);
  for (int32_t k = 0; k < 13; ++k) {
    const Seal& s = kSeals[k];
    w.Event(62 + k).At(s.x + 1, s.y).Sprite(LookPlaque).Trigger(TriggerExamine).Commands();
    w.Last(Message("守護者　「" + std::string(names::kGuardians[k]) + "」と◆「" + w.ItemName(s.weapon) +
                   "」◆ここに　ねむる"));
  }
  for (int32_t k = 0; k < 13; ++k) {
    const Seal& s = kSeals[k];
    w.Exit(82 + k, Warp(966 + k, 8, 27, FaceKeep)).At(s.x, s.y - 1, 2).At(s.x, s.y, 2).Condition(2 + k);
    w.Condition(2 + k, IfFlagSet(s.flag));
  }
  w.Condition(1, IfCounterSet());
  w.ExpectNext(42);
  w.Step(15).At(32, 20);
  TheSealsGuardian(w);
  w.Inert(16).At(32, 20, 1).Condition(15);
  w.Inert(17).At(32, 18);
  w.Event(18).At(32, 18, 1).Sprite(LookSealsGuardian).Trigger(TriggerStep).Condition(16);
  w.Condition(15, IfFlagSet(flags::kSealHallGuardianBeaten));
  w.Condition(16, IfFlagSet(4));
}

// A vault: the way back beside its seal, and the pedestal, whose weapon
// spends one token.
void Vault(ScriptWriter& w) {
  const Seal& s = kSeals[w.MapId() - 966];
  w.Exit(1, Warp(965, s.x, s.y + 1, FaceKeep)).At(8, 28);
  w.Event(31).At(8, 7).Sprite(LookPedestal).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  SpendSealToken(w);
  w.ItemGetOpen(s.weapon, s.flag, 21);
  w.Last(UnlockInput());
  w.Event(32).At(8, 7, 1).Sprite(LookPedestalEmpty).Trigger(TriggerExamine).Condition(21);
}

constexpr MapBlock kBlocks[] = {
    {963, Map963And964}, {964, Map963And964}, {960, Map960},  {965, Map965},  {966, Vault},
    {967, Vault},        {968, Vault},        {969, Vault},   {970, Vault},   {971, Vault},
    {972, Vault},        {973, Vault},        {974, Vault},   {975, Vault},   {976, Vault},
    {977, Vault},        {978, Vault},        {961, nullptr}, {962, nullptr}, {979, nullptr},
};

}  // namespace

std::span<const MapBlock> HallOfSealsBlocks() { return kBlocks; }

}  // namespace qrzt
