// The sound library over FluidSynth (MIDI) and SDL2 (WAV files, the audio
// device). The synthesizer has no audio driver of its own: the mixer pulls
// its samples with fluid_synth_write_float once per game frame, so the MIDI
// player, which counts time in rendered samples, advances exactly as far as
// the frames rendered.
#include "platform/sound.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <system_error>

#include "platform/files.h"
#include "platform/midi_file.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Frames rendered in one piece; a game frame (40 ms = 1764 frames) fits.
constexpr int kChunkFrames = 2048;
// The decoded sounds kept at most (floats); beyond it, sounds no channel
// holds are dropped from the cache.
constexpr size_t kSoundCacheFloats = size_t{16} << 20;
// The most memory one sound's conversion to the mixer's format may take.
constexpr size_t kMaxConversionBytes = size_t{256} << 20;

const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

void FluidLog(int level, const char* message, void*) {
  std::fprintf(stderr, "qrzt: sound: synthesizer %s: %s\n", level == FLUID_PANIC ? "failure" : "error", message);
}

void QuietFluidLogs() {
  static const bool done = [] {
    fluid_set_log_function(FLUID_PANIC, FluidLog, nullptr);
    fluid_set_log_function(FLUID_ERR, FluidLog, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    return true;
  }();
  (void)done;
}

// The ALSA library under SDL's audio reports a missing sound card on
// standard error itself, eight lines for one failed device; the game says
// it once in its own words (Warn). Its error handler is replaced by one that
// drops the lines, in the library SDL uses (already loaded, or loaded now
// and kept). Nothing to do where the library is not installed.
extern "C" void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsaErrors() {
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return true;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&DropAlsaError);
    return true;
  }();
  (void)done;
}

using SoundData = std::shared_ptr<const std::vector<float>>;  // interleaved stereo at kMixRate

struct WaveChannel {
  fs::path file;
  SoundData data;
  size_t pos = 0;  // in frames
  bool playing = false;
  bool looping = false;
};

int ChannelIndex(int channel) { return (channel >= 3 && channel <= 5) ? channel - 3 : -1; }

// A mixed sample held to -1..1; a sample that is not a number (a damaged
// float WAV) is silence.
float LimitSample(float v) {
  if (v > 1.0f) return 1.0f;
  if (v < -1.0f) return -1.0f;
  return v == v ? v : 0.0f;
}

// --- WAV files ---

uint32_t Le16(std::span<const uint8_t> b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

[[noreturn]] void RefuseWav(const std::string& name, const std::string& what) {
  throw FileError(name + ": " + what);
}

// Walks the chunks as the decoder does (the first format chunk, then the
// first sound data chunk after it; chunks are padded to an even length) and
// refuses a file that ends inside a chunk on the way, or whose sound data
// holds less than one sample.
void CheckWavChunks(std::span<const uint8_t> b, const std::string& name) {
  const auto is = [&](size_t at, const char* id) { return std::memcmp(b.data() + at, id, 4) == 0; };
  if (b.size() < 12 || !is(0, "RIFF") || !is(8, "WAVE")) RefuseWav(name, "not a WAV file");
  bool have_format = false;
  uint32_t block = 1;  // bytes of one sample of every channel
  for (size_t pos = 12;;) {
    if (b.size() - pos < 8)
      RefuseWav(name, have_format ? "the file ends before its sound data" : "the file ends before its format");
    const uint32_t size = Le32(b, pos + 4);
    const size_t body = pos + 8;
    const size_t left = b.size() - body;
    if (have_format && is(pos, "data")) {
      if (size > left)
        RefuseWav(name, "the file ends inside its sound data (" + std::to_string(left) + " of " +
                            std::to_string(size) + " bytes)");
      if (size < block) RefuseWav(name, "it holds no sound (" + std::to_string(size) + " bytes of data)");
      return;
    }
    if (size > left)
      RefuseWav(name, "the file ends inside its chunk " +
                          Quoted(std::string_view(reinterpret_cast<const char*>(b.data() + pos), 4)));
    if (!have_format && is(pos, "fmt ")) {
      if (size < 14) RefuseWav(name, "its format chunk is too short (" + std::to_string(size) + " bytes)");
      have_format = true;
      block = std::max<uint32_t>(Le16(b, body + 12), 1);
    }
    pos = body + size + (size & 1);
    if (pos > b.size()) pos = b.size();
  }
}

struct WavBuffer {
  Uint8* data = nullptr;
  ~WavBuffer() { SDL_FreeWAV(data); }
};

}  // namespace

