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
// Set by the development start among the story it starts from; no map of
// this data sets or tests it.
inline constexpr int kDevelopmentStartMark = 371;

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
// The party has come upon the dead end of the cave it fell into and eyed the
// loose rock (the scene's tile is covered while it holds; the rock's move
// clears it).
inline constexpr int kCaveDeadEndSeen = 7;
// The wind crystal has spoken and given its four jobs: from then on it only
// heals the party and bids it farewell.
inline constexpr int kWindCrystalSpoken = 10;
// The port town's mansion: the girl has thanked the party for the pet's
// rescue and let it keep her father's key (the thanks do not play again);
// the cellar's locked door in its entrance hall has been opened: the steps
// beyond it lead to the transport gate.
inline constexpr int kMansionGirlThanked = 27;
inline constexpr int kCellarDoorOpened = 17;
// The stranger at the far side of the cellar's transport gate has spoken and
// walked off (his place by the gate stays empty).
inline constexpr int kGateStrangerMet = 28;
// The guardian of the researcher's mansion has stopped the party in the
// laboratory's corridor and been beaten (its ambush does not play again).
inline constexpr int kResearcherGuardianBeaten = 36;
// The airship's resting place: the engineer has run up to her airship (the
// arrival scene is over; speaking to her there raises the graveyard's
// guardian, which clears it); the guardian has been fought and has faded,
// its shard has given a job to every member, the engineer is aboard and the
// way back out of the resting place is open.
inline constexpr int kEngineerAtAirship = 58;
inline constexpr int kGraveyardGuardianBeaten = 59;
// The monster under the hull in the canal has been beaten and its shard has
// given its job: the ship crosses the canal without stopping.
inline constexpr int kCanalMonsterBeaten = 63;
// The crystal chamber of the tower in the northern sea: the antagonist's
// creature stands (set when he calls it, cleared once its shard is taken);
// the shard it left lies on its tile (blinks in, cleared with it); the
// antagonist has teleported away (his figure stays hidden).
inline constexpr int kTowerCreatureShown = 75;
inline constexpr int kTowerShardShown = 76;
inline constexpr int kTowerAntagonistGone = 77;

// Chapter 2: the forest kingdom and its sacred forest.
// The sacred forest's three unseen beasts, one flag each: set when the beast
// has tested the party in battle and joined it as a summon (on the entrance
// path, on the next path and at the crossroads); its trial's tile is quiet
// after.
inline constexpr int kSacredForestFirstBeast = 92;
inline constexpr int kSacredForestSecondBeast = 93;
inline constexpr int kSacredForestThirdBeast = 94;
// The sacred forest's crystal chamber: the antagonist's figure shown (it
// flickers in as the scene starts and stays); the fragment he hands over
// lies before the crystal (cleared when the crystal gives its two jobs
// through it); he has noticed the dragoon kingdom's soldiers, so that the
// scene's first part is over and its second waits on the tile (the party is
// sent to the soldiers' search first).
inline constexpr int kForestAntagonistShown = 100;
inline constexpr int kForestFragmentShown = 101;
inline constexpr int kForestSoldiersNoticed = 102;
// The loose monster's second sweep over the dragoon soldiers at the forest's
// fall (kForestFallen is the first): the soldiers it strikes are gone from
// the rout's scene.
inline constexpr int kForestSecondSweep = 104;

// Chapter 2: the volcano, its village, the riding birds, the speaking trees
// and the timed maze.
// The engineer has built the new airship at her workshop from the timed
// maze's stone and parked it on the world map (she speaks her closing lines
// from then on). While she builds, the same flag shows her at the northern
// work spot, set and cleared each round before it is set for good.
inline constexpr int kNewAirshipBuilt = 199;

