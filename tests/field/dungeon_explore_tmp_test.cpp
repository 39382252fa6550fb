/*
 * Prints generator statistics instead of checking them, and no test here holds an expectation.
 * Stats runs 2000 seeds and counts three things: dungeons whose used rooms all join by floor,
 * dungeons with floor at tile (20, 20), and dungeons with corridor cells outside cells 4..34. Dump
 * draws one seed's tiles as text, Seeds lists the seeds below 200 that have floor at (20, 20), and
 * TwentyOne searches for seeds by their first four draws. A disabled sweep repeats the edge and
 * joining counts over every 24-bit seed, and Timing measures two world-view frames and one
 * generation.
 */
#include <chrono>
#include "field/world_view.h"
#include "frame/startup.h"
#include <gtest/gtest.h>
#include <memory>
#include <queue>
#include <cstdio>
#include "field/dungeon.h"
#include "frame/game.h"
namespace qrzt {
TEST(DungeonExploreTmp, Stats) {
  auto g = std::make_unique<Game>();
  // total is the number of seeds tried, and the other counters tally the seeds that meet each
  // test.
  int connected = 0, start_floor = 0, edge_runs = 0, total = 2000, max_rooms = 0, sum_rooms = 0;
  for (int seed = 0; seed < total; ++seed) {
    // Seeds are spread by multiplying with 7919, and each generation overwrites the previous
    // dungeon in the same Game.
    g->rnd.Seed(seed * 7919 + 1);
    GenerateDungeon(*g);
    auto& m = g->field.MapTiles;
    // Chip values 32, 1, 2 and 3 count as walkable, here and in Seeds.
    auto floor = [&](int x, int y) { int16_t c = m(x, y); return c == 32 || c == 1 || c == 2 || c == 3; };
    if (floor(20, 20)) ++start_floor;
    // corridor cells beyond the region
    bool edge = false;
    // A corridor cell below 4 or above 34 on either axis marks the seed as running past the rooms'
    // region.
    for (int x = 0; x < 101; ++x) for (int y = 0; y < 101; ++y)
      if (g->dungeon.DungeonCorridors(x, y) == 1 && (x < 4 || y < 4 || x > 34 || y > 34)) edge = true;
    if (edge) ++edge_runs;
    // flood fill from room 0 inner
    auto& t = g->dungeon.DungeonRooms;
    std::vector<char> seen(10000, 0);
    std::queue<std::pair<int,int>> q;
    // Room cells map to tiles at twice their coordinates, and tile (x, y) sits at index x + 100 *
    // y of the 100 x 100 seen array.
    q.push({2 * t.InnerX[0], 2 * t.InnerY[0]}); seen[2*t.InnerX[0] + 100*2*t.InnerY[0]] = 1;
    while (!q.empty()) { auto [x,y] = q.front(); q.pop();
      const int dx[4]={1,-1,0,0}, dy[4]={0,0,1,-1};
      for (int k=0;k<4;++k){int nx=x+dx[k], ny=y+dy[k]; if(nx<0||ny<0||nx>99||ny>99) continue; if(seen[nx+100*ny]||!floor(nx,ny)) continue; seen[nx+100*ny]=1; q.push({nx,ny});}}
    bool all = true; int rooms = 0;
    // Rooms with a negative X are unused and skipped. A seed counts as connected only when every
    // used room's first inner tile was reached.
    for (int r = 0; r < 21; ++r) { if (t.X[r] < 0) continue; ++rooms; if (!seen[2*t.InnerX[r] + 100*2*t.InnerY[r]]) all = false; }
    if (all) ++connected;
    max_rooms = std::max(max_rooms, rooms); sum_rooms += rooms;
  }
  std::printf("connected %d/%d start_floor %d edge_runs %d max_rooms %d avg %.2f\n", connected, total, start_floor, edge_runs, max_rooms, sum_rooms / double(total));
}
}
namespace qrzt {
TEST(DungeonExploreTmp, Dump) {
  auto g = std::make_unique<Game>();
  g->rnd.Seed(12345);
  GenerateDungeon(*g);
  auto& m = g->field.MapTiles;
  // Tiles 4..71 on both axes print one character per chip, with '?' for any value the switch does
  // not list.
  for (int y = 4; y < 72; ++y) { for (int x = 4; x < 72; ++x) { int c = m(x, y); char ch = '?';
    switch (c) { case 0: ch=' '; break; case 32: ch='.'; break; case 1: ch='1'; break; case 2: ch='_'; break; case 3: ch='3'; break; case 4: ch='4'; break;
      case 31: ch='|'; break; case 33: ch='!'; break; case 34: ch='a'; break; case 94: ch='b'; break; case 61: ch='<'; break; case 62: ch='='; break; case 63: ch='>'; break; case 64: ch='6'; break;
      case 91: ch='['; break; case 92: ch='#'; break; case 93: ch=']'; break; }
    std::putchar(ch);} std::putchar('\n'); }
}
}

