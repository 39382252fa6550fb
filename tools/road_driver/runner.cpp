#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "battle_tactics.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "modes/saves.h"
#include "modes/startup.h"
#include "party/status_rules.h"
#include "party_care.h"
#include "platform/picture.h"
#include "road.h"
#include "visible_load.h"

extern char** environ;

namespace qrzt::road {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kSeed = 1;
constexpr double kFramesPerSecond = 25.0;  // the frame loop's 40 ms
// The longest a battle of the road may last, in frames of game time: the
// last battle (whose three foes hold at least 450,000 HP) four minutes,
// every other a minute and a half.
constexpr int kLastBattle = 470;
constexpr int kLastBattleBound = 4 * 60 * 25;
constexpr int kBattleBound = 90 * 25;

// A data folder of the road's own: every file of the sample data linked in,
// so that the saves it writes stay there.
void LinkData(const fs::path& data, const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(data))
    fs::create_symlink(fs::absolute(e.path()), dir / e.path().filename());
}

// The files the game wrote into a data folder (the links excepted).
std::vector<fs::path> WrittenFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (!e.is_symlink() && e.is_regular_file()) files.push_back(e.path());
  return files;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files the game wrote into a data folder, by name.
using WrittenData = std::vector<std::pair<std::string, std::string>>;

WrittenData ReadWritten(const fs::path& dir) {
  WrittenData data;
  for (const fs::path& f : WrittenFiles(dir)) data.emplace_back(f.filename().string(), ReadBytes(f));
  return data;
}

// The replay's folder gets the saves the play's held when the stretch began.
void RestoreWritten(const WrittenData& data, const fs::path& dir) {
  for (const fs::path& f : WrittenFiles(dir)) fs::remove(f);
  for (const auto& [name, bytes] : data) std::ofstream(dir / name, std::ios::binary) << bytes;
}

// A game started as the program starts a headless run.
std::unique_ptr<Game> StartGame(const fs::path& data, const fs::path& load) {
  auto g = std::make_unique<Game>();
  g->host.data = platform::DataFolder(data);
  g->host.headless = true;
  g->host.options.headless = true;
  g->host.options.seeded = true;
  g->host.options.seed = kSeed;
  g->host.options.load = load;
  Form_Load(*g);
  InitGame(*g);
  g->frame.SecondClock = 0;
  return g;
}

// Starts the program; returns its process, or -1 when it could not start.
pid_t StartProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

