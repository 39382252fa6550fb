// The effect groups of the action-picture procedures, one function a group;
// all draw from the action's picture, effect sheet 3.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt::pictures {

// Strikes on one target.
void CrossingShot(EffectContext& e, int32_t);
void BlownOut(EffectContext& e, int32_t);
void RisingColumn(EffectContext& e, int32_t);
void FlickeringBurst(EffectContext& e, int32_t);
void StrikeFromAbove(EffectContext& e, int32_t);
void FiguresCloseIn(EffectContext& e, int32_t);
void SixBursts(EffectContext& e, int32_t);
void SmallFlicker(EffectContext& e, int32_t);
// Strips of cells over the target's upper quarter, short and long.
void StrikeStrip(EffectContext& e, int32_t);
void LongStrip(EffectContext& e, int32_t);

// Scenes over the whole battlefield.
void FallingObjects(EffectContext& e, int32_t);
void ApproachingPictureWithRain(EffectContext& e, int32_t);
void ApproachingPicture(EffectContext& e, int32_t);
void Sinking(EffectContext& e, int32_t);
void ShardsFlyTogether(EffectContext& e, int32_t);
void DarknessWithLights(EffectContext& e, int32_t);
void DarknessAndCurtains(EffectContext& e, int32_t);
void SymbolRings(EffectContext& e, int32_t);

// The third procedure's cell plays.
void BlinkingBurst(EffectContext& e, int32_t);
void EightBursts(EffectContext& e, int32_t);
void CrossingSwarm(EffectContext& e, int32_t);
void SelfDestruction(EffectContext& e, int32_t);
void GrowingFlashAndCellPlay(EffectContext& e, int32_t);
void FanOfBursts(EffectContext& e, int32_t);
void FiguresRunOff(EffectContext& e, int32_t);
void NineTallBursts(EffectContext& e, int32_t);
void ThreeBurstsInTheDark(EffectContext& e, int32_t);
void SwoopAndRedGlow(EffectContext& e, int32_t);
// The third procedure's burst plays.
void Dissolve(EffectContext& e, int32_t);
void DiagonalStream(EffectContext& e, int32_t);
void CellPlayAtTheFeet(EffectContext& e, int32_t);
// 0: nineteen cells, the second sound on frame 10; 1: every frame, on 16.
void CellPlayOnTheCentre(EffectContext& e, int32_t variant);
void FourBurstsThenALargeOne(EffectContext& e, int32_t);
void RowOfElevenBursts(EffectContext& e, int32_t);
void ThreeWavesOfBursts(EffectContext& e, int32_t);
void ElevenLargeBursts(EffectContext& e, int32_t);
void SpinningFigure(EffectContext& e, int32_t);

// The second procedure's cell sequences.
void TrailingCopies(EffectContext& e, int32_t);
void TallColumns(EffectContext& e, int32_t);
void Countdown(EffectContext& e, int32_t);
void CountUp(EffectContext& e, int32_t);
void RedFlashingHitAtTheFeet(EffectContext& e, int32_t);
void RedFlashingHitOnTheCentre(EffectContext& e, int32_t);
// The parameter is the sound of each start.
void StaggeredBursts(EffectContext& e, int32_t sound);
void RiseAndFall(EffectContext& e, int32_t);
void TwoGrowingPictures(EffectContext& e, int32_t);
void StreakingVolley(EffectContext& e, int32_t);
void OverlappingRuns(EffectContext& e, int32_t);
void RepeatedSeven(EffectContext& e, int32_t);
void FieldCellLoop(EffectContext& e, int32_t);
void FifteenCells(EffectContext& e, int32_t);
void FifteenCellsStanding(EffectContext& e, int32_t);
void SlidingStrikeCell(EffectContext& e, int32_t);
void ThreeRuns(EffectContext& e, int32_t);
void LoopedRun(EffectContext& e, int32_t);
// The parameter is the scroll speed: 1 or 2.
void ScrollingBand(EffectContext& e, int32_t speed);
void FlashingBurstVolley(EffectContext& e, int32_t);
void FallingDrops(EffectContext& e, int32_t);
void SweepingColumns(EffectContext& e, int32_t);
// The second procedure's groups.
void FlyingPicture(EffectContext& e, int32_t);
void CellRunOnTarget(EffectContext& e, int32_t);
void FourHits(EffectContext& e, int32_t);
void WeaponStrike(EffectContext& e, int32_t);
void SlidingWeaponStrike(EffectContext& e, int32_t);
void EightHitCombo(EffectContext& e, int32_t);
// Full-screen effects at fixed places.
void ZoomingFigure(EffectContext& e, int32_t);
void DescendingFigure(EffectContext& e, int32_t);
void FourPlaceBursts(EffectContext& e, int32_t);
void FigureWithWaves(EffectContext& e, int32_t);
// Strikes and sweeps on one target; the blade sweeps from the left for
// param 1.
void BurstFromFeet(EffectContext& e, int32_t);
void CrossingBurstColumns(EffectContext& e, int32_t);
void SweepingBlade(EffectContext& e, int32_t from_left);
void GrowingBurst(EffectContext& e, int32_t);
void ShakingStrike(EffectContext& e, int32_t);
void SlowBurst(EffectContext& e, int32_t);
// Combination spells (param 1: the plain action that skips the caption and
// the first 30 frames) and the apparition.
void PulsingSparkle(EffectContext& e, int32_t skip);
void DarknessAndBursts(EffectContext& e, int32_t);
void BurstStream(EffectContext& e, int32_t skip);
void Apparition(EffectContext& e, int32_t);

}  // namespace qrzt::pictures
