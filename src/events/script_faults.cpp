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

void ReportScriptFault([[maybe_unused]] const Game& g, [[maybe_unused]] const char* format, ...) {
#ifndef NDEBUG
  std::fprintf(stderr, "qrzt: area script of map %d: ", g.play.CurrentMapId);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputs("; left out\n", stderr);
#endif
}

}  // namespace qrzt
