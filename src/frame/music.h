// Music and sound playback: the frame loop's music service PlayMusic, the
// sound effects, and the sound library they drive. Everything else asks for
// music through FrameState::MusicRequest (0 stops) and for sounds through
// PlaySound / PlaySoundChannel4.
#pragma once

#include <cstdint>
#include <string>

#include "frame/tables.h"
#include "platform/sound.h"

namespace qrzt {

struct Game;

// Columns of MusicTable used by the playback (positions in MIDI ticks).
enum MusicColumn : int {
  MusicStart = 0,
  MusicLoopTop = 1,
  MusicLoopLast = 2,
  MusicTempo = 3,
  MusicVolume = 4,
  MusicJumpFrom = 5,
  MusicJumpTo = 6,
  MusicArranger = 8,
  MusicComposer = 9,
};

struct MusicState {
  int16_t MusicLoaded = 0;  // the track last started
  int32_t MusicResume = 0;  // position at which SavedMusic resumes, consumed once
  int16_t SoundOn = 1;      // while 0 no sound effect is played
  // Step of the map-change wipe (0 none, 1..21 running). It belongs to the
  // field's wipe; kept here until the field state holds it.
  int16_t WipeStep = 0;
  // The music table from midifile.dat: per track 0..399 its display text
  // (column 0) and a second text, and the columns of MusicColumn.
  Table2<std::string, 400, 3> MusicTitles;
  Table2<int32_t, 400, 11> MusicTable;
  platform::SoundLibrary lib;
};

// "midi\101.mid" for track 1, "bgm\7.wav" for sound 7.
std::string MusicFileName(int track);
std::string SoundFileName(int sound);

// Opens the sound library and its mixer: to the audio device in a windowed
// run, to none in a headless run. Once at start-up, before any sound.
void OpenMixer(Game& g);
// Closes the sound library; once at shutdown.
void CloseMixer(Game& g);

// Called by the frame loop every frame with MusicRequest (other callers pass
// a copy): starts the requested track when it differs from MusicLoaded, with
// the table's loop points, tempo and volume, resumes MusicResume, honours
// the map-change wipe and makes the track's jump. A track above 299 is
// turned into 0 through the reference; 0 stops the music (MusicRequest -1).
void PlayMusic(Game& g, int16_t& track);
// Plays sound n on channel 3 (below 800 and not 103), 4 (above 900) or 5
// (800..900 and 103); 814 loops sound 813 on channel 5.
void PlaySound(Game& g, int16_t n);
// Plays sound n on channel 4.
void PlaySoundChannel4(Game& g, int16_t n);
// The MIDI play position (ticks), the unit MusicTable and MusicResume use.
int32_t MusicPosition(const Game& g);

// Renders ms milliseconds of audio: once per frame, after PlayMusic, with
// the frame's length (nothing for 0). Play positions advance only here.
void AdvanceAudio(Game& g, int32_t ms);

}  // namespace qrzt
