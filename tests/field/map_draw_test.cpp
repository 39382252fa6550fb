// Map drawing and field sprites on synthetic sheets whose every cell has a
// colour of its own, so a pixel of the back buffer tells which cell was
// drawn where.
#include "field/map_draw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/sprites.h"
#include "frame/game.h"

namespace qrzt {
namespace {

// Written into pixel (0, 0) of every sheet and over chip 40's lower half. The tests expect pixels
// of this colour to let whatever lies beneath show through.
constexpr uint16_t kKey = 0xF81F;

// Pixel values: chip c is c + 1, character look s frame f is 1000 + 8 (s - 1)
// + f - 1, object cell d is 5000 + d, the system sheet 7000.
uint16_t ChipPixel(int c) { return static_cast<uint16_t>(c + 1); }
// Each look has 8 frames. Look 30, frame 1 is 1000 + 8 × 29 = 1232.
uint16_t CharacterPixel(int look, int frame) { return static_cast<uint16_t>(1000 + 8 * (look - 1) + frame - 1); }
uint16_t ObjectPixel(int d) { return static_cast<uint16_t>(5000 + d); }

// Gives every pixel the value of its cell, with cells cell_w wide and 16 high. Reading any pixel
// back therefore names the sheet cell it came from.
SurfaceRef Sheet(int w, int h, int cell_w, uint16_t (*value)(int cx, int cy)) {
  auto s = platform::MakeSurface(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) s->SetPixel(x, y, value(x / cell_w, y / 16));
  }
  s->SetPixel(0, 0, kKey);
  return CreateSurfaceFromPicture(s, 0);
}

class MapDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    OpenDisplay(g, 320, 240, false);
    DisplayState& d = g.display;
    // 480 / 16 = 30 chips per row, so chip c sits at column c mod 30, row c / 30, and the sheet
    // holds chips 0..479.
    d.ChipsetSheet = Sheet(480, 256, 16, [](int cx, int cy) { return ChipPixel(cx + 30 * cy); });
    // Chip 40's lower half is transparent.
    for (int y = 8; y < 16; ++y) {
      // Chip 40 is at column 10, row 1, so its lower half covers x 160..175 and y 24..31.
      for (int x = 0; x < 16; ++x) d.ChipsetSheet->SetPixel(16 * 10 + x, 16 + y, kKey);
    }
    // 80 cells across make 10 blocks of 8 frames, and 30 rows deep. Look 1 + row + 30 × block, so
    // look 55 is row 24 of block 1.
    d.CharacterSheet =
        Sheet(1280, 480, 16, [](int cx, int cy) { return CharacterPixel(1 + cy + 30 * (cx / 8), 1 + cx % 8); });
    // 25 object cells per row: cell d sits at column d mod 25, row d / 25.
    d.ObjectSheet = Sheet(400, 320, 16, [](int cx, int cy) { return ObjectPixel(cx + 25 * cy); });
    // Every cell of the system sheet is 7000, so a shadow drawn from any cell reads 7000.
    d.SystemSheet = Sheet(480, 400, 16, [](int, int) { return uint16_t{7000}; });
    FieldState& f = g.field;
    f.MapLastX = 49;
    f.MapLastY = 49;
    for (int x = 0; x < 100; ++x) {
      // Chip 200 + x + y: the leader's tile (20, 20) holds 240, and neighbours in a row or column
      // differ by 1.
      for (int y = 0; y < 100; ++y) f.MapTiles(x, y) = static_cast<int16_t>(200 + x + y);
    }
    g.play.MapX = 20;
    g.play.MapY = 20;
    g.play.CurrentMapId = 510;
    f.ChipsetId = 1;
  }
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // The pixel 3 right and 3 down of a tile's corner.
  uint16_t TileAt(int map_x, int map_y, int size = 16) const {
    const int z = (size - 16) / 2;
    return At(40 + (map_x - g.play.MapX + 7) * size - 16 * z + 3,
              16 + (map_y - g.play.MapY + 6) * size - 14 * z + 3);
  }
  int16_t Chip(int x, int y) const { return g.field.MapTiles(x, y); }

  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(MapDrawTest, TilesFillTheViewAroundTheLeader) {
  DrawMapLayer(g, 510);
  EXPECT_EQ(At(152 + 3, 112 + 3), ChipPixel(Chip(20, 20)));
  EXPECT_EQ(TileAt(13, 14), ChipPixel(Chip(13, 14)));
  EXPECT_EQ(TileAt(27, 26), ChipPixel(Chip(27, 26)));
  // The view holds columns 13..27, i.e. 15 columns ending at x 280, and rows 14..26, ending at y
  // 224.
  EXPECT_EQ(At(40 + 15 * 16 + 3, 100), 0);  // nothing beyond the view's columns
  // Scrolling right by 4: one more column on the left, all shifted.
  g.field.StepOffsetX = 4;
  ClearSurface(g.display.BackBuffer, 0);
  DrawMapLayer(g, 510);
  EXPECT_EQ(At(40 - 16 + 4 + 2, 112 + 3), ChipPixel(Chip(12, 20)));
  EXPECT_EQ(At(152 + 4 + 1, 112 + 3), ChipPixel(Chip(20, 20)));
  EXPECT_EQ(At(152 + 3, 112 + 3), ChipPixel(Chip(19, 20)));
}