std::vector<float> DecodeWav(std::span<const uint8_t> bytes, const std::string& name) {
  CheckWavChunks(bytes, name);
  if (bytes.size() > static_cast<size_t>(INT_MAX)) RefuseWav(name, "the file is larger than a sound is read");
  SDL_ClearError();
  SDL_AudioSpec spec{};
  WavBuffer buf;
  Uint32 len = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &spec, &buf.data, &len) == nullptr) {
    const std::string reason = SDL_GetError();
    RefuseWav(name, "cannot decode the sound" + (reason.empty() ? std::string() : " (" + reason + ")"));
  }
  const size_t frame_bytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (frame_bytes == 0) RefuseWav(name, "its sound format is not one that can be played");
  if (spec.freq < kMinSoundRate || spec.freq > kMaxSoundRate)
    RefuseWav(name, "its sample rate " + std::to_string(spec.freq) + " Hz lies outside " +
                        std::to_string(kMinSoundRate) + " to " + std::to_string(kMaxSoundRate) + " Hz");
  const size_t frames = len / frame_bytes;
  if (frames == 0) RefuseWav(name, "it holds no sound (less than one sample)");
  if (static_cast<double>(frames) / spec.freq > kMaxSoundSeconds)
    RefuseWav(name, "the sound is longer than " + std::to_string(kMaxSoundSeconds) + " seconds");
  SDL_AudioCVT cvt{};
  const int built =
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kMixChannels, kMixRate);
  if (built < 0) RefuseWav(name, std::string("cannot convert the sound (") + SDL_GetError() + ")");
  const size_t whole = frames * frame_bytes;  // whole frames only
  const size_t work_bytes = whole * static_cast<size_t>(std::max(cvt.len_mult, 1));
  if (work_bytes > kMaxConversionBytes)
    RefuseWav(name, "the sound is too large to convert (" + std::to_string(work_bytes) + " bytes)");
  std::vector<uint8_t> work(work_bytes);
  std::memcpy(work.data(), buf.data, whole);
  size_t out_bytes = whole;
  if (built == 1) {
    cvt.buf = work.data();
    cvt.len = static_cast<int>(whole);
    if (SDL_ConvertAudio(&cvt) != 0)
      RefuseWav(name, std::string("cannot convert the sound (") + SDL_GetError() + ")");
    out_bytes = std::min(static_cast<size_t>(std::max(cvt.len_cvt, 0)), work.size());
  }
  std::vector<float> samples(out_bytes / sizeof(float) / kMixChannels * kMixChannels);
  if (samples.empty()) RefuseWav(name, "it holds no sound (less than one sample at the mixer's rate)");
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
  return samples;
}

