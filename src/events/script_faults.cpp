/*
 * Reports faults of event commands and area scripts. Command faults go only to standard error in
 * debug builds, prefixed with the map, the running event's tile and its command index. Script
 * faults are also stored in the game's ScriptFaults list.
 */
#include "events/script_faults.h"

#include <cstdarg>
#include <cstdio>

#include "frame/game.h"

namespace qrzt {

void ReportCommandFault([[maybe_unused]] const Game& g, [[maybe_unused]] const char* format, ...) {
#ifndef NDEBUG
  const auto& s = g.events.EventState;
  std::fprintf(stderr, "qrzt: map %d, event at (%d, %d), command %d: ", g.play.CurrentMapId, s.TileX(), s.TileY(),
               s.Command());
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
#endif
}

void ReportScriptFault(Game& g, const char* format, ...) {
  // A message longer than 255 bytes is cut by vsnprintf. Once the list holds kScriptFaultsKept
  // entries, later faults are not stored.
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  auto& faults = g.events.ScriptFaults;
  if (faults.size() < kScriptFaultsKept) faults.emplace_back(text);
#ifndef NDEBUG
  std::fprintf(stderr, "qrzt: area script of map %d: %s; left out\n", g.play.CurrentMapId, text);
#endif
}

}  // namespace qrzt