TEST_F(MapDrawTest, TheLastColumnAndRowShowAsOutsideEachByItsOwnSide) {
  // A map of 30 x 20: column 29 and row 19 are outside; rows 19..28 are
  // outside too, not only beyond row 29.
  FieldState& f = g.field;
  f.MapLastX = 29;
  f.MapLastY = 19;
  g.play.MapX = 25;
  g.play.MapY = 15;
  DrawMapLayer(g, 510);
  EXPECT_EQ(TileAt(28, 18), ChipPixel(Chip(28, 18)));
  // Column 29 and row 19 are past MapLastX and MapLastY, so they draw chip 258 instead of their
  // own chip.
  EXPECT_EQ(TileAt(29, 18), ChipPixel(258));
  EXPECT_EQ(TileAt(28, 19), ChipPixel(258));
  EXPECT_EQ(TileAt(28, 21), ChipPixel(258));
  // On chip set 23 the outside is left undrawn (the backdrop shows).
  f.ChipsetId = 23;
  g.display.BackdropSheet = platform::MakeSurface(300, 228);
  DrawMapLayer(g, 510);
  EXPECT_EQ(TileAt(29, 18), 0);
}

TEST_F(MapDrawTest, ChipAttributesChooseWhatIsDrawn) {
  FieldState& f = g.field;
  const struct {
    int16_t chip, attr;
    int frame;
    uint16_t top, bottom;  // pixels in the upper and lower half of the tile
  } cases[] = {
      {100, 0, 0, ChipPixel(100), ChipPixel(100)},   {100, 2000, 0, ChipPixel(100), ChipPixel(100)},
      {100, 120, 0, ChipPixel(120), ChipPixel(120)},                      // another chip, opaque
      {27, 999, 0, ChipPixel(27), ChipPixel(27)},    {26, 999, 0, 0, 0},  // chip 999 is off the sheet
      {40, 1003, 0, ChipPixel(40), ChipPixel(3)},                         // the underlay shows below
      {40, 1003, 4, ChipPixel(40), ChipPixel(33)},   {40, 1003, 11, ChipPixel(40), ChipPixel(63)},
      {40, 1003, 12, ChipPixel(40), ChipPixel(3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.chip) + " attr " + std::to_string(c.attr) + " frame " + std::to_string(c.frame));
    f.ChipAttr.fill(0);
    f.ChipAttr[static_cast<size_t>(c.chip)] = c.attr;
    f.MapTiles(20, 20) = c.chip;
    g.frame.FrameCycle = static_cast<int16_t>(c.frame);
    DrawMapLayer(g, 510);
    // (155, 114) lies in the upper half of the leader's tile, which starts at y 112. (155, 125)
    // lies in the lower half, where chip 40 is transparent.
    EXPECT_EQ(At(155, 114), c.top);
    EXPECT_EQ(At(155, 125), c.bottom);
  }
  // Attributes 1..499 draw the chip again over the sprites.
  f.ChipAttr.fill(0);
  f.ChipAttr[40] = 7;
  f.MapTiles(20, 20) = 40;
  DrawMapLayer(g, 510);
  // On map 510 the sprite is lifted 8 pixels, so a sprite drawn at y 120 covers the whole leader
  // tile.
  DrawCharacterSprite(g, 152, 112 + 8, 1, 2);
  EXPECT_EQ(At(155, 114), CharacterPixel(2, 1));
  DrawOverheadLayer(g);
  // The overhead redraw paints only chip 40's opaque upper half, so the sprite still shows in the
  // transparent lower half.
  EXPECT_EQ(At(155, 114), ChipPixel(40));
  EXPECT_EQ(At(155, 125), CharacterPixel(2, 1));
}

