#include "events/message_window.h"

#include "frame/game.h"

namespace qrzt {

// The windows arrive with the event scripts' issue; until then nothing is drawn.
void DrawMessageWindow(Game&, const std::string&) {}
void DrawCaptionWindow(Game&, const std::string&) {}

}  // namespace qrzt
