// The operations with which area scripts (and the treasure builders) fill
// the current map's command table. Each writes the command at index i
// (0..999) and leaves the caller's counter alone; an index outside the table
// is rejected and nothing is written.
//
// Scripts keep a running counter from 1, store it as an event's first
// command, write one command per index and add 1 after each: AddEventCommand
// for a command after which the event pauses until its wait and message are
// over, AddChainedEventCommand for one that runs in the same frame as the
// next, SetLastEventCommand for an event's last command. Commands that a
// choice or a special action jumps to sit at fixed indexes.
#pragma once

#include <cstdint>
#include <string>

namespace qrzt {

struct Game;

// Code and text at i, next := i + 1; the same-frame flag is left as it is.
void AddEventCommand(Game& g, int32_t i, int16_t code, std::string text);
// Code, text and next := i + 1, with the same-frame flag set.
void AddChainedEventCommand(Game& g, int32_t i, int16_t code, std::string text);
// Code and text only: on a freshly erased table the event ends after it.
void SetLastEventCommand(Game& g, int32_t i, int16_t code, std::string text);

}  // namespace qrzt
