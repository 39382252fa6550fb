// The map files of the sample data set: one text file for every map id the
// game can enter, and the chip sets they are drawn with (pictures_maps.cpp).
//
// Area maps are rooms: a wall round a floor, a rug, a plank over animated
// water, an arch drawn over the sprites, and a row of the chip set's
// animated chips. The area scripts decide where the wall opens: every cell
// their warps land the party on and every cell whose step starts a warp is
// floor, found by entering each map's tables under the flag sets of the map
// survey; decorations that block keep off those cells and their neighbours.
// Each room is sized to hold every cell its events use. Dungeon-like maps
// carry an encounter list. The world sectors 101..150 are cut out of the
// sample world map, as the game cuts them when it walks from sector to
// sector; test maps 1 and 301 are small rooms whose edges are the way out,
// map 1 with a wall to walk round and a row of one-way chips.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "events/event_state.h"
#include "events/script_text.h"
#include "field/map_files.h"
#include "frame/game.h"
#include "frame/world_map.h"
#include "pictures_passability.h"
#include "sampledata.h"
#include "scripts/map_survey.h"

namespace sampledata {

namespace {

// Area maps by id: size, chip set, and whether random battles happen there.
// The forest kingdom's town, castle and houses (602..614) are towns; the
// sacred forest's paths (620, 624..628) have battles, its scenes (621..623)
// and crystal chamber (629) none.
constexpr SampleMap kAreaMaps[] = {
    {500, 43, 72, 2, 1},     {501, 43, 72, 14, 1},  {502, 43, 72, 22, 1},
    {503, 43, 72, 30, 1},    {504, 43, 69, 2, 1},   {505, 43, 69, 14, 1},
    {506, 43, 69, 22, 1},    {507, 43, 69, 30, 1},  {508, 43, 69, 2, 1},
    {509, 43, 69, 14, 1},    {510, 40, 40, 10, 0},  {511, 40, 40, 5, 0},
    {512, 40, 40, 1, 0},     {513, 40, 40, 6, 0},   {514, 40, 40, 10, 0},
    {515, 40, 40, 5, 0},     {516, 49, 50, 1, 0},   {517, 27, 24, 6, 0},
    {518, 49, 48, 10, 0},    {519, 49, 48, 5, 0},   {520, 49, 48, 1, 0},
    {521, 49, 48, 6, 0},     {522, 49, 48, 10, 0},  {523, 27, 24, 5, 0},
    {524, 27, 24, 1, 0},     {525, 30, 31, 14, 1},  {526, 30, 31, 22, 1},
    {527, 30, 31, 30, 1},    {528, 30, 31, 2, 1},   {529, 30, 31, 14, 1},
    {530, 30, 31, 22, 1},    {531, 30, 31, 30, 1},  {532, 30, 31, 2, 1},
    {533, 30, 31, 14, 1},    {534, 30, 31, 22, 1},  {535, 30, 31, 30, 1},
    {536, 30, 31, 2, 1},     {537, 40, 40, 6, 0},   {538, 40, 40, 10, 0},
    {539, 40, 40, 5, 0},     {540, 40, 40, 1, 0},   {541, 40, 40, 6, 0},
    {542, 30, 34, 22, 1},    {543, 30, 34, 30, 1},  {544, 30, 34, 2, 1},
    {545, 30, 34, 14, 1},    {546, 30, 34, 22, 1},  {547, 30, 34, 30, 1},
    {548, 30, 34, 2, 1},     {549, 23, 24, 14, 1},  {550, 35, 81, 22, 1},
    {551, 20, 29, 5, 0},     {552, 47, 60, 1, 0},   {553, 39, 41, 6, 0},
    {554, 40, 41, 10, 0},    {555, 39, 41, 5, 0},   {556, 49, 48, 1, 0},
    {557, 49, 60, 6, 0},     {558, 47, 60, 10, 0},  {559, 47, 60, 5, 0},
    {560, 47, 60, 2, 1},     {561, 47, 60, 6, 0},   {562, 47, 60, 10, 0},
    {563, 39, 41, 5, 0},     {564, 39, 41, 1, 0},   {565, 91, 40, 14, 1},
    {566, 47, 40, 22, 1},    {567, 39, 40, 30, 1},  {568, 39, 40, 2, 1},
    {569, 39, 40, 14, 1},    {570, 39, 40, 22, 1},  {571, 39, 40, 30, 1},
    {572, 23, 30, 2, 1},     {573, 42, 44, 6, 0},   {574, 42, 41, 10, 0},
    {575, 42, 41, 5, 0},     {576, 42, 41, 1, 0},   {577, 42, 41, 6, 0},
    {578, 42, 41, 10, 0},    {579, 42, 41, 5, 0},   {580, 38, 40, 1, 0},
    {581, 20, 28, 6, 0},     {582, 20, 28, 22, 1},  {583, 25, 29, 5, 0},
    {584, 20, 20, 1, 0},     {585, 23, 39, 14, 1},  {590, 40, 40, 10, 0},
    {591, 21, 27, 30, 1},    {592, 40, 37, 2, 1},   {593, 40, 37, 14, 1},
    {594, 40, 37, 22, 1},    {595, 40, 40, 5, 0},   {596, 40, 37, 2, 1},
    {597, 40, 37, 14, 1},    {598, 24, 32, 10, 0},  {599, 33, 32, 5, 0},
    {600, 24, 32, 2, 1},     {601, 20, 83, 6, 0},   {602, 51, 51, 1, 0},
    {603, 20, 20, 5, 0},     {604, 20, 22, 10, 0},  {605, 20, 22, 5, 0},
    {606, 20, 22, 6, 0},     {607, 25, 28, 10, 0},  {608, 40, 41, 6, 0},
    {609, 31, 30, 10, 0},    {610, 24, 30, 1, 0},   {611, 24, 30, 5, 0},
    {612, 19, 19, 1, 0},     {613, 20, 20, 10, 0},  {614, 20, 20, 5, 0},
    {615, 51, 51, 30, 1},    {616, 51, 51, 2, 1},   {617, 51, 51, 14, 1},
    {618, 51, 51, 22, 1},    {619, 51, 51, 30, 1},  {620, 53, 61, 22, 1},
    {621, 40, 30, 22, 0},    {622, 40, 30, 22, 0},  {623, 40, 30, 22, 0},
    {624, 40, 32, 22, 1},    {625, 42, 38, 22, 1},  {626, 22, 22, 22, 1},
    {627, 40, 36, 22, 1},    {628, 42, 30, 22, 1},  {629, 22, 22, 14, 0},
    {630, 53, 61, 22, 1},    {631, 83, 84, 30, 1},  {632, 83, 84, 2, 1},
    {633, 83, 84, 14, 1},    {634, 83, 84, 22, 1},  {635, 83, 84, 30, 1},
    {636, 83, 84, 2, 1},     {637, 83, 84, 14, 1},  {638, 83, 84, 22, 1},
    {639, 83, 84, 30, 1},    {641, 91, 40, 14, 0},  {642, 91, 38, 22, 0},
    {643, 91, 38, 30, 0},    {644, 91, 38, 2, 0},   {645, 91, 38, 14, 0},
    {650, 50, 48, 22, 1},    {651, 50, 48, 30, 1},  {652, 50, 48, 2, 1},
    {653, 50, 48, 14, 1},    {654, 50, 48, 22, 1},  {655, 50, 48, 30, 1},
    {656, 50, 48, 2, 1},     {657, 50, 48, 14, 1},  {658, 50, 48, 22, 1},
    {659, 50, 48, 30, 1},    {660, 50, 48, 2, 1},   {661, 50, 51, 6, 0},
    {662, 50, 48, 22, 1},    {670, 85, 77, 22, 1},  {671, 85, 77, 30, 1},
    {675, 50, 48, 30, 1},    {676, 50, 48, 2, 1},   {677, 50, 48, 14, 1},
    {678, 50, 48, 22, 1},    {679, 50, 48, 30, 1},  {680, 50, 48, 2, 1},
    {681, 50, 48, 14, 1},    {682, 50, 48, 22, 1},  {683, 50, 48, 30, 1},
    {684, 20, 15, 1, 0},     {690, 59, 50, 10, 0},  {691, 36, 46, 5, 0},
    {692, 36, 46, 1, 0},     {693, 36, 46, 6, 0},   {694, 37, 49, 10, 0},
    {695, 37, 49, 5, 0},     {696, 46, 39, 1, 0},   {697, 37, 49, 6, 0},
    {698, 29, 31, 10, 0},    {699, 46, 39, 5, 0},   {700, 46, 69, 2, 0},
    {701, 45, 69, 14, 1},    {702, 45, 69, 22, 1},  {703, 45, 69, 30, 1},
    {704, 45, 50, 1, 0},     {705, 45, 50, 6, 0},   {706, 45, 50, 10, 0},
    {707, 45, 50, 5, 0},     {708, 49, 50, 1, 0},   {709, 59, 50, 6, 0},
    {710, 59, 50, 22, 0},    {711, 71, 37, 1, 0},   {712, 71, 37, 5, 0},
    {713, 71, 78, 14, 1},    {714, 79, 87, 22, 1},  {715, 79, 87, 5, 0},
    {716, 79, 87, 2, 1},     {717, 79, 87, 14, 1},  {718, 79, 87, 22, 1},
    {719, 79, 87, 30, 1},    {720, 79, 87, 2, 1},   {721, 79, 87, 6, 0},
    {722, 79, 87, 10, 0},    {723, 79, 87, 5, 0},   {724, 79, 87, 1, 0},
    {725, 79, 87, 6, 0},     {726, 79, 87, 22, 1},  {727, 79, 87, 30, 1},
    {728, 79, 87, 2, 1},     {729, 79, 87, 14, 1},  {730, 54, 45, 22, 1},
    {731, 54, 45, 30, 1},    {732, 54, 45, 2, 1},   {733, 54, 45, 6, 0},
    {734, 54, 45, 10, 0},    {735, 54, 45, 5, 0},   {736, 54, 45, 1, 0},
    {737, 54, 45, 6, 0},     {738, 54, 45, 10, 0},  {739, 54, 45, 5, 0},
    {740, 54, 45, 1, 0},     {741, 54, 45, 6, 0},   {742, 53, 54, 10, 0},
    {743, 24, 36, 5, 0},     {744, 24, 36, 1, 0},   {745, 24, 36, 6, 0},
    {746, 24, 36, 10, 0},    {747, 24, 36, 5, 0},   {748, 24, 36, 1, 0},
    {749, 24, 36, 6, 0},     {750, 24, 36, 10, 0},  {751, 24, 36, 5, 0},
    {752, 24, 36, 1, 0},     {753, 24, 36, 6, 0},   {754, 24, 36, 10, 0},
    {755, 24, 36, 5, 0},     {756, 24, 36, 1, 0},   {757, 24, 36, 6, 0},
    {758, 24, 36, 10, 0},    {759, 24, 36, 5, 0},   {760, 24, 36, 1, 0},
    {761, 24, 36, 6, 0},     {762, 24, 36, 10, 0},  {763, 24, 36, 5, 0},
    {764, 24, 36, 1, 0},     {765, 53, 59, 6, 0},   {766, 53, 59, 10, 0},
    {767, 53, 59, 5, 0},     {768, 53, 59, 1, 0},   {769, 53, 59, 6, 0},
    {770, 53, 59, 10, 0},    {771, 53, 59, 5, 0},   {772, 53, 59, 1, 0},
    {773, 53, 53, 6, 0},     {774, 53, 53, 10, 0},  {775, 53, 53, 5, 0},
    {776, 53, 53, 1, 0},     {777, 53, 53, 6, 0},   {778, 53, 53, 10, 0},
    {779, 54, 60, 5, 0},     {780, 54, 60, 1, 0},   {781, 54, 60, 6, 0},
    {782, 60, 60, 10, 0},    {783, 54, 60, 5, 0},   {784, 54, 60, 1, 0},
    {785, 54, 60, 6, 0},     {786, 54, 60, 10, 0},  {787, 54, 60, 5, 0},
    {788, 54, 60, 1, 0},     {789, 54, 60, 6, 0},   {790, 74, 81, 10, 0},
    {791, 74, 81, 5, 0},     {792, 74, 81, 1, 0},   {793, 74, 81, 6, 0},
    {794, 74, 81, 10, 0},    {795, 74, 81, 5, 0},   {796, 74, 81, 1, 0},
    {797, 74, 81, 6, 0},     {798, 74, 81, 10, 0},  {799, 74, 81, 5, 0},
    {800, 48, 83, 1, 0},     {801, 48, 83, 6, 0},   {802, 48, 83, 10, 0},
    {803, 48, 83, 5, 0},     {804, 48, 83, 1, 0},   {805, 48, 83, 6, 0},
    {806, 48, 83, 10, 0},    {807, 89, 83, 5, 0},   {808, 89, 83, 1, 0},
    {809, 89, 83, 6, 0},     {810, 89, 83, 10, 0},  {811, 89, 83, 5, 0},
    {812, 89, 83, 1, 0},     {813, 89, 83, 6, 0},   {814, 89, 83, 10, 0},
    {815, 89, 83, 5, 0},     {816, 89, 83, 1, 0},   {817, 89, 83, 6, 0},
    {818, 89, 87, 10, 0},    {819, 89, 87, 5, 0},   {820, 89, 87, 1, 0},
    {821, 89, 87, 6, 0},     {822, 89, 83, 10, 0},  {823, 89, 87, 5, 0},
    {824, 89, 87, 1, 0},     {825, 89, 83, 6, 0},   {826, 89, 83, 10, 0},
    {827, 89, 83, 5, 0},     {828, 89, 83, 1, 0},   {829, 89, 83, 6, 0},
    {830, 40, 45, 10, 0},    {831, 40, 45, 5, 0},   {832, 40, 45, 1, 0},
    {833, 40, 45, 6, 0},     {834, 40, 45, 10, 0},  {835, 40, 45, 5, 0},
    {836, 40, 45, 1, 0},     {837, 40, 45, 6, 0},   {838, 40, 45, 10, 0},
    {839, 40, 45, 5, 0},     {840, 40, 45, 1, 0},   {841, 40, 45, 6, 0},
    {842, 40, 45, 10, 0},    {843, 40, 45, 5, 0},   {844, 40, 45, 1, 0},
    {845, 40, 45, 6, 0},     {846, 40, 45, 10, 0},  {847, 40, 45, 5, 0},
    {848, 40, 45, 1, 0},     {849, 40, 45, 6, 0},   {850, 20, 26, 22, 1},
    {851, 20, 15, 30, 1},    {852, 62, 61, 2, 1},   {853, 62, 59, 14, 1},
    {854, 62, 59, 22, 1},    {855, 62, 59, 30, 1},  {856, 62, 59, 2, 1},
    {857, 62, 59, 14, 1},    {858, 62, 59, 22, 1},  {859, 62, 59, 30, 1},
    {860, 20, 18, 2, 1},     {861, 53, 61, 14, 1},  {862, 53, 61, 22, 1},
    {863, 96, 97, 30, 1},    {864, 96, 97, 2, 1},   {865, 96, 97, 14, 1},
    {866, 20, 15, 22, 1},    {867, 20, 15, 30, 1},  {868, 20, 15, 2, 1},
    {869, 83, 84, 14, 1},    {870, 83, 84, 22, 1},  {871, 83, 84, 30, 1},
    {872, 83, 84, 2, 1},     {873, 47, 43, 14, 1},  {874, 47, 43, 22, 1},
    {875, 52, 48, 30, 1},    {876, 52, 48, 2, 1},   {877, 22, 46, 14, 1},
    {878, 20, 15, 22, 1},    {879, 20, 15, 30, 1},  {880, 20, 15, 1, 0},
    {881, 20, 39, 6, 0},     {882, 22, 24, 10, 0},  {883, 40, 36, 5, 0},
    {884, 20, 17, 1, 0},     {885, 20, 20, 6, 0},   {886, 50, 49, 10, 0},
    {887, 57, 39, 5, 0},     {888, 20, 18, 1, 0},   {889, 20, 15, 6, 0},
    {890, 63, 61, 10, 0},    {891, 63, 61, 5, 0},   {892, 63, 61, 1, 0},
    {893, 63, 61, 6, 0},     {894, 63, 61, 10, 0},  {895, 63, 61, 5, 0},
    {896, 63, 61, 1, 0},     {897, 63, 61, 6, 0},   {898, 63, 69, 22, 1},
    {899, 63, 69, 30, 0},    {900, 39, 40, 2, 1},   {901, 39, 40, 14, 1},
    {902, 39, 40, 22, 1},    {903, 39, 40, 30, 1},  {904, 39, 40, 2, 1},
    {905, 39, 40, 14, 1},    {906, 39, 40, 22, 1},  {907, 22, 29, 30, 1},
    {908, 20, 15, 2, 1},     {909, 20, 15, 14, 1},  {910, 50, 51, 22, 1},
    {911, 50, 51, 30, 1},    {912, 50, 51, 2, 1},   {913, 50, 51, 14, 1},
    {914, 50, 51, 22, 1},    {915, 50, 51, 30, 1},  {916, 50, 51, 2, 1},
    {917, 50, 51, 14, 1},    {918, 50, 51, 22, 1},  {919, 50, 51, 30, 1},
    {920, 50, 51, 2, 1},     {921, 50, 51, 14, 1},  {922, 50, 51, 22, 1},
    {923, 50, 51, 30, 1},    {924, 50, 51, 2, 1},   {925, 50, 51, 14, 1},
    {926, 50, 51, 22, 1},    {927, 50, 51, 30, 1},  {928, 50, 51, 2, 1},
    {929, 50, 51, 14, 1},    {930, 66, 92, 22, 1},  {931, 66, 92, 30, 1},
    {932, 66, 92, 2, 1},     {933, 66, 92, 14, 1},  {934, 66, 92, 22, 1},
    {935, 66, 92, 30, 1},    {936, 74, 92, 1, 0},   {937, 66, 92, 14, 1},
    {938, 66, 92, 22, 1},    {939, 66, 92, 30, 1},  {940, 53, 45, 2, 1},
    {941, 53, 45, 14, 1},    {942, 53, 45, 22, 1},  {943, 53, 45, 30, 1},
    {944, 53, 45, 2, 1},     {945, 53, 45, 14, 1},  {946, 53, 45, 22, 1},
    {947, 53, 45, 30, 1},    {948, 53, 45, 2, 1},   {949, 53, 45, 14, 1},
    {950, 53, 45, 22, 1},    {951, 53, 45, 30, 1},  {952, 53, 45, 2, 1},
    {953, 53, 45, 14, 1},    {954, 53, 45, 22, 1},  {955, 53, 45, 30, 1},
    {956, 53, 45, 2, 1},     {957, 53, 45, 14, 1},  {958, 53, 45, 22, 1},
    {959, 53, 45, 30, 1},    {960, 40, 43, 1, 0},   {961, 20, 15, 6, 0},
    {962, 20, 15, 10, 0},    {963, 32, 62, 5, 0},   {964, 32, 62, 1, 0},
    {965, 50, 55, 6, 0},     {966, 20, 30, 10, 0},  {967, 20, 30, 5, 0},
    {968, 20, 30, 1, 0},     {969, 20, 30, 6, 0},   {970, 20, 30, 10, 0},
    {971, 20, 30, 5, 0},     {972, 20, 30, 1, 0},   {973, 20, 30, 6, 0},
    {974, 20, 30, 10, 0},    {975, 20, 30, 5, 0},   {976, 20, 30, 1, 0},
    {977, 20, 30, 6, 0},     {978, 20, 30, 10, 0},  {979, 20, 15, 5, 0},
    {980, 20, 30, 2, 0},     {981, 33, 15, 14, 1},  {982, 37, 40, 22, 1},
    {983, 37, 40, 30, 1},    {984, 20, 15, 2, 1},   {985, 20, 15, 14, 1},
    {986, 27, 15, 22, 1},    {987, 20, 16, 30, 1},  {988, 20, 15, 2, 1},
    {989, 20, 15, 14, 1},    {990, 20, 19, 22, 1},  {991, 20, 15, 30, 1},
    {992, 20, 15, 2, 1},     {993, 20, 15, 14, 1},  {994, 20, 15, 22, 1},
    {995, 20, 15, 30, 1},    {996, 20, 15, 2, 1},   {997, 20, 15, 14, 1},
    {998, 20, 15, 22, 1},    {999, 20, 15, 30, 1},  {1000, 65, 48, 1, 0},
    {1001, 100, 100, 13, 0}, {1002, 58, 59, 10, 0}, {1003, 16, 19, 5, 0},
    {1004, 19, 20, 1, 0},    {1005, 30, 29, 6, 0},  {1006, 35, 19, 10, 0},
    {1007, 35, 19, 5, 0},    {1008, 18, 24, 1, 0},  {1009, 30, 14, 6, 0},
    {1010, 65, 48, 10, 0},   {1011, 65, 48, 5, 0},  {1012, 65, 48, 1, 0},
    {1013, 65, 48, 6, 0},    {1014, 65, 48, 10, 0}, {1015, 47, 44, 30, 1},
    {1016, 43, 51, 2, 1},    {1017, 46, 42, 14, 1}, {1018, 39, 26, 22, 1},
    {1019, 48, 47, 30, 1},   {1020, 89, 50, 2, 1},  {1021, 24, 41, 14, 0},
    {1022, 19, 29, 22, 1},   {1023, 19, 29, 30, 1}, {1024, 23, 24, 2, 1},
    {1025, 89, 50, 14, 1},   {1026, 89, 50, 22, 1}, {1027, 89, 50, 30, 1},
    {1028, 89, 50, 2, 1},    {1029, 24, 23, 6, 0},  {1030, 99, 99, 10, 0},
    {1031, 65, 73, 5, 0},    {1032, 20, 15, 1, 0},  {1033, 20, 15, 6, 0},
    {1034, 20, 15, 10, 0},   {1035, 20, 15, 5, 0},  {1036, 20, 15, 1, 0},
    {1037, 20, 15, 6, 0},    {1038, 20, 15, 10, 0}, {1039, 20, 15, 5, 0},
    {1040, 38, 39, 1, 0},    {1041, 18, 14, 6, 0},  {1042, 18, 15, 10, 0},
    {1043, 24, 22, 5, 0},    {1044, 35, 36, 1, 0},  {1045, 41, 50, 6, 0},
    {1046, 30, 33, 10, 0},   {1047, 13, 19, 5, 0},  {1048, 17, 39, 1, 0},
    {1049, 17, 26, 6, 0},    {1050, 44, 59, 10, 0}, {1051, 39, 39, 5, 0},
    {1052, 25, 23, 1, 0},    {1053, 29, 29, 6, 0},  {1054, 38, 38, 10, 0},
    {1055, 48, 47, 5, 0},    {1056, 33, 40, 1, 0},  {1057, 33, 40, 6, 0},
    {1058, 20, 15, 10, 0},   {1059, 20, 15, 5, 0},  {1060, 20, 15, 2, 1},
    {1061, 59, 58, 14, 1},   {1062, 27, 39, 22, 1}, {1063, 34, 40, 30, 1},
    {1064, 47, 49, 2, 1},    {1065, 21, 38, 14, 1}, {1066, 34, 39, 22, 1},
    {1067, 13, 18, 30, 1},   {1068, 43, 53, 2, 1},  {1069, 43, 53, 14, 1},
    {1070, 43, 53, 22, 1},   {1071, 43, 53, 30, 1}, {1072, 43, 53, 2, 1},
    {1073, 20, 15, 14, 1},   {1074, 20, 15, 22, 1}, {1075, 20, 15, 30, 1},
    {1076, 20, 15, 2, 1},    {1077, 20, 15, 14, 1}, {1078, 20, 15, 22, 1},
    {1079, 20, 15, 30, 1},   {1080, 88, 79, 1, 0},  {1081, 88, 79, 6, 0},
    {1082, 88, 79, 10, 0},   {1083, 88, 79, 5, 0},  {1084, 88, 79, 1, 0},
    {1085, 88, 79, 6, 0},    {1086, 88, 79, 10, 0}, {1087, 88, 79, 5, 0},
    {1088, 88, 79, 1, 0},    {1089, 88, 79, 6, 0},  {1090, 43, 44, 10, 0},
    {1091, 62, 62, 5, 0},    {1092, 62, 62, 1, 0},  {1093, 20, 17, 6, 0},
    {1094, 29, 35, 10, 0},   {1095, 25, 37, 5, 0},  {1096, 33, 47, 1, 0},
    {1097, 20, 18, 6, 0},    {1098, 20, 18, 10, 0}, {1099, 20, 18, 5, 0},
    {1100, 20, 18, 1, 0},    {1101, 20, 27, 6, 0},  {1102, 20, 20, 10, 0},
    {1103, 20, 17, 5, 0},    {1104, 44, 40, 1, 0},  {1105, 27, 28, 6, 0},
    {1106, 20, 15, 10, 0},   {1107, 20, 15, 5, 0},  {1108, 20, 15, 1, 0},
    {1109, 20, 15, 6, 0},    {1110, 29, 59, 22, 1}, {1111, 25, 33, 30, 1},
    {1112, 40, 38, 2, 1},    {1113, 24, 32, 14, 1}, {1114, 36, 37, 22, 1},
    {1115, 14, 20, 30, 1},   {1116, 25, 15, 2, 1},  {1117, 25, 15, 14, 1},
    {1118, 25, 15, 22, 1},   {1119, 25, 15, 30, 1}, {1120, 22, 29, 2, 1},
    {1121, 20, 20, 14, 1},   {1122, 50, 50, 22, 1}, {1123, 20, 20, 30, 1},
    {1124, 39, 52, 2, 1},    {1125, 26, 52, 14, 1}, {1126, 20, 19, 22, 1},
    {1127, 21, 19, 30, 1},   {1128, 21, 21, 2, 1},  {1129, 20, 15, 14, 1},
    {1130, 38, 23, 22, 1},   {1131, 38, 36, 30, 1}, {1132, 37, 40, 1, 0},
    {1133, 37, 40, 6, 0},    {1134, 37, 40, 10, 0}, {1135, 37, 40, 5, 0},
    {1136, 37, 40, 1, 0},    {1137, 37, 40, 6, 0},  {1138, 37, 40, 10, 0},
    {1139, 37, 40, 5, 0},    {1140, 34, 35, 1, 0},  {1141, 50, 45, 6, 0},
    {1142, 46, 50, 10, 0},   {1143, 34, 39, 5, 0},  {1144, 34, 35, 1, 0},
    {1145, 34, 35, 6, 0},    {1146, 34, 35, 10, 0}, {1147, 34, 35, 5, 0},
    {1148, 34, 35, 1, 0},    {1149, 34, 35, 6, 0},  {1150, 44, 51, 22, 1},
    {1151, 44, 51, 30, 1},   {1152, 44, 51, 2, 1},  {1153, 44, 51, 14, 0},
    {1154, 44, 51, 22, 0},   {1155, 44, 51, 30, 0}, {1156, 44, 51, 2, 0},
    {1157, 44, 51, 14, 0},   {1158, 44, 51, 22, 0}, {1159, 44, 51, 30, 0},
    {1160, 44, 51, 2, 1},    {1161, 44, 51, 14, 0}, {1162, 44, 51, 22, 0},
    {1163, 44, 51, 30, 0},   {1164, 44, 51, 2, 0},  {1165, 44, 51, 14, 0},
    {1166, 44, 51, 22, 0},   {1167, 44, 51, 30, 0}, {1168, 44, 51, 2, 0},
    {1169, 44, 51, 14, 0},   {1170, 73, 50, 22, 1}, {1171, 73, 50, 30, 1},
    {1172, 73, 50, 2, 1},    {1173, 73, 50, 14, 1}, {1174, 73, 50, 22, 1},
    {1175, 73, 50, 30, 1},   {1176, 73, 50, 2, 1},  {1177, 73, 50, 14, 1},
    {1178, 73, 50, 22, 1},   {1179, 73, 50, 30, 1}, {1180, 73, 61, 2, 1},
    {1181, 73, 61, 14, 1},   {1182, 73, 61, 22, 1}, {1183, 73, 61, 30, 1},
    {1184, 73, 61, 2, 1},    {1185, 73, 61, 14, 1}, {1186, 73, 61, 22, 1},
    {1187, 73, 61, 30, 1},   {1188, 73, 61, 2, 1},  {1189, 73, 61, 14, 1},
    {1190, 73, 61, 22, 1},   {1191, 73, 61, 30, 1}, {1192, 73, 61, 2, 1},
    {1193, 73, 61, 14, 1},   {1194, 73, 61, 22, 1}, {1195, 73, 61, 30, 1},
    {1196, 73, 61, 2, 1},    {1197, 73, 61, 14, 1}, {1198, 73, 61, 22, 1},
    {1199, 73, 61, 30, 1},   {1200, 41, 60, 2, 1},  {1201, 41, 41, 14, 1},
    {1202, 45, 48, 22, 1},   {1203, 20, 16, 30, 1}, {1204, 20, 16, 2, 1},
    {1205, 42, 48, 14, 1},   {1206, 38, 36, 22, 1}, {1207, 20, 29, 30, 1},
    {1208, 28, 19, 2, 1},    {1209, 25, 33, 14, 1}, {1210, 23, 29, 22, 1},
    {1211, 20, 15, 30, 1},   {1212, 20, 15, 2, 1},  {1213, 20, 15, 14, 1},
    {1214, 20, 15, 22, 1},   {1215, 20, 15, 30, 1}, {1216, 20, 15, 2, 1},
    {1217, 20, 15, 14, 1},   {1218, 20, 15, 22, 1}, {1219, 20, 15, 30, 1},
    {1220, 20, 15, 2, 1},    {1221, 20, 15, 14, 1}, {1222, 20, 15, 22, 1},
    {1223, 20, 15, 30, 1},   {1224, 20, 15, 2, 1},  {1225, 20, 15, 14, 1},
    {1226, 20, 15, 22, 1},   {1227, 20, 15, 30, 1}, {1228, 20, 15, 2, 1},
    {1229, 20, 15, 14, 1},   {1230, 43, 41, 10, 0}, {1231, 37, 33, 1, 0},
    {1232, 35, 39, 2, 1},    {1233, 43, 49, 14, 1}, {1234, 20, 39, 22, 1},
    {1235, 20, 15, 30, 1},   {1236, 20, 15, 2, 1},  {1237, 20, 15, 14, 1},
    {1238, 20, 15, 22, 1},   {1239, 20, 15, 30, 1}, {1240, 35, 39, 1, 0},
    {1241, 20, 26, 6, 0},    {1242, 21, 23, 22, 0}, {1243, 22, 29, 5, 0},
    {1244, 32, 27, 1, 0},    {1245, 20, 30, 14, 0}, {1251, 53, 92, 5, 0},
    {1252, 53, 92, 1, 0},    {1253, 53, 92, 6, 0},  {1254, 53, 92, 10, 0},
    {1255, 53, 92, 5, 0},    {1256, 53, 92, 1, 0},  {1257, 53, 92, 6, 0},
    {1258, 53, 92, 10, 0},   {1260, 53, 92, 1, 0},  {1261, 53, 92, 6, 0},
    {1262, 53, 92, 10, 0},   {1263, 53, 92, 5, 0},  {1265, 53, 92, 6, 0},
    {1266, 53, 92, 10, 0},   {1270, 99, 99, 22, 1}, {1271, 99, 99, 30, 1},
    {1272, 99, 99, 2, 1},    {1273, 99, 99, 14, 1}, {1274, 99, 99, 22, 1},
    {1275, 99, 99, 30, 1},   {1276, 99, 99, 2, 1},  {1277, 99, 99, 14, 1},
    {1278, 99, 99, 22, 1},   {1279, 99, 99, 30, 1}, {1280, 48, 59, 2, 1},
    {1281, 48, 59, 14, 1},   {1282, 48, 59, 22, 1}, {1283, 48, 59, 30, 1},
    {1284, 48, 59, 2, 1},    {1285, 55, 61, 14, 1}, {1290, 55, 61, 22, 1},
    {1292, 55, 61, 2, 1},    {1293, 55, 61, 14, 1}, {1295, 65, 73, 30, 1},
    {1300, 65, 73, 2, 1},    {1301, 65, 73, 14, 1}, {1302, 65, 73, 22, 1},
    {1303, 65, 73, 30, 1},   {1304, 65, 73, 2, 1},  {1305, 50, 64, 14, 1},
    {1306, 50, 64, 10, 0},   {1308, 50, 55, 2, 1},  {1309, 50, 55, 14, 1},
    {1310, 20, 20, 22, 0},   {1311, 20, 20, 30, 0}, {1312, 20, 20, 2, 0},
    {1313, 20, 20, 14, 0},   {1314, 20, 20, 22, 0}, {1315, 50, 55, 30, 1},
    {1316, 50, 48, 2, 1},    {1317, 50, 48, 14, 1}, {1318, 50, 48, 22, 1},
    {1319, 50, 48, 30, 1},   {1320, 50, 48, 2, 1},  {1321, 50, 48, 14, 1},
    {1330, 45, 35, 22, 1},   {1331, 42, 40, 30, 1}, {1332, 40, 49, 2, 1},
    {1333, 20, 21, 14, 1},   {1334, 24, 30, 22, 1}, {1335, 47, 50, 30, 1},
    {1336, 28, 22, 2, 1},    {1337, 21, 43, 18, 1}, {1338, 30, 43, 18, 0},
    {1339, 21, 43, 18, 0},   {1340, 30, 43, 18, 0}, {1341, 57, 82, 18, 1},
    {1342, 57, 82, 18, 1},   {1343, 57, 82, 30, 1}, {1344, 57, 82, 2, 1},
    {1345, 26, 79, 6, 0},    {1400, 46, 39, 1, 0},  {1401, 20, 18, 14, 0},
    {1403, 51, 48, 30, 1},   {1404, 51, 48, 2, 1},  {1405, 51, 48, 14, 1},
    {1406, 51, 48, 22, 1},   {1407, 51, 48, 30, 1}, {1408, 51, 48, 2, 1},
    {1409, 51, 48, 14, 0},   {1410, 20, 15, 22, 0}, {1411, 20, 17, 5, 0},
    {1413, 20, 15, 14, 0},   {1419, 40, 41, 30, 0}, {1420, 20, 15, 1, 0},
    {1421, 20, 18, 6, 0},    {1423, 20, 15, 5, 0},  {1430, 30, 30, 10, 0},
    {1432, 20, 19, 1, 0},    {1433, 20, 26, 6, 0},  {1435, 88, 71, 5, 0},
    {1436, 88, 71, 1, 0},    {1437, 88, 71, 6, 0},  {1438, 88, 71, 10, 0},
    {1439, 88, 71, 5, 0},    {1440, 20, 22, 2, 0},  {1441, 20, 15, 6, 0},
    {1442, 20, 28, 10, 0},   {1443, 20, 15, 30, 1}, {1450, 40, 98, 22, 1},
    {1451, 40, 98, 30, 1},   {1452, 40, 98, 2, 1},  {1453, 40, 98, 14, 1},
    {1454, 40, 98, 22, 1},   {1482, 45, 44, 4, 1},  {1483, 45, 45, 4, 1},
    {1484, 36, 39, 4, 0},    {1485, 45, 44, 4, 1},  {1486, 45, 44, 4, 1},
    {1487, 45, 44, 4, 1},    {1488, 45, 44, 4, 1},  {1489, 45, 44, 4, 1},
    {1490, 20, 18, 4, 0},    {1434, 20, 19, 1, 0},  // the island shrine with its way down
};

// Chips of the sample chip sets (pictures_maps.cpp draws them).
constexpr int16_t kFloor = MapChip::Floor;
// Every Tiles grid starts as kFloor, so only walls and decorations need drawing; Room lays kWall
// round the edge unless the chip set is 6, which gets MapChip::Sky instead.
constexpr int16_t kWall = MapChip::Wall;

// A row of chips that each chip set animates, shown along the bottom.
std::span<const int16_t> AnimatedRow(int16_t chipset) {
  // The arrays are static constexpr, so the span returned below points at storage that lives for
  // the whole run; Room lays the chips left to right from x = 2, so the longest row here, five
  // chips, ends at x = 6.
  static constexpr int16_t k2[] = {173, 173, 263};
  static constexpr int16_t k6[] = {150, 240, 123, 124};
  static constexpr int16_t k10[] = {123, 123, 121, 174, 240};
  static constexpr int16_t k14[] = {0, 3, 4, 34, 65};
  static constexpr int16_t k22[] = {30, 3, 33, 64};
  static constexpr int16_t k30[] = {1, 30, 151, 240, 360};
  // Chip sets without a row here, such as 1, 5 and 13, get an empty span, and Room then lays no
  // animated chips for them.
  switch (chipset) {
    case 2: return k2;
    case 6: return k6;
    case 10: return k10;
    case 14: return k14;
    case 22: return k22;
    case 30: return k30;
    default: return {};
  }
}

// A width-by-height grid of chip numbers kept row by row (index x + w * y), but written out column
// by column by Text; every cell starts as kFloor.
class Tiles {
 public:
  // The cell count is multiplied in size_t so that a large width times height cannot overflow int
  // before the vector is sized.
  Tiles(int w, int h) : w_(w), h_(h), chips_(static_cast<size_t>(w) * h, kFloor) {}
  int W() const { return w_; }
  int H() const { return h_; }
  // Cells outside the grid are silently ignored, so fixed shapes such as the rug, the plank and
  // the map-specific walls, and scripted cells that fall outside a small map, are clipped instead
  // of writing past the vector.
  void Set(int x, int y, int16_t chip) {
    if (x >= 0 && x < w_ && y >= 0 && y < h_) chips_[static_cast<size_t>(x) + static_cast<size_t>(w_) * y] = chip;
  }
  // No bounds check here: callers read only cells inside the grid, as Text's loops do.
  int16_t At(int x, int y) const { return chips_[static_cast<size_t>(x) + static_cast<size_t>(w_) * y]; }

