// Faults of area scripts and of command arguments: a registration outside
// the command table, a command index past the table, an index or id read
// from an argument outside the table it names. The registration or command
// then does nothing; a debug build says on standard error which event and
// command it was, a release build stays silent.
#pragma once

namespace qrzt {

struct Game;

// A fault of the command being run (the runner record's Command, on the
// event's tile TileX, TileY); the message says what was done about it.
void ReportCommandFault(const Game& g, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A fault of an area script while it fills the current map's tables; the
// map's last few faults are kept in ScriptFaults, where the integrity checks
// read them.
void ReportScriptFault(Game& g, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace qrzt
