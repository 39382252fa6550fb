// Battle tables that the frame, the field, the party rules and the saves
// share with the battle, and the reset of what a battle leaves for the rest
// of the run. The fighters' statuses are frame/status_state.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/input/input_state.h"
#include "battle/rules/enemy_ai/enemy_ai_state.h"
#include "frame/state.h"
#include "frame/status_state.h"
#include "frame/tables.h"

namespace qrzt {

// Entries 0..20 (0 the head) by columns 0..20; columns 7..20 stay 0.
struct ActionQueueTable : Table2<int16_t, 21, 21> {
  static constexpr int16_t Empty = 100;  // the Actor of an empty entry
  QRZT_COLUMN(int16_t, Actor, 0)
  QRZT_COLUMN(int16_t, ActionId, 1)
  QRZT_COLUMN(int16_t, Wait, 2)  // ticks before the entry may start
  QRZT_COLUMN(int16_t, TargetGroup, 3)
  QRZT_COLUMN(int16_t, Target, 4)
  QRZT_COLUMN(int16_t, Kind, 5)
  QRZT_COLUMN(int16_t, KeepGauge, 6)
};

// Per fighter 0..11 (0..3 the party rows, 4..11 the enemies) a row of Long
// values; outside battle the rows keep the values of the last battle.
struct FighterRecordTable : Table2<int32_t, 12, 30> {
  QRZT_COLUMN(int32_t, DataId, 0)  // enemy id, or a member's character code
  QRZT_COLUMN(int32_t, X, 1)       // 0 = the slot holds no fighter
  QRZT_COLUMN(int32_t, Y, 2)
  QRZT_COLUMN(int32_t, Width, 3)
  QRZT_COLUMN(int32_t, Height, 4)
  QRZT_COLUMN(int32_t, LevelBonus, 5)
  QRZT_COLUMN(int32_t, Hp, 6)  // 0 = fallen
  QRZT_COLUMN(int32_t, MaxHpBonus, 7)
  QRZT_COLUMN(int32_t, Mp, 8)
  QRZT_COLUMN(int32_t, MaxMpBonus, 9)
  QRZT_COLUMN(int32_t, StrengthBonus, 10)
  QRZT_COLUMN(int32_t, VitalityBonus, 11)
  QRZT_COLUMN(int32_t, SpeedBonus, 12)
  QRZT_COLUMN(int32_t, MagicBonus, 13)
  QRZT_COLUMN(int32_t, EvadeBonus, 14)
  QRZT_COLUMN(int32_t, AttackBonus, 16)
  QRZT_COLUMN(int32_t, DefenceBonus, 17)
  QRZT_COLUMN(int32_t, MagicDefenceBonus, 18)
  QRZT_COLUMN(int32_t, Gauge, 19)  // time gauge 1400..6400, 6400 full
  QRZT_COLUMN(int32_t, Row, 20)
};

// Battle-only values per fighter and column.
struct FighterFlagsTable : Table2<int16_t, 12, 100> {
  QRZT_COLUMN(int16_t, Absent, 19)  // above 0: takes no part in the battle

  // Columns of the battle rules.
  QRZT_COLUMN(int16_t, Defending, 1)     // halves physical hits while the fighter can act
  QRZT_COLUMN(int16_t, Guarded, 2)       // a physical hit does nothing
  QRZT_COLUMN(int16_t, Vanished, 11)     // above 1: off the field
  QRZT_COLUMN(int16_t, CounterBlow, 14)  // above 0: a jump-like strike is struck back
  QRZT_COLUMN(int16_t, ForcedEntry, 17)
  QRZT_COLUMN(int16_t, AbsorbMagic, 28)     // positive magic-type amounts heal
  QRZT_COLUMN(int16_t, AbsorbPhysical, 29)  // positive physical-type amounts heal
  QRZT_COLUMN(int16_t, AttackPenalty, 30)
  QRZT_COLUMN(int16_t, ContactFreeze, 31)  // a melee attacker gets StatusFrozen
  QRZT_COLUMN(int16_t, ContactBurn, 32)    // a melee attacker gets StatusBurning
  QRZT_COLUMN(int16_t, CannotAct, 33)
  QRZT_COLUMN(int16_t, HalfHealing, 38)
  QRZT_COLUMN(int16_t, ImmunityOff, 39)  // a non-element resistance of exactly 100 counts 0
  QRZT_COLUMN(int16_t, DoubleMagic, 40)  // doubles the next magic amount; 10000 once used
  QRZT_COLUMN(int16_t, HolyAttack, 41)
  QRZT_COLUMN(int16_t, ChargeMode, 42)

