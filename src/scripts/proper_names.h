// The proper names of the story: the places of the world (one name per
// place number, as the world map's captions and the overview show them) and
// the people the towns speak of. Every area script takes its names from here,
// so a place is called the same in every chapter.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qrzt::names {

// Places by number 1..56 (0 is no place), each named for what its
// entrance leads into. Two entrances that lead into one place share its
// name.
inline constexpr std::array<const char*, 57> kPlaces = {
    "",
    "ミナモの洞窟",      // 1: the cave where the story begins
    "リトの村",          // 2: the party's home town
    "カルネ港",          // 3: the port town
    "カルネの屋敷",      // 4: the port town's mansion
    "学者の町トゥーレ",  // 5
    "ウミネコの岬",      // 6: the spot where the riding-bird boy's key item lies
    "水晶の洞窟",        // 7: the cave whose crystal turns into a monster
    "ホロの森",          // 8
    "風車の町セラ",      // 9
    "船の墓場",          // 10: where the old ships lie, and the airship
    "さいはての岬",      // 11: the cape of the timed crossing and of the outer world
    "闘技場",            // 12
    "隊商の野営地",      // 13: the travelling caravan's camp
    "運河の水門",        // 14: the canal crossing
    "飛空艇の工房",      // 15: the airship engineer's workshop
    "竜の巣穴",          // 16: the cave down to a dragon's lair
    "封印の塔",          // 17: the tower of the seal guardian
    "さいはての塔",      // 18: the last tower
    "守護者の城",        // 19: the castle of the guardians' trial
    "石の迷宮",          // 20: the temple passage that loops
    "古代の塔",          // 21: the sealed tower of the inland sea
    "たましいの祠",      // 22: the island shrine where the monsters' souls gather
    "みなしごの家",      // 23: the orphanage that keeps an inn
    "霧の湖",            // 24: the dial-locked dungeon
    "魔道士の町ノーラ",  // 25: the coast town of mages
    "オルディア王国",    // 26: the forest kingdom's town
    "川辺の家",          // 27: the lone house by the river
    "白砂の洞窟",        // 28 and 29: the cave passage with two mouths
    "白砂の洞窟",
    "ほのおの山",    // 30: the volcano east of the forest kingdom
    "火守りの村",    // 31: the village by the volcano
    "黒霧の森",      // 32: the forest where the antagonist waits
    "炎の神殿",      // 33: the ruins of copied floors
    "忘れられた島",  // 34: where the riding-bird boy has his hut
    "駆け鳥の森",    // 35: the riding-bird boy's forest
    "常夏の町",      // 36: the resort town
    "石板の洞窟",    // 37: the cave of the sealed tablet
    "海賊の隠れ家",  // 38: the old man's hut
    "駆け鳥の聖域",  // 39 and 42: the riding birds' ruins
    "時の回廊",      // 40: the bard's cave
    "古井戸の底",    // 41: where the old man keeps the party's records
    "駆け鳥の聖域",
    "ささやきの森",    // 43: the forest of speaking trees
    "風鳴りの砂漠",    // 44: where the swordsman's spirit waits
    "城下町バルガン",  // 45: the military kingdom's town
    "王家の塔",        // 46: the tower of the royal line
    "墓標の丘",        // 47 and 48: the hilltop of the knight's graves
    "墓標の丘",
    "光の聖域",        // 49: the sanctuary
    "月影の洞窟",      // 50: the witch's dwelling
    "浮遊大陸",        // 51
    "南の島",          // 52: the island passages
    " 世界のへそ",     // 53: its caption begins with a blank
    "しおさいの町",    // 54: the town of the continent risen from the sea
    "召喚士の隠れ里",  // 55: the summoners' village
    "虚空の門",        // 56
};

// The place's name, empty for a number without one.
inline std::string Place(int32_t place) {
  return place > 0 && place < static_cast<int32_t>(kPlaces.size()) ? kPlaces[static_cast<size_t>(place)] : "";
}

