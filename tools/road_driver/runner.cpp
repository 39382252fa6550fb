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
#include "frame/saves.h"
#include "frame/startup.h"
#include "party/status_rules.h"
#include "party_care.h"
#include "platform/picture.h"
#include "road.h"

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
    const int v = g_.EventFlags[static_cast<size_t>(f)];
    Expect(v == value,
           "flag " + std::to_string(f) + " is " + std::to_string(v) + ", not " + std::to_string(value));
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

int RunRoad(const RoadOptions& o, const std::vector<Stretch>& road) {
  const fs::path play_data = o.out / "play-data", replay_data = o.out / "replay-data";
  fs::create_directories(o.out);
  fs::path start;  // the state the next stretch starts from; none for the title
  std::string last_checkpoint = "the title";
  size_t first = 0;
  // The given state is read before what an earlier road left is cleared
  // away: it may be one of its states.
  std::string given;
  if (!o.from.empty()) {
    while (first < road.size() && road[first].name != o.from) ++first;
    given = ReadBytes(o.start_state);
    if (given.empty())
      throw std::runtime_error("the start state " + o.start_state.string() + " is empty or missing");
    last_checkpoint = "the given state " + o.start_state.string();
  }
  // What an earlier road left.
  for (const auto& e : fs::directory_iterator(o.out)) {
    const std::string ext = e.path().extension().string();
    if (ext == ".keys" || ext == ".state" || ext == ".png") fs::remove(e.path());
  }
  LinkData(o.data, play_data);
  LinkData(o.data, replay_data);
  if (!o.from.empty()) {
    start = o.out / "given-start.state";
    std::ofstream(start, std::ios::binary) << given;
  }
  const auto total_wall = std::chrono::steady_clock::now();
  std::map<int, ChapterSums> chapters;
  int last_battle = 0;  // frames of the last battle, once fought
  int64_t total_frames = 0;
  // The replay still running, and the checkpoint its stretch reached.
  Replay pending;
  std::string checkpoint_before_pending = last_checkpoint;
  const auto finish_replay = [&]() -> int {
    if (pending.pid < 0) return 0;
    const int status = WaitForProgram(pending.pid);
    pending.pid = -1;
    std::string why;
    if (status != 0) {
      why = "the program, playing " + pending.keys.string() + ", ended with status " + std::to_string(status);
    } else if (ReadBytes(pending.replayed) != ReadBytes(pending.state)) {
      why = "the program, playing " + pending.keys.string() + ", ended in another state than the road (" +
            pending.replayed.string() + " against " + pending.state.string() + ")";
    }
    if (!why.empty()) {
      std::fprintf(stderr, "road: stretch %s failed: %s\n  last checkpoint reached: %s\n", pending.base.c_str(),
                   why.c_str(), checkpoint_before_pending.c_str());
      return 1;
    }
    std::fputs(pending.line.c_str(), stdout);
    std::fflush(stdout);
    return 0;
  };
  for (size_t i = first; i < road.size(); ++i) {
    const Stretch& s = road[i];
    const std::string base = Numbered(i, s.name);
    const auto failed = [&](const std::string& why, Game* g) {
      finish_replay();  // the stretch before it gets its line first
      std::fprintf(stderr, "road: stretch %s failed: %s\n  last checkpoint reached: %s\n", base.c_str(),
                   why.c_str(), last_checkpoint.c_str());
      if (g && g->display.BackBuffer) {
        const fs::path shot = o.out / (base + "-failed.png");
        platform::SavePng(*g->display.BackBuffer, shot);
        std::fprintf(stderr, "  the last frame: %s\n", shot.string().c_str());
      }
      return 1;
    };
    // A stretch broken on purpose starts from its state less one flag.
    if (!o.broken_stretch.empty() && s.name == o.broken_stretch) {
      if (start.empty()) return failed("the first stretch has no state to break", nullptr);
      auto broken = StartGame(play_data, start);
      broken->EventFlags[static_cast<size_t>(o.broken_flag)] = 0;
      const fs::path file = o.out / (base + "-broken-start.state");
      WriteStateFile(*broken, file);
      start = file;
      std::fprintf(stderr, "road: flag %d cleared before %s\n", o.broken_flag, base.c_str());
    }
    const WrittenData written = ReadWritten(play_data);
    const auto wall = std::chrono::steady_clock::now();
    auto game = StartGame(play_data, start);
    Game& g = *game;
    Autopilot pilot(g, KeyPath::InputScript);
    BattleTactics tactics;
    pilot.tactics = &tactics;
    PartyCare care;
    pilot.care = &care;
    try {
      // A saved game enters its map on the field's first frame.
      if (!start.empty())
        pilot.Play([&] { return g.field.MapLoaded != 0 && pilot.Idle(); }, "the saved game's field");
      s.play(pilot, g);
      // The party is cared for before its state is checked and kept.
      pilot.CareForParty();
    } catch (const Failure& e) {
      return failed(e.what(), &g);
    } catch (const std::exception& e) {
      return failed(std::string("the game stopped: ") + e.what(), &g);
    }
    Checkpoint check(g);
    s.check(check);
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
    if (!check.Problems().empty()) {
      std::string why = "its checkpoint does not hold:";
      for (const std::string& p : check.Problems()) why += "\n    " + p;
      return failed(why, &g);
    }
    const int64_t frames = g.host.frame_number;
    const fs::path keys = o.out / (base + ".keys"), state = o.out / (base + ".state"),
                   replayed = o.out / (base + ".replayed.state");
    std::ofstream(keys) << g.host.script.Text();
    WriteStateFile(g, state);
    const double play_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();

    // The program plays the same keys from the same state, while the road
    // goes on with the next stretch; the replay before it must have ended.
    if (finish_replay() != 0) return 1;
    RestoreWritten(written, replay_data);
    std::vector<std::string> args = {
        o.program.string(), "--headless",          "--frames",    std::to_string(frames),
        "--seed",           std::to_string(kSeed), "--data",      replay_data.string(),
        "--input",          keys.string(),         "--state-out", replayed.string()};
    if (!start.empty()) {
      args.push_back("--load");
      args.push_back(start.string());
    }
    int longest = 0;
    for (const Autopilot::Battle& b : pilot.battle_log) {
      longest = std::max(longest, b.frames);
      if (b.formation == kLastBattle) last_battle = b.frames;
    }
    char line[320];
    std::snprintf(
        line, sizeof line,
        "%-40s %7lld frames  game time %7s  %3d battles  longest %5s  level %2d  jobs %s  wall %5.1f s\n",
        base.c_str(), static_cast<long long>(frames), GameTime(frames).c_str(), pilot.battles,
        GameTime(longest).c_str(), static_cast<int>(g.party.PartyRecord.Level(0)), PartyJobs(g).c_str(),
        play_seconds);
    ChapterSums& sums = chapters[s.chapter];
    sums.frames += frames;
    sums.battles += pilot.battles;
    sums.longest = std::max(sums.longest, longest);
    sums.levels = PartyLevels(g);
    sums.jobs = PartyJobs(g);
    pending = {StartProgram(args), base, line, keys, state, replayed};
    if (pending.pid < 0) return failed("the program " + o.program.string() + " could not be started", &g);
    checkpoint_before_pending = last_checkpoint;
    total_frames += frames;
    start = state;
    last_checkpoint = base;
    if (!o.until.empty() && s.name == o.until) break;
  }
  if (finish_replay() != 0) return 1;
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - total_wall).count();
  for (const auto& [chapter, sums] : chapters)
    std::printf("chapter %d: game time %s, %d battles, the longest %s, levels %s, jobs %s\n", chapter,
                GameTime(sums.frames).c_str(), sums.battles, GameTime(sums.longest).c_str(), sums.levels.c_str(),
                sums.jobs.c_str());
  if (last_battle > 0) std::printf("the last battle: %s of game time\n", GameTime(last_battle).c_str());
  std::printf("road: %lld frames, game time %s, wall %.1f s\n", static_cast<long long>(total_frames),
              GameTime(total_frames).c_str(), total);
  return 0;
}

}  // namespace qrzt::road
