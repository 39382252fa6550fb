// The party record screens: the record of one story member rolls up the
// screen (name, level and job, HP and MP, experience, stats, equipment and
// every learned ability); X, Z or S rolls it four times as fast. When it has
// rolled off, the event waiting for it goes on.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "events/screen_effects_families.h"
#include "party/member_stats.h"
#include "ui/keys.h"

namespace qrzt::fx {

namespace {

constexpr int32_t kRowHeight = 18;
constexpr int32_t kScrollSpeed = 3;
constexpr int kLastAbility = 999;

// A label followed by a number written with a leading blank (a minus sign
// for a negative number).
class LabelNumber {
 public:
  LabelNumber(std::string_view label, int64_t n) {
    const int len = std::snprintf(text_.data(), text_.size(), "%.*s%s%lld", static_cast<int>(label.size()),
                                  label.data(), n >= 0 ? " " : "", static_cast<long long>(n));
    size_ = len < 0 ? 0 : std::min(static_cast<size_t>(len), text_.size() - 1);
  }
  operator std::string_view() const { return {text_.data(), size_}; }

 private:
  std::array<char, 64> text_{};
  size_t size_ = 0;
};

// Draws the texts of one rolling row; rows off the screen are skipped.
class Roll {
 public:
  Roll(Game& g, int32_t scroll) : g_(g), scroll_(scroll) {}
  void Put(int32_t row, int32_t x, std::string_view text) {
    const int32_t y = 240 + kRowHeight * row - scroll_;
    if (y > -kRowHeight * 2 && y < 240) Text(g_, x, y, text);
  }

 private:
  Game& g_;
  int32_t scroll_;
};

std::string_view AbilityText(const Game& g, int a) {
  const std::string& shown = g.db.AbilityTexts.DisplayName(a);
  return shown.empty() ? std::string_view(g.db.AbilityTexts.Name(a)) : std::string_view(shown);
}

// A name column of a text table by an id taken from the records; nothing
// for an id outside the table.
template <typename Table>
std::string_view NameOf(const Table& t, int32_t id) {
  return Table::InBounds(id, 0) ? std::string_view(t(static_cast<int>(id), 0)) : std::string_view();
}

}  // namespace

int RecordMember(const Game& g, int16_t effect) {
  static constexpr int32_t kCharacterOf[4] = {2, 1, 0, 3};  // effects 48..51
  const int32_t code = kCharacterOf[effect - FxPartyRecord];
  for (int m = 3; m >= 0; --m) {
    if (g.party.PartyRecord.Character(m) == code) return m;
  }
  return 0;
}

int32_t PartyRecord(Game& g, int16_t effect, int32_t f) {
  const int m = RecordMember(g, effect);
  const PartyRecordTable& rec = g.party.PartyRecord;

  // Fast forward while X, Z or S is pressed.
  if (AnyPressed(g, {'X', 'Z', 'S'})) f += 3;

  Paint(g, kWhite);
  Roll roll(g, kScrollSpeed * f);
  const auto stat = [&](int32_t k) { return GetMemberStat(g, m, k); };

  roll.Put(0, 50, g.party.PartyNames(m, 0));
  roll.Put(1, 80, LabelNumber("ＬＥＶＥＬ", rec.Level(m)));
  roll.Put(1, 180, NameOf(g.db.JobTexts, rec.Job(m)));
  roll.Put(2, 80, LabelNumber("ＨＰ　", stat(StatMaxHp)));
  roll.Put(2, 180, LabelNumber("ＭＰ　", stat(StatMaxMp)));
  roll.Put(3, 80, LabelNumber("ＥＸＰ　", rec.Exp(m)));
  roll.Put(4, 80, LabelNumber("力　　　", stat(StatStrength)));
  roll.Put(4, 180, LabelNumber("体力　　", stat(StatVitality)));
  roll.Put(5, 80, LabelNumber("魔力　　", stat(StatMagic)));
  roll.Put(5, 180, LabelNumber("早さ　　", stat(StatSpeed)));
  roll.Put(6, 80, LabelNumber("攻撃力　", stat(StatAttack)));
  roll.Put(6, 180, LabelNumber("防御力　", stat(StatDefence)));
  roll.Put(7, 80, LabelNumber("魔法防御", stat(StatMagicDefence)));
  roll.Put(7, 180, LabelNumber("回避率　", stat(StatEvasion)));
  roll.Put(8, 80, "装備");
  const int32_t worn[5] = {rec.RightHand(m), rec.LeftHand(m), rec.Head(m), rec.Body(m), rec.Accessory(m)};
  for (int i = 0; i < 5; ++i) roll.Put(8 + i, 130, NameOf(g.db.ItemTexts, worn[i]));
  roll.Put(13, 80, "習得アビリティ");

  // Learned abilities two to a row; one without any name takes no place.
  int32_t n = 0;
  for (int a = 1; a <= kLastAbility; ++a) {
    if (g.party.LearnedAbilities(m, a) <= 0) continue;
    const std::string_view text = AbilityText(g, a);
    if (text.empty()) continue;
    roll.Put(14 + n / 2, n % 2 == 0 ? 50 : 165, text);
    ++n;
  }
  const int32_t last = (n - 1) / 2;  // truncated toward zero: 0 for n = 0
  roll.Put(last + 15, 110, "総習得アビリティ数");
  roll.Put(last + 15, 250, LabelNumber("", n));

  // Ends when the last row is 60 pixels above the top, and lets the event
  // that waits for the record go on.
  if (kRowHeight * last + 570 < kScrollSpeed * f) {
    g.GameVars[FieldFlashColor] = 1;
    return 0;
  }
  return f;
}

}  // namespace qrzt::fx
