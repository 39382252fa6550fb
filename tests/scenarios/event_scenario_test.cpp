// Events played through the frame loop on a headless game, on the sample
// event map with the sample events: a two-page message typed, fast-forwarded
// and closed; a choice answered both ways; a chest opened once; and a warp
// stepped on, the map changing through the wipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "../events/sample_event_map.h"
#include "events/script_text.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "modes/startup.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "sampledata.h"
#include "support/started_game.h"
#include "ui/window_draw.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;
using namespace sample_events;
using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;

class EventScenario : public testing::Test {
 protected:
  void SetUp() override {
    g.frame.GameMode = ModeField;
    g.play.CurrentMapId = sampledata::kSampleEventMap;
    g.play.MapX = kStartX;
    g.play.MapY = kStartY;
    g.field.WalkerTable.Facing(0) = 7;
    g.field.MapLoaded = 0;
    g.party.PartyRecord.Character(0) = 0;
    g.party.PartyRecord.Hp(0) = 30;
    g.party.PartyNames(0, 1) = "アルス";
    g.play.PlayRecord[0] = 500;
    // The map loads on the first frame; its area script is the sample's.
    Frame();
    ASSERT_EQ(g.play.CurrentMapId, sampledata::kSampleEventMap);
    SampleEventMapScript(g);
    Frame();
    ASSERT_EQ(g.frame.GameMode, ModeField);
    ASSERT_EQ(g.world.EncounterThreshold, 10000);
  }

  void Frame() { ASSERT_TRUE(RunFrame(g)); }
  // Holds the keys for one frame.
  void Press(std::initializer_list<int> keys) {
    for (const int vk : keys) g.host.keys.Press(vk);
    Frame();
    for (const int vk : keys) g.host.keys.Release(vk);
  }
  // Runs frames until the condition holds; fails after a bound.
  void Until(const std::function<bool()>& done, const char* what, int bound = 200) {
    for (int f = 0; f < bound && !done(); ++f) Frame();
    ASSERT_TRUE(done()) << what;
  }
  // Waits until keys are read again: no key lock and no event wait.
  void KeysFree() {
    Until([&] { return g.frame.KeyWait == 0 && state.Wait() == 0; }, "the keys are free");
  }
  bool Idle() const { return state.Command() == 0 && state.MessageOpen() == 0 && state.Pending() == 0; }

  // Pixels of a 16 x 16 sheet cell that differ on screen at (x, y), the
  // sheet's key pixels left out.
  int Differences(int x, int y, const platform::Surface& sheet, int sx, int sy) const {
    const platform::Surface& screen = *g.display.BackBuffer;
    int differ = 0;
    const auto key = sheet.ColorKey();
    for (int dy = 0; dy < 16; ++dy) {
      for (int dx = 0; dx < 16; ++dx) {
        const uint16_t p = sheet.Pixel(sx + dx, sy + dy);
        if (key && p == *key) continue;
        if (screen.Pixel(x + dx, y + dy) != p) ++differ;
      }
    }
    return differ;
  }
  // The object look drawn on the tile (x, y) of the view around the party
  // (objects are lifted 8 pixels).
  int ObjectDifferences(int x, int y, int look) const {
    const int cell = look - 1001;
    return Differences((x - g.play.MapX + 7) * 16 + 40, (y - g.play.MapY + 6) * 16 + 16 - 8,
                       *g.display.ObjectSheet, 16 * (cell % 25), 16 * (cell / 25));
  }
  // Pixels of the configured text colour in a rectangle of the screen.
  int TextInkIn(int left, int top, int right, int bottom) const {
    const auto& cfg = g.settings.ConfigValues;
    const uint16_t text =
        platform::RgbTo565(ConfiguredColor(cfg[CfgTextRed], cfg[CfgTextGreen], cfg[CfgTextBlue]));
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += g.display.BackBuffer->Pixel(x, y) == text;
    return n;
  }
  void Shot(const char* name) const {
    const fs::path file = testing_support::ScratchRoot() / name;
    fs::create_directories(file.parent_path());
    platform::SavePng(*g.display.BackBuffer, file);
  }

  std::unique_ptr<Game> game_ = testing_support::StartedGame(5);
  Game& g = *game_;
  EventStateT& state = g.events.EventState;
};