// Buildings whose doors show their names.
inline constexpr const char* kBeginnersHall = "見習いの館";
inline constexpr const char* kSailorsHouse = "船乗りの家";
inline constexpr const char* kCellar = "屋敷の地下道";        // under the port-town mansion
inline constexpr const char* kTransportGate = "転送の門";     // behind the cellar's shut door
inline constexpr const char* kGateFarSide = "見知らぬ地";     // where the gate leads in the changed world
inline constexpr const char* kInnerWorld = "リリィの夢の中";  // the mansion girl's inner world

// People the towns speak of.
inline constexpr const char* kScholar = "トゥーレの学者ベルン";  // studies the crystals
inline constexpr const char* kMansionGirl = "リリィ";            // the girl of the port-town mansion

// The castle town and its castle (maps 552..562): the castle, the kingdom's
// ship's builder and her father, whose mansion stands in the town.
inline constexpr const char* kCastle = "セラ城";
inline constexpr const char* kShipBuilder = "ティルダ";
inline constexpr const char* kBuildersFather = "オルセン";

// The ship graveyard, the airship's resting place and the airship workshop
// (maps 563..574); the builder who flies the airship is kShipBuilder.
inline constexpr const char* kAirshipRest = "飛空艇の眠る入り江";  // the graveyard's last cove

// The forest temple and the coast town of mages (maps 549..551, 580..585).
inline constexpr const char* kForestTemple = "ホロの森の神殿";  // rises in the forest clearing
inline constexpr const char* kSeaTowerByname =
    "海のしるべ";                                     // the coast town's word for the tower in the western sea
inline constexpr const char* kSage = "大賢者オルド";  // the coast town's greatest mage

// The ancient tower and its crystal chamber (maps 590..601 and 870).
inline constexpr const char* kTowerBasement = "古代の塔　地下";
inline constexpr const char* kTowerDepths = "古代の塔　最深部";  // the basement's deepest floor
inline constexpr const char* kBard = "ロンド";                   // the travelling bard of the drained tower
inline constexpr const char* kAntagonist = "ヴァルグ";           // who waits behind the tower's crystal
inline constexpr const char* kSummonedBeast = "ガルム";          // the creature he calls forth
inline constexpr const char* kCrystalBeasts = "晶獣";            // creatures made with crystal shards
inline constexpr const char* kDragoonKingdom = "バルガン王国";   // the military state of the south
inline constexpr const char* kDragoonCommander = "ゼクス";       // commander of its dragoons
inline constexpr const char* kForestKingdom = kPlaces[26];       // whose land holds the dark forest

