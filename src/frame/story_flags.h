// The story flags that the engine tests, that several maps read, or that a
// map and its tests share: named once here, below every layer that reads
// them, and used by the engine, the area scripts, the tests and the road
// alike. A flag that one map merely sets or tests keeps its number where the
// map's table gives it (w.Add(SetFlag(170))); a flag given a name is written
// by its name everywhere (tools/check-codes refuses its bare number).
#pragma once

namespace qrzt::flags {

// The engineer has flown off in the airship from its resting place.
inline constexpr int kAirshipLeft = 62;
// The sea has calmed: the sea objects and the world's obstacles are gone.
inline constexpr int kSeaCalm = 78;
// The renamer has left the coast town's shop hall.
inline constexpr int kRenamerGone = 261;
// The barrier around the tower's land has fallen: the engineer's upgraded
// airship flies over every chip.
inline constexpr int kBarrierGone = 369;
// The two worlds have become one: towns speak their second lines and the
// later versions of maps are entered.
inline constexpr int kSecondWorld = 218;
// The forest temple by the coast town has been opened.
inline constexpr int kTempleOpened = 2035;
// The eight dragons, one flag each, set when the dragon is beaten; the one
// beaten last (its map entered with the seven others set) gives a job.
inline constexpr int kEightDragons[] = {198, 200, 302, 358, 362, 370, 2056, 2058};

// Chapter 6 in the past world.
// The party has come down in the past world: the world sector's way leads
// onto its field.
inline constexpr int kPastWorldReached = 22;
// The dying prisoner has handed over his ring: the village's guard is gone
// and the princess learns his fate.
inline constexpr int kPrisonersRing = 72;
// The party has found its airship in the past world.
inline constexpr int kPastAirshipFound = 95;

// The bonus areas and the road into the last chapter.
// The two ways to the tower's land opened in the seventh chapter: with both
// set, the looping temple's corridor leads through.
inline constexpr int kTowerLandWayFirst = 8;
inline constexpr int kTowerLandWaySecond = 13;
// The guardians' trial passed (in their castle or in the sixth chapter's
// fortress): the white and black sealed spells given.
inline constexpr int kGuardiansTrialPassed = 227;
// The engineer has left her new laboratory (a scene of the last chapter).
inline constexpr int kEngineerLeftLab = 260;
// The island shrine's trial passed: the job of the monsters' souls given.
inline constexpr int kShrineTrialPassed = 2053;
// While it is set the soul light shows over the spirit of the shrine's
// trial room.
inline constexpr int kSoulLight = 2052;
// The airship workshop: while it is set the machines hum (the field plays
// their sounds); the lathe runs; the workshop is lit.
inline constexpr int kWorkshopHum = 2023;
inline constexpr int kLatheRunning = 2025;
inline constexpr int kWorkshopLit = 2026;
// The engineer's laboratory: the four members stand visible; the three
// holograms show (the third over the second).
inline constexpr int kMembersShown = 2043;
inline constexpr int kFirstHologram = 2044;
inline constexpr int kSecondHologram = 2045;
inline constexpr int kThirdHologram = 2046;
// The military kingdom (maps 690..710, 1400).
// The party has landed on the laboratory's trap tile; the spinning trap
// clears it, so that the landing plays again.
inline constexpr int kLanded = 138;
// The first audience with the kingdom's king is over: the laboratory is open.
inline constexpr int kLabOpen = 137;
// The laboratory's doctor is dead (his scene is over).
inline constexpr int kDoctorDead = 142;
// The knights' captain has returned from the infirmary.
inline constexpr int kCaptainReturned = 147;
// The soldier stands in the doctor's room: the back passage leads to the
// castle's back garden until the garden's scene clears it.
inline constexpr int kBackGardenDue = 145;
// The throne's mechanism has been worked: the storeroom's later version.
inline constexpr int kThroneMechanism = 2013;
// The orphanage of the second world: the monster's attack seen inside the
// house arms the fight on the grounds, and the fight won.
inline constexpr int kOrphanageAttacked = 202;
inline constexpr int kOrphanageMonsterBeaten = 236;
// The four allies of the crystal room and its landing are gone from sight.
inline constexpr int kAlliesAway = 173;
// Chapter 2: the volcano, its village, the riding birds, the speaking trees
// and the timed maze.
// The volcano's two lever flags, which choose the central cavern's version.
inline constexpr int kVolcanoLeverOne = 80;
inline constexpr int kVolcanoLeverTwo = 81;
// The volcano's shard has been taken and its master beaten.
inline constexpr int kVolcanoShardTaken = 86;
// The riding birds' king has been beaten and has opened his doors.
inline constexpr int kBirdKingDoorsOpen = 120;
// The stone at the end of the timed maze has been taken.
inline constexpr int kTrialStoneTaken = 134;
// The renaming service of the volcano village's hall has been used.
inline constexpr int kVillageRenamed = 271;
// The village soldier's ring has been found; he has come home; his wife's
// gift has been given.
inline constexpr int kSoldiersRingFound = 308;
inline constexpr int kSoldierHome = 310;
inline constexpr int kSoldiersWifeGift = 311;
// The crystal beast's shard lies on the forest floor; the beast is beaten.
inline constexpr int kCrystalBeastShard = 398;
inline constexpr int kCrystalBeastBeaten = 399;
// The maze's healing chest has been opened.
inline constexpr int kTrialHealed = 496;
// Chapter 2: the forest kingdom and its sacred forest.
// The king has welcomed the party: the forest's guards let it pass.
inline constexpr int kForestWelcome = 79;
// The sealed monster is loose and the sacred forest has fallen.
inline constexpr int kForestFallen = 103;
// The hall's hidden switch has been used: the chest room's chest is there.
inline constexpr int kHallSwitch = 114;
// The builder's letter has been read: the bird's cry is heard in the town.
inline constexpr int kLetterRead = 116;
// The cry was heard: the keepers' bird has fallen ill.
inline constexpr int kBirdIll = 117;
// The elder of the speaking trees has spoken and given the party the
// bird's medicine.
inline constexpr int kBirdMedicine = 118;
// The bird is cured and lent to the party.
inline constexpr int kBirdLent = 119;
// The colosseum's betting hall and the soldier's home town: the wedding
// ring handed back to the soldier, or refused twice so that he went home
// (kSoldierHome).
inline constexpr int kRingHandedOver = 309;
// The fang of the storeroom annex taken; with the other fangs (497, 499)
// it opens the way into the rift at the transfer gate.
inline constexpr int kAnnexFangTaken = 990;
// Two more of the four fangs: the one in the sunken laboratory's chest,
// left by its guardian, and the one in the tower basement's deepest chest.
inline constexpr int kLaboratoryFangTaken = 499;
inline constexpr int kBasementFangTaken = 497;
// The rift: the arrival in its town played (also set at the assassins'
// cave), the assassins' ambush played (also at that cave), and the two
// companions shown at the pedestal (the landing's scene on map 661 clears
// it).
inline constexpr int kRiftArrived = 2024;
inline constexpr int kAssassinsAmbushDone = 2029;
inline constexpr int kRiftCompanionsShown = 2021;
// The last chapter. The looks of the people on stage in the rescue rooms of
// the timed crossing: guards and allies shown, and the party's double as
// story member 1 (the next three flags as members 2..4).
inline constexpr int kStageGuards = 248;
inline constexpr int kStageAllies = 249;
inline constexpr int kDoubleAsFirstMember = 250;
// The guardian waits at the crossing's gate (set at the
// top of the tower of the chapter before).
inline constexpr int kGuardianAtGate = 295;
// The renamer's clan was met in each of its thirteen places.
inline constexpr int kFirstRenamerPlace = 265;
inline constexpr int kLastRenamerPlace = 277;
// The foe of the crossing's third rescue room has vanished.
inline constexpr int kThirdFoeGone = 262;
// The entrance corridor's gatekeeper has spoken and vanished.
inline constexpr int kGatekeeperGone = 304;
// The guardian of the last floor has vanished: the entrance corridor is
// entered in its later version.
inline constexpr int kLaterCorridor = 316;

// The last dungeon past its labyrinth and its last floor.
// The four-room set is in its second version (1317).
inline constexpr int kSecondVersionFlag = 278;
// In its third (1318).
inline constexpr int kThirdVersionFlag = 279;
// In its fourth (1319); none of the three: the first.
inline constexpr int kFourthVersionFlag = 280;
// The demon king is beaten.
inline constexpr int kDemonKingBeatenFlag = 281;
// The floor under the beaten demon king has given way.
inline constexpr int kFloorGaveWayFlag = 282;
// The castle hall's guardian is beaten and gone.
inline constexpr int kHallGuardianGoneFlag = 348;
// The castle hall's creature is beaten and gone.
inline constexpr int kHallCreatureGoneFlag = 357;
// The temple's beast is beaten and gone.
inline constexpr int kBeastGoneFlag = 285;
// The doctor's ambush has been played.
inline constexpr int kDoctorSceneFlag = 283;
// The doctor has vanished.
inline constexpr int kDoctorGoneFlag = 284;
// The three creatures have merged.
inline constexpr int kCreaturesMergedFlag = 286;
// The merged creature is beaten and gone.
inline constexpr int kCreatureGoneFlag = 287;
// The arrival scene has played.
inline constexpr int kArrivalSeenFlag = 349;
// The prince's ring reached the woman he loved.
inline constexpr int kRingDeliveredFlag = 73;
// The prince's spirit has faded.
inline constexpr int kPrinceFadedFlag = 319;
// The summoner vanished in an earlier chapter.
inline constexpr int kSummonerVanishedFlag = 11;
// The summoner's spirit has faded.
inline constexpr int kSummonerFadedFlag = 317;
// The glowing object lies in her place.
inline constexpr int kGlowLeftFlag = 318;

// The core of the last dungeon and the ending. The leader's thought at the
// core's door (cleared on leaving), the party shown as four figures, the
// risen foes, the risen bosses and the fallen knights' spirits on stage,
// and the master beaten in the last battle.
inline constexpr int kCoreThoughtSeen = 352;
inline constexpr int kCoreFiguresShown = 353;
inline constexpr int kRisenFoesStand = 354;
inline constexpr int kRisenBossesStand = 355;
inline constexpr int kFallenKnightsCame = 356;
inline constexpr int kMasterDefeated = 372;
// Where the master fell: each knight's spirit gone, the master risen again,
// and the master and the leader taken by the light.
inline constexpr int kFourthKnightGone = 373;
inline constexpr int kThirdKnightGone = 374;
inline constexpr int kSecondKnightGone = 375;
inline constexpr int kFirstKnightGone = 376;
inline constexpr int kMasterRisen = 377;
inline constexpr int kLightTookMasterAndLeader = 388;
// The place of light: the mage's spirit shown, the shard shining, the
// members turned into shards; the crystals' light's two objects.
inline constexpr int kMageSpiritShown = 393;
inline constexpr int kShardShines = 394;
inline constexpr int kMembersBecameShards = 395;
inline constexpr int kCrystalLightObjects = 396;
// The epilogue: the members laid their shards down, and it is over (the
// quit choice waits on the party's tile).
inline constexpr int kShardsLaidDown = 2060;
inline constexpr int kEpilogueDone = 2061;

// Chapter 7's sanctuary, tablet cave and forbidden land.
// The sanctuary's voice has let the party pass its trial; its north and east
// barriers are gone; the shard's guardian has shown itself; the shard is
// taken.
inline constexpr int kTrialPassed = 204;
inline constexpr int kNorthBarrierGone = 153;
inline constexpr int kEastBarrierGone = 154;
inline constexpr int kGuardianShown = 162;
inline constexpr int kShardTaken = 163;
// The hole in the tablet cave's wall has been found.
inline constexpr int kHoleFound = 82;
// The summon god of the forbidden land is beaten.
inline constexpr int kGodBeaten = 135;

}  // namespace qrzt::flags