// Chapter 3: the military kingdom.
// The hall of the armoured corps: the corps' second has been beaten on the
// doctor's orders (the corps' captain steps out); the second has marched off
// (the scene's tile is quiet from then on); the captain has handed over his
// fragment and followed him out.
inline constexpr int kCorpsSecondBeaten = 140;
inline constexpr int kCorpsSecondGone = 139;
inline constexpr int kCorpsCaptainGone = 141;
// The doctor's room: the doctor's master, his adviser, stands there from the
// blow that kills the doctor until he walks off as the soldiers come.
inline constexpr int kAdviserInDoctorsRoom = 144;
// The king's secret unit of four stands in the castle hall (set as it
// marches in at the second audience, cleared as it leaves for the southern
// island).
inline constexpr int kSecretUnitInHall = 146;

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
// The guardian's cave: a voice has laughed ahead in its chamber (heard once,
// its step covered from then on); the cave's guardian has been fought and
// has left the seal token (its step covered, the scene over).
inline constexpr int kGuardianCaveLaughHeard = 88;
inline constexpr int kGuardianCaveTokenGiven = 90;
// The rich man's mansion: the master has asked for the treasure in the back
// of his house (a party that goes straight for it never hears him); the
// treasure's guardian stands visible (it blinks in and out again); the
// treasure, the egg, has been taken and its guardian beaten (the chest
// shows open, the master confesses when next spoken to, and the hall's old
// brothers meet the youngest); the master has confessed.
inline constexpr int kRichMansTreasureAsked = 29;
inline constexpr int kRichMansGuardianShown = 25;
inline constexpr int kRichMansTreasureTaken = 23;
inline constexpr int kRichMansConfession = 30;
// The summon tower's guardian is beaten and has granted the summon: the
// stairs lead straight to the top floor's last id, and its row does nothing.
inline constexpr int kSummonTowerGranted = 74;
// The switch-door dungeon's floor switches, each set when the party steps
// on it and opening its door for good: the entry hall's (the door to the
// side room), the lower hall's (the door to the corridor) and the
// passage's (the door on to the fortress's passage).
inline constexpr int kEntryHallSwitch = 31;
inline constexpr int kLowerHallSwitch = 33;
inline constexpr int kFortressWaySwitch = 45;
// The throne's master: beaten, he leaves a relic on the throne; the relic's
// power taken and his job granted to all (the relic gone from the throne).
inline constexpr int kThroneMasterBeaten = 47;
inline constexpr int kThroneJobGiven = 51;
// The messenger's ambush on the passage to the fortress is over: its
// trigger lies inert from then on.
inline constexpr int kFortressAmbushDone = 2033;
// The fortress hall's keeper has walked in after the guardian's fight and
// asked the party to his quarters: the stairs lead into the hall's later
// version, where he no longer stands.
inline constexpr int kFortressKeeperMet = 2034;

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
// Chapter 3: the military kingdom.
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
// The gate guardian has raised the bridge over the timed crossing and
// started the twenty-minute countdown: his cell on the cape is covered.
inline constexpr int kCrossingBridgeRaised = 298;
// The crossing's door: its guardian, fused with it, has shown himself (he
// stays shown); the builder's airship has rammed the core, and the core and
// the airship are gone.
inline constexpr int kCrossingDoorGuardianShown = 258;
inline constexpr int kCrossingCoreRammed = 259;
// The bridge's general in the caves before the labyrinth: he has stepped
// out to ambush the party (his trigger covered), and, beaten, has blinked
// out for good.
inline constexpr int kBridgeGeneralAmbush = 299;
inline constexpr int kBridgeGeneralGone = 300;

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
// The monster chest by the prince's hall's way into the antechamber has
// been fought and its treasure taken (the hall's other monster chest is
// 1033).
inline constexpr int kPrincesHallMonsterChest = 1034;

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
// The place of light: the party's resolve to become the seal, as the jobs'
// sprites fall away (389..392 are set together; no map reads them, and
// loading a game saved in the epilogue clears 389 and 390 only).
inline constexpr int kPartyResolved = 389;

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
// Among the fallen shards of the dim region a walker stands in for the
// party in one of four looks, one flag a look: kCrystalsGone and the three
// after it (the credits room after the crystals' chamber clears the second
// and third with the chamber's flags).
inline constexpr int kShardsSecondLook = 221;
inline constexpr int kShardsThirdLook = 222;
inline constexpr int kShardsFourthLook = 223;
inline constexpr int kShardsLooks[] = {kCrystalsGone, kShardsSecondLook, kShardsThirdLook, kShardsFourthLook};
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
// The island caves: the sprout in the plant monster's room beaten and the
// job of its fragment given (the room stays empty); the winged monster of
// the corridor driven off by the allies (the corridor's scene does not play
// again).
inline constexpr int kIslandSproutBeaten = 171;
inline constexpr int kWingedMonsterDrivenOff = 2003;
// The revelation floor: the second leader and the chief have told the party
// of the seals and the hidden realm and left, and the party has talked it
// over (both leaders are gone and the row before them does nothing more).
inline constexpr int kRevelationOver = 206;
// The floating land's guardian: beaten once, it has faded out and left its
// place empty; risen again, beaten for good and its fragment's job given
// (the cell before its place does nothing more).
inline constexpr int kFloatingGuardianFaded = 207;
inline constexpr int kFloatingGuardianGone = 210;
// The floating land's last floor: the three leaders' story is over and the
// second leader waits before the way on; the duel with him is over and the
// third leader has called him away (the way to the crystals' chamber is
// open).
inline constexpr int kLeadersStoryTold = 211;
inline constexpr int kSecondLeaderGone = 213;
// The dim region's first vision, the knights' squad on the eve of its last
// mission, has been seen: the corridor's way on leads past its room (the
// two later visions go by kThirdMemberOnStage and kFourthMemberOnStage).
inline constexpr int kSquadVisionSeen = 2017;

