// The part of libkitbase's C interface that builds a description of a position's load-transfer data, for other
// programs of the suite. Names are rows of the caller's array: they are converted from the DOS to the Windows code page
// in place and referenced, so the array must outlive the description. Each list is filled once.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

typedef char TransferName[80];
typedef int32_t TransferPair[2];

typedef struct TransferLoad {
    int32_t id;
    int32_t value;
    const char* name;
} TransferLoad;

typedef struct TransferNode {
    int32_t a;
    int32_t b;
    const char* name;
    int32_t spare;
    TransferPair p1;
    TransferPair p2;
    TransferPair p3;
} TransferNode;

typedef struct TransferElement {
    int32_t a;
    int32_t b;
    const char* name;
    int32_t indexCount;
    int32_t* indices; ///< null until `lw_fill_index`
} TransferElement;

typedef struct LoadTransferList {
    int32_t firstValue;
    int32_t secondValue;
    const char* fileName; ///< "arb16"
    int32_t loadCount;
    TransferLoad* loads;
    int32_t nodeCount;
    TransferNode* nodes;
    int32_t elementCount;
    TransferElement* elements;
    int32_t addressedValue;
    int32_t marks[3]; ///< 0, 0, 1
} LoadTransferList;

/// A description with empty lists; null without memory. The first and the last argument are ignored.
LoadTransferList* lw_fill_slw(int32_t, const int32_t* addressedValue, int32_t firstValue, int32_t secondValue, int32_t);

// Each returns 1; or 0, with nothing changed, for a negative count, a list that is filled already, or without memory.

int lw_fill_loads(LoadTransferList* list, int32_t count, const int32_t* ids, const int32_t* values,
                  TransferName* names);
int lw_fill_nodes(LoadTransferList* list, int32_t count, const int32_t* a, const int32_t* b, TransferName* names,
                  const TransferPair* p1, const TransferPair* p2, const TransferPair* p3);
int lw_fill_elems(LoadTransferList* list, int32_t count, const int32_t* a, const int32_t* b, TransferName* names,
                  const int32_t* indexCounts);
/// Copies as many indices as the element (counted from 1) has. Also 0 when there is no such element.
int lw_fill_index(LoadTransferList* list, int32_t element, const int32_t* indices);

/// Releases the description with all its lists.
void lw_bfree(LoadTransferList* list);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