TEST_F(EventScenario, TalkAnswerOpenAndWarp) {
  // Talk: the first page types two characters a frame.
  Press({'X'});
  EXPECT_EQ(state.Command(), 1);
  EXPECT_EQ(state.MessageOpen(), 1);
  const std::string page1 = "やあ、アルス。ここはイベントの◆ためしのへやだよ。◆ゆっくりしていってね。";
  EXPECT_EQ(g.frame.MessageText, page1);
  EXPECT_EQ(g.events.MessageReveal, 5);  // drawn by the command and by the frame
  for (int f = 1; f <= 4; ++f) {
    Frame();
    EXPECT_EQ(g.events.MessageReveal, 5 + 2 * f);
  }
  Shot("event-message.png");
  Until([&] { return g.events.MessageReveal == 200; }, "the first page is typed out");
  Shot("event-message-full.png");
  EXPECT_GT(CharCount(page1), 30u);
  KeysFree();
  Press({'X'});  // closes the page; the next one opens on the following frame
  Until([&] { return state.MessageOpen() == 1; }, "the second page opens");
  EXPECT_EQ(state.Command(), 2);
  const std::string page2 = "はなしは　これで　おしまい。◆また　いつでも　はなしかけてね。◆さようなら、アルス。";
  EXPECT_EQ(g.frame.MessageText, page2);
  // Fast-forward with Z while it types: the first press shows it whole, the
  // second closes it.
  KeysFree();
  ASSERT_LT(g.events.MessageReveal, static_cast<int16_t>(CharCount(page2)));
  Press({'Z'});
  EXPECT_EQ(g.events.MessageReveal, 200);
  EXPECT_EQ(state.MessageOpen(), 1);
  KeysFree();
  Press({'Z'});
  EXPECT_EQ(state.MessageOpen(), 0);
  EXPECT_TRUE(g.frame.MessageText.empty());
  Until([&] { return Idle(); }, "the talk ends");

  // The choice, answered yes, then no.
  KeysFree();
  Press({VkRight});  // the asker blocks the way: the leader turns
  EXPECT_EQ(g.play.MapX, kStartX);
  EXPECT_EQ(g.field.WalkerTable.Facing(0), 5);
  for (const int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    KeysFree();
    Press({'X'});
    EXPECT_EQ(g.GameVars[ChoiceTarget], kChoiceNoCommand);
    Until([&] { return g.events.MessageReveal == 200; }, "the question is typed out");
    KeysFree();
    // Z does not answer a choice.
    Press({'Z'});
    EXPECT_EQ(state.MessageOpen(), 1);
    if (answer == 1) {
      KeysFree();
      Press({VkDown});
      EXPECT_EQ(g.GameVars[ChoiceAnswer], 1);
    }
    Frame();
    // The hand points at the answer's line. The answers open with "『", as
    // the game's choices do, whose ink lies right of the hand's cell (x 40
    // to 55): the other answer's line, clear of the hand, has none there.
    EXPECT_EQ(Differences(40, 42 + 16 * answer, *g.display.SystemSheet, 56, 246), 0);
    const int other_line = answer == 0 ? 58 : 40;
    EXPECT_GT(TextInkIn(56, other_line, 275, other_line + 16), 20);
    EXPECT_EQ(TextInkIn(48, other_line, 56, other_line + 16), 0);
    if (answer == 1) Shot("event-choice.png");
    KeysFree();
    Press({'X'});
    Until([&] { return state.MessageOpen() == 1; }, "the answer's message opens");
    EXPECT_EQ(g.frame.MessageText, answer == 0 ? "はい、ですね。おこづかいを　どうぞ。" : "いいえ、ですね。");
    Until([&] { return g.events.MessageReveal == 200; }, "the answer is typed out");
    KeysFree();
    Press({'X'});
    Until([&] { return Idle(); }, "the choice's event ends");
  }
  EXPECT_EQ(g.EventFlags[kYesFlag], 1);
  EXPECT_EQ(g.EventFlags[kNoFlag], 1);
  EXPECT_EQ(g.play.PlayRecord[0], 500 + kYesGold);

  // The chest: closed, opened once, drawn open, then nothing.
  KeysFree();
  Press({VkLeft});
  EXPECT_EQ(g.field.WalkerTable.Facing(0), 3);
  EXPECT_EQ(ObjectDifferences(kChestX, kChestY, 1002), 0);
  KeysFree();
  Press({'X'});
  EXPECT_EQ(g.inventory.Inventory.Count(kChestItem), 1);
  Until([&] { return state.MessageOpen() == 1; }, "the chest's message opens");
  EXPECT_EQ(g.EventFlags[kChestFlag], 1);
  EXPECT_EQ(g.music.lib.Channel(5).file.filename().string(), "806.wav");
  EXPECT_EQ(g.frame.MessageText, "「" + g.db.ItemTexts.MessageName(kChestItem) + "」を手に入れた");
  Until([&] { return g.events.MessageReveal == 200; }, "the chest's message is typed out");
  KeysFree();
  Press({'X'});
  Until([&] { return Idle(); }, "the chest's event ends");
  Frame();
  EXPECT_EQ(ObjectDifferences(kChestX, kChestY, 1026), 0);
  Shot("event-chest-open.png");
  KeysFree();
  Press({'X'});
  for (int f = 0; f < 15; ++f) Frame();
  EXPECT_EQ(g.inventory.Inventory.Count(kChestItem), 1);
  EXPECT_TRUE(g.frame.MessageText.empty());
  EXPECT_TRUE(Idle());

  // The warp: a step down onto it, the wipe closes, the map changes, the
  // wipe opens.
  KeysFree();
  Press({VkDown});
  EXPECT_EQ(g.play.MapY, kWarpY);
  Until([&] { return g.music.WipeStep > 0; }, "the wipe starts");
  EXPECT_EQ(g.GameVars[WarpMap], kWarpMap);
  EXPECT_EQ(g.play.CurrentMapId, sampledata::kSampleEventMap);
  Until([&] { return g.play.CurrentMapId == kWarpMap; }, "the map changes");
  EXPECT_GE(g.music.WipeStep, 15);
  Until([&] { return g.music.WipeStep == 0 && g.frame.GameMode == ModeField; }, "the wipe opens");

  // The final state.
  EXPECT_EQ(g.play.CurrentMapId, kWarpMap);
  EXPECT_EQ(g.play.MapX, kWarpToX);
  EXPECT_EQ(g.play.MapY, kWarpToY);
  EXPECT_EQ(g.field.WalkerTable.Facing(0), 1);
  EXPECT_EQ(g.GameVars[WarpMap], 0);
  EXPECT_EQ(g.inventory.Inventory.Count(kChestItem), 1);
  EXPECT_EQ(g.EventFlags[kChestFlag], 1);
  EXPECT_EQ(g.EventFlags[kYesFlag], 1);
  EXPECT_EQ(g.EventFlags[kNoFlag], 1);
  EXPECT_EQ(g.play.PlayRecord[0], 600);
  EXPECT_TRUE(Idle());
  Frame();
  Shot("event-after-warp.png");
}

