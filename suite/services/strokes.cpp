// kitbase: the strokes of the box characters and the frame offsets, by resolution class.
#include "suite/services/strokes.h"

#include <array>

namespace {

constexpr int classCount = 5;

/// Two points: x1, y1, x2, y2.
using Offsets = std::array<int16_t, 4>;

bool isClass(int32_t resolutionClass) {
    return resolutionClass >= 0 && resolutionClass < classCount;
}

void give(const Offsets& offsets, int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2, int x = 0, int y = 0) {
    *x1 = static_cast<int16_t>(x + offsets[0]);
    *y1 = static_cast<int16_t>(y + offsets[1]);
    *x2 = static_cast<int16_t>(x + offsets[2]);
    *y2 = static_cast<int16_t>(y + offsets[3]);
}

/// One row for each class, and a last one for any other.
using FrameTable = Offsets[classCount + 1];

const Offsets& rowOf(const FrameTable& table, int32_t resolutionClass) {
    return table[isClass(resolutionClass) ? resolutionClass : classCount];
}

} // namespace

// Defines the export `name` from its offsets in the five classes.
#define STROKE(name, ...)                                                                                              \
    void name(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2, const int32_t* resolutionClass, const int16_t* x,    \
              const int16_t* y) {                                                                                      \
        static constexpr Offsets byClass[classCount] = {__VA_ARGS__};                                                  \
        give(byClass[isClass(*resolutionClass) ? *resolutionClass : 0], x1, y1, x2, y2, *x, *y);                       \
    }

// clang-format off
STROKE(N179_1, {4, 0, 4, 13}, {4, 0, 4, 18}, {5, 0, 5, 23}, {6, 0, 6, 29}, {8, 0, 8, 39}) // │
STROKE(N180_1, {0, 7, 3, 7}, {0, 9, 3, 9}, {0, 12, 4, 12}, {0, 15, 5, 15}, {0, 20, 7, 20}) // ┤
STROKE(N182_1, {0, 7, 2, 7}, {0, 9, 2, 9}, {0, 12, 3, 12}, {0, 15, 4, 15}, {0, 20, 6, 20}) // ╢
STROKE(N186_1, {3, 0, 3, 13}, {3, 0, 3, 18}, {4, 0, 4, 23}, {5, 0, 5, 29}, {7, 0, 7, 39}) // ║
STROKE(N186_2, {5, 0, 5, 13}, {5, 0, 5, 18}, {6, 0, 6, 23}, {7, 0, 7, 29}, {9, 0, 9, 39}) // ║
STROKE(N187_1, {3, 7, 3, 13}, {3, 9, 3, 18}, {4, 12, 4, 23}, {5, 15, 5, 29}, {7, 20, 7, 39}) // ╗
STROKE(N187_2, {5, 5, 5, 13}, {5, 7, 5, 18}, {6, 10, 6, 23}, {7, 13, 7, 29}, {9, 18, 9, 39}) // ╗
STROKE(N187_3, {0, 7, 3, 7}, {0, 9, 3, 9}, {0, 12, 4, 12}, {0, 15, 5, 15}, {0, 20, 7, 20}) // ╗
STROKE(N187_4, {0, 5, 5, 5}, {0, 7, 5, 7}, {0, 10, 6, 10}, {0, 13, 7, 13}, {0, 18, 9, 18}) // ╗
STROKE(N188_1, {5, 0, 5, 7}, {5, 0, 5, 9}, {6, 0, 6, 12}, {7, 0, 7, 15}, {9, 0, 9, 20}) // ╝
STROKE(N188_2, {3, 0, 3, 5}, {3, 0, 3, 7}, {4, 0, 4, 10}, {5, 0, 5, 13}, {7, 0, 7, 18}) // ╝
STROKE(N188_3, {0, 7, 5, 7}, {0, 9, 5, 9}, {0, 12, 6, 12}, {0, 15, 7, 15}, {0, 20, 9, 20}) // ╝
STROKE(N188_4, {0, 5, 3, 5}, {0, 7, 3, 7}, {0, 10, 4, 10}, {0, 13, 5, 13}, {0, 18, 7, 18}) // ╝
STROKE(N191_1, {0, 7, 4, 7}, {0, 9, 4, 9}, {0, 12, 5, 12}, {0, 15, 6, 15}, {0, 20, 8, 20}) // ┐
STROKE(N191_2, {4, 7, 4, 14}, {4, 9, 4, 19}, {5, 12, 5, 24}, {6, 15, 6, 30}, {8, 20, 8, 40}) // ┐
STROKE(N192_1, {4, 7, 8, 7}, {4, 9, 8, 9}, {5, 12, 10, 12}, {6, 15, 12, 15}, {8, 20, 16, 20}) // └
STROKE(N192_2, {4, 0, 4, 7}, {4, 0, 4, 9}, {5, 0, 5, 12}, {6, 0, 6, 15}, {8, 0, 8, 20}) // └
STROKE(N193_1, {4, 0, 4, 7}, {4, 0, 4, 9}, {5, 0, 5, 12}, {6, 0, 6, 15}, {8, 0, 8, 20}) // ┴
STROKE(N194_1, {4, 7, 4, 14}, {4, 9, 4, 19}, {5, 12, 5, 24}, {6, 15, 6, 30}, {8, 20, 8, 40}) // ┬
STROKE(N195_1, {4, 7, 8, 7}, {4, 9, 8, 9}, {5, 12, 10, 12}, {6, 15, 12, 15}, {8, 20, 16, 20}) // ├
STROKE(N196_1, {0, 7, 7, 7}, {0, 9, 7, 9}, {0, 12, 9, 12}, {0, 15, 11, 15}, {0, 20, 15, 20}) // ─
STROKE(N197_1, {0, 7, 7, 7}, {0, 9, 7, 9}, {0, 12, 9, 12}, {0, 15, 11, 15}, {0, 20, 15, 20}) // ┼
STROKE(N199_1, {5, 7, 8, 7}, {5, 9, 8, 9}, {6, 12, 10, 12}, {7, 15, 12, 15}, {9, 20, 16, 20}) // ╟
STROKE(N200_1, {3, 0, 3, 7}, {3, 0, 3, 9}, {4, 0, 4, 12}, {5, 0, 5, 15}, {7, 0, 7, 20}) // ╚
STROKE(N200_2, {5, 0, 5, 5}, {5, 0, 5, 7}, {6, 0, 6, 10}, {7, 0, 7, 13}, {9, 0, 9, 18}) // ╚
STROKE(N200_3, {3, 7, 8, 7}, {3, 9, 8, 9}, {4, 12, 10, 12}, {5, 15, 12, 15}, {7, 20, 16, 20}) // ╚
STROKE(N200_4, {5, 5, 8, 5}, {5, 7, 8, 7}, {6, 10, 10, 10}, {7, 13, 12, 13}, {9, 18, 16, 18}) // ╚
STROKE(N201_1, {3, 5, 3, 13}, {3, 7, 3, 18}, {4, 10, 4, 23}, {5, 13, 5, 31}, {7, 18, 7, 39}) // ╔
STROKE(N201_2, {5, 7, 5, 13}, {5, 9, 5, 18}, {6, 12, 6, 23}, {7, 15, 7, 29}, {9, 20, 9, 39}) // ╔
STROKE(N201_3, {3, 5, 8, 5}, {3, 7, 8, 7}, {4, 10, 10, 10}, {5, 13, 12, 13}, {7, 18, 16, 18}) // ╔
STROKE(N201_4, {5, 7, 8, 7}, {5, 9, 8, 9}, {6, 12, 10, 12}, {7, 15, 12, 15}, {9, 20, 16, 20}) // ╔
STROKE(N205_1, {0, 5, 7, 5}, {0, 7, 7, 7}, {0, 10, 9, 10}, {0, 13, 11, 13}, {0, 18, 15, 18}) // ═
STROKE(N205_2, {0, 7, 7, 7}, {0, 9, 7, 9}, {0, 12, 9, 12}, {0, 15, 11, 15}, {0, 20, 15, 20}) // ═
STROKE(N207_1, {4, 0, 4, 5}, {4, 0, 4, 7}, {5, 0, 5, 10}, {6, 0, 6, 13}, {8, 0, 8, 18}) // ╧
STROKE(N209_1, {4, 7, 4, 13}, {4, 9, 4, 18}, {5, 12, 5, 23}, {6, 15, 6, 29}, {8, 20, 8, 39}) // ╤
STROKE(N216_1, {4, 7, 4, 13}, {4, 9, 4, 18}, {5, 12, 5, 23}, {6, 15, 6, 29}, {8, 20, 8, 39}) // ╪
// clang-format on