struct SoundLibrary::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  SDL_AudioDeviceID device = 0;
  bool audio_subsystem = false;

  // The current track.
  fs::path midi_file;
  bool have_song = false;
  MidiSong song;
  std::vector<uint8_t> play_copy;  // the file handed to the player (cut at the loop end)
  bool copy_valid = false;
  int32_t loop_top = 0;
  int32_t loop_last = 0;
  int32_t loop_end = -1;  // the tick that jumps back to loop_top; -1 = no loop
  int32_t tempo = 100;
  int32_t volume = 100;
  int32_t set_pos = 0;
  fluid_player_t* player = nullptr;
  bool start_pending = false;  // the player starts at start_pos on the next render
  int32_t start_pos = 0;
  int32_t stopped_pos = 0;

  std::array<WaveChannel, 3> channels;
  std::map<std::string, SoundData> sound_cache;
  size_t cached_floats = 0;

  std::vector<float> mix;  // kChunkFrames stereo frames
  size_t last_mix_frames = 0;
  int64_t rate_remainder = 0;  // sub-frame remainder of ms * kMixRate / 1000

  std::set<std::string> warned;

  void Warn(const std::string& key, const std::string& message) {
    if (!warned.insert(key).second) return;
    std::fprintf(stderr, "qrzt: sound: %s\n", message.c_str());
  }

  ~Impl() {
    DeletePlayer();
    if (synth != nullptr) delete_fluid_synth(synth);
    if (settings != nullptr) delete_fluid_settings(settings);
    if (device != 0) SDL_CloseAudioDevice(device);
    if (audio_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Reverb and chorus are most of the synthesizer's work, and nobody hears
  // a headless run: it renders the music without them (effects false). The
  // play position does not depend on them.
  void StartSynth(const fs::path& sound_font, bool effects) {
    QuietFluidLogs();
    settings = new_fluid_settings();
    if (settings == nullptr) {
      Warn("synth", "cannot start the synthesizer: music is silent");
      return;
    }
    fluid_settings_setnum(settings, "synth.sample-rate", kMixRate);
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.reverb.active", effects ? 1 : 0);
    fluid_settings_setint(settings, "synth.chorus.active", effects ? 1 : 0);
    synth = new_fluid_synth(settings);
    if (synth == nullptr) {
      Warn("synth", "cannot start the synthesizer: music is silent");
      return;
    }

    fs::path font = sound_font;
    if (font.empty()) {
      for (const char* candidate : kSoundFonts) {
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
          font = candidate;
          break;
        }
      }
    }
    if (font.empty()) {
      std::string looked;
      for (const char* candidate : kSoundFonts) looked += std::string(looked.empty() ? "" : ", ") + candidate;
      Warn("soundfont", "no General MIDI sound font found (looked for " + looked + "): music is silent");
    } else if (fluid_synth_sfload(synth, font.c_str(), 1) == FLUID_FAILED) {
      Warn("soundfont", font.string() + ": cannot load the sound font: music is silent");
    }
  }

  void OpenDevice() {
    QuietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Warn("device", std::string("no audio (") + SDL_GetError() + "): the game runs silently");
      return;
    }
    audio_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
      Warn("device", std::string("no audio device (") + SDL_GetError() + "): the game runs silently");
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      audio_subsystem = false;
      return;
    }
    SDL_PauseAudioDevice(device, 0);
  }

  // --- MIDI ---

  int32_t SongEnd() const { return static_cast<int32_t>(song.end_tick); }

  int32_t Position() const {
    if (player == nullptr) return stopped_pos;
    if (start_pending) return start_pos;
    return std::clamp(fluid_player_get_current_tick(player), 0, SongEnd());
  }

  void DeletePlayer() {
    if (player == nullptr) return;
    delete_fluid_player(player);
    player = nullptr;
    start_pending = false;
  }

  void Stop() {
    if (player == nullptr) return;
    stopped_pos = Position();
    DeletePlayer();
    if (synth != nullptr) fluid_synth_all_sounds_off(synth, -1);
  }

  void LoadSong(const fs::path& file) {
    Stop();
    midi_file = file;
    have_song = false;
    copy_valid = false;
    song = MidiSong{};
    loop_top = loop_last = 0;
    tempo = volume = 100;
    set_pos = 0;
    stopped_pos = 0;
    if (synth != nullptr) fluid_synth_system_reset(synth);
    std::error_code ec;
    if (!fs::exists(file, ec)) {
      Warn(file.string(), file.string() + ": music file missing: the track is silent");
      return;
    }
    try {
      const std::vector<uint8_t> bytes = ReadWholeFile(file);
      song = ParseMidi(bytes, file.string());
      have_song = true;
    } catch (const FileError& e) {
      Warn(file.string(), std::string(e.what()) + ": the track is silent");
    }
  }

  // The copy the player gets: with a loop, every event at or after the loop
  // end is left out (no note starts just to be cut off by the jump back) and
  // the track runs a beat past the loop end, so the player is still going
  // when it passes the loop end and the jump is made.
  void BuildPlayCopy() {
    if (copy_valid) return;
    loop_end = -1;
    const int32_t end = std::min(loop_last, SongEnd());
    if (loop_last > loop_top && loop_top >= 0 && end > loop_top) loop_end = end;
    if (loop_end < 0) {
      play_copy = WriteMidi(song);
    } else {
      MidiSong cut;
      cut.format = song.format;
      cut.division = song.division;
      for (const auto& track : song.tracks) {
        auto& t = cut.tracks.emplace_back();
        for (const MidiEvent& ev : track) {
          if (ev.tick >= static_cast<uint32_t>(loop_end)) break;
          t.push_back(ev);
        }
      }
      cut.end_tick = static_cast<uint32_t>(loop_end) + song.division;
      play_copy = WriteMidi(cut);
    }
    copy_valid = true;
  }

  static int OnTick(void* data, int tick) {
    auto* self = static_cast<Impl*>(data);
    if (self->loop_end >= 0 && tick >= self->loop_end) fluid_player_seek(self->player, self->loop_top);
    return FLUID_OK;
  }

  double TempoFactor() const { return std::clamp(tempo, 1, 100000) / 100.0; }

  void Start(int32_t pos) {
    if (!have_song || synth == nullptr) return;
    if (player != nullptr) {  // a new start cuts what the old one was playing
      DeletePlayer();
      fluid_synth_all_sounds_off(synth, -1);
    }
    BuildPlayCopy();
    pos = std::clamp(pos, 0, SongEnd());
    player = new_fluid_player(synth);
    if (player == nullptr) return;
    if (fluid_player_add_mem(player, play_copy.data(), play_copy.size()) != FLUID_OK) {
      DeletePlayer();
      return;
    }
    fluid_player_set_tempo(player, FLUID_PLAYER_TEMPO_INTERNAL, TempoFactor());
    if (loop_end >= 0) fluid_player_set_tick_callback(player, &Impl::OnTick, this);
    if (pos > 0) fluid_player_seek(player, pos);
    fluid_player_play(player);
    start_pending = true;
    start_pos = pos;
  }

  // --- Wave channels ---

  SoundData LoadSound(const fs::path& file) {
    const std::string key = file.string();
    if (const auto it = sound_cache.find(key); it != sound_cache.end()) return it->second;
    SoundData data;
    std::error_code ec;
    if (!fs::exists(file, ec)) {
      Warn(key, key + ": sound file missing: the sound is silent");
    } else {
      try {
        data = std::make_shared<const std::vector<float>>(DecodeWav(ReadWholeFile(file), key));
      } catch (const FileError& e) {
        Warn(key, std::string(e.what()) + ": the sound is silent");
      }
    }
    if (data) {
      if (cached_floats + data->size() > kSoundCacheFloats) TrimCache();
      cached_floats += data->size();
    }
    sound_cache.emplace(key, data);
    return data;
  }

  void TrimCache() {
    for (auto it = sound_cache.begin(); it != sound_cache.end();) {
      if (it->second && it->second.use_count() == 1) {
        cached_floats -= it->second->size();
        it = sound_cache.erase(it);
      } else {
        ++it;
      }
    }
  }

  // --- Mixer ---

  void MixChannels(size_t frames) {
    for (WaveChannel& c : channels) {
      if (!c.playing || !c.data) continue;
      const std::vector<float>& s = *c.data;
      const size_t total = s.size() / kMixChannels;
      if (total == 0) {
        c.playing = false;
        continue;
      }
      size_t done = 0;
      while (done < frames && c.playing) {
        const size_t n = std::min(frames - done, total - c.pos);
        const float* src = s.data() + c.pos * kMixChannels;
        float* dst = mix.data() + done * kMixChannels;
        for (size_t i = 0; i < n * kMixChannels; ++i) dst[i] += src[i];
        done += n;
        c.pos += n;
        if (c.pos >= total) {
          c.pos = 0;
          if (!c.looping) c.playing = false;
        }
      }
    }
  }

  // Renders a frame's worth of audio. Without a device that is exactly ms
  // of audio, so positions follow the frames. With a device the audio
  // follows the device's clock instead: the queue is topped up to about
  // three frames, so a frame that runs a little long or short neither
  // starves the device nor piles up latency.
  void Render(int32_t ms) {
    if (ms <= 0) return;
    const int64_t scaled = int64_t{ms} * kMixRate + rate_remainder;
    int64_t frames = scaled / 1000;
    rate_remainder = scaled % 1000;
    constexpr size_t kFrameBytes = sizeof(float) * kMixChannels;
    if (device != 0) {
      const auto queued = static_cast<int64_t>(SDL_GetQueuedAudioSize(device) / kFrameBytes);
      frames = std::clamp<int64_t>(3 * frames - queued, 0, 8 * frames);
    }
    const float gain = static_cast<float>(std::max(volume, 0)) / 100.0f;
    while (frames > 0) {
      const int n = static_cast<int>(std::min<int64_t>(frames, kChunkFrames));
      if (synth != nullptr) {
        fluid_synth_write_float(synth, n, mix.data(), 0, kMixChannels, mix.data(), 1, kMixChannels);
      } else {
        std::fill_n(mix.begin(), static_cast<size_t>(n) * kMixChannels, 0.0f);
      }
      start_pending = false;  // the player has applied its start position
      const size_t count = static_cast<size_t>(n) * kMixChannels;
      if (gain != 1.0f) {
        for (size_t i = 0; i < count; ++i) mix[i] *= gain;
      }
      MixChannels(static_cast<size_t>(n));
      for (size_t i = 0; i < count; ++i) mix[i] = LimitSample(mix[i]);
      if (device != 0)
        SDL_QueueAudio(device, mix.data(), static_cast<Uint32>(static_cast<size_t>(n) * kFrameBytes));
      last_mix_frames = static_cast<size_t>(n);
      frames -= n;
    }
  }
};