TEST_F(MapDrawTest, ChipSetsAnimateTheirChips) {
  const struct {
    int16_t set, chip;
    int x, y, frame;
    int16_t shown;
  } cases[] = {
      {2, 173, 0, 0, 0, 173},  {2, 173, 0, 0, 2, 203},  {2, 173, 0, 0, 5, 233},   {2, 173, 0, 0, 6, 263},
      {2, 173, 0, 0, 70, 173}, {3, 6, 0, 0, 6, 24},     {3, 180, 0, 0, 12, 182},  {6, 150, 0, 0, 8, 210},
      {6, 123, 0, 0, 3, 213},  {10, 123, 1, 2, 6, 213}, {10, 121, 10, 0, 5, 151}, {14, 4, 0, 0, 6, 4},
      {14, 35, 0, 0, 12, 35},  {14, 93, 0, 0, 6, 94},   {14, 0, 0, 0, 12, 2},     {24, 1, 0, 0, 6, 1},
      {16, 30, 0, 0, 8, 282},  {16, 30, 0, 0, 16, 285}, {16, 124, 0, 0, 9, 214},  {17, 181, 0, 0, 6, 181},
      {22, 30, 0, 0, 8, 180},  {22, 4, 0, 0, 16, 5},    {22, 34, 0, 0, 40, 34},   {30, 30, 0, 0, 6, 60},
      {30, 361, 6, 0, 0, 391}, {1, 173, 0, 0, 2, 173},
  };
  for (const auto& c : cases) {
    // Each row fixes which chip a chip set shows for a chip at a given position and frame. Chip
    // set 1 shows chip 173 unchanged at frame 2.
    EXPECT_EQ(AnimatedChip(c.set, c.chip, c.x, c.y, c.frame, 0), c.shown)
        << "set " << c.set << " chip " << c.chip << " frame " << c.frame;
  }
  // The last argument changes the result. With 1, chip 263 on set 2 gives 203, and chip 259 on set
  // 21 gives 7 instead of staying 259.
  EXPECT_EQ(AnimatedChip(2, 263, 0, 0, 0, 1), 203);
  EXPECT_EQ(AnimatedChip(21, 259, 0, 0, 0, 1), 7);
  EXPECT_EQ(AnimatedChip(21, 259, 0, 0, 0, 0), 259);
}

TEST_F(MapDrawTest, ZoomDrawsLargerTilesAndHidesObjects) {
  // Zoom 5 makes tiles 16 + 2 × 5 = 26 pixels wide. The leader's tile spans x 142..167, and x 168
  // already belongs to (21, 20).
  g.GameVars[FieldZoom] = 5;
  DrawMapLayer(g, 510);
  // The leader's tile is 26 x 26 at (142, 102).
  EXPECT_EQ(At(142, 102), ChipPixel(Chip(20, 20)));
  EXPECT_EQ(At(167, 127), ChipPixel(Chip(20, 20)));
  EXPECT_EQ(At(168, 127), ChipPixel(Chip(21, 20)));
  ClearSurface(g.display.BackBuffer, 0);
  DrawCharacterSprite(g, 100, 100, 1, 1005);
  DrawCharacterSprite(g, 150, 100, 1, 30);
  // Under zoom the object look 1005 is not drawn at all.
  EXPECT_EQ(At(103, 95), 0);
  EXPECT_EQ(At(153, 95), CharacterPixel(30, 1));  // characters stay 16 x 16
}

