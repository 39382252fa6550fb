// The sound library: one MIDI track played by a software synthesizer with a
// General MIDI sound font, three wave channels (3, 4 and 5) that play
// independently and over each other, and one mixer that renders a frame's
// worth of audio per game frame. With an audio device the mixed frames are
// queued to it; without one (headless runs, or no device) they are rendered
// the same way and discarded, so play positions advance identically. A
// headless run renders the music without reverb and chorus.
//
// The play position of the MIDI track is its MIDI tick. Missing or damaged
// files are never fatal: each is reported once on standard error and stays
// silent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Sample rate and channel count of the mixer.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;
// The longest sound a WAV file may hold, and the sample rates it may have
// (a few bytes at a rate of 1 Hz would make minutes of sound).
constexpr int kMaxSoundSeconds = 180;
constexpr int kMinSoundRate = 1000;
constexpr int kMaxSoundRate = 384000;

// The sound of a WAV file's bytes as interleaved stereo floats at kMixRate.
// Throws FileError naming the file (name) when the bytes are not a WAV file,
// when the file ends inside a chunk or its sound data, when it holds less
// than one sample, when its sample rate lies outside kMinSoundRate to
// kMaxSoundRate, when it is longer than kMaxSoundSeconds, or when its format
// cannot be decoded.
std::vector<float> DecodeWav(std::span<const uint8_t> bytes, const std::string& name);

class SoundLibrary {
 public:
  enum class Output {
    Headless,  // no audio subsystem at all: render without reverb and chorus, and discard
    Device,    // the default audio device; when none opens, render and discard
  };

  SoundLibrary();
  ~SoundLibrary();
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  // Opens the library: the synthesizer with the sound font (the given file,
  // or the first General MIDI font installed), the mixer and the output
  // (a library already open is closed first). Until Open and after Close
  // every routine does nothing and the play position is 0.
  void Open(Output output, const std::filesystem::path& sound_font = {});
  void Close();
  bool IsOpen() const { return impl_ != nullptr; }

  // --- MIDI ---
  // Loads the file as the current track (stopping the one playing). Loop
  // points are cleared, tempo and volume set to 100.
  void LoadMusic(const std::filesystem::path& file);
  // The track loops back to the loop top whenever it reaches the loop last
  // (ticks; no loop unless last > top). A loop last past the track's end
  // loops at its end.
  void SetLoopTop(int32_t tick);
  void SetLoopLast(int32_t tick);
  // Tempo and volume in percent of the file's own.
  void SetTempo(int32_t percent);
  void SetVolume(int32_t percent);
  // The position the next ContinueMusic starts from.
  void SetMusicPosition(int32_t tick);
  // The current position in ticks (a track that has ended stays at its last
  // tick; a stopped track keeps the position it stopped at).
  int32_t MusicPosition() const;
  void StartMusic();     // from tick 0
  void ContinueMusic();  // from the position set
  void StopMusic();

  // --- Wave channels 3, 4 and 5 ---
  // Loads the WAV file into the channel, replacing (and stopping) what it
  // held. A missing, unreadable or damaged file leaves the channel empty
  // (it is reported once).
  void LoadWave(int channel, const std::filesystem::path& file);
  // Plays the channel's sound once from its start.
  void PlayWave(int channel);
  // Plays the channel's sound in a loop from its start.
  void LoopWave(int channel);

  // The mixer: renders ms milliseconds of music and sound (one game frame)
  // and queues them to the device, if there is one. Call once per frame.
  void RenderFrame(int32_t ms);

  // What a channel holds, for tests and diagnostics.
  struct ChannelState {
    std::filesystem::path file;  // the file last loaded (empty: none)
    bool loaded = false;         // the file was read
    bool playing = false;
    bool looping = false;
  };
  ChannelState Channel(int channel) const;
  // The current track's file, and whether it is playing.
  std::filesystem::path MusicFile() const;
  bool MusicPlaying() const;
  // True when audio goes to a device (false: headless or the null sink).
  bool HasDevice() const;
  // The last mixed frame (interleaved stereo floats), for tests.
  std::span<const float> LastMix() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