  // The file text: size, tiles column by column (a column a line), the
  // unused value, the chip set, the encounter range and the list.
  std::string Text(int16_t chipset, int16_t encounter_min, int16_t encounter_max,
                   std::span<const std::pair<int16_t, int16_t>> formations) const {
    // The first line is the size; for a 20 by 15 map it is "20,15", followed by 20 lines of 15
    // comma-separated chips each. The reserve allows about three characters per chip plus 64 for
    // the trailer.
    std::string s = std::to_string(w_) + "," + std::to_string(h_) + "\r\n";
    s.reserve(s.size() + chips_.size() * 3 + 64);
    // x is the outer loop, so each output line is one column read top to bottom; the comma goes
    // before every value but the first.
    for (int x = 0; x < w_; ++x) {
      for (int y = 0; y < h_; ++y) {
        if (y > 0) s += ',';
        s += std::to_string(At(x, y));
      }
      s += "\r\n";
    }
    // The trailer: a literal 0 line, the chip set, then "min,max" of the encounter range.
    s += "0\r\n" + std::to_string(chipset) + "\r\n" + std::to_string(encounter_min) + "," +
         std::to_string(encounter_max) + "\r\n";
    // The weight,formation list and its "0,0" terminator appear only when encounter_max is
    // nonzero: maps without battles (range 0,0) end at the range line, while world sectors pass
    // 15,40 with an empty list and so write just "0,0".
    if (encounter_max != 0) {
      for (const auto& [weight, formation] : formations) {
        s += std::to_string(weight) + "," + std::to_string(formation) + "\r\n";
      }
      s += "0,0\r\n";
    }
    return s;
  }

