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
inline constexpr int kAssassinsCaveDragon = 198;
inline constexpr int kBardsCaveDragon = 200;
inline constexpr int kLairCaveDragon = 302;
inline constexpr int kTabletCaveDragon = 358;
inline constexpr int kTowerBasementDragon = 362;
inline constexpr int kSanctuaryDragon = 370;
inline constexpr int kDialDungeonDragon = 2056;
inline constexpr int kCopiedRuinsDragon = 2058;
inline constexpr int kEightDragons[] = {kAssassinsCaveDragon, kBardsCaveDragon,     kLairCaveDragon,
                                        kTabletCaveDragon,    kTowerBasementDragon, kSanctuaryDragon,
                                        kDialDungeonDragon,   kCopiedRuinsDragon};

// What the engine reads besides.
// While it is set the second world's map plays its later theme (the field
// and the map load read it); the scenes of the dim region and of the fang
// cave blink figures by it before it stays set.
inline constexpr int kLaterWorldTheme = 233;
// The forest town's elder has set the riding bird's challenge: ride round
// the world. While it is set the field's crossing check on sector 136
// writes kBirdWentRound as the bird passes; the elder rewards it.
inline constexpr int kBirdRoundTheWorld = 150;
inline constexpr int kBirdWentRound = 152;
// The ward device is fitted to the ship: on the ship the A key raises or
// lowers the wall that keeps monsters away.
inline constexpr int kShipWardDevice = 115;
// The old man who keeps the escapes' records has spoken since the last
// escape (running from a battle clears it).
inline constexpr int kOldManTalked = 194;
// What the old man dropped has roused the synthesists; from then on every
// battle won is counted.
inline constexpr int kOldMansDropRoused = 2047;
// The game is finished: a save that holds it is loaded only for the
// carry-over, and the program ends once the field is back (no map of this
// data sets it).
inline constexpr int kGameFinished = 215;

// Chapter 1.
// The party is back in the home town after the cave: the arrival scene is
// over and the cave's way from the world map leads in again (the cave's
// landing scene holds it until the rock has moved, and clears it).
inline constexpr int kHomeAgain = 1;
// The first save point has explained saving (the cave's ambush holds it
// until the rock has moved, and clears it).
inline constexpr int kSavingExplained = 2;
// The port town's mansion: the girl has told the party to keep out (cleared
// when her pet runs off); a scene of the mansion is due (the pet's run, then
// the girl's scream in the town, which clears it); the pet has run off; the
// pet is rescued in the cellar; the girl is cured (in the spirit world).
inline constexpr int kMansionGirlMet = 14;
inline constexpr int kMansionSceneDue = 15;
inline constexpr int kPetRanOff = 16;
inline constexpr int kPetRescued = 18;
inline constexpr int kMansionGirlCured = 125;
// The pet has found the party in the spirit world.
inline constexpr int kPetInSpiritWorld = 110;
// The home town's elder: a shard shown on the stage of a scene (the elder's,
// and the island cave's sprout), and the elder's shard given.
inline constexpr int kShardOnStage = 170;
inline constexpr int kEldersShardGiven = 193;
// The researcher has told the way through the first world's forest and
// given the two jobs; the forest's first eye has lit, and its second.
inline constexpr int kForestWayKnown = 39;
inline constexpr int kFirstEyeLit = 40;
inline constexpr int kSecondEyeLit = 263;
// The builder waits at the castle gate (set when she steps into the
// audience, cleared once she has owned up at the gate); she has gone ahead
// to the ship graveyard; after the blast the engineer has gone on into the
// graveyard's cave.
inline constexpr int kBuilderAtGate = 48;
inline constexpr int kBuilderGoneAhead = 49;
inline constexpr int kEngineerInCave = 50;
// The party has heard of the builder at her father's house (the king's
// blessing says so).
inline constexpr int kHeardAtBuildersHome = 2048;
// The seal of the drained tower is opened.
inline constexpr int kTowerSealOpened = 65;
// The bard has been met (in the drained tower or at the summoners' gate).
inline constexpr int kBardMet = 2005;
// The stranger's figure shown at the cellar gate's ambush.
inline constexpr int kAmbushStrangerShown = 2016;
// The coast town's hungry man has asked for a cook (the forest castle's
// recipe gift writes it too); the cook has come to him.
inline constexpr int kHungryManMet = 169;
inline constexpr int kCookCame = 174;
// The recipe of the canal workshop (or of the lair cave) learned.
inline constexpr int kCanalRecipeLearned = 559;

