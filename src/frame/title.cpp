// The way into a game loaded from the title, the save screen or --load.
#include "frame/title.h"

#include <utility>

#include "frame/game.h"

namespace qrzt {

void EnterLoadedGame(Game& g) {
  g.frame.MusicRequest = g.frame.SavedMusic;
  g.GameVars[SaveConfirmOpen] = 0;
  g.frame.GameMode = ModeField;
  // The last map cannot be re-entered: such a save starts on the map before it.
  if (g.play.CurrentMapId != 1345) return;
  g.play.CurrentMapId = 1336;
  g.play.MapX = 15;
  g.play.MapY = 3;
  for (const auto& [first, last] :
       {std::pair{352, 356}, std::pair{372, 377}, std::pair{388, 390}, std::pair{393, 396}, std::pair{565, 565},
        std::pair{568, 568}, std::pair{582, 582}})
    for (int f = first; f <= last; ++f) g.EventFlags[static_cast<size_t>(f)] = 0;
  g.GameVars[MapDrawMode] = 0;
  g.GameVars[PictureRequest] = 2;
  g.GameVars[HideLeader] = 0;
  for (int v : {PanX, PanY, PanLeftX, PanLeftY}) g.GameVars[static_cast<size_t>(v)] = 0;
  g.frame.MusicRequest = 59;
}

}  // namespace qrzt
