// The largest length, in display pixels, that the annotation model and its text layout take.
// Values beyond it come only from hand-edited settings or bad arithmetic; held to it, every
// derived size (a box of 1.2 font sizes, a plate around a text) stays finite.
#pragma once

inline constexpr double maximumDisplayLength = 100'000;
