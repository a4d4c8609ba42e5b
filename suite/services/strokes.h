// The part of libkitbase's C interface that gives pixel geometry by resolution class (0 to 4).
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/// Gives the end points of one stroke of a box character, in the cell whose top-left pixel is (x, y).
typedef void KitStroke(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2, const int32_t* resolutionClass,
                       const int16_t* x, const int16_t* y);

/// Named after the character's code in code page 437 and the number of the stroke.
KitStroke N179_1, N180_1, N182_1, N186_1, N186_2, N187_1, N187_2, N187_3, N187_4, N188_1, N188_2, N188_3, N188_4,
    N191_1, N191_2, N192_1, N192_2, N193_1, N194_1, N195_1, N196_1, N197_1, N199_1, N200_1, N200_2, N200_3, N200_4,
    N201_1, N201_2, N201_3, N201_4, N205_1, N205_2, N207_1, N209_1, N216_1;

/// Pixel offsets for frames around ranges of cells.
void TAB_N1(int16_t* dx1, int16_t* dy1, int16_t* dx2, int16_t* dy2, const int32_t* resolutionClass);
void TAB_N2(int16_t* dx1, int16_t* dx2, const int32_t* resolutionClass);
void TAB_N3(int16_t* dx1, int16_t* dy1, int16_t* dx2, int16_t* dy2, const int32_t* resolutionClass);
void TAB_N4(int16_t* dx1, int16_t* dy1, int16_t* dx2, int16_t* dy2, const int32_t* resolutionClass);

/// The world window around a drawing area of 240 x 180 units. An unknown class leaves the outputs as they are.
void MT_INI(float* xMin, float* yMin, float* xMax, float* yMax, float* marginX, float* marginY,
            const int32_t* resolutionClass);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
