#include "pictures_passability.h"

namespace sampledata {

namespace {

constexpr int16_t kPass[OneWayChip::Last - OneWayChip::First + 1] = {1000, 100, 10, 1, 2000, 1110, 111};

}  // namespace

int16_t OneWayChipPass(int c) {
  if (c < OneWayChip::First || c > OneWayChip::Last) return -1;
  return kPass[c - OneWayChip::First];
}

bool DrawOneWayChip(art::Canvas& canvas, int set, int c) {
  const int16_t pass = OneWayChipPass(c);
  if (pass < 0) return false;
  const int x = 16 * (c % 30), y = 16 * (c / 30);
  canvas.Fill({x, y, 16, 16}, art::Pale(set));
  // The digits: thousands the top side, hundreds the right, tens the left,
  // units the bottom; a 1 draws a bar on that side.
  const art::RgbColor bar = art::Dark(set + 5);
  if (pass / 1000 == 1) canvas.Fill({x, y, 16, 3}, bar);
  if (pass / 100 % 10 == 1) canvas.Fill({x + 13, y, 3, 16}, bar);
  if (pass / 10 % 10 == 1) canvas.Fill({x, y, 3, 16}, bar);
  if (pass % 10 == 1) canvas.Fill({x, y + 13, 16, 3}, bar);
  if (pass / 1000 == 2) canvas.Micro(x + 6, y + 5, "2", bar);
  return true;
}

}  // namespace sampledata