// The bonus areas (maps 1430..1499) and the road into the last chapter: the
// three enemies whose holograms challenge the party in the engineer's
// laboratory, and the guardians of the castle's trial.
inline constexpr const char* kFirstRival = "ザイラス";  // waits in the east, holds one key
inline constexpr const char* kSecondRival = "ダルク";   // waits in the west, holds the other
inline constexpr const char* kThirdRival = "メリザ";    // his messenger
inline constexpr const char* kGuardianFirst = "守護者ガイラ";
inline constexpr const char* kGuardianSecond = "守護者シルフェ";
inline constexpr const char* kGuardianThird = "守護者ネレイド";
// The military kingdom of chapter 3 (maps 690..710, 1400): kDragoonKingdom
// with its castle, king and knights, the laboratory inside the castle and
// the people of its town.
inline constexpr const char* kDragoonCastle = "バルガン城";
inline constexpr const char* kDragoonKing = "バルガン王ガイウス";  // opens the king's first line
inline constexpr const char* kDragoonKingShort = "ガイウス王";     // the king as his lines name him
inline constexpr const char* kLaboratory = "バルガン城　研究所";   // the laboratory's caption
inline constexpr const char* kInfirmaryNurse = "リーザ";           // tends the wounded captain
inline constexpr const char* kHouseGirl = "ネル";                  // the girl of the town house
inline constexpr const char* kRenamer = "名づけ親";                // the travelling renamer
inline constexpr const char* kSecretUnit = "黒槍隊";               // the kingdom's secret unit of four
inline constexpr const char* kSecretUnitLeader = "ヴォルフ";       // its leader
inline constexpr const char* kArmouredCorps = "機甲兵団";          // the kingdom's corps of machines
inline constexpr const char* kArmouredCaptain = "ガルバ";          // the corps' captain
inline constexpr const char* kArmouredSecond = "ロッツ";           // his second
inline constexpr const char* kLabDoctor = "ザイン博士";            // the laboratory's doctor
inline constexpr const char* kSouthIsland = kPlaces[52];           // the unit's next destination
// The end of the fourth chapter and the dim region of the fifth (maps 742..772).
// The four leaders sealed in the crystals: the chief (later the master), the
// second is kAntagonist, who was a researcher beside him; the third and the
// fourth. The hidden realm that stores the world's energy.
inline constexpr const char* kLeadersChief = "ザイン";
inline constexpr const char* kThirdLeader = "ネフィス";
inline constexpr const char* kFourthLeader = "グラド";
inline constexpr const char* kHiddenRealm = "幻界";
// The four allies who hunt the monster of the island passages come to the
// party's aid in the crystals' chamber as knights of their order; the first
// vision of the dim region shows the same four as a squad: its captain, the
// woman, the father and the old soldier (kAlliesLeader and the others,
// below). And the woman the researcher loved.
inline constexpr const char* kKnightOrder = "白翼騎士団";
inline constexpr const char* kResearchersLove = "エルナ";
inline constexpr const char* kDimRegion = "闇の狭間";  // where the darkness took the party
// The airship the inventor rebuilds in the fifth chapter.
inline constexpr const char* kNewAirship = "あけぼの号";
// What each of the thirteen guardians leaves when beaten.
inline constexpr const char* kGuardiansSeal = "封印のしるし";
// The risen continent (maps 790..799): what was called up long ago, broke
// the world and was sealed by the thirteen heroes; the eye the scholar gave
// the party and the witch's eye that pairs with it.
inline constexpr const char* kWorldsBane = "虚無";
inline constexpr const char* kSunEye = "太陽の目";
inline constexpr const char* kMoonEye = "月の目";
// The magic research institute's labyrinth (maps 800..806) and the knight
// of the master's first follower, met on its deepest floor.
inline constexpr const char* kInstituteLabyrinth = "魔法研究所　地下迷宮";
inline constexpr const char* kThirdLeadersKnight = "魔騎士ガロウ";
// The orphanage that keeps an inn, and the desert where a swordsman's
// spirit waits (maps 711..713, 811, 812).
inline constexpr const char* kOrphanageKeeper = "マーサ";     // runs the house and its inn
inline constexpr const char* kKeepersTeacher = "エレナ先生";  // who kept the house before her
inline constexpr const char* kSwordsmansSpirit = "剣士の霊";  // waits in the desert for a duel

// The island passages, the crystal room and the floating land (maps
// 714..741): the four who hunt the same monster as the party, the monster,
// the guardians of the hall of graves and the beast in the cave's chest.
inline constexpr const char* kAlliesLeader = "ライル";     // speaks for the four
inline constexpr const char* kAllySecond = "ミーナ";       // sees what others miss
inline constexpr const char* kAllyThird = "ゴードン";      // knows the old tales
inline constexpr const char* kAllyMage = "シエル";         // carries everyone away with her spell
inline constexpr const char* kWingedMonster = "ザラーム";  // the huge flying monster they chase
inline constexpr const char* kChestBeast = "ルミナス";     // the beast that lived in a chest
inline constexpr std::array<const char*, 13> kGuardians = {
    "剣のアルド", "盾のベリス", "弓のカイン",   "槍のドーラ", "斧のエッダ", "杖のフィオ", "鎚のグラム",
    "爪のヘルガ", "鞭のイリス", "竪琴のジーク", "鎌のコルト", "扇のルゥ",   "刀のミフネ",
};
// The volcano, its village, the riding birds' ruins, the speaking trees and
// the timed trial (maps 631..684).
inline constexpr const char* kVolcanoMaster = "ほのおの主";  // the voice in the volcano's heart
inline constexpr const char* kRidingBird = "駆け鳥";         // the great birds folk ride
inline constexpr const char* kBirdKing = "駆け鳥の王";       // who rules them from the ruins
inline constexpr const char* kTrialMaze = "いにしえの試練";  // the ancients' maze with its clock
inline constexpr const char* kAirshipStone = "ひかりの石";   // the stone that lifts the airship
inline constexpr const char* kElderTree = "長老の木";        // the oldest of the speaking trees
inline constexpr const char* kElderDew = "大樹のしずく";     // the cure the elder tree gives
inline constexpr const char* kSoldiersRing = "誓いの指輪";   // the ring of the village's soldier
// Chapter 2: the forest kingdom's town, the riding bird its keepers raised,
// and the stone the builder's flying machine still lacks (maps 602..629).
// The kingdom is kForestKingdom and its sacred forest Place(32).
inline constexpr const char* kKeepersBird = "ポポ";           // the keepers' riding bird
inline constexpr const char* kKeepersGranddaughter = "ルル";  // who raised it
inline constexpr const char* kSkyStone = "天空石";            // the stone the flying machine lacks
// The colosseum (maps 1240..1249): its owner, and the summoned creature
// whose stone is one of its rarest prizes.
inline constexpr const char* kColosseumOwner = "バルボア";
inline constexpr const char* kColosseumSummon = "ベヒーモス";