  // Columns of the action side effects.
  QRZT_COLUMN(int16_t, SelfActionMark, 22)
  QRZT_COLUMN(int16_t, GaugePreset, 26)     // the gauge takes this value at its next step
  QRZT_COLUMN(int16_t, SavedRightHand, 34)  // a member's hands before a weapon swap
  QRZT_COLUMN(int16_t, SavedLeftHand, 35)
  QRZT_COLUMN(int16_t, SwappedRight, 36)  // the item ids the swap put in the hands
  QRZT_COLUMN(int16_t, SwappedLeft, 37)
  // Columns of special resolution.
  QRZT_COLUMN(int16_t, ReviveBlock, 21)  // above 0: revival-type actions do not land
  // Columns of the enemy choice and the drawing. For enemies with trait
  // 992 the battle scene keeps 20010 - HP in tenths of maximum HP in column
  // 18, and each unit above 20000 draws the enemy 8 pixels larger.
  QRZT_COLUMN(int16_t, DamageStage, 18)
  QRZT_COLUMN(int16_t, Growth, 18)

  // Battle engine.
  QRZT_COLUMN(int16_t, FallCredited, 16)  // 1 once a fallen enemy was counted
  QRZT_COLUMN(int16_t, HiddenEnemy, 27)   // a member hides the enemy slot value mod 1000

  // Battle display.
  QRZT_COLUMN(int16_t, Pose, 20)      // the pose or drawing mode of the last sprite drawn
  QRZT_COLUMN(int16_t, HitBlink, 23)  // 20001..22001: an enemy's sprite split into shifted bands

  // Columns of the victory screen and the status countdown.
  QRZT_COLUMN(int16_t, VanishReturn, 24)  // not 0: a vanished fighter lands without striking
  QRZT_COLUMN(int16_t, RareDropSure, 43)  // 1 and above: the rare drop is certain
};

// HitState.Outcome: how the running hit ended on a target. Above 0 the hit
// failed and the target takes no amount.
enum HitOutcome : int32_t {
  OutcomeHit = 0,
  OutcomeUndrawn = 1,  // written by nothing here; a party member with it is not drawn
  OutcomeParried = 2,  // the roll fell in the window of a hand holding a weapon
  OutcomeBlocked = 3,  // ... of a hand holding a shield
  OutcomeEvaded = 5,
  OutcomeImage = 6,    // evaded by the image ability
  OutcomeMarked = 7,   // a marked hit: its follow-up shows, without the miss mark
  OutcomeGuarded = 8,  // magic stopped by the guard reaction
  OutcomeNoMark = 10,  // written by nothing here; a failed hit shown without the miss mark
};

// Per target of the running action.
struct HitStateTable : Table2<int32_t, 12, 8> {
  QRZT_COLUMN(int32_t, AnimCounter, 0)
  QRZT_COLUMN(int32_t, NumberFrame, 1)
  QRZT_COLUMN(int32_t, Amount, 2)  // damage above 0, healing below 0
  QRZT_COLUMN(int32_t, Outcome, 3)
  QRZT_COLUMN(int32_t, AnimDelay, 4)
  QRZT_COLUMN(int32_t, WasActive, 5)  // 1: active when the running action started
  QRZT_COLUMN(int32_t, FallCounter, 6)
  QRZT_COLUMN(int32_t, CounterQueued, 7)
};

// Battle-wide values; the slots that other subsystems touch are named.
struct BattleVarsTable : Table1<int32_t, 100> {
  QRZT_SLOT(int32_t, ReactionPhase, 4)  // 1 or more while queued reactions run
  // Written by a new game (1, 7 and 5) and read by nothing built so far.
  QRZT_SLOT(int32_t, NewGameValue1, 32)
  QRZT_SLOT(int32_t, NewGameValue2, 33)
  QRZT_SLOT(int32_t, NewGameValue3, 34)
  // 1 after a new game, 0 after a load; the save screen's parked game keeps it.
  QRZT_SLOT(int32_t, NewGameMark, 98)
  // 1 after a load; the save screen's parked game keeps it.
  QRZT_SLOT(int32_t, LoadMark, 99)

