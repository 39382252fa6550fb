/*
 * Stores one command in the current map's table. Each entry point checks i against the table,
 * reporting a script fault and writing nothing when it lies outside. Otherwise it writes the code
 * and moves the text in; the entry points differ only in the next and same-frame entries they set.
 */
#include "events/registration.h"

#include <utility>

#include "events/script_faults.h"
#include "frame/game.h"

namespace qrzt {

namespace {

bool CommandIndexOk(Game& g, int32_t i, int16_t code) {
  if (i >= 0 && i < kScriptCount) return true;
  ReportScriptFault(g, "command %d (code %d) lies outside the command table 0..999", i, code);
  return false;
}

}  // namespace

void AddEventCommand(Game& g, int32_t i, int16_t code, std::string text) {
  if (!CommandIndexOk(g, i, code)) return;
  ScriptTableT& t = g.events.ScriptTable;
  t.ScriptCode(i) = code;
  t.ScriptNext(i) = static_cast<int16_t>(i + 1);
  g.events.ScriptText[static_cast<size_t>(i)] = std::move(text);
}

void AddChainedEventCommand(Game& g, int32_t i, int16_t code, std::string text) {
  if (!CommandIndexOk(g, i, code)) return;
  ScriptTableT& t = g.events.ScriptTable;
  t.ScriptCode(i) = code;
  t.ScriptNext(i) = static_cast<int16_t>(i + 1);
  // Only this call sets the same-frame flag, and none of the three clears it.
  t.ScriptContinue(i) = 1;
  g.events.ScriptText[static_cast<size_t>(i)] = std::move(text);
}

void SetLastEventCommand(Game& g, int32_t i, int16_t code, std::string text) {
  if (!CommandIndexOk(g, i, code)) return;
  g.events.ScriptTable.ScriptCode(i) = code;
  g.events.ScriptText[static_cast<size_t>(i)] = std::move(text);
}

}  // namespace qrzt