// Chapter 6 in the past world.
// The party has come down in the past world: the world sector's way leads
// onto its field.
inline constexpr int kPastWorldReached = 22;
// The dying prisoner has handed over his ring: the village's guard is gone
// and the princess learns his fate.
inline constexpr int kPrisonersRing = 72;
// The party has found its airship in the past world.
inline constexpr int kPastAirshipFound = 95;
// The river castle's princess has told who she is: the village's guard
// steps aside.
inline constexpr int kPrincessMet = 71;
// The fixed finds shared between maps: the rift town's inn house and the
// returned town's (the second also the river castle town's first), and the
// river castle town's second (also the caravan's pot).
inline constexpr int kRiftInnFirstFind = 1012;
inline constexpr int kRiftInnSecondFind = 1013;
inline constexpr int kRiverCastleSecondFind = 1014;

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
// The adviser's figure shown while a scene of the laboratory or the doctor's
// room has him walk.
inline constexpr int kAdviserShown = 143;
// The note of the kingdom's house has been read: the resort town's well
// holds its monster.
inline constexpr int kWellNoteRead = 98;
// The king's soul has been taken at the top of the royal tower.
inline constexpr int kKingsSoulTaken = 2012;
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
// The volcano village: the cook's recipe given; the soldier's ring can be
// found (the betting hall's soldier asks for his savings; the tower
// basement's levers write it too); the hidden recipe and the buried one.
inline constexpr int kVillageCookRecipe = 168;
inline constexpr int kSoldiersRingFindable = 306;
inline constexpr int kVillageHiddenRecipe = 312;
inline constexpr int kVillageBuriedRecipe = 565;
// The speaking trees' elder has given his recipe.
inline constexpr int kSpeakingTreesRecipe = 2063;
// The boy has shown the party the forest full of birds; the keepers' bird
// has joined the party again.
inline constexpr int kBirdForestShown = 148;
inline constexpr int kKeepersBirdJoined = 149;
// Chapter 2: the forest kingdom and its sacred forest.
// The king has welcomed the party: the forest's guards let it pass.
inline constexpr int kForestWelcome = 79;
// The sealed monster is loose and the sacred forest has fallen.
inline constexpr int kForestFallen = 103;
// The hall's hidden switch has been used: the chest room's chest is there.
inline constexpr int kHallSwitch = 114;
// The builder's letter has been read: the bird's cry is heard in the town.
inline constexpr int kLetterRead = 116;
// The cry was heard (in the speaking forest): the keepers' bird has fallen
// ill.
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
// The riding birds' king's hall plays its arrival scene by the same flag.
inline constexpr int kRiftCompanionsShown = 2021;
// The last chapter. The looks of the people on stage in the rescue rooms of
// the timed crossing: guards and allies shown, and the party's double as
// story member 1 (the next three flags as members 2..4).
inline constexpr int kStageGuards = 248;
inline constexpr int kStageAllies = 249;
inline constexpr int kDoubleAsFirstMember = 250;
// The guardian waits at the crossing's gate (set when the scene at the top
// of the tower of the chapter before is over).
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
inline constexpr int kSecondVersion = 278;
// In its third (1318).
inline constexpr int kThirdVersion = 279;
// In its fourth (1319); none of the three: the first.
inline constexpr int kFourthVersion = 280;
// The demon king is beaten.
inline constexpr int kDemonKingBeaten = 281;
// The floor under the beaten demon king has given way.
inline constexpr int kFloorGaveWay = 282;
// The castle hall's guardian is beaten and gone.
inline constexpr int kHallGuardianGone = 348;
// The castle hall's creature is beaten and gone.
inline constexpr int kHallCreatureGone = 357;
// The temple's beast is beaten and gone.
inline constexpr int kBeastGone = 285;
// The doctor's ambush has been played.
inline constexpr int kDoctorAmbushPlayed = 283;
// The doctor has vanished.
inline constexpr int kDoctorGone = 284;
// The three creatures have merged.
inline constexpr int kCreaturesMerged = 286;
// The merged creature is beaten and gone.
inline constexpr int kCreatureGone = 287;
// The arrival scene has played.
inline constexpr int kArrivalSeen = 349;
// The prince's ring reached the woman he loved.
inline constexpr int kRingDelivered = 73;
// The prince's spirit has faded.
inline constexpr int kPrinceFaded = 319;
// The summoner vanished in an earlier chapter.
inline constexpr int kSummonerVanished = 11;
// The summoner's spirit has faded.
inline constexpr int kSummonerFaded = 317;
// The glowing object lies in her place.
inline constexpr int kGlowLeft = 318;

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