  // Slots of the battle rules.
  QRZT_SLOT(int32_t, QueueingReaction, 5)  // 1 while a reaction is being queued
  QRZT_SLOT(int32_t, AmountIsMp, 10)       // 1: the hit's amount applies to MP
  // Raised by the battle scene before it tests the current actor: one
  // CanAct call lets the actor act and clears it.
  QRZT_SLOT(int32_t, CounterChoice, 15)
  QRZT_SLOT(int32_t, CriticalHit, 21)       // 1 this hit is critical, 2 the next one is
  QRZT_SLOT(int32_t, ItemsSpent, 40)        // items the running action uses up
  QRZT_SLOT(int32_t, SingleTargetCure, 52)  // 1: a whole-side cure was aimed at one fighter
  QRZT_SLOT(int32_t, SureHit, 63)           // 1: the physical-defence roll cannot evade
  QRZT_SLOT(int32_t, ContactHit, 78)        // 1: the running hit touched its target

  // Slots of the reactions and the action side effects.
  QRZT_SLOT(int32_t, PendingReactions, 6)  // immediate actions queued by the running action
  QRZT_SLOT(int32_t, ReactionTarget, 8)    // slot + 1 of the fighter with a pending second part
  QRZT_SLOT(int32_t, ChainCount, 12)       // chained hits queued so far, 0..3
  QRZT_SLOT(int32_t, ScriptStep, 38)       // step of a scripted battle
  QRZT_SLOT(int32_t, DoubleGold, 53)
  QRZT_SLOT(int32_t, MarkedMember, 58)  // slot + 1 of a member marked by an enemy
  QRZT_SLOT(int32_t, HeldX, 59)         // where a held fighter goes back to
  QRZT_SLOT(int32_t, HeldY, 60)
  QRZT_SLOT(int32_t, DrawnAction, 76)  // 1 while the running action was drawn onto another
  // Slots of target choice, usability, special resolution and status rolls.
  QRZT_SLOT(int32_t, NoEscape, 39)         // 1: the escape actions are unusable
  QRZT_SLOT(int32_t, StrictUse, 42)        // 1 only while CanUseActionStrict runs
  QRZT_SLOT(int32_t, MoneyCost, 44)        // gold cost of the money attack, 0 until computed
  QRZT_SLOT(int32_t, RecordedLevel, 49)    // a level an attack animation recorded
  QRZT_SLOT(int32_t, SpreadOrigin, 54)     // the one target a side-wide action was aimed at
  QRZT_SLOT(int32_t, CommandsBlocked, 57)  // above 0: ability categories 2 and 3 are blocked
  QRZT_SLOT(int32_t, MpExemptSlot, 62)     // fighter slot + 10 exempt from the MP test
  QRZT_SLOT(int32_t, SecondStep, 69)       // phase counter of the boss phases
  QRZT_SLOT(int32_t, CalledMonsterTimer, 70)
  QRZT_SLOT(int32_t, SavedSecondStep, 71)  // the phase counter kept while a boss flickers
  // Slots of the enemy choice, the party's drawn commands and the songs.
  QRZT_SLOT(int32_t, SongToLearn, 47)      // the song being learned, 0 none
  QRZT_SLOT(int32_t, SongsThisBattle, 48)  // songs started in this battle
  QRZT_SLOT(int32_t, TerrainGroup, 77)     // terrain group 1..12 of the last terrain draw