TEST_F(EventScenario, AStagedSceneRunsItsWaitsAcrossFrames) {
  // The party stands below the stager, facing it.
  g.play.MapX = kStagerX;
  g.play.MapY = kStagerY + 1;
  g.field.WalkerTable.Facing(0) = 7;
  Frame();
  KeysFree();
  Press({'X'});
  // The chained head of the scene ran at once, up to the shake's pause.
  EXPECT_EQ(g.events.CaptionText, "ためしのへや");
  EXPECT_EQ(g.frame.MusicRequest, 3);
  EXPECT_GT(g.GameVars[FieldQuakeX], 0);  // the field shakes it down from 4
  EXPECT_EQ(g.GameVars[WalkersHeld], 1);
  EXPECT_EQ(g.field.WalkerTable.Facing(0), 7);
  const int16_t after_shake = state.Command();
  int frames = 0;
  while (state.Command() == after_shake && frames < 20) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 4);  // the shake's pause of (4 + 4) / 2 frames
  // The pan moves the view, the wait holds it, then it snaps back.
  int32_t widest = 0;
  Until(
      [&] {
        widest = std::max(widest, g.GameVars[PanX]);
        return state.MessageOpen() == 1;
      },
      "the closing message opens");
  EXPECT_EQ(widest, 16);
  EXPECT_EQ(g.GameVars[PanX], 0);
  EXPECT_EQ(g.GameVars[MessageAtBottom], 1);
  EXPECT_EQ(g.frame.MessageText, "アルスは　なにかを　てにいれた。");
  EXPECT_EQ(g.GameVars[ConditionCounter], 1);
  EXPECT_EQ(g.party.KeyItems[5], 1);
  EXPECT_EQ(g.inventory.Inventory.Count(kChestItem), 1);
  Until([&] { return g.events.MessageReveal == 200; }, "the message is typed out");
  Shot("event-bottom-message.png");
  KeysFree();
  Press({'X'});
  Until([&] { return Idle(); }, "the scene ends");
  EXPECT_EQ(g.GameVars[WalkersHeld], 0);
  EXPECT_EQ(g.GameVars[ConditionCounter], 1);  // outside the event's slots
}

}  // namespace
}  // namespace qrzt