SoundLibrary::SoundLibrary() = default;
SoundLibrary::~SoundLibrary() = default;

void SoundLibrary::Open(Output output, const fs::path& sound_font) {
  Close();
  auto impl = std::make_unique<Impl>();
  impl->mix.assign(static_cast<size_t>(kChunkFrames) * kMixChannels, 0.0f);
  impl->StartSynth(sound_font, output == Output::Device);
  if (output == Output::Device) impl->OpenDevice();
  impl_ = std::move(impl);
}

void SoundLibrary::Close() { impl_.reset(); }

void SoundLibrary::LoadMusic(const fs::path& file) {
  if (impl_) impl_->LoadSong(file);
}

void SoundLibrary::SetLoopTop(int32_t tick) {
  if (!impl_) return;
  impl_->loop_top = tick;
  impl_->copy_valid = false;
}

void SoundLibrary::SetLoopLast(int32_t tick) {
  if (!impl_) return;
  impl_->loop_last = tick;
  impl_->copy_valid = false;
}

void SoundLibrary::SetTempo(int32_t percent) {
  if (!impl_) return;
  impl_->tempo = percent;
  if (impl_->player != nullptr)
    fluid_player_set_tempo(impl_->player, FLUID_PLAYER_TEMPO_INTERNAL, impl_->TempoFactor());
}

