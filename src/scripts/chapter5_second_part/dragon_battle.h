// A dragon's battle as the caves of the fifth chapter's second part stage
// it (the eight dragons: scripts/eight_dragons.h).
#pragma once

#include <string>

#include "scripts/eight_dragons.h"
#include "scripts/script_writer.h"

namespace qrzt {

// A dragon's event: its announcement, its battle and its flag, then, when it
// is the last of the eight (as the map was built), the crystal shard and its
// job for every member.
inline void DragonBattle(ScriptWriter& w, int formation, int own_flag) {
  const bool last_dragon = OtherDragonsBeaten(w, own_flag);
  w.Add(LockInput());
  w.Add(Message("八竜の　一体が◆すがたを　あらわした！"));
  w.Add(Battle(formation));
  w.Add(SetFlag(own_flag));
  if (last_dragon) {
    w.Add(Message("竜の　からだが　ひかりだした！"));
    w.Add(Message("ひかりの　なかから◆クリスタルの　かけらが◆あらわれた。"));
    w.Add(Message("これで　八竜　すべてを◆たおしたのだ……！"));
    w.Add(MemberAsLeader(0));
    w.Fanfare(OpMessage,
              "かけらから　「" + w.JobName(kEightDragonsJob) +
                  "」の◆ジョブを　さずかった！◆みんなに　ちからが　みなぎる！",
              {GrantJobToAll(kEightDragonsJob)});
  }
  w.Last(UnlockInput());
}

}  // namespace qrzt
