// The event command interpreter and the message preparation that the
// message and choice commands share.
//
// The field starts an event by putting its first command into the runner
// record's Command slot and calling RunEventScript; the interpreter runs
// that command and every command chained to it with the same-frame flag,
// keeps the largest wait in Wait and leaves the command to run next in
// Pending. The field counts the wait down, lets the player close the
// message, and takes the continuation step, which calls the interpreter
// again with the pending command; with none pending the event is over.
// Waits are state across frames: one call never waits.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qrzt {

struct Game;

// The most commands one call runs. Every chain without a loop is shorter
// (the table holds 1000 commands); a chain that reaches it loops in one
// frame and is stopped: the event ends.
constexpr int kMaxChainedCommands = 1000;

// Runs the command at the index (the runner record's Command slot, which
// the field passes) and every command chained to it in the same frame.
void RunEventScript(Game& g, int16_t& command);

// The continuation step, taken by the field every frame after its input and
// drawing while no battle transition runs. Once the wait and the message
// are over it runs the pending command (the choice's target when the second
// answer was chosen) through RunEventScript; with none pending the event is
// over, or none was running: the event-scoped GameVars slots and the runner
// slots up to the pending command become 0.
void ContinueEvent(Game& g);

// The three recipe items whose get message is written over two lines: the
// item-get message `from` is shown as `to`.
struct MessageRewrite {
  std::string_view from, to;
};
std::span<const MessageRewrite> RecipeMessageRewrites();

// A message's text as shown: "*1".."*4" become the four current names, the
// colosseum prize token becomes the prize's name in brackets, and the three
// recipe-get messages take their two-line form.
std::string PrepareMessage(const Game& g, std::string text);
// Opens the message window with the prepared text, typed from its first
// characters and drawn once; returns the wait of a message command (10).
int32_t OpenMessage(Game& g, std::string_view text);

}  // namespace qrzt
