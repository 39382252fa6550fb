// The argument formats of the event commands and conditions: values written
// in the columns and digits the game's tables use, read back as the
// commands read them, and texts that would be read otherwise named.
#include "events/command_formats.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "events/event_state.h"
#include "field/field_state.h"

namespace qrzt {
namespace {

struct Written {
  int16_t code;
  std::vector<int32_t> values;
  std::string text;  // the free text, for the commands that take one
  std::string arg;   // the argument as the game's tables write it
};

// Rows as the game's tables give them, one or two per kind of layout.
const Written kWritten[] = {
    {OpWarp, {510, 28, 11, 2, 1}, "", "0510 028 011 2 1"},
    {OpWarp, {1, 0, 0, 0, 0}, "", "+001 000 000 0 0"},  // relative: a sign and three digits
    {OpWarp, {-2, 0, -1, 0, 0}, "", "-002 000 -01 0 0"},
    {OpSetFlag, {170, 1}, "", "0170 1"},
    {OpWalkerStep, {1, 1, 0, 0, 9, 2, 1}, "", "1 01 0 0 09 02 1"},
    {OpItem, {8, 1, 0}, "", "0008 1 0"},
    {OpGold, {0, 250}, "", "0 00000250"},
    {OpGrantJob, {99, 8}, "", "99 008"},
    {OpFace, {0, 5}, "", "00 5"},
    {OpWait, {10}, "", "00010"},
    {OpShake, {999, 999}, "", "999 999"},
    // The steps are read from four columns: three digits after a blank, or
    // a sign and three digits that take the blank.
    {OpPanView, {-64, 0, -2, 0}, "", "-064 0000 -02 000"},
    {OpPanView, {0, -416, 0, -416}, "", "0000 -416 000-416"},
    {OpShowOverlay, {3, 120, 40, 0, 0, 80, 60}, "", "003 120 040 000 000 080 060"},
    {OpMoveOverlay, {-64, 0, -2, 0}, "", "-064 0000 -02 000"},
    {OpFlashColor, {20, 255, 0, 128}, "", "020 255 000 128"},
    {OpLearnRecipe, {3}, "", "03"},
    {OpPlaceKnown, {21}, "", "021"},
    {OpSound, {806}, "", "0806"},
    {OpMusic, {85}, "", "085"},
    {OpRecoverParty, {}, "", ""},
    {OpChoice, {3}, "行く？◆はい◆いいえ", "003 行く？◆はい◆いいえ"},
    {OpMessage, {}, "*1「いくぞ！」", "*1「いくぞ！」"},
};

TEST(CommandFormats, ValuesAreWrittenAsTheTablesWriteThemAndReadBack) {
  for (const Written& w : kWritten) {
    SCOPED_TRACE(w.arg);
    const ArgFormat* format = CommandFormatOf(w.code, w.arg);
    ASSERT_NE(format, nullptr);
    std::string fault;
    EXPECT_EQ(FormatArg(*format, std::span<const int32_t>(w.values), w.text, &fault), w.arg);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(ReadArgFields(*format, w.arg), w.values);
    EXPECT_EQ(CommandArgFault(w.code, w.arg), std::nullopt);
  }
}

// Texts a command reads otherwise than they look, or not at all, with the
// text they read as (or the fault).
TEST(CommandFormats, TextsTheirCommandWouldReadOtherwiseAreNamed) {
  const struct {
    int16_t code;
    const char* arg;
    const char* reads_as;  // CanonicalCommandArg: what the command reads
    const char* fault;     // a part of the fault named
  } cases[] = {
      {OpSetFlag, "170 1", "0170 0", "reads as \"0170 0\""},       // flag 170 cleared
      {OpWarp, "0510 028 011 2", "0510 028 011 2 0", "reads as"},  // a warp without its wipe
      {OpSound, "806", "0806", "reads as \"0806\""},               // the same sound, three digits
      {OpWait, "0030", "00030", "reads as"},
      {OpWalkerStep, "1 00 0 0 01 02 0", "1 01 0 0 01 02 0", "reads as"},  // the unread count column
      {OpSetFlag, "3000 1", "3000 1", "flag 3000 lies outside 0..2999"},
      {OpLeaderOverride, "05", "05", "member 5 lies outside 0..4"},
      {OpRecoverParty, "x", "", "reads as \"\""},  // it reads nothing
      {60, "", "", "command code 60 has no argument format"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    EXPECT_EQ(CanonicalCommandArg(c.code, c.arg), c.reads_as);
    const auto fault = CommandArgFault(c.code, c.arg);
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
  }
  // A choice's separator column holds any character.
  EXPECT_EQ(CommandArgFault(OpChoice, "003　行く？◆はい◆いいえ"), std::nullopt);
  EXPECT_EQ(CommandArgFault(OpChoice, "003,行く？◆はい◆いいえ"), std::nullopt);
}

TEST(CommandFormats, ConditionsAreReadAsTheConditionTestReadsThem) {
  EXPECT_EQ(ConditionArgFault(CondFlagSet, "0078"), std::nullopt);
  EXPECT_EQ(ConditionArgFault(CondWalkerAt, "01 05 07"), std::nullopt);
  EXPECT_EQ(ConditionArgFault(CondCounterSet, ""), std::nullopt);
  EXPECT_EQ(CanonicalConditionArg(CondFlagSet, " 1020"), "1020");  // the blank of a number written as text
  EXPECT_EQ(CanonicalConditionArg(CondFlagSet, "078"), "0078");
  EXPECT_TRUE(ConditionArgFault(CondFlagSet, "078").has_value());
  const auto fault = ConditionArgFault(CondFlagSet, "3000");
  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(fault->find("flag 3000 lies outside"), std::string::npos) << *fault;
  EXPECT_TRUE(ConditionArgFault(9, "1").has_value());  // a kind without a test
}

TEST(CommandFormats, CommandsReadTheirFieldsThroughTheirFormats) {
  // A sign before a warp's map gives the relative warp's format.
  EXPECT_EQ(ReadCommandArgs<EventOpCode::OpWarp>("0510 028 011 2 1"), (std::array<int32_t, 5>{510, 28, 11, 2, 1}));
  EXPECT_EQ((ReadCommandArgs<EventOpCode::OpWarp, true>("-001 002 -01 0 1")),
            (std::array<int32_t, 5>{-1, 2, -1, 0, 1}));
  EXPECT_EQ(CommandText<EventOpCode::OpChoice>("040　どうする？"), "どうする？");
}

}  // namespace
}  // namespace qrzt