  // Battle engine and display.
  QRZT_SLOT(int32_t, BattleShakeX, 1)  // quake offsets of the battlefield picture
  QRZT_SLOT(int32_t, BattleShakeY, 2)
  QRZT_SLOT(int32_t, AnimsRunning, 3)        // running attack animations of the action
  QRZT_SLOT(int32_t, ReactionDue, 7)         // 1: the action still counts off a pending reaction
  QRZT_SLOT(int32_t, AnimLock, 9)            // slot + 1 of the one target a shared animation plays on
  QRZT_SLOT(int32_t, HidePartySprites, 11)   // above 0: no party member is drawn
  QRZT_SLOT(int32_t, LastReactionActor, 13)  // the actor of the reaction that just ended
  // 1 only around the drawing of an enemy that is starting its action or
  // has a counter waiting.
  QRZT_SLOT(int32_t, EnemyActing, 14)
  QRZT_SLOT(int32_t, CoverMember, 17)  // a member stepped in front of a weak one
  QRZT_SLOT(int32_t, CoverHomeX, 18)
  QRZT_SLOT(int32_t, CoverHomeY, 19)
  QRZT_SLOT(int32_t, ForcedEnd, 22)  // 1000 and above: the battle ends without rewards
  QRZT_SLOT(int32_t, ProjectileInFlight, 23)
  static constexpr int HitPoseFirst = 24;  // 24 + f: 1 while fighter f shows its struck pose
  int32_t& HitPose(int f) { return (*this)[static_cast<size_t>(HitPoseFirst + f)]; }
  const int32_t& HitPose(int f) const { return (*this)[static_cast<size_t>(HitPoseFirst + f)]; }
  QRZT_SLOT(int32_t, ReleaseFrames, 41)  // frames of a captured monster's release shown so far
  QRZT_SLOT(int32_t, StepBack, 43)
  QRZT_SLOT(int32_t, BackgroundRequest, 46)  // new battlefield id x 1000 + rows risen so far
  QRZT_SLOT(int32_t, SavedTarget, 51)
  QRZT_SLOT(int32_t, BackgroundShift, 56)  // 1 the incoming picture rises, 2 it has replaced the field
  QRZT_SLOT(int32_t, NoCastPose, 61)       // not 0: the plain cast pose is not drawn
  QRZT_SLOT(int32_t, GifOverride, 68)      // an action picture loaded instead of the action's own
  QRZT_SLOT(int32_t, CycleBackground, 72)  // 1: the battlefield is the four-frame cycle
  QRZT_SLOT(int32_t, OwnDamageNumbers, 73)
  QRZT_SLOT(int32_t, PopupOffsetX, 74)  // a shift of the next damage number's fighter
  QRZT_SLOT(int32_t, PopupOffsetY, 75)
  QRZT_SLOT(int32_t, SteppedOut, 79)  // 1 while the acting member stands forward

  // Slots of the command input.
  QRZT_SLOT(int32_t, WindowMember, 37)  // member + 1 whose window played its opening sound

  // Slots of the opening and ending screens and the status countdown.
  QRZT_SLOT(int32_t, EscapeGold, 16)  // money of an escape: + picked up, - dropped

