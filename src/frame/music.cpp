#include "frame/music.h"

#include <algorithm>
#include <limits>

#include "frame/game.h"

namespace qrzt {

namespace {

int32_t ClampLong(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::string MusicFileName(int track) { return "midi\\" + std::to_string(track + 100) + ".mid"; }

std::string SoundFileName(int sound) { return "bgm\\" + std::to_string(sound) + ".wav"; }

void OpenMixer(Game& g) {
  using Output = platform::SoundLibrary::Output;
  g.music.lib.Open(g.host.headless ? Output::Headless : Output::Device);
}

void CloseMixer(Game& g) { g.music.lib.Close(); }

void PlayMusic(Game& g, int16_t& t) {
  MusicState& m = g.music;
  platform::SoundLibrary& lib = m.lib;
  if (t > 299) t = 0;
  if (t < 0) return;
  if (t == 0) {
    lib.StopMusic();
    g.frame.MusicRequest = -1;
    return;
  }
  // While the map-change wipe closes nothing changes; once the screen is
  // dark the old track stops, and the new one starts after the wipe.
  if (m.WipeStep >= 1 && m.WipeStep <= 14) return;
  if (t != m.MusicLoaded && m.WipeStep >= 15 && m.WipeStep <= 21) {
    lib.StopMusic();
    return;
  }
  const auto col = [&](int c) -> int64_t { return m.MusicTable(t, c); };
  if (t != m.MusicLoaded) {
    if (t < 299) g.play.MusicHeard[static_cast<size_t>(t)] = 1;
    m.MusicLoaded = t;
    lib.LoadMusic(g.host.data.Resolve(MusicFileName(t)));
    lib.SetLoopTop(ClampLong(col(MusicLoopTop)));
    lib.SetLoopLast(ClampLong(col(MusicLoopLast)));
    lib.SetTempo(ClampLong(col(MusicTempo) + 100));
    lib.SetVolume(ClampLong(col(MusicVolume) + 100));
    int32_t p = ClampLong(col(MusicStart));
    // A track with a jump point keeps MusicResume for its jump.
    if (t == g.frame.SavedMusic && m.MusicResume > 0 && col(MusicJumpFrom) < 1) {
      p = m.MusicResume;
      m.MusicResume = 0;
    }
    lib.StopMusic();
    lib.SetMusicPosition(p);
    if (p != 0) {
      lib.ContinueMusic();
    } else {
      lib.StartMusic();
    }
  }
  // The jump point skips forward once per pass: only while the position lies
  // between the jump-from position and the jump-to position - 10.
  if (lib.MusicPosition() > col(MusicJumpTo) - 10 || col(MusicJumpFrom) < 1) return;
  if (lib.MusicPosition() < col(MusicJumpFrom)) return;
  if (m.MusicResume != 0) {
    lib.SetMusicPosition(m.MusicResume);
    lib.ContinueMusic();
    m.MusicResume = 0;
  } else {
    lib.SetMusicPosition(ClampLong(col(MusicJumpTo) - 10));
    lib.ContinueMusic();
  }
}

void PlaySound(Game& g, int16_t n) {
  if (g.music.SoundOn == 0) return;
  platform::SoundLibrary& lib = g.music.lib;
  if (n == 814) {  // the looping ambience
    lib.LoadWave(5, g.host.data.Resolve(SoundFileName(813)));
    lib.LoopWave(5);
    return;
  }
  const int channel = (n < 800 && n != 103) ? 3 : (n > 900 ? 4 : 5);
  lib.LoadWave(channel, g.host.data.Resolve(SoundFileName(n)));
  lib.PlayWave(channel);
}

void PlaySoundChannel4(Game& g, int16_t n) {
  if (g.music.SoundOn == 0) return;
  platform::SoundLibrary& lib = g.music.lib;
  lib.LoadWave(4, g.host.data.Resolve(SoundFileName(n)));
  lib.PlayWave(4);
}

int32_t MusicPosition(const Game& g) { return g.music.lib.MusicPosition(); }

void AdvanceAudio(Game& g, int32_t ms) { g.music.lib.RenderFrame(ms); }

}  // namespace qrzt
