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
void FiveFlashingBursts(EffectContext& e, int32_t);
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

}  // namespace qrzt::pictures
