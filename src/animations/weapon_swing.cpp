/*
 * Picks the weapon picture row a party member swings and draws the swing: the weapon picture
 * first, then the member's sprite over it in the raised or swung pose. Both lookups give 0 for any
 * slot outside 0..3 and for any picture row outside the weapon picture table.
 */
#include "animations/weapon_swing.h"

#include "battle/display/command_motion.h"
#include "battle/display/fighter_sprites.h"
#include "frame/game.h"

namespace qrzt {

namespace {
constexpr int32_t kRaisedPose = 2, kSwungPose = 3;
}  // namespace

int32_t RightHandWeaponGraphic(const Game& g, int32_t s) {
  if (s < 0 || s > 3) return 0;
  const int32_t row = g.db.ItemTable.Get(g.party.PartyRecord.RightHand(s), ItemData::WeaponGraphicColumn);
  return row >= 0 && row < WeaponGraphicData::Rows ? row : 0;
}

int32_t HeldWeaponGraphic(const Game& g, int32_t s) {
  if (s < 0 || s > 3) return 0;
  // Only item types 11, 12, 13, 27 and 28 count as swung; a hand holding anything else adds no
  // picture.
  const auto swung = [&](int32_t item) {
    switch (g.db.ItemTable.Get(item, ItemData::TypeColumn)) {
      case 11:
      case 12:
      case 13:
      case 27:
      case 28: return true;
      default: return false;
    }
  };
  const auto graphic = [&](int32_t item) {
    const int32_t row = g.db.ItemTable.Get(item, ItemData::WeaponGraphicColumn);
    return row >= 0 && row < WeaponGraphicData::Rows ? row : 0;
  };
  const auto& party = g.party.PartyRecord;
  int32_t w = 0;
  if (swung(party.RightHand(s))) w = graphic(party.RightHand(s));
  // Checked after the right hand, so when both hands hold a swung type the left hand's picture is
  // the one returned.
  if (swung(party.LeftHand(s))) w = graphic(party.LeftHand(s));
  return w;
}

void DrawWeaponSwing(Game& g, int32_t s, bool raised, int32_t w) {
  const int32_t x = g.battle.FighterRecord.X(s), y = g.battle.FighterRecord.Y(s);
  if (raised) {
    DrawWeaponSprite(g, x + 18, y - 5, w, 0);
    DrawPartySprite(g, s, x, y, kRaisedPose);
  } else {
    DrawWeaponSprite(g, x - 10, y + 2, w, 1);
    DrawPartySprite(g, s, x, y, kSwungPose);
  }
}

}  // namespace qrzt