void SoundLibrary::SetVolume(int32_t percent) {
  if (impl_) impl_->volume = percent;
}

void SoundLibrary::SetMusicPosition(int32_t tick) {
  if (impl_) impl_->set_pos = tick;
}

int32_t SoundLibrary::MusicPosition() const { return impl_ ? impl_->Position() : 0; }

void SoundLibrary::StartMusic() {
  if (impl_) impl_->Start(0);
}

void SoundLibrary::ContinueMusic() {
  if (impl_) impl_->Start(impl_->set_pos);
}

void SoundLibrary::StopMusic() {
  if (impl_) impl_->Stop();
}

void SoundLibrary::LoadWave(int channel, const fs::path& file) {
  const int i = ChannelIndex(channel);
  if (!impl_ || i < 0) return;
  WaveChannel& c = impl_->channels[static_cast<size_t>(i)];
  c.playing = false;
  c.looping = false;
  c.pos = 0;
  c.data.reset();
  c.file = file;
  c.data = impl_->LoadSound(file);
}

void SoundLibrary::PlayWave(int channel) {
  const int i = ChannelIndex(channel);
  if (!impl_ || i < 0) return;
  WaveChannel& c = impl_->channels[static_cast<size_t>(i)];
  c.pos = 0;
  c.looping = false;
  c.playing = c.data != nullptr;
}

void SoundLibrary::LoopWave(int channel) {
  const int i = ChannelIndex(channel);
  if (!impl_ || i < 0) return;
  WaveChannel& c = impl_->channels[static_cast<size_t>(i)];
  c.pos = 0;
  c.looping = true;
  c.playing = c.data != nullptr;
}

void SoundLibrary::RenderFrame(int32_t ms) {
  if (impl_) impl_->Render(ms);
}

SoundLibrary::ChannelState SoundLibrary::Channel(int channel) const {
  const int i = ChannelIndex(channel);
  if (!impl_ || i < 0) return {};
  const WaveChannel& c = impl_->channels[static_cast<size_t>(i)];
  return {c.file, c.data != nullptr, c.playing, c.looping};
}

fs::path SoundLibrary::MusicFile() const { return impl_ ? impl_->midi_file : fs::path(); }

bool SoundLibrary::MusicPlaying() const { return impl_ && impl_->player != nullptr; }

bool SoundLibrary::HasDevice() const { return impl_ && impl_->device != 0; }

std::span<const float> SoundLibrary::LastMix() const {
  if (!impl_) return {};
  return std::span<const float>(impl_->mix.data(), impl_->last_mix_frames * kMixChannels);
}

}  // namespace platform
