// Pictures of the command window and of target selection on a hand-set
// battle (grey boxes stand in for the fighters), written under the build's
// scratch folder to be looked at; the checks find the hands where the
// windows put them.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/input/command_window.h"
#include "frame/display.h"
#include "input_fixture.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "support/paths.h"

namespace qrzt::input_testing {
namespace {

class CommandPictureTest : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    g.battle.BattleAbilitySlots(1, 1) = kMagicCommand;
    g.battle.BattleAbilitySlots(1, 2) = kItemCommand;
    g.battle.BattleAbilitySlots(1, 3) = kRecipeCommand;
    g.battle.FighterRecord.Hp(6) = 0;
  }

  // The back buffer cleared, the fighters as boxes, then one call.
  void Draw(std::initializer_list<int> keys) {
    platform::Surface& s = *g.display.BackBuffer;
    platform::Fill(s, {0, 0, 320, 240}, 0);
    const FighterRecordTable& f = g.battle.FighterRecord;
    for (int slot = 0; slot <= 7; ++slot)
      if (f.X(slot) > 0 && f.Hp(slot) > 0)
        platform::Fill(s, {f.X(slot), f.Y(slot), f.X(slot) + f.Width(slot), f.Y(slot) + f.Height(slot)}, 0x4208);
    Key(keys);
  }

  // Pixels inside the 16 x 16 box at (x, y) that are neither black nor the
  // fighters' grey: the hand's own.
  int HandPixels(int x, int y) const {
    int n = 0;
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < 16; ++dx) {
        const uint16_t p = g.display.BackBuffer->Pixel(x + dx, y + dy);
        n += p != 0 && p != 0x4208;
      }
    return n;
  }

  void Save(const std::string& name) {
    const std::filesystem::path dir = testing_support::ScratchRoot() / "battle_input";
    std::filesystem::create_directories(dir);
    platform::SavePng(*g.display.BackBuffer, dir / (name + ".png"));
  }
};

TEST_F(CommandPictureTest, TheCommandWindowWithTheDefendPopup) {
  OpenFor(1, kAttackCommand, 1);
  g.battle.BattleVars.WindowMember() = 0;
  Draw({});
  EXPECT_GT(HandPixels(74, 178), 20);  // the hand on row 1
  Draw({platform::VkDown});
  Draw({platform::VkLeft});
  EXPECT_EQ(Cur(Popup), 1);
  Save("command_window");
  EXPECT_GT(HandPixels(45, 193), 20);  // the pop-up's hand on row 2
}

TEST_F(CommandPictureTest, TargetSelectionOverAllEnemiesAndOneMember) {
  OpenFor(1, kAttackCommand, 1);
  Action(1, 5, 0);  // the attack as a free choice
  Draw({'X'});
  ASSERT_EQ(Cur(WindowCode), WindowTargets);
  Draw({platform::VkLeft});
  Draw({platform::VkLeft});
  ASSERT_EQ(Cur(TargetCursor), 13);
  g.frame.FrameCycle = 1;  // the blinking hands show on odd frames
  Draw({});
  Save("target_all_enemies");
  const FighterRecordTable& f = g.battle.FighterRecord;
  for (int s : {4, 5, 7}) EXPECT_GT(HandPixels(f.X(s) - 10, f.Y(s) + f.Height(s) / 2 - 8), 20) << s;
  EXPECT_EQ(HandPixels(f.X(6) - 10, f.Y(6) + f.Height(6) / 2 - 8), 0);
  Cur(TargetCursor) = 3;
  Draw({});
  Save("target_member");
  EXPECT_GT(HandPixels(f.X(2) - 16, f.Y(2) + f.Height(2) / 2 - 8), 20);
}

}  // namespace
}  // namespace qrzt::input_testing
