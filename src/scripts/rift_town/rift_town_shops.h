// The shop rows of the rift town, sold in the same rows before and after
// the town returned to the world.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "events/event_state.h"

namespace qrzt::rift_shops {

struct Row {
  int32_t row;
  int16_t kind;
  std::initializer_list<int16_t> goods;
};

// The equipment shop: two weapon counters, armour and accessories.
inline constexpr Row kWeapons{1, ShopKindWeapons, {150, 155, 161, 225, 246, 265, 301, 345}};
inline constexpr Row kMoreWeapons{4, ShopKindWeapons, {110, 182, 1213, 1214, 1215, 1216, 330}};
inline constexpr Row kArmour{2, ShopKindArmour, {428, 458, 480, 567, 576, 586, 857, 858}};
inline constexpr Row kAccessories{3, ShopKindAccessories, {805, 817, 818, 819, 837, 850, 855, 856}};

// The inn house: the inn and two item shops.
inline constexpr Row kInn{1, ShopKindInn, {500}};
inline constexpr Row kItems{2, ShopKindItems, {14, 1206, 4, 21, 22, 23, 74}};
inline constexpr Row kMoreItems{3, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13}};

}  // namespace qrzt::rift_shops