namespace qrzt {
TEST(DungeonExploreTmp, Seeds) {
  auto g = std::make_unique<Game>();
  // Prints the seeds from 1 to 199 whose tile (20, 20) is floor.
  for (int seed = 1; seed < 200; ++seed) { g->rnd.Seed(seed); GenerateDungeon(*g); int16_t c = g->field.MapTiles(20,20); if (c==32||c==1||c==2||c==3) std::printf("%d ", seed);} std::printf("\n");
}
}

namespace qrzt {
TEST(DungeonExploreTmp, TwentyOne) {
  auto g = std::make_unique<Game>();
  int found = 0, best = 0; uint32_t best_seed = 0;
  for (uint32_t seed = 0; seed < (1u << 24); ++seed) {
    Random r(seed);
    bool all = true;
    // Keeps only seeds whose first four draws, scaled by six and truncated, all give 5. For each
    // such seed it builds map 0 and records the seed that yields the most used rooms.
    for (int i = 0; i < 4; ++i) if (static_cast<int>(6.0 * r.Next()) != 5) { all = false; break; }
    if (!all) continue;
    ++found;
    g->rnd.Seed(seed);
    BuildDungeonMap(*g, 0);
    int rooms = 0; for (int k = 0; k < 21; ++k) rooms += g->dungeon.DungeonRooms.X[k] >= 0;
    if (rooms > best) { best = rooms; best_seed = seed; }
  }
  std::printf("found %d best rooms %d seed %u skips\n", found, best, best_seed);
}
}

namespace qrzt {
// Because of the DISABLED_ prefix, gtest skips this test unless disabled tests are asked for. It
// walks every seed below 2^24 and prints the first four seeds that fail each check.
TEST(DungeonExploreTmp, DISABLED_Exhaustive) {
  auto g = std::make_unique<Game>();
  long edge = 0, disconnected = 0, total = 0;
  for (uint32_t seed = 0; seed < (1u << 24); ++seed) {
    g->rnd.Seed(seed);
    GenerateDungeon(*g);
    ++total;
    bool e = false;
    // The inner break ends only the y loop, and the outer loop stops through its !e test.
    for (int x = 0; x < 101 && !e; ++x) for (int y = 0; y < 101; ++y)
      if (g->dungeon.DungeonCorridors(x, y) == 1 && (x < 4 || y < 4 || x > 34 || y > 34)) { e = true; break; }
    if (e) { ++edge; if (edge < 5) std::printf("edge seed %u\n", seed); }
    // connectivity on cells: inner + corridors
    auto& d = g->dungeon;
    std::vector<char> seen(101*101, 0);
    // Connectivity is checked on the 50 x 50 cell grid. A cell is walkable when it holds a
    // corridor mark of 1 or a DungeonCells value of 200 or more.
    auto fl = [&](int x, int y) { return x>=0&&y>=0&&x<50&&y<50&&(d.DungeonCorridors(x,y)==1||d.DungeonCells(x,y)>=200); };
    std::vector<std::pair<int,int>> st; st.push_back({d.DungeonRooms.InnerX[0], d.DungeonRooms.InnerY[0]}); seen[st[0].first+101*st[0].second]=1;
    while(!st.empty()){auto [x,y]=st.back(); st.pop_back(); const int dx[4]={1,-1,0,0}, dy[4]={0,0,1,-1};
      for(int k=0;k<4;++k){int nx=x+dx[k],ny=y+dy[k]; if(!fl(nx,ny)||seen[nx+101*ny]) continue; seen[nx+101*ny]=1; st.push_back({nx,ny});}}
    bool all = true;
    for (int r = 0; r < 21; ++r) if (d.DungeonRooms.X[r] >= 0 && !seen[d.DungeonRooms.InnerX[r]+101*d.DungeonRooms.InnerY[r]]) all = false;
    if (!all) { ++disconnected; if (disconnected < 5) std::printf("disconnected seed %u\n", seed); }
  }
  std::printf("total %ld edge %ld disconnected %ld\n", total, edge, disconnected);
}
}

namespace qrzt {
TEST(DungeonExploreTmp, Timing) {
  auto g = std::make_unique<Game>();
  // Needs the sample data folder, and Form_Load must run before InitGame.
  g->host.data = platform::DataFolder(QRZT_SAMPLE_DATA_DIR);
  Form_Load(*g); InitGame(*g);
  // The first frame after ModeWorldViewStart runs outside the timing. The next two frames are
  // timed separately and printed as draw and markers, followed by one seeded generation.
  g->frame.GameMode = ModeWorldViewStart; WorldViewFrame(*g);
  auto t0 = std::chrono::steady_clock::now();
  WorldViewFrame(*g);
  auto t1 = std::chrono::steady_clock::now();
  WorldViewFrame(*g);
  auto t2 = std::chrono::steady_clock::now();
  g->rnd.Seed(3);
  GenerateDungeon(*g);
  auto t3 = std::chrono::steady_clock::now();
  std::printf("draw %.3f ms, markers %.3f ms, dungeon %.3f ms\n", std::chrono::duration<double, std::milli>(t1-t0).count(), std::chrono::duration<double, std::milli>(t2-t1).count(), std::chrono::duration<double, std::milli>(t3-t2).count());
}
}