TEST_F(MapDrawTest, FlashFillsTheViewEveryThirdFrame) {
  // A count of 9 flashes on frames 0, 3 and 6 and then stops. Each flash fills the view with
  // white.
  g.GameVars[FieldFlashCount] = 9;
  std::string flashed;
  for (int frame = 0; frame < 11; ++frame) {
    DrawMapLayer(g, 510);
    flashed += g.GameVars[FieldFlashNow] == 1 ? 'F' : '.';
    if (g.GameVars[FieldFlashNow] == 1) {
      EXPECT_EQ(At(100, 100), 0xFFFF);
    }
  }
  EXPECT_EQ(flashed, "F..F..F....");
  EXPECT_EQ(g.GameVars[FieldFlashColor], static_cast<int32_t>(platform::Rgb(255, 255, 255)));
}

TEST_F(MapDrawTest, QuakeCountersShakeTilesAndALastingQuakeShakesSprites) {
  auto& v = g.GameVars;
  const auto run = [&](int32_t start, int frames) {
    v[FieldQuakeX] = start;
    std::string tiles, sprites;
    for (int frame = 0; frame < frames; ++frame) {
      ClearSurface(g.display.BackBuffer, 0);
      DrawMapLayer(g, 510);
      // The leader's tile starts at 152, moved by the quake.
      tiles += At(150, 115) == ChipPixel(Chip(20, 20)) ? '-' : At(153, 115) == ChipPixel(Chip(19, 20)) ? '+' : '0';
      ClearSurface(g.display.BackBuffer, 0);
      DrawCharacterSprite(g, 100, 100, 1, 30);
      sprites += At(98, 95) == CharacterPixel(30, 1) ? '-' : At(116, 95) == CharacterPixel(30, 1) ? '+' : '0';
    }
    return tiles + "/" + sprites;
  };
  // 999 never runs out: it turns into 1002 each time it comes round.
  EXPECT_EQ(run(999, 7), "-+0-+0-/-+0-+0-");
  // 999 ends at 1001 after 7 frames. Only this lasting form moves the sprites as well.
  EXPECT_EQ(v[FieldQuakeX], 1001);
  // A plain count shakes the tiles until it runs out, never the sprites.
  EXPECT_EQ(run(5, 6), "+0-+00/000000");
  EXPECT_EQ(v[FieldQuakeX], 0);
}

TEST_F(MapDrawTest, SpritesAreLiftedExceptOnTheWorldAndFlatObjects) {
  const struct {
    int16_t map, look;
    int lift;
  } cases[] = {{510, 30, 8}, {101, 30, 0}, {1001, 30, 0}, {510, 1006, 8}, {510, 1010, 0}, {150, 1006, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + " look " + std::to_string(c.look));
    g.play.CurrentMapId = c.map;
    ClearSurface(g.display.BackBuffer, 0);
    DrawCharacterSprite(g, 100, 100, 1, c.look);
    // Object looks above 1001 use object cell look - 1001. The two checks find the sprite's top
    // row at exactly 100 - lift.
    const uint16_t p = c.look > 1001 ? ObjectPixel(c.look - 1001) : CharacterPixel(c.look, 1);
    EXPECT_EQ(At(103, 100 - c.lift), p);
    EXPECT_NE(At(103, 100 - c.lift - 1), p);
  }
}

TEST_F(MapDrawTest, SpriteAnimationsFollowTheFrameCycle) {
  const struct {
    int16_t look, facing;
    int frame;
    uint16_t pixel;
  } cases[] = {
      {55, 3, 0, CharacterPixel(55, 4)},
      {55, 3, 3, CharacterPixel(55, 3)},
      {100, 8, 0, CharacterPixel(100, 8)},
      {1022, 1, 1, ObjectPixel(22)},
      {1134, 1, 10, ObjectPixel(133 + 0)},
      {1114, 1, 32, ObjectPixel(113 + 50)},
      {1133, 1, 4, ObjectPixel(0)},
      {1208, 1, 1, ObjectPixel(0)},
      {1351, 1, 15, ObjectPixel(350 + 1 + 75)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.look);
    g.frame.FrameCycle = static_cast<int16_t>(c.frame);
    ClearSurface(g.display.BackBuffer, 0);
    DrawCharacterSprite(g, 100, 100, c.facing, c.look);
    EXPECT_EQ(At(103, 95), c.pixel);
  }
}