// The rift between dimensions and the town its strays built (maps
// 1401..1423): the fangs gathered before it, the town's elder, and the two
// old companions who strayed in after the party.
inline constexpr const char* kFang = "竜の牙";
inline constexpr const char* kRift = "次元のはざま";
inline constexpr const char* kRiftTown = "はざまの町";
inline constexpr const char* kRiftElder = "ナダル";
inline constexpr const char* kRiftCompanionA = "ガストン";
inline constexpr const char* kRiftCompanionB = "ミレイ";
// Chapter 6 in the past world (maps 1000..1079, 1110..1119): the places on
// its field, the corridor to the fortress, and the people the party meets
// there.
inline constexpr const char* kRuinsVillage = "遺跡の村";
inline constexpr const char* kRichMansMansion = "長者の屋敷";
inline constexpr const char* kSummonTower = "召喚の塔";
inline constexpr const char* kFortressCorridor = "要塞への回廊";
inline constexpr const char* kGuardiansCave = "守り神の洞窟";
inline constexpr const char* kPastVillage = "井戸の村";
inline constexpr const char* kRiverCastleTown = "双河の城下町";
inline constexpr const char* kMagicTower = "魔導の塔";
inline constexpr const char* kRiverPrincess = "アリシア";        // the princess the dying prisoner's ring is for
inline constexpr const char* kSynthesisMaster = "名工ドワイト";  // the castle's master of synthesis
inline constexpr const char* kWanderingSmith = "流れの職人ハンス";  // mends worn gear

// The end of the sixth chapter (maps 1120..1138): the fortress beyond the
// switch-door dungeon, and the keeper of its guardian's hall.
inline constexpr const char* kFortress = "守りの砦";
inline constexpr const char* kHallKeeper = "ボルド";
// The seventh chapter's dial dungeon (maps 940..953): its master is
// kSecondRival, his lieutenants this one and kThirdRival.
inline constexpr const char* kMastersLieutenant = "ラズール";
// The hall of thirteen seals of the second world (maps 960..978).
inline constexpr const char* kHallOfSeals = "封印の間";

// The summoners' village of the fifth chapter (maps 890..899): the
// village shut behind its sealed gate, the summoner who lives there, and
// the master beyond the shop hall who keeps the strongest summoning.
inline constexpr const char* kSummonersVillage = kPlaces[55];
inline constexpr const char* kVillageSummoner = "ゼノン";  // the village's proud summoner
inline constexpr const char* kSummonMaster = "エイラ";     // the summoners' master
// The dungeon in the resort town's well (maps 1232..1235).
inline constexpr const char* kWellDungeon = "いどの　ちかどう";

