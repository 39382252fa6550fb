// A fixed battle for the attack animations: a started game (so the sheets
// and the back buffer are loaded), member 0 at the right in front of three
// enemies of data row 5, and a runner that plays an effect frame by frame
// through the animation table as the battle does, recording the sounds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animations/animation_table.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/surface.h"
#include "support/started_game.h"

namespace qrzt::testing_support {

// A sound played on a frame.
struct PlayedSound {
  int frame, sound;
  bool operator==(const PlayedSound&) const = default;
};
inline void PrintTo(const PlayedSound& s, std::ostream* os) {
  *os << "{frame " << s.frame << ", " << s.sound << "}";
}

struct EffectRun {
  int end = 0;  // the frame that wrote 0, or 0 when none did within the limit
  std::vector<PlayedSound> sounds;
};

// Ids that end on one frame with the same sounds.
struct EndsAndSounds {
  std::vector<int> ids;
  int end;
  std::vector<PlayedSound> sounds;
};

// The back buffer's settings as the battle's status windows leave them after
// every tick, and so as the next tick's animations find them: solid lines and
// filled shapes, white fore colour, yellow fill colour.
inline void StatusWindowSettings(Game& g) {
  platform::Surface& s = *g.display.BackBuffer;
  s.draw_style = platform::DrawSolid;
  s.fill_style = platform::FillSolid;
  s.fore_color = platform::Rgb(255, 255, 255);
  s.fill_color = platform::Rgb(255, 255, 0);
}

class AnimationBattle {
 public:
  static constexpr int kMember = 0;
  static constexpr int kEnemy = 6;
  static constexpr int kEnemyId = 5;

  AnimationBattle() { Reset(); }

  // The battle as it starts: fighters in place, nothing queued, no flags.
  void Reset() {
    BattleState& b = g.battle;
    b.ActionQueue.Fill(0);
    for (int i = 0; i < 21; ++i) b.ActionQueue.Actor(i) = ActionQueueTable::Empty;
    b.FighterFlags.Fill(0);
    b.FighterRecord.Fill(0);
    b.CurrentAction.fill(0);
    Place(kMember, 230, 40, 27, 27);
    Place(1, 240, 80, 27, 27);
    Place(kEnemy, 60, 60, 48, 48);
    Place(7, 100, 120, 32, 32);
    for (int f = 4; f < 12; ++f) b.FighterRecord.DataId(f) = kEnemyId;
    g.db.EnemyTable.StrikeStyle(kEnemyId) = 7;  // a style with no drawing
    b.CurrentAction.Actor() = kMember;
  }

  void Place(int f, int x, int y, int w, int h) {
    auto& fr = g.battle.FighterRecord;
    fr.X(f) = x;
    fr.Y(f) = y;
    fr.Width(f) = w;
    fr.Height(f) = h;
    fr.Hp(f) = 100;
  }

  // Plays the effect from frame 1 until it ends (or `limit` frames).
  EffectRun Play(int type, int effect, int target, int limit = 200) {
    EffectRun run;
    for (int counter = 1; counter <= limit; ++counter) {
      for (int c : kSoundChannels) g.music.lib.LoadWave(c, "none");
      if (battle_settings) StatusWindowSettings(g);
      int32_t frame = counter;
      DrawAttackAnimation(g, type, effect, target, frame);
      for (int c : kSoundChannels) {
        const std::filesystem::path played = g.music.lib.Channel(c).file;
        if (played != "none") run.sounds.push_back({counter, std::stoi(played.stem().string())});
      }
      if (frame == 0) {
        run.end = counter;
        break;
      }
    }
    return run;
  }

  // Plays every id of every case on the target from a fresh battle and
  // checks its end frame and sounds.
  void ExpectEndsAndSounds(int type, std::initializer_list<EndsAndSounds> cases, int target = kEnemy) {
    for (const EndsAndSounds& c : cases) {
      for (int id : c.ids) {
        SCOPED_TRACE("id " + std::to_string(id));
        Reset();
        const EffectRun run = Play(type, id, target);
        EXPECT_EQ(run.end, c.end);
        EXPECT_EQ(run.sounds, c.sounds);
      }
    }
  }

  std::unique_ptr<Game> game = StartedGame(3);
  Game& g = *game;
  // Play gives every frame the back buffer's settings of a battle tick (the
  // contact sheets, which show the effects as a battle would).
  bool battle_settings = false;

 private:
  static constexpr int kSoundChannels[] = {3, 4, 5};
};

}  // namespace qrzt::testing_support
