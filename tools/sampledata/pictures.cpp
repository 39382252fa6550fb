// Writes every picture of the sample data set: the fixed pictures start-up
// loads and the numbered ones the game asks for later (backdrops, action
// pictures, battlefields, party battle sheets).
#include <filesystem>
#include <string>

#include "gif_writer.h"
#include "pictures_sheets.h"
#include "platform/picture.h"
#include "sampledata.h"

namespace sampledata {

namespace {

std::string ThreeDigits(int n) {
  std::string s = std::to_string(n);
  while (s.size() < 3) s.insert(s.begin(), '0');
  return s;
}

void Bmp(const art::Canvas& c, const fs::path& file) { platform::SaveBmp(c.Surface(), file); }
void Gif(const art::Canvas& c, const fs::path& file) { SaveGif(c.Surface(), file); }

}  // namespace

void WritePictures(const fs::path& out) {
  for (const char* folder : {"battle", "battlefield", "battlechara", "field"}) {
    fs::create_directories(out / folder);
  }
  // Start-up pictures.
  for (int sheet = 1; sheet <= kEnemySheetCount; ++sheet) {
    Bmp(sheets::EnemySheet(sheet), out / ("enemy" + ThreeDigits(sheet) + ".bmp"));
  }
  Bmp(sheets::FaceSheet(), out / "battle001.bmp");
  Bmp(sheets::HitSheet(), out / "battle101.bmp");
  Bmp(sheets::WeaponSheet(), out / "battle201.bmp");
  for (int i = 0; i < 3; ++i) {
    Bmp(sheets::EffectSheet(i), out / ("battle" + std::to_string(301 + i) + ".bmp"));
  }
  Bmp(sheets::SystemSheet(), out / "field1.bmp");
  Bmp(sheets::Backdrop(2), out / "field2.bmp");
  Bmp(sheets::NameEntrySheet(), out / "field3.bmp");
  Bmp(sheets::Backdrop(4), out / "field4.bmp");
  Bmp(sheets::CharacterSheet(), out / "field001.bmp");
  Bmp(sheets::ObjectSheet(), out / "field101.bmp");
  Bmp(sheets::BattleScrollSheet(), out / "field" / "field550.bmp");
  for (const int n : kBackdropPictures) {
    Bmp(sheets::Backdrop(n), out / "field" / ("field" + std::to_string(n) + ".bmp"));
  }
  // Battlefields by background id + 100.
  for (int n = kFirstBattlefield; n <= kLastBattlefield; ++n) {
    Gif(sheets::Battlefield(n), out / "battlefield" / (std::to_string(n) + ".gif"));
  }
  // Action pictures.
  for (int n = kFirstActionPicture; n <= kLastActionPicture; ++n) {
    Gif(sheets::ActionPicture(n), out / "battle" / (std::to_string(n) + ".gif"));
  }
  for (const int n : kExtraActionPictures) {
    Gif(sheets::ActionPicture(n), out / "battle" / (std::to_string(n) + ".gif"));
  }
  // Party battle sheets: codes 0..3 by job, their changed forms, and the
  // fixed sheets of codes 4..7.
  const fs::path chara = out / "battlechara";
  for (int code = 0; code < 4; ++code) {
    for (int job = 1; job <= kLastBattleCharaJob; ++job) {
      Gif(sheets::BattleChara(code, job, false), chara / (std::to_string(code * 100 + job + 100) + ".gif"));
    }
    Gif(sheets::BattleChara(code, 0, true), chara / (std::to_string(code * 100 + 150) + ".gif"));
  }
  constexpr int kFixedSheets[] = {248, 348, 448, 148};  // codes 4, 5, 6, 7
  for (int code = 4; code < 8; ++code) {
    Gif(sheets::BattleChara(code, 0, false), chara / (std::to_string(kFixedSheets[code - 4]) + ".gif"));
  }
}

}  // namespace sampledata
