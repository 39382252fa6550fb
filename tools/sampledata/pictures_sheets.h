// The painters of the sample pictures, one per kind of picture; each returns
// the finished canvas in the geometry of pictures_geometry.h. Writing them to
// files is WritePictures' job (pictures.cpp).
#pragma once

#include "pictures_art.h"

namespace sampledata::sheets {

// Battle pictures (pictures_battle.cpp).
art::Canvas EnemySheet(int sheet);  // 1..14
art::Canvas FaceSheet();
art::Canvas HitSheet();
art::Canvas WeaponSheet();
art::Canvas EffectSheet(int index);  // 0..2
art::Canvas ActionPicture(int number);
art::Canvas Battlefield(int number);  // 101..147
art::Canvas BattleScrollSheet();
// Party battle sheet of a character code and job; job 0 with codes 4..7
// gives their fixed sheets, changed set gives the changed form of codes 0..3.
art::Canvas BattleChara(int character, int job, bool changed);

// Field and interface pictures (pictures_field.cpp).
art::Canvas SystemSheet();
// field2.bmp (variant 2), field4.bmp (variant 4) and field\field5NN.bmp
// (variant 5NN).
art::Canvas Backdrop(int variant);
art::Canvas NameEntrySheet();
art::Canvas CharacterSheet();
art::Canvas ObjectSheet();

}  // namespace sampledata::sheets