// Chapter 4 and the dim region of chapter 5. The crystals' chamber draws
// the party's figure as story member 1..4 by the first four (the rift's
// pedestal and the dim region's scenes reuse them for their own figures),
// the crystals glowing and gone; the scenes of the dim region reuse the
// last two too.
inline constexpr int kFirstMemberOnStage = 214;
inline constexpr int kSecondMemberOnStage = 2018;
inline constexpr int kThirdMemberOnStage = 216;
inline constexpr int kFourthMemberOnStage = 217;
inline constexpr int kCrystalsGlow = 219;
inline constexpr int kCrystalsGone = 220;
// The antagonist has stepped into the island's crystal room: the ground
// round the risen object is cleared.
inline constexpr int kAntagonistAtIsland = 172;
// The unseen knight beaten, and his job given (the hall of graves or the
// hilltop by the hall of seals).
inline constexpr int kKnightBeaten = 245;
inline constexpr int kKnightsGift = 246;
// The dim region's talking chest: paid, and open for this visit.
inline constexpr int kTalkingChestPaid = 350;
inline constexpr int kTalkingChestOpen = 351;
// The door's guardian beaten (the risen continent's reunion shows the
// captain's second by it later).
inline constexpr int kDoorGuardianBeaten = 225;
// The follower's knight shown at the magic institute (the fang cave's
// walkers read it).
inline constexpr int kFollowersKnight = 234;
// The fang cave: its fang taken (the first of the four that seal the
// summoners' village), its guardian beaten, the quake that raised the
// forest temple, and the book taken.
inline constexpr int kCaveFangTaken = 936;
inline constexpr int kFangGuardianBeaten = 2007;
inline constexpr int kForestTempleStands = 2006;
inline constexpr int kBookTaken = 2009;
// The villain's hologram shown in the assassins' cave, and its scene over
// (the rift's pedestal reuses both for the assassins).
inline constexpr int kHologramShown = 2019;
inline constexpr int kHologramSceneOver = 2020;
// The party has boarded the ship from the wreck hangar.
inline constexpr int kWreckShipBoarded = 366;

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
// The seal tower's guardian beaten.
inline constexpr int kSealTowerGuardianBeaten = 126;
// The dial dungeon: its two lieutenants gone (its master gone opens the
// second way to the tower's land), and its dials: dial d's state 1 is flag
// kFirstDial + 2d, its state 2 the next flag.
inline constexpr int kFirstLieutenantGone = 2055;
inline constexpr int kSecondLieutenantGone = 2057;
inline constexpr int kFirstDial = 380;
// The last tower's lieutenant shown.
inline constexpr int kLieutenantShown = 296;
// The switch-door dungeon's corridor: its state flags from this one on (one
// set at a time), and the spare one that is only ever cleared with them.
inline constexpr int kFirstCorridorSwitch = 52;
inline constexpr int kLastCorridorSwitch = 57;
// The guardians' trial room: while each flag is set its guardian stands
// visible.
inline constexpr int kTrialGuardianShown[] = {66, 67, 68, 69};

// The four fangs that seal the summoners' village.
inline constexpr int kFourFangs[] = {kLaboratoryFangTaken, kBasementFangTaken, kAnnexFangTaken, kCaveFangTaken};

}  // namespace qrzt::flags