 private:
  int w_, h_;
  std::vector<int16_t> chips_;
};

// Whether the commands of event e (their chain and the branches of their
// choices) hold a warp.
bool Warps(const qrzt::Game& g, int e) {
  // Depth-first walk over script indices: open holds chain starts still to follow, beginning with
  // the event's own script, and seen lets every index be visited at most once, so loops and chains
  // shared by several branches end the walk instead of repeating it.
  const qrzt::ScriptTableT& t = g.events.ScriptTable;
  std::vector<int32_t> open = {g.field.EventTable.EventScript(e)};
  std::set<int32_t> seen;
  while (!open.empty()) {
    int32_t i = open.back();
    open.pop_back();
    // A chain stops at an index outside 0..kScriptCount-1 or one already seen; the first OpWarp
    // anywhere returns true at once.
    while (i >= 0 && i < qrzt::kScriptCount && seen.insert(i).second) {
      const int16_t code = t.ScriptCode(i);
      if (code == qrzt::OpWarp) return true;
      // Both choice kinds push the branch start read from the command text with ArgField(text, 1,
      // 3), to be followed once the current chain ends.
      if (code == qrzt::OpChoice || code == qrzt::OpChoiceBottom) {
        open.push_back(qrzt::ArgField(g.events.ScriptText[static_cast<size_t>(i)], 1, 3));
      }
      i = t.ScriptNext(i);
      // A next index of 0 ends the chain, so index 0 is entered only as a chain start or branch
      // target, never as a successor.
      if (i == 0) break;
    }
  }
  return false;
}

// Linear search because kAreaMaps is not sorted by id (1434 comes last); returns the first match,
// or nullptr for ids not in the table, such as the test maps 1 and 301 and the world sectors
// 101..150.
const SampleMap* AreaMap(int16_t id) {
  const auto found =
      std::find_if(std::begin(kAreaMaps), std::end(kAreaMaps), [id](const SampleMap& m) { return m.id == id; });
  return found == std::end(kAreaMaps) ? nullptr : &*found;
}

// A decoration that blocks does not go on a clear cell nor next to one, so
// that it neither covers the cell nor walls it off.
bool NearClear(const MapCells& clear, int x, int y) {
  // Checks the cell itself and its four orthogonal neighbours, not diagonals: with clear = {(5,
  // 10)}, NearClear holds at (5, 10), (4, 10), (6, 10), (5, 9) and (5, 11), but not at (4, 9).
  for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    if (clear.contains({x + dx, y + dy})) return true;
  }
  return false;
}

// Draws in a fixed order, and later steps overwrite earlier ones: edge, scripted clear cells, rug,
// arch, plank, animated row, then the chip-set-specific marker and panels.
Tiles Room(const SampleMap& m, const MapCells& clear) {
  Tiles t(m.width, m.height);
  const int w = m.width, h = m.height;
  // Only chip set 6 edges its rooms with MapChip::Sky; every other chip set gets kWall.
  const int16_t edge = m.chipset == 6 ? MapChip::Sky : kWall;
  // Row 0, row h - 1, column 0 and column w - 1 form the edge ring; it is drawn before the clear
  // cells so that those overwrite it, which is how the wall opens where a warp lands or starts.
  for (int x = 0; x < w; ++x) {
    t.Set(x, 0, edge);
    t.Set(x, h - 1, edge);
  }
  for (int y = 0; y < h; ++y) {
    t.Set(0, y, edge);
    t.Set(w - 1, y, edge);
  }
  // Every scripted cell becomes floor wherever it lies, interior cells included; cells outside the
  // map are dropped by Set.
  for (const auto& [x, y] : clear) t.Set(x, y, kFloor);
  // A rug in the middle, an arch near the top, a plank over water.
  for (int x = w / 2 - 2; x <= w / 2 + 2; ++x) {
    for (int y = h / 2 - 1; y <= h / 2 + 1; ++y) t.Set(x, y, MapChip::Rug);
  }
  for (int x = 2; x <= 4; ++x) t.Set(x, 1, MapChip::Arch);
  // The plank spans three cells ending two short of the right edge: for w = 20, x 15..17 on row 2.
  for (int x = w - 5; x <= w - 3; ++x) t.Set(x, 2, MapChip::Plank);
  // x advances for every chip even when one is skipped, so a skipped chip leaves a gap and the
  // rest keep their columns.
  int x = 2;
  for (const int16_t chip : AnimatedRow(m.chipset)) {
    // A chip whose SampleChipPass is 0 goes in regardless; any other chip is placed only where no
    // clear cell is on or beside (x, h - 2), so it cannot cover or wall off a warp cell.
    if (SampleChipPass(m.chipset, chip) == 0 || !NearClear(clear, x, h - 2)) t.Set(x, h - 2, chip);
    ++x;
  }
  // The marker becomes a blocking chip at (2, 2) and two objects below it.
  if (m.chipset == MapChip::MarkerChipset && w > 4 && h > 6 && !NearClear(clear, 2, 2) &&
      !NearClear(clear, 2, 3) && !NearClear(clear, 2, 4)) {
    t.Set(2, 2, MapChip::Marker);
  }
  // The switch and, right after it, six panels, the switch's count: walking
  // from the switch along the row lights them all and uses the count up, so
  // that they stay lit.
  if (m.chipset == MapChip::PanelChipset) {
    t.Set(3, h / 2, MapChip::PanelSwitch);
    for (int px = 4; px <= 9; ++px) t.Set(px, h / 2, MapChip::Panel);
  }
  return t;
}

void WriteText(const fs::path& file, const std::string& text) {
  // Binary mode keeps the \r\n line ends exactly as built, and trunc replaces any file already
  // there.
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << text;
  // The stream state is checked after writing, so open and write failures both throw; main reports
  // the message and exits with 1, and files after this one are not written.
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

fs::path MapFilePath(const fs::path& out, int16_t id) {
  // The game's name is "mapdata\map NNN.map".
  const std::string name = qrzt::MapFileName(id);
  // Keeps what follows the first backslash and puts it under out/mapdata; if the name had no
  // backslash, find returns npos, npos + 1 wraps to 0 and the whole name is used.
  return out / "mapdata" / name.substr(name.find('\\') + 1);
}

}  // namespace

// A view over the static table, valid for the whole run; it holds the same entries, in the same
// order, that WriteMaps writes.
std::span<const SampleMap> SampleAreaMaps() { return kAreaMaps; }

// Map 1001 is land of the world chip set: sea at its edges, shallows inside
// them, a pond, and a patch of the chips that choose its upper sky zone. A
// strip of land on row 36 reaches the ring one step inside the edge, where
// the way in from the world sector lands (2, 36) and the ring leads out.
Tiles WorldRoom(const SampleMap& m) {
  Tiles t(m.width, m.height);
  for (int x = 0; x < m.width; ++x) {
    for (int y = 0; y < m.height; ++y) {
      // Every cell is classed by its distance to the nearest border: on this 100 by 100 map,
      // distance 0..4 is sea, 5..6 shallows and 7 or more grass, so (3, 50) is sea, (5, 50)
      // shallows and (7, 50) grass.
      const int edge = std::min(std::min(x, y), std::min(m.width - 1 - x, m.height - 1 - y));
      t.Set(x, y, edge < 5 ? WorldChip::Sea : edge < 7 ? WorldChip::Shallows : WorldChip::Grass);
    }
  }
  for (int x = 50; x <= 52; ++x) {
    for (int y = 40; y <= 42; ++y) t.Set(x, y, WorldChip::Sea);
  }
  // A 3 by 3 block of consecutive chips per row, each row 30 chips further on: row 40 gets
  // 399..401, row 41 gets 429..431, row 42 gets 459..461.
  for (int x = 60; x <= 62; ++x) {
    for (int y = 40; y <= 42; ++y) t.Set(x, y, static_cast<int16_t>(399 + 30 * (y - 40) + (x - 60)));
  }
  // Overwrites sea at x 1..4 and shallows at x 5..6 on row 36, joining the land to the grass that
  // starts at x = 7; drawn last, so nothing covers it.
  for (int x = 1; x <= 6; ++x) t.Set(x, 36, WorldChip::Grass);
  return t;
}

// The canal (map 573) is water from its southern way out to its northern
// one, wide enough for the ship that the party sails through it.
void CanalWater(Tiles& t) {
  // A channel five cells wide, x 28..32, running from y 6 to y 42; it is drawn after Room, so it
  // replaces any floor or scripted clear cell there.
  for (int y = 6; y <= 42; ++y) {
    for (int x = 28; x <= 32; ++x) t.Set(x, y, MapChip::Water);
  }
}

// The sealed tablet (map 1153) stands in an alcove: (18, 16) below it is
// the only cell from which it can be examined, and the party never stands
// on it, so the warps that carry the party on keep it on (18, 16).
void TabletAlcove(Tiles& t) {
  // Six walls fill x 17..19 on rows 14 and 15; drawn after Room, they override any clear floor
  // there, leaving (18, 16) as the open cell below.
  for (const auto& [x, y] : {std::pair{17, 14}, {18, 14}, {19, 14}, {17, 15}, {18, 15}, {19, 15}})
    t.Set(x, y, kWall);
}

// The demon king's floor (maps 1309 and 1315): a wall above his tile
// (9, 11), so that the party meets him from one of the three tiles from
// which the falling floors carry it on.
void DemonKingsFloor(Tiles& t) { t.Set(9, 10, kWall); }

// One Game, kept on the heap, serves every pass: for each survey flag set and each survey map id,
// EnterScriptedTables sets up its tables, and the cells found are gathered in one set per map, so
// a cell counts if any flag set makes it a warp cell, and duplicates collapse.
std::map<int16_t, MapCells> ScriptedCells() {
  auto game = std::make_unique<qrzt::Game>();
  qrzt::Game& g = *game;
  std::map<int16_t, MapCells> cells;
  for (const qrzt::SurveyState& flags : qrzt::SurveyFlagSets()) {
    for (const int16_t id : qrzt::SurveyMapIds()) {
      qrzt::EnterScriptedTables(g, id, flags);
      // First, landing cells: every absolute OpWarp among all script commands adds its target cell
      // to the target map's set, whichever map holds the warp.
      for (int i = 0; i < qrzt::kScriptCount; ++i) {
        const std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
        // A relative warp lands wherever the party stands.
        if (g.events.ScriptTable.ScriptCode(i) != qrzt::OpWarp || text.starts_with('+') || text.starts_with('-')) {
          continue;
        }
        // The target map comes from ArgField(text, 1, 4) and the cell from ArgField(text, 6, 3)
        // and ArgField(text, 10, 3); a map value outside 0..INT16_MAX is dropped so the int16_t
        // cast cannot wrap to another id.
        const int32_t map = qrzt::ArgField(text, 1, 4);
        if (map < 0 || map > INT16_MAX) continue;
        cells[static_cast<int16_t>(map)].insert({qrzt::ArgField(text, 6, 3), qrzt::ArgField(text, 10, 3)});
      }
      // Second, starting cells: only maps in kAreaMaps are scanned, within their table width and
      // height; survey ids without an entry still contribute the landing cells above.
      const SampleMap* m = AreaMap(id);
      if (m == nullptr) continue;
      const qrzt::EventTableT& events = g.field.EventTable;
      for (int x = 0; x < m->width; ++x) {
        for (int y = 0; y < m->height; ++y) {
          // Every event layer is checked; event ids outside 1..kEventCount-1 are skipped.
          for (int layer = 0; layer < qrzt::kEventLayers; ++layer) {
            const int16_t e = g.field.EventGrid(x, y, layer);
            if (e <= 0 || e >= qrzt::kEventCount) continue;
            const int16_t trigger = events.EventTrigger(e);
            // A cell is kept when its event has trigger TriggerStep or trigger value 3 and Warps
            // finds a warp in its commands or choice branches; it is stored under the map being
            // scanned.
            if ((trigger == qrzt::TriggerStep || trigger == 3) && Warps(g, e)) cells[id].insert({x, y});
          }
        }
      }
    }
  }
  return cells;
}

// Chip set 13 gets the world-land layout, which ignores the clear cells; every other chip set gets
// Room. The per-map changes run after, so they override both.
std::string AreaMapText(const SampleMap& m, const MapCells& clear) {
  Tiles t = m.chipset == 13 ? WorldRoom(m) : Room(m, clear);
  if (m.id == 573) CanalWater(t);
  if (m.id == 1153) TabletAlcove(t);
  if (m.id == 1309 || m.id == 1315) DemonKingsFloor(t);
  // Maps without battles write a 0,0 range and no list.
  if (!m.encounters) return t.Text(m.chipset, 0, 0, {});
  // The port town's mansion cellar is walked with no rest between its
  // rooms: it meets only pairs of its level (formations 4k and 4k + 1).
  const bool cellar = m.id >= 525 && m.id <= 536;
  // Non-cellar maps get formations first..first + 2 with weights 3, 2, 1: map 620 gives first = 21
  // and the list 3,21 / 2,22 / 1,23.
  const int first = 1 + m.id % 100;
  // The cellar rounds first down to a multiple of 4 and reuses it for the third slot: map 530
  // gives first = 31, f = 28 and the list 3,28 / 2,29 / 1,28, so only 28 and 29 appear.
  const int16_t f = static_cast<int16_t>(cellar ? 4 * (first / 4) : first);
  const std::pair<int16_t, int16_t> list[] = {
      {3, f}, {2, static_cast<int16_t>(f + 1)}, {1, static_cast<int16_t>(cellar ? f : f + 2)}};
  // Every map with battles gets the encounter range 10..30.
  return t.Text(m.chipset, 10, 30, list);
}

std::string SectorMapText(const qrzt::WorldState& world, int16_t id) {
  Tiles t(100, 100);
  // The 50 sector ids split into two groups of 25: w = (id - 101) / 25 is WorldTileMap's third
  // argument, and k picks a 100-cell block in a 5 by 5 grid, column k % 5 and row k / 5. Map 133
  // gives w = 1 and k = 7, and so copies x 200..299, y 100..199 with third argument 1.
  const int w = (id - 101) / 25, k = (id - 101) % 25;
  for (int x = 0; x < 100; ++x) {
    for (int y = 0; y < 100; ++y) t.Set(x, y, world.WorldTileMap(100 * (k % 5) + x, 100 * (k / 5) + y, w));
  }
  // Sectors use chip set 13, range 15..40 and an empty list, so the file ends with 0,0.
  return t.Text(13, 15, 40, {});
}

std::string TestMapText(int16_t id) {
  // Map 1: the exits along the bottom row; map 301: exits all round.
  const SampleMap m = id == 1 ? SampleMap{1, 20, 15, 1, 0} : SampleMap{301, 40, 40, 1, 0};
  Tiles t = Room(m, {});
  // The bottom row of both maps becomes floor; map 301 also opens row 0 here and columns 0 and w -
  // 1 below.
  for (int x = 0; x < m.width; ++x) {
    t.Set(x, m.height - 1, kFloor);
    if (id == 301) t.Set(x, 0, kFloor);
  }
  if (id == 1) {
    // A wall to walk round, from row 7 down to the room's bottom wall, and
    // a row of the one-way chips, one of each passability code.
    for (int y = 7; y <= m.height - 2; ++y) t.Set(7, y, kWall);
    // The one-way chips run along row 11 from x = 11, one cell per chip number from First to Last.
    for (int16_t c = OneWayChip::First; c <= OneWayChip::Last; ++c) t.Set(11 + c - OneWayChip::First, 11, c);
  }
  // The id test sits in the loop condition, so for map 1 this loop does nothing; for map 301 it
  // opens the left and right columns, corners included.
  for (int y = 0; id == 301 && y < m.height; ++y) {
    t.Set(0, y, kFloor);
    t.Set(m.width - 1, y, kFloor);
  }
  return t.Text(m.chipset, 0, 0, {});
}

void WriteMaps(const fs::path& out) {
  // The mapdata directory is made first because WriteText only opens files and an ofstream does
  // not create folders.
  fs::create_directories(out / "mapdata");
  // The survey runs once for all maps; a table map with no scripted cells gets an empty set and so
  // a closed room.
  const std::map<int16_t, MapCells> clear = ScriptedCells();
  for (const SampleMap& m : kAreaMaps) {
    const auto found = clear.find(m.id);
    WriteText(MapFilePath(out, m.id), AreaMapText(m, found == clear.end() ? MapCells{} : found->second));
  }
  for (const int16_t id : {int16_t{1}, int16_t{301}}) WriteText(MapFilePath(out, id), TestMapText(id));
  // The world state is filled by FillSampleWorldMaps before the 50 sector files 101..150 are cut
  // from it; the chip set files are written last.
  const auto world = std::make_unique<qrzt::WorldState>();
  FillSampleWorldMaps(*world);
  for (int16_t id = 101; id <= 150; ++id) WriteText(MapFilePath(out, id), SectorMapText(*world, id));
  WriteChipsets(out);
}

}  // namespace sampledata