TEST_F(MapDrawTest, TheLeaderHopsWithItsShadowOrShowsOnlyItsShadowInFlight) {
  g.party.PartyRecord.Character(0) = 2;
  g.party.PartyRecord.Hp(0) = 10;
  auto& v = g.GameVars;
  v[HopCounter] = 5;
  DrawCharacterSprite(g, 100, 100, 1, 1);
  // Hop count 5 raises the leader 5 pixels above the usual lift of 8, while the shadow stays on
  // the ground at y 110.
  EXPECT_EQ(At(103, 110), 7000);                          // the shadow
  EXPECT_EQ(At(103, 100 - 8 - 5), CharacterPixel(1, 1));  // code 2 shows look 1
  EXPECT_NE(At(103, 100 - 8 - 6), CharacterPixel(1, 1));
  v[HopCounter] = 0;
  v[Vehicle] = 1;
  v[VehicleFlying] = 1;
  g.play.CurrentMapId = 120;
  g.frame.FrameCycle = 4;
  ClearSurface(g.display.BackBuffer, 0);
  DrawCharacterSprite(g, 100, 100, 1, 1);
  // Flying on map 120, only the shadow is drawn, at y 108. HideLeader then removes the shadow too.
  EXPECT_EQ(At(103, 108), 7000);
  EXPECT_EQ(At(103, 103), 0);
  v[HideLeader] = 1;
  ClearSurface(g.display.BackBuffer, 0);
  DrawCharacterSprite(g, 100, 100, 1, 1);
  EXPECT_EQ(At(103, 108), 0);
}

TEST_F(MapDrawTest, TheLeaderLookComesFromVehicleStoryCharacterOrFirstAbleMember) {
  PartyRecordTable& p = g.party.PartyRecord;
  for (int m = 0; m < 4; ++m) p.Character(m) = m;
  p.Hp(0) = 0;
  p.Hp(1) = 5;
  // Members 0..3 carry codes 0..3, and the first able member gives the look. Member 0 at Hp 0 is
  // skipped, so member 1 gives 13.
  EXPECT_EQ(GetLeaderSprite(g), 13);  // member 1: code 1
  p.Hp(0) = -3;                       // below 0 is not 0
  EXPECT_EQ(GetLeaderSprite(g), 39);
  g.statuses.FighterStatus(0, StatusPetrify) = 1;
  EXPECT_EQ(GetLeaderSprite(g), 13);
  p.Hp(1) = 0;
  EXPECT_EQ(GetLeaderSprite(g), 1);  // none able: code 2
  g.db.MemberCharacterCodes[1] = 7;
  // LeaderOverride 2 takes its code from MemberCharacterCodes[1] and ignores the party. Each
  // vehicle listed afterwards then overrides that look.
  g.GameVars[LeaderOverride] = 2;
  EXPECT_EQ(GetLeaderSprite(g), 50);
  g.db.MemberCharacterCodes[1] = 77;
  EXPECT_EQ(GetLeaderSprite(g), 77);
  for (const auto& [vehicle, look] : {std::pair{1, 56}, std::pair{4, 53}, std::pair{3, 58}, std::pair{2, 77}}) {
    g.GameVars[Vehicle] = vehicle;
    EXPECT_EQ(GetLeaderSprite(g), look) << vehicle;
  }
}

