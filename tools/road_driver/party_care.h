// The party's care between battles, as a player gives it through the field
// menu: each member takes the job the party's plan gives it as soon as the
// story has granted that job (the job screen), sets the abilities it has
// learned into its slots (the ability screen), and the fallen are raised
// and the wounded mended with spells (the magic screen) or items (the item
// screen).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "autopilot.h"

namespace qrzt {

struct Game;

namespace road {

// The job that strikes bare-handed, the harder the higher its level.
constexpr int kFistJob = 7;

// The party's plan: per member the jobs it takes in the order the story
// grants them (the last one held is worn; a job that fights with weapons
// the party lacks may wait for them), and the abilities it sets when it
// has learned them, best first, per ability slot.
struct PartyPlan {
  struct Job {
    int job;
    bool armed = false;  // taken only once the party holds a weapon the job may hold
  };
  std::array<std::vector<Job>, 4> jobs;
  std::array<std::vector<int>, 4> abilities;  // ability slots 4..7 of PartyRecord.Commands

  // The road's party: two who fight and mend (the white magic's job with
  // the strength for swords), two who end as time mages, whose spell that
  // takes three quarters of a foe's HP is the answer to the last battle.
  static const PartyPlan& Road();
  // The job member m wears by the plan with the jobs it holds now.
  int JobFor(const Game& g, int m) const;
  // The ability member m sets in slot s (4..7) by the plan with what it has
  // learned; 0 for none.
  int AbilityFor(const Game& g, int m, int s) const;
};

// Where the road's party stands in its plan at the end of a stretch: the
// jobs the four wear (member 1 first) and abilities learned by then
// (member, ability); a stretch of the story grants each job, and the
// abilities are due well before the stretch named.
struct PlanMilestone {
  const char* stretch;
  std::array<int, 4> jobs;  // 0: not checked
  std::vector<std::pair<int, int>> learned;
};
const std::vector<PlanMilestone>& RoadMilestones();

class PartyCare {
 public:
  explicit PartyCare(const PartyPlan& plan = PartyPlan::Road()) : plan_(plan) {}

  // Whether the party wants care that it can be given now: the field quiet,
  // no countdown running, on foot.
  bool Wanted(const Game& g) const;
  // Gives it through the menu's screens; a menu that does not open puts it
  // off for a while.
  void Give(Autopilot& p, Game& g);
  // What the party lacks after its care, one line each: a member fallen;
  // where care can be given (the quiet field, on foot, no countdown), a member
  // out of the plan's job or abilities, or left low with the means to mend
  // it at hand.
  std::vector<std::string> Lacks(const Game& g) const;

  // What was done, for the road's report.
  int job_changes = 0, abilities_set = 0, heals = 0;

 private:
  bool JobsWanted(const Game& g) const;
  bool AbilitiesWanted(const Game& g) const;
  bool HealWanted(const Game& g) const;
  static bool CanBeGiven(const Game& g);
  void ChangeJob(Autopilot& p, Game& g, int m, int job);
  void SetAbilities(Autopilot& p, Game& g, int m);
  bool HealOnce(Autopilot& p, Game& g);

  const PartyPlan& plan_;
  int64_t put_off_until_ = 0;  // the frame before which no menu is tried again
};

}  // namespace road
}  // namespace qrzt
