#pragma once

#include "sound/Studio.h"

namespace tansyfold::mastering {

float fromDecibels(double decibels);
size_t toSampleCount(double seconds);

/// Scales to a peak of 1. Throws a Mistake for silence.
void normalize(Samples& samples);

/// Lays whatever sounds on past `length` over the beginning, so that the end runs into the start.
void foldIntoLoop(Samples& samples, size_t length);

/// Drops the inaudible tail and fades out what ends too suddenly.
void finishEnds(Samples& samples);

/// Brings the loudest moment, as the ear weighs it, to `decibels` from the level of all effects,
/// but never lets a peak come near full scale.
void setLoudness(Samples& samples, double decibels, const Studio& studio);

}  // namespace tansyfold::mastering