// Chapter 5 after the dim region.
// The reunion in the armoured corps' house on the risen continent is over:
// the captain and his second have set out on their travels and are gone
// from the house.
inline constexpr int kCorpsReunionOver = 226;
// The witch's cave: she has told her story and given the moon eye (her
// scene does not play again); her musing on the way into the inner room has
// played (the way in is a plain exit afterwards).
inline constexpr int kWitchsStoryTold = 229;
inline constexpr int kWitchMused = 2004;
// The fang chamber: while the first is set the fang's guardian stands there
// (it blinks in once the fang is taken and out after its battle); while the
// second is set the scholar stands there (he comes to fetch the party and
// is gone when the party leaves or stays behind).
inline constexpr int kFangGuardianShown = 289;
inline constexpr int kScholarInFangChamber = 2008;
// The master's stronghold: three of his servants show their true forms
// (they blink into them and keep them).
inline constexpr int kServantsTrueForms = 313;
// The magic institute: a researcher has bumped into the party with the
// news of the labyrinth that appeared under it (the scene at the door does
// not play again); on the labyrinth's deepest floor the builder has been
// found, the first follower's knight fought, and the builder has gone off
// to rebuild the airship (the institute's people speak their later lines,
// the builder stands in the institute and the way down leads past the
// scene).
inline constexpr int kLabyrinthNewsHeard = 2027;
inline constexpr int kBuilderFoundInLabyrinth = 346;
// The crystal in the cave of sector 137 has turned into a monster, been
// beaten and given its job: the crystal is gone from its place.
inline constexpr int kShardCaveBeastBeaten = 247;
// The king of the royal tower has fought the party, given his soul and
// blinked out for good: his place on the top floor stays empty.
inline constexpr int kTowerKingGone = 307;
// The tower basement's deepest floor: while the first is set the guardian
// stands visible (it blinks in at its ambush and its defeat clears it); the
// guardian beaten and its seal token given; the sword spirit's timed trial
// passed and its sword given as a summon (the spirit is gone).
inline constexpr int kBasementGuardianShown = 359;
inline constexpr int kBasementGuardianBeaten = 360;
inline constexpr int kSwordSpiritTrialPassed = 361;
// The sealed dragon's space: the hidden chest of the eight-switch room
// opened; the dragon beaten and turned into its token (the token lies where
// it stood); the token has given its job and vanished.
inline constexpr int kSealedSpaceHiddenChest = 811;
inline constexpr int kSealedDragonToken = 344;
inline constexpr int kSealedDragonJobGiven = 345;
// The sunken laboratory: the arrival scene has played (the party knows the
// builder's laboratory); while the second is set the guardian of life
// stands by the chest (it blinks in at the chest and out after its battle).
inline constexpr int kSunkenLabArrival = 290;
inline constexpr int kLifeGuardianShown = 292;