  // Slots of the counters, the enemy HP scripts and the animated battlefields.
  QRZT_SLOT(int32_t, RememberedAction, 55)  // the action a mimicking enemy answers with
  QRZT_SLOT(int32_t, ScrollCycle, 64)       // FrameCycle of the scrolling field's last motion
  QRZT_SLOT(int32_t, ScrollBaseY, 65)       // base picture position; 0 = not started
  QRZT_SLOT(int32_t, ScrollFrontX, 66)      // front picture position
  QRZT_SLOT(int32_t, ScrollFrontY, 67)
};

// The action being performed.
struct CurrentActionRecord : Table1<int16_t, 10> {
  QRZT_SLOT(int16_t, Actor, 0)
  QRZT_SLOT(int16_t, ActionId, 1)
  QRZT_SLOT(int16_t, Origin, 2)  // the started entry's kind
  QRZT_SLOT(int16_t, KeepGauge, 3)
  QRZT_SLOT(int16_t, TargetGroup, 4)  // 0 one fighter, 1 a side, 2 everybody
  QRZT_SLOT(int16_t, Target, 5)
  QRZT_SLOT(int16_t, KeepTime, 6)  // 1: battle time flows while it runs
};

// Values of ActionPhase.
enum ActionPhaseValue : int16_t { PhaseIdle = 0, PhaseStart = 1, PhaseExecute = 2, PhaseReturn = 4 };

// Counters and enemy HP scripts: per target, the threshold rules that have
// queued their action during the target's current result display.
struct HpScriptState {
  Table1<int16_t, 12> Fired{};      // bit per rule
  Table1<int32_t, 12> LastFrame{};  // the result frame last seen
};

struct BattleState {
  ActionQueueTable ActionQueue;
  std::array<int16_t, 4> InputQueue{};  // members waiting for a command, 4 = empty
  FighterFlagsTable FighterFlags;
  BattleVarsTable BattleVars{};
  FighterRecordTable FighterRecord;
  HitStateTable HitState;
  // The battle copy of the party record's ability slots per member: four
  // command slots, then the four typed ability slots.
  Table2<int16_t, kPartySize, PartyRecordTable::AbilitySlotCount> BattleAbilitySlots;
  int16_t BattleBackgroundId = 0;
  int32_t BattleFlashColor = 0;
  int16_t FormationId = 0;
  // The event-battle record: [0] above 0 an event battle (1: one that may be
  // lost), [1] a member who fights alone, [2] the result or the colosseum rank.
  std::array<int16_t, 21> EventBattle{};
  // Per member and list of the battle command input, the list position the
  // input remembers; saved with the game.
  Table2<int16_t, 4, 9> BattleListMemory;
  // The fighters' names; 0..3 copied from the party at battle set-up.
  Table1<std::string, 12> FighterNames{};
  int16_t BattleKind = 0;   // the formation's battle kind
  int16_t GuestBattle = 0;  // 1 or 8 while a guest party fights, else 0
  // Scratch of the running attack animation, cleared when one starts; the
  // credits roll keeps its drift in element 0 between frames.
  std::array<int32_t, 32> AnimWork{};
  // The eight portions of one hit's damage that a many-hit effect shows one
  // by one; kept until the next such effect.
  std::array<int32_t, 8> HitParts{};

  // The running action and its hit, shared by the battle rules, the engine
  // and the scene.
  CurrentActionRecord CurrentAction{};
  int16_t ResolvingAction = 0;  // the action being resolved; 0 between actions
  // Above 0 while a fighter's turn is forced: the fighter is the value
  // mod 10000.
  int16_t ForcedTurn = 0;
  // The element flags of the current hit: 1..9 the elements, 0 restorative.
  Table1<int16_t, 11> HitElements{};
  Table1<int16_t, 12> RepeatHits{};    // per target: extra hits already taken
  Table2<int16_t, 4, 2> PendingItems;  // per member: items reserved by a queued command
  Table1<int16_t, 10> CursorState{};   // the battle command input
  static constexpr int CursorPhaseIndex = 4;