void TAB_N1(int16_t* dx1, int16_t* dy1, int16_t* dx2, int16_t* dy2, const int32_t* resolutionClass) {
    static constexpr FrameTable table = {{1, -8, 5, 9},   {1, -10, 5, 12}, {2, -13, 6, 14},
                                         {3, -16, 7, 17}, {5, -21, 9, 22}, {1, -8, 5, 9}};
    give(rowOf(table, *resolutionClass), dx1, dy1, dx2, dy2);
}

void TAB_N2(int16_t* dx1, int16_t* dx2, const int32_t* resolutionClass) {
    static constexpr FrameTable table = {{4, -4}, {4, -4}, {5, -5}, {6, -6}, {8, -8}, {4, -4}};
    *dx1 = rowOf(table, *resolutionClass)[0];
    *dx2 = rowOf(table, *resolutionClass)[1];
}

void TAB_N3(int16_t* dx1, int16_t* dy1, int16_t* dx2, int16_t* dy2, const int32_t* resolutionClass) {
    static constexpr FrameTable table = {{4, 8, -4, 8},   {4, 11, -4, 11}, {5, 13, -5, 13},
                                         {6, 16, -6, 16}, {8, 21, -8, 21}, {4, 8, -4, 8}};
    give(rowOf(table, *resolutionClass), dx1, dy1, dx2, dy2);
}

void TAB_N4(int16_t* dx1, int16_t* dy1, int16_t* dx2, int16_t* dy2, const int32_t* resolutionClass) {
    static constexpr FrameTable table = {{4, 7, -4, 7},   {4, 10, -4, 10}, {5, 12, -5, 12},
                                         {6, 15, -6, 15}, {8, 20, -8, 20}, {4, 8, -4, 8}};
    give(rowOf(table, *resolutionClass), dx1, dy1, dx2, dy2);
}

void MT_INI(float* xMin, float* yMin, float* xMax, float* yMax, float* marginX, float* marginY,
            const int32_t* resolutionClass) {
    static constexpr std::array<float, 6> windows[classCount] = {{0, 0, 240, 180, 0, 0},
                                                                 {0, -0.94736844F, 240, 180.94737F, 0, 0.13157895F},
                                                                 {0, 0, 240, 180, 0, 0},
                                                                 {-8, -2.16F, 248, 182.16F, 2.6666667F, 0.3F},
                                                                 {0, -2.16F, 240, 182.16F, 0, 0.3F}};
    if (!isClass(*resolutionClass))
        return;
    const float* value = windows[*resolutionClass].data();
    for (float* output : {xMin, yMin, xMax, yMax, marginX, marginY})
        *output = *value++;
}