// Chapter 5 past the summoners' gate.
// The two guards of the summoners' master's hall have stopped the party and
// been beaten: the hall's step does nothing more and the guards are gone.
inline constexpr int kSummonersGuardsBeaten = 6;
// While it is set the four figures that stand for the party are shown in
// the summoners' master's chamber (from her greeting until her scene ends).
inline constexpr int kMasterChamberFigures = 12;
// The wreck hangar: the party has seen its ship there (the scene does not
// play again); the hangar's guardian has ambushed the party (its step does
// nothing more, and the ship is no longer parked north of its tile on
// entry but stays where the party left it); while the third is set the
// guardian stands visible (it blinks in at the ambush and out after its
// battle).
inline constexpr int kWreckShipSeen = 363;
inline constexpr int kHangarAmbushPlayed = 364;
inline constexpr int kHangarGuardianShown = 365;
// The resort town's well: the party has known it from the kingdom's note
// and decided to go down (later examinations lead down at once); the beast
// of the deepest chamber beaten and its shard's job given (the chamber's
// step does nothing more).
inline constexpr int kResortWellOpened = 99;
inline constexpr int kResortWellBeastBeaten = 97;
// The bard's cave: the bard has sung his old song and taught the party a
// song of its own (he speaks his later lines); on the deepest floor the
// knight's spirit beaten and freed (its shard shows in its place); the
// shard taken and its job given (the place is empty).
inline constexpr int kBardsSongHeard = 19;
inline constexpr int kKnightSpiritFreed = 20;
inline constexpr int kKnightSpiritShardTaken = 21;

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
// The hall of seals' guardian is beaten and has left the first seal token:
// its step is covered from then on.
inline constexpr int kSealHallGuardianBeaten = 3;
// The weapon of the first seal's vault has been taken (the thirteen vaults'
// weapons are 759..771 in the seals' order): the seal's way in stays open
// without a token.
inline constexpr int kFirstVaultWeaponTaken = 759;
// The hidden town's king: the old man has denied being the king once,
// twice, three times (each talk opens the next); he has owned up, tried
// the party in battle and lent it his summon.
inline constexpr int kHiddenKingFirstDenial = 83;
inline constexpr int kHiddenKingSecondDenial = 84;
inline constexpr int kHiddenKingThirdDenial = 85;
inline constexpr int kHiddenKingBeaten = 87;
// The copied-floor ruins: the guard machine is beaten and has blinked out
// (its cell covered, the way up free); the talking chest has greeted the
// party and given its first rings (later visits get the short greeting).
inline constexpr int kGuardMachineBeaten = 2054;
inline constexpr int kRuinsChestGreeted = 368;
// The sanctuary's statue doors, each set when the party first goes through
// it; a door used stays open and hides its room's statues: the first
// statue room's, the two-statue room's (both its doors, to the first
// switch room and to the side room), the room's past the save room, and
// the next two-statue room's (into the four-statue room).
inline constexpr int kSanctuaryFirstDoorUsed = 156;
inline constexpr int kSanctuarySecondDoorUsed = 157;
inline constexpr int kSanctuaryThirdDoorUsed = 158;
inline constexpr int kSanctuaryFourthDoorUsed = 159;
// The last tower's four possessed knights, one flag each, set when the
// knight, beaten and freed, falls and leaves his job shard: his cell is
// left empty and passable (each knight's shard flickers by the flag before
// his: 239, 241, 243, 293).
inline constexpr int kTowerFirstKnightFreed = 240;
inline constexpr int kTowerSecondKnightFreed = 242;
inline constexpr int kTowerThirdKnightFreed = 244;
inline constexpr int kTowerFourthKnightFreed = 294;
// The forbidden land's three trials before the summon god, each a battle
// with the unseen voice whose cells are covered once passed: the first (on
// the floor before the god's), the second and the third (on the god's
// floor, nearest the stairs first).
inline constexpr int kGodsFirstTrialPassed = 127;
inline constexpr int kGodsSecondTrialPassed = 133;
inline constexpr int kGodsThirdTrialPassed = 132;

// The four fangs that seal the summoners' village.
inline constexpr int kFourFangs[] = {kLaboratoryFangTaken, kBasementFangTaken, kAnnexFangTaken, kCaveFangTaken};

}  // namespace qrzt::flags