  // The reactions and the side effects of actions.
  Table1<int16_t, 2> TriggerTarget{};  // the target group and target of the action that triggered a second part
  Table1<int32_t, 12> SavedGauge{};    // a cancelled fighter's gauge
  // Per member the first stored action (rows 0..3) and the second (rows
  // 4..7): actor, action, target group, target.
  Table2<int16_t, 8, 4> StoredActions;
  Table1<int16_t, 48> EnemySkillsThisBattle{};  // skill i is action 251 + i
  Table1<int16_t, 4> CommandItem{};             // per member: the item of its item-based command
  // Battle-wide counters: 0 off, 1..19999 ticks left, 20000 lasting.
  Table1<int16_t, 100> BattleTimers{};
  std::string EffectMessage;       // the one-line message of a special effect
  int16_t EffectMessageTimer = 0;  // ticks it stays shown
  // Per member: 1 while its hands hold a weapon swap's items and the saved
  // hands wait to be put back, even when the swap left both hands empty.
  Table1<int16_t, 4> HandsSwapped{};
  // An action whose category a side effect has changed for the rest of the
  // run: action 0 = none. A new game and a load put the database value back.
  struct CategoryOverride {
    int16_t Action = 0;
    int16_t Original = 0;
  } ActionCategoryOverride;

  // Enemy choice, job points and songs.
  Table1<std::string, 100> VictoryMessages{};  // the lines of the victory screen
  EnemyAiTexts EnemyAi;
  // Battle engine.
  int16_t StrikeMode = 0;   // 0 normal, 1 first strike, 2 back attack
  int16_t ScreenFrame = 0;  // frame counter of the opening and ending screens
  int16_t ActionPhase = PhaseIdle;
  int16_t PhaseTimer = 0;      // frames in the phase, raised before the phase work
  int16_t ImpactFlag = 0;      // 1 from the frame at which the running action strikes
  float SceneTarget = 0;       // the target slot the execution phase is handling
  int32_t EscapeProgress = 0;  // frames the run-away keys are held; 11 refused; 10000 escaped
  int16_t MessageShown = 0;    // 1 when a battle message was drawn this frame
  // 1 when the set-up installed a guest party (SetGuestParty with kind 1 or
  // 8): the battle end puts the real party back whenever it is set.
  int16_t GuestPartyInstalled = 0;
  // Per enemy: 1 + the fighter whose hit set off its death scene (column 0)
  // and that fighter's action (column 1), consumed when the action closes.
  Table2<int16_t, 12, 2> KillCredit;
  // Positions that an animation moved a fighter from; 0 = none.
  Table1<int32_t, 12> HomeX{};
  Table1<int32_t, 12> HomeY{};
  // Money taken by hits: per fighter, and in entry 4 the battle's total.
  Table1<int32_t, 12> GoldGained{};
  // Battle display: animation frame and motion scratch shared by the
  // dispatcher and the animations between frames.
  int32_t AnimFrame = 0;  // the frame an attack animation draws; 0 ends it
  double AnimMotionRate = 0;
  float AnimMotionSpan = 0;
  // Command input.
  CommandInputState Input;
  // Counters, enemy HP scripts and animated battlefields.
  // The drift directions (0..3) of the scrolling front picture, horizontal
  // then vertical; kept from battle to battle.
  std::array<int16_t, 2> ScrollDrift{};
  HpScriptState HpScripts;
  // The clock dial's hand position on its previous frame; 0 when no dial
  // ran to its end since.
  int16_t AnimLastStep = 0;
  // The monster call: 0 while the monster flies in and performs, 1..12 while
  // it flies away; and the slot + 1 of the target whose calls draw it.
  int16_t MonsterCallPhase = 0;
  int16_t MonsterCallTarget = 0;
};

struct Game;

// Puts back what a battle changed for the rest of the run: the database
// category of ActionCategoryOverride. A new game and a load call it.
void ResetBattleRun(Game& g);

}  // namespace qrzt