// The mansion girl's inner world (maps 1140..1145): her pet, who speaks
// there and guides the party; the monster that wears her face; the
// nightmare that holds her (the seal token such guardians leave is
// kGuardiansSeal).
inline constexpr const char* kMansionPet = "ポチ";
inline constexpr const char* kDreamImpostor = "ユメマネキ";
inline constexpr const char* kDreamNightmare = "夢魔ノクス";
// The cave of the sealed tablet and the hidden town behind it (maps
// 1150..1164): the monster sealed in the tablet, the town, and its king,
// who passes for an old man.
inline constexpr const char* kTabletMonster = "石板の主";
inline constexpr const char* kHiddenTown = "隠れ里";
inline constexpr const char* kHiddenTownKing = "召喚王";
// The sanctuary's guardian of the crystal shard (maps 1090..1105).
inline constexpr const char* kShardGuardian = "聖域の守り手";
// The tower of the seal guardian (maps 1170..1179) and its guardian.
inline constexpr const char* kTowerSealGuardian = "封印の番人";
// The last tower (maps 1181..1191): the four fiends that possess the
// knights of kKnightOrder, the antagonist's lieutenant; the forbidden land
// beyond its pad and the summon god who waits there (maps 1200..1210).
inline constexpr const char* kLastTower = kPlaces[18];
inline constexpr const char* kEarthFiend = "地魔グラドス";
inline constexpr const char* kFireFiend = "炎魔ヴォルカ";
inline constexpr const char* kWaterFiend = "水魔メイルス";
inline constexpr const char* kWindFiend = "風魔シルバ";
inline constexpr const char* kAntagonistsLieutenant = "ゼノ";
inline constexpr const char* kForbiddenLand = "禁断の地";
inline constexpr const char* kSummonGod = "召喚神";

// The last chapter (maps 1250..1279): the timed crossing to the last
// dungeon and its first places. The guardian at the crossing's gate, who
// keeps the bridge for twenty minutes; the foes that the last enemy posts on
// the bridge (the first is the general who keeps it, and waits again in the
// caves); the companion who fights on as a spirit; the door's guardian,
// fused with the last door. The rescuers who are met before are named above
// (the dragoons' commander, the renamer's clan, the armoured corps' captain
// and his second), as are the revived doctor and the builder who flies the
// airship.
inline constexpr const char* kGateGuardian = "セフィロ";
inline constexpr const char* kBridgeGeneral = "ドルガ将軍";
inline constexpr const char* kSecondFoe = "ヴォルグ";
inline constexpr const char* kThirdFoe = "ベルゼ";
inline constexpr const char* kOldCompanion = "バルト";
inline constexpr const char* kDoorGuardian = "扉の守護者";
inline constexpr const char* kLastDungeon = "虚無の城塞";
inline constexpr const char* kLastCorridor = "虚無の城塞　回廊";
inline constexpr const char* kOuterCape = kPlaces[11];
inline constexpr const char* kEndlessDesert = "果てなき砂漠";
inline constexpr const char* kDesertCaves = "砂漠の洞窟";
inline constexpr const char* kWarpLabyrinth = "転移の迷宮";
inline constexpr const char* kLastFloor = "虚無の城塞　最深部";

// The last dungeon past its labyrinth (maps 1285..1336): the depths, the
// coast and temple inside it, the middle floors and library, the demon
// king's castle and the core beyond the last floor. Who waits there: the
// little creatures of the library that merge into one, the demon king
// brought back to life by the last enemy, and the token that every beaten
// guardian hands over. On the last floor, where the souls of the dead
// gather: the ancestor of the renaming family, the spirit of the prince who
// died before he could come home to the woman he loved, the guardian of the
// key's power and the spirit of the summoner who vanished.
inline constexpr const char* kFortressDepths = "虚無の城塞　深部";
inline constexpr const char* kFortressCoast = "虚無の浜辺";
inline constexpr const char* kFortressTemple = "虚無の神殿";
inline constexpr const char* kFortressMiddle = "虚無の城塞　中層";
inline constexpr const char* kFortressLibrary = "虚無の書庫";
inline constexpr const char* kDemonCastle = "魔王の城";
inline constexpr const char* kFortressCore = "虚無の城塞　中心";
inline constexpr const char* kMergedCreature = "ポムポム";
inline constexpr const char* kDemonKing = "魔王ザルガ";
inline constexpr const char* kRenamersAncestor = "名づけの祖";
inline constexpr const char* kFallenPrince = "アルス王子";
inline constexpr const char* kKeyGuardian = "鍵の番人";
inline constexpr const char* kSummoner = "ユナ";

}  // namespace qrzt::names
