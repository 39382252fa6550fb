// A speaker's run of lines in a cut-scene: the first opens with the
// speaker's name and its bracket, each further line of the same speech goes
// on with a full-width space, and a thought is set in parentheses.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "scripts/script_writer.h"

namespace qrzt {

inline void Talk(ScriptWriter& w, int16_t window, const Speaker& speaker,
                 std::initializer_list<std::string_view> lines) {
  bool first = true;
  for (const std::string_view line : lines) {
    w.Add(first ? Says(speaker, line, window) : MessageIn(window, "　" + std::string(line)));
    first = false;
  }
}

inline ScriptCommand Thinks(const Speaker& speaker, std::string_view thought, int16_t window = OpMessage) {
  return MessageIn(window, speaker.name + "（" + std::string(thought) + "）");
}

}  // namespace qrzt
