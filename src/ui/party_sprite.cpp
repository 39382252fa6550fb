/*
 * Draws a party member's 27-pixel battle cell from the sheets kept per character code, adjusted
 * for statuses. DrawPartyMemberPose chooses a pose from HP and statuses. DrawMemberSprite picks
 * the sheet, then shrinks the cell, adds afterimages or overlays the blind mark.
 */
#include "ui/party_sprite.h"

#include "frame/display.h"
#include "frame/game.h"
#include "frame/status_state.h"

namespace qrzt {

namespace {

constexpr int kFirstChangedFormSheet = 17;
constexpr int kCell = 27;

}  // namespace

void DrawMemberSprite(Game& g, int32_t member, int32_t x, int32_t y, int32_t pose) {
  if (member < 0 || member > 3) return;
  DisplayState& d = g.display;
  const auto status = [&](int s) { return g.statuses.FighterStatus(member, s); };
  const int32_t c = g.party.PartyRecord.Character(member);
  if (c < 0 || c > 7) return;  // no sheet for such a code
  const SurfaceRef& sheet =
      d.BattleCharaSheets[static_cast<size_t>(status(StatusChangedForm) > 0 ? kFirstChangedFormSheet + c % 4 : c)];
  const int32_t sx = kCell * pose;
  // A shrunk member is drawn as a 15×15 copy offset by 5 and nothing more, so afterimages and the
  // blind mark are skipped.
  if (status(StatusShrunk) >= 1) {
    BltStretch(d.BackBuffer, x + 5, y + 5, 15, 15, sheet, sx, 0, kCell, kCell, 1);
    return;
  }
  // Afterimages appear only on even frame cycles, up to three at 4-pixel steps. They are drawn
  // before the main cell, which covers them.
  if (g.frame.FrameCycle % 2 == 0) {
    const int16_t images = status(StatusImage);
    if (images >= 20002) BltStretch(d.BackBuffer, x + 12, y, kCell, kCell, sheet, sx, 0, kCell, kCell, 1);
    if (images >= 20001) BltStretch(d.BackBuffer, x + 8, y, kCell, kCell, sheet, sx, 0, kCell, kCell, 1);
    if (images >= 20000) BltStretch(d.BackBuffer, x + 4, y, kCell, kCell, sheet, sx, 0, kCell, kCell, 1);
  }
  BltStretch(d.BackBuffer, x, y, kCell, kCell, sheet, sx, 0, kCell, kCell, 1);
  if (status(StatusBlind) >= 1) {
    // The mark sits over the eyes: lower in the weak pose, none in the others.
    if (pose >= 0 && pose <= 8) {
      BltStretch(d.BackBuffer, x + 8, y + 10, 13, 4, d.SystemSheet, 56, 269, 13, 4, 1);
    } else if (pose == PoseWeak) {
      BltStretch(d.BackBuffer, x + 8, y + 14, 13, 4, d.SystemSheet, 56, 269, 13, 4, 1);
    }
  }
}

void DrawPartyMemberPose(Game& g, int32_t member, int32_t x, int32_t y) {
  if (member < 0 || member > 3) return;
  int32_t pose = PoseStanding;
  if (g.party.PartyRecord.Hp(member) == 0) pose = PoseFallen;
  // Petrify or poison overrides fallen, so a poisoned member at 0 HP is drawn in the weak pose.
  if (g.statuses.FighterStatus(member, StatusPetrify) > 0 || g.statuses.FighterStatus(member, StatusPoison) > 0)
    pose = PoseWeak;
  DrawMemberSprite(g, member, x, y, pose);
}

}  // namespace qrzt
