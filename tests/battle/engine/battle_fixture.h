// A hand-set battle for the screen and status tests: four members standing
// on the field and enemies placed in chosen slots, on a fresh Game with only
// the database rows a case names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/game.h"
#include "platform/files.h"
#include "support/paths.h"

namespace qrzt::testing_support {

struct BattleFixture {
  std::unique_ptr<Game> game = std::make_unique<Game>();
  Game& g = *game;

  BattleFixture() {
    g.host.data = platform::DataFolder(SampleDataDir());  // the party's battle pictures
    g.frame.GameMode = ModeBattleWon;
    const char* names[] = {"Ann", "Bo", "Cid", "Di"};
    for (int m = 0; m < 4; ++m) {
      g.battle.FighterRecord.X(m) = 225 + 4 * m;
      g.battle.FighterRecord.Hp(m) = 100;
      g.battle.FighterNames[static_cast<size_t>(m)] = names[m];
      g.party.PartyRecord.Level(m) = 1;
      g.party.PartyRecord.Job(m) = 1;
    }
  }
  // An enemy of the id in the slot, fallen, worth the experience and money.
  void Enemy(int slot, int id, int32_t exp = 0, int32_t gold = 0) {
    g.battle.FighterRecord.DataId(slot) = id;
    g.battle.FighterRecord.X(slot) = 60;
    g.db.EnemyTable.Exp(id) = exp;
    g.db.EnemyTable.Gold(id) = gold;
  }
  // The typed ability in the member's slot of that type.
  void Give(int m, int ability, int type = 1) {
    g.db.AbilityTable.SlotType(ability) = static_cast<int16_t>(type);
    g.party.PartyRecord.Abilities(m, type) = ability;
  }
  void Down(int m) { g.battle.FighterRecord.Hp(m) = 0; }
  std::vector<std::string> Pages() const {
    std::vector<std::string> pages;
    for (const std::string& p : g.battle.VictoryMessages)
      if (!p.empty()) pages.push_back(p);
    return pages;
  }
};

}  // namespace qrzt::testing_support