TEST_F(MapDrawTest, EventsAndWalkersAreDrawnWithTheirLooksAndFacings) {
  FieldState& f = g.field;
  EventTableT& t = f.EventTable;
  const auto event = [&](int e, int x, int y, int layer, int16_t look, int16_t trigger) {
    f.EventGrid(x, y, layer) = static_cast<int16_t>(e);
    t.EventSprite(e) = look;
    t.EventTrigger(e) = trigger;
  };
  // (18, 19): a character on layer 0 under an event whose condition fails;
  // (22, 19): an event with trigger 0 over a drawn one; (16, 20): the event
  // being run, turned to the party.
  event(1, 18, 19, 0, 30, 3);
  event(2, 18, 19, 4, 31, 1);
  t.EventCondition(2) = 5;
  f.ConditionTable.ConditionKind(5) = CondFlagSet;
  f.ConditionText[5] = "0009";
  event(3, 22, 19, 2, 32, 0);
  event(4, 22, 19, 1, 1003, 1);
  event(5, 16, 20, 6, 33, 1);
  auto& state = g.events.EventState;
  state.TileX() = 16;
  state.TileY() = 20;
  state.Layer() = 6;
  state.TalkFacing() = 7;
  // Walker 3 at (24, 20) halfway through a step left, with an alternate look;
  // walker 4 fixed; the leader.
  WalkerTableT& w = f.WalkerTable;
  event(6, 24, 20, 0, 34, 1003);
  w.X(3) = 24;
  w.Y(3) = 20;
  w.Facing(3) = 3;
  w.OffsetX(3) = -5;
  w.AltSprite(3) = 35;
  w.X(4) = 18;
  w.Y(4) = 22;
  w.Facing(4) = 1;
  w.Sprite(4) = 36;
  w.FixedSprite(4) = 1;
  w.X(0) = 20;
  w.Y(0) = 20;
  w.Sprite(0) = 1;
  w.Facing(0) = 5;
  g.party.PartyRecord.Hp(0) = 1;
  g.party.PartyRecord.Character(0) = 3;  // look 6
  DrawEventsAndWalkers(g);
  const auto sprite_at = [&](int map_x, int map_y, int dx = 0) {
    // A sprite's corner is its tile's corner raised by the 8-pixel lift, then sampled 3 pixels in.
    return At(40 + 16 * (map_x - 20 + 7) + 3 + dx, 16 + 16 * (map_y - 20 + 6) - 8 + 3);
  };
  EXPECT_EQ(sprite_at(18, 19), CharacterPixel(30, 3));
  EXPECT_EQ(sprite_at(22, 19), ObjectPixel(2));
  EXPECT_EQ(sprite_at(16, 20), CharacterPixel(33, 7));
  EXPECT_EQ(sprite_at(24, 20, 5), CharacterPixel(35, 4));  // step frame, alternate look
  EXPECT_EQ(sprite_at(18, 22), CharacterPixel(36, 1));
  EXPECT_EQ(sprite_at(20, 20), CharacterPixel(6, 5));
  g.EventFlags[9] = 1;
  DrawEventsAndWalkers(g);
  EXPECT_EQ(sprite_at(18, 19), CharacterPixel(31, 1));
}

TEST_F(MapDrawTest, TheViewPanMovesEverythingAndIsUndoneAfterwards) {
  g.GameVars[PanX] = 16 + 3;
  g.GameVars[PanY] = -16;
  DrawMapLayer(g, 510);
  // The pan moves the drawn chip by (19, -16). MapX, MapY and StepOffsetX are back to their values
  // afterwards.
  EXPECT_EQ(At(152 + 19 + 1, 112 - 16 + 1), ChipPixel(Chip(20, 20)));
  EXPECT_EQ(g.play.MapX, 20);
  EXPECT_EQ(g.play.MapY, 20);
  EXPECT_EQ(g.field.StepOffsetX, 0);
}

TEST_F(MapDrawTest, TheBorderFramesTheViewOrANarrowWindow) {
  const struct {
    int16_t map;
    int left, top, right, bottom;
  } cases[] = {
      {510, 40, 16, 280, 224}, {1016, 88, 64, 232, 176}, {1023, 88, 64, 232, 176}, {1019, 40, 16, 280, 224}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    g.play.CurrentMapId = c.map;
    ClearSurface(g.display.BackBuffer, 0x1234);
    DrawViewBorder(g);
    // The border zeroes everything outside the window. Map 510 keeps the full view from (40, 16)
    // to (280, 224), while maps 1016 and 1023 narrow it to (88, 64)..(232, 176).
    EXPECT_EQ(At(c.left, c.top), 0x1234);
    EXPECT_EQ(At(c.right - 1, c.bottom - 1), 0x1234);
    EXPECT_EQ(At(c.left - 1, c.top), 0);
    EXPECT_EQ(At(c.left, c.top - 1), 0);
    EXPECT_EQ(At(c.right, c.bottom - 1), 0);
    EXPECT_EQ(At(c.right - 1, c.bottom), 0);
  }
}

}  // namespace
}  // namespace qrzt
