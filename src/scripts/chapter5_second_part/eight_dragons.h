// The eight dragons of the world and what beating the last of them gives:
// each dragon is a battle that sets its own flag, and the dragon fought
// while the other seven are already beaten also leaves a crystal shard that
// teaches every member the dragons' job.
#pragma once

#include <string>

#include "scripts/script_writer.h"

namespace qrzt {

// Every dragon's flag.
inline constexpr int kDragonFlags[8] = {198, 200, 302, 358, 362, 370, 2056, 2058};
inline constexpr int kDragonShardJob = 36;

// Whether every dragon but the one of own_flag is beaten (a flag counts only
// when it is exactly 1).
inline bool OtherDragonsBeaten(const ScriptWriter& w, int own_flag) {
  for (const int f : kDragonFlags) {
    if (f != own_flag && w.Flag(f) != 1) return false;
  }
  return true;
}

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
              "かけらから　「" + w.JobName(kDragonShardJob) +
                  "」の◆ジョブを　さずかった！◆みんなに　ちからが　みなぎる！",
              {GrantJobToAll(kDragonShardJob)});
  }
  w.Last(UnlockInput());
}

}  // namespace qrzt