// Waits for the program; returns its exit status, or -1 when it did not end
// normally.
int WaitForProgram(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program's replay of a stretch, which runs while the road plays the
// next stretch; its line is printed once it has ended in the road's state.
struct Replay {
  pid_t pid = -1;
  std::string base, line;
  fs::path keys, state, replayed;
};

std::string Numbered(size_t i, const std::string& name) {
  char n[8];
  std::snprintf(n, sizeof n, "%02zu", i + 1);
  return std::string(n) + "-" + name;
}

std::string GameTime(int64_t frames) {
  const int64_t seconds = static_cast<int64_t>(static_cast<double>(frames) / kFramesPerSecond);
  char t[32];
  std::snprintf(t, sizeof t, "%lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return t;
}

// One chapter's part of the road: game time, battles, the longest battle,
// and the party's levels and jobs at its end.
struct ChapterSums {
  int64_t frames = 0;
  int battles = 0, longest = 0;
  std::string levels, jobs;
};

// The four members' jobs or levels, "13/26/13/26".
std::string PartyColumn(const Game& g, int column) {
  std::string out;
  for (int m = 0; m < 4; ++m) out += (m ? "/" : "") + std::to_string(g.party.PartyRecord.Get(m, column));
  return out;
}
std::string PartyJobs(const Game& g) { return PartyColumn(g, 13); }
std::string PartyLevels(const Game& g) { return PartyColumn(g, 1); }

}  // namespace

void Checkpoint::Expect(bool holds, const std::string& what) {
  if (!holds) problems_.push_back(what);
}

void Checkpoint::Map(int map, int x, int y) {
  std::ostringstream out;
  out << "the party stands on map " << g_.play.CurrentMapId << " at (" << g_.play.MapX << ", " << g_.play.MapY
      << "), not on map " << map << " at (" << x << ", " << y << ")";
  Expect(g_.play.CurrentMapId == map && g_.play.MapX == x && g_.play.MapY == y, out.str());
}

void Checkpoint::Flags(std::initializer_list<int> flags, int value) {
  for (const int f : flags) {
    const auto it = named_.find(f);
    if (it != named_.end() && it->second.value == value)
      Expect(false, "flag " + std::to_string(f) + " holds " + std::to_string(value) + " since " +
                        it->second.checkpoint + ", which named it: name only what the stretch changes");
    named_[f] = {value, name_};
  }
}

void Checkpoint::NamedFlagsHold() {
  for (const auto& [f, named] : named_) {
    const int v = g_.EventFlags[static_cast<size_t>(f)];
    if (v == named.value) continue;
    std::string what =
        "flag " + std::to_string(f) + " is " + std::to_string(v) + ", not " + std::to_string(named.value);
    if (named.checkpoint != name_) what += " (named by " + named.checkpoint + ")";
    Expect(false, what);
  }
}

void Checkpoint::Item(int item, int at_least) {
  const int n = CountItemTotal(g_, item);
  Expect(n >= at_least, "the party holds " + std::to_string(n) + " of item " + std::to_string(item) + ", not " +
                            std::to_string(at_least) + " or more");
}

void Checkpoint::Job(int job) {
  for (int m = 0; m < 4; ++m)
    Expect(g_.party.JobLevels(m, job) > 0,
           "member " + std::to_string(m + 1) + " has not got job " + std::to_string(job));
}

void Checkpoint::Jobs(std::initializer_list<int> jobs) {
  int m = 0;
  for (const int job : jobs) {
    const int worn = g_.party.PartyRecord.Job(m);
    Expect(worn == job, "member " + std::to_string(m + 1) + " wears job " + std::to_string(worn) + ", not job " +
                            std::to_string(job));
    ++m;
  }
}

void Checkpoint::Learned(int member, int ability) {
  Expect(g_.party.LearnedAbilities.Get(member, ability) == 1,
         "member " + std::to_string(member + 1) + " has not learned ability " + std::to_string(ability));
}

void Checkpoint::Cared() {
  for (const std::string& lack : PartyCare().Lacks(g_)) Expect(false, lack);
}

void Checkpoint::CarryOver() {
  Expect(g_.GameVars[GameCleared] == 1, "the game is not cleared");
  const int mode = g_.frame.GameMode;
  Expect(mode == ModeCarryOverStart || mode == ModeCarryOver,
         "the title has begun no carry-over new game (mode " + std::to_string(mode) + ")");
}

namespace {

// A road played: the stretches one after another, each from the state the
// one before it left, and the program's replay of each, which runs while the
// road plays the next stretch.
class RoadRun {
 public:
  RoadRun(const RoadOptions& o, const std::vector<Stretch>& road)
      : o_(o), road_(road), play_data_(o.out / "play-data"), replay_data_(o.out / "replay-data") {}

  int Run() {
    const size_t first = Prepare();
    const auto wall = std::chrono::steady_clock::now();
    for (size_t i = first; i < road_.size(); ++i) {
      if (PlayStretch(i) != 0) return 1;
      if (!o_.until.empty() && road_[i].name == o_.until) break;
    }
    if (FinishReplay() != 0) return 1;
    if (CheckStatesShowTheParty(o_.out, o_.data) != 0) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    for (const auto& [chapter, sums] : chapters_)
      std::printf("chapter %d: game time %s, %d battles, the longest %s, levels %s, jobs %s\n", chapter,
                  GameTime(sums.frames).c_str(), sums.battles, GameTime(sums.longest).c_str(), sums.levels.c_str(),
                  sums.jobs.c_str());
    if (last_battle_ > 0) std::printf("the last battle: %s of game time\n", GameTime(last_battle_).c_str());
    std::printf("road: %lld frames, game time %s, wall %.1f s\n", static_cast<long long>(total_frames_),
                GameTime(total_frames_).c_str(), seconds);
    return 0;
  }

 private:
  // What a stretch left: its keys, its state, and where the program's replay
  // of it writes its own.
  struct Outcome {
    int64_t frames = 0;
    fs::path keys, state, replayed;
  };

  // The out folder cleared of what an earlier road left and the data folders
  // linked; returns the first stretch to play, whose state a road begun later
  // is given.
  size_t Prepare() {
    fs::create_directories(o_.out);
    size_t first = 0;
    // The given state is read before what an earlier road left is cleared
    // away: it may be one of its states.
    std::string given;
    if (!o_.from.empty()) {
      while (first < road_.size() && road_[first].name != o_.from) ++first;
      given = ReadBytes(o_.start_state);
      if (given.empty())
        throw std::runtime_error("the start state " + o_.start_state.string() + " is empty or missing");
      last_checkpoint_ = "the given state " + o_.start_state.string();
    }
    for (const auto& e : fs::directory_iterator(o_.out)) {
      const std::string ext = e.path().extension().string();
      if (ext == ".keys" || ext == ".state" || ext == ".png") fs::remove(e.path());
    }
    LinkData(o_.data, play_data_);
    LinkData(o_.data, replay_data_);
    if (!o_.from.empty()) {
      start_ = o_.out / "given-start.state";
      std::ofstream(start_, std::ios::binary) << given;
    }
    checkpoint_before_pending_ = last_checkpoint_;
    // A road begun later carries the flags the checkpoints before it named;
    // their other checks are not made.
    const auto unplayed = std::make_unique<Game>();
    for (size_t i = 0; i < first; ++i) {
      Checkpoint named(*unplayed, Numbered(i, road_[i].name), named_flags_);
      road_[i].check(named);
    }
    return first;
  }

  // Plays stretch i from the state the one before it left, checks its
  // checkpoint, writes its keys and state out and has the program replay
  // them; returns 0, or 1 when it failed.
  int PlayStretch(size_t i) {
    const Stretch& s = road_[i];
    const std::string base = Numbered(i, s.name);
    // A stretch broken on purpose starts from its state less one flag.
    if (!o_.broken_stretch.empty() && s.name == o_.broken_stretch) {
      if (start_.empty()) return Failed(base, "the first stretch has no state to break", nullptr);
      BreakStart(base);
    }
    const WrittenData written = ReadWritten(play_data_);
    const auto wall = std::chrono::steady_clock::now();
    auto game = StartGame(play_data_, start_);
    Game& g = *game;
    Autopilot pilot(g, KeyPath::InputScript);
    BattleTactics tactics;
    pilot.tactics = &tactics;
    PartyCare care;
    pilot.care = &care;
    if (const std::string why = PlayAndCheck(s, base, pilot, g); !why.empty()) return Failed(base, why, &g);
    const Outcome out = WriteOutcome(base, g);
    const double play_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();

    // The program plays the same keys from the same state, while the road
    // goes on with the next stretch; the replay before it must have ended.
    if (FinishReplay() != 0) return 1;
    RestoreWritten(written, replay_data_);
    int longest = 0;
    for (const Autopilot::Battle& b : pilot.battle_log) {
      longest = std::max(longest, b.frames);
      if (b.formation == kLastBattle) last_battle_ = b.frames;
    }
    char line[320];
    std::snprintf(
        line, sizeof line,
        "%-40s %7lld frames  game time %7s  %3d battles  longest %5s  level %2d  jobs %s  wall %5.1f s\n",
        base.c_str(), static_cast<long long>(out.frames), GameTime(out.frames).c_str(), pilot.battles,
        GameTime(longest).c_str(), static_cast<int>(g.party.PartyRecord.Level(0)), PartyJobs(g).c_str(),
        play_seconds);
    ChapterSums& sums = chapters_[s.chapter];
    sums.frames += out.frames;
    sums.battles += pilot.battles;
    sums.longest = std::max(sums.longest, longest);
    sums.levels = PartyLevels(g);
    sums.jobs = PartyJobs(g);
    pending_ = {StartProgram(ReplayArgs(out)), base, line, out.keys, out.state, out.replayed};
    if (pending_.pid < 0) return Failed(base, "the program " + o_.program.string() + " could not be started", &g);
    checkpoint_before_pending_ = last_checkpoint_;
    total_frames_ += out.frames;
    start_ = out.state;
    last_checkpoint_ = base;
    return 0;
  }

  // The state the stretch starts from, written again without the broken
  // flag.
  void BreakStart(const std::string& base) {
    auto broken = StartGame(play_data_, start_);
    broken->EventFlags[static_cast<size_t>(o_.broken_flag)] = 0;
    const fs::path file = o_.out / (base + "-broken-start.state");
    WriteStateFile(*broken, file);
    start_ = file;
    std::fprintf(stderr, "road: flag %d cleared before %s\n", o_.broken_flag, base.c_str());
  }

  // The autopilot plays the stretch and its checkpoint is checked; returns
  // why it failed, or nothing.
  std::string PlayAndCheck(const Stretch& s, const std::string& base, Autopilot& pilot, Game& g) {
    try {
      // A saved game enters its map on the field's first frame.
      if (!start_.empty())
        pilot.Play([&] { return g.field.MapLoaded != 0 && pilot.Idle(); }, "the saved game's field");
      s.play(pilot, g);
      // The party is cared for before its state is checked and kept.
      pilot.CareForParty();
    } catch (const Failure& e) {
      return e.what();
    } catch (const std::exception& e) {
      return std::string("the game stopped: ") + e.what();
    }
    Checkpoint check(g, base, named_flags_);
    s.check(check);
    check.NamedFlagsHold();
    check.Cared();
    for (const PlanMilestone& milestone : RoadMilestones()) {
      if (s.name != milestone.stretch) continue;
      if (milestone.jobs[0] != 0)
        check.Jobs({milestone.jobs[0], milestone.jobs[1], milestone.jobs[2], milestone.jobs[3]});
      for (const auto& [member, ability] : milestone.learned) check.Learned(member, ability);
    }
    for (const Autopilot::Battle& b : pilot.battle_log) {
      const int bound = b.formation == kLastBattle ? kLastBattleBound : kBattleBound;
      if (b.frames > bound)
        check.Expect(false, "the battle against formation " + std::to_string(b.formation) + " lasted " +
                                GameTime(b.frames) + ", more than " + GameTime(bound));
    }
    if (check.Problems().empty()) return {};
    std::string why = "its checkpoint does not hold:";
    for (const std::string& p : check.Problems()) why += "\n    " + p;
    return why;
  }

  // The stretch's keys and end state, written out.
  Outcome WriteOutcome(const std::string& base, Game& g) {
    const Outcome out = {g.host.frame_number, o_.out / (base + ".keys"), o_.out / (base + ".state"),
                         o_.out / (base + ".replayed.state")};
    std::ofstream(out.keys) << g.host.script.Text();
    WriteStateFile(g, out.state);
    return out;
  }

  // The program's command line that replays a stretch's keys from the state
  // it started from.
  std::vector<std::string> ReplayArgs(const Outcome& out) const {
    std::vector<std::string> args = {o_.program.string(),
                                     "--headless",
                                     "--frames",
                                     std::to_string(out.frames),
                                     "--seed",
                                     std::to_string(kSeed),
                                     "--data",
                                     replay_data_.string(),
                                     "--input",
                                     out.keys.string(),
                                     "--state-out",
                                     out.replayed.string()};
    if (!start_.empty()) {
      args.push_back("--load");
      args.push_back(start_.string());
    }
    return args;
  }

  // Waits for the replay still running and compares the state it ended in
  // with the road's; prints its stretch's line, or the failure. Returns 0,
  // or 1 when it failed.
  int FinishReplay() {
    if (pending_.pid < 0) return 0;
    const int status = WaitForProgram(pending_.pid);
    pending_.pid = -1;
    std::string why;
    if (status != 0) {
      why = "the program, playing " + pending_.keys.string() + ", ended with status " + std::to_string(status);
    } else if (ReadBytes(pending_.replayed) != ReadBytes(pending_.state)) {
      why = "the program, playing " + pending_.keys.string() + ", ended in another state than the road (" +
            pending_.replayed.string() + " against " + pending_.state.string() + ")";
    }
    if (!why.empty()) {
      std::fprintf(stderr, "road: stretch %s failed: %s\n  last checkpoint reached: %s\n", pending_.base.c_str(),
                   why.c_str(), checkpoint_before_pending_.c_str());
      return 1;
    }
    std::fputs(pending_.line.c_str(), stdout);
    std::fflush(stdout);
    return 0;
  }

  // Reports a stretch that failed, after the line of the one before it, with
  // a picture of its last frame; returns 1.
  int Failed(const std::string& base, const std::string& why, Game* g) {
    FinishReplay();  // the stretch before it gets its line first
    std::fprintf(stderr, "road: stretch %s failed: %s\n  last checkpoint reached: %s\n", base.c_str(), why.c_str(),
                 last_checkpoint_.c_str());
    if (g && g->display.BackBuffer) {
      const fs::path shot = o_.out / (base + "-failed.png");
      platform::SavePng(*g->display.BackBuffer, shot);
      std::fprintf(stderr, "  the last frame: %s\n", shot.string().c_str());
    }
    return 1;
  }

  const RoadOptions& o_;
  const std::vector<Stretch>& road_;
  const fs::path play_data_, replay_data_;
  fs::path start_;  // the state the next stretch starts from; none for the title
  std::string last_checkpoint_ = "the title";
  NamedFlags named_flags_;                 // the flags the checkpoints so far have named
  Replay pending_;                         // the replay still running
  std::string checkpoint_before_pending_;  // the checkpoint reached before its stretch
  int64_t total_frames_ = 0;
  std::map<int, ChapterSums> chapters_;  // each chapter's part of the road
  int last_battle_ = 0;                  // frames of the last battle, once fought
};

}  // namespace

int RunRoad(const RoadOptions& o, const std::vector<Stretch>& road) { return RoadRun(o, road).Run(); }

}  // namespace qrzt::road
