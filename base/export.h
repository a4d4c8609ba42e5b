// Marks what a shared library exports; everything else in it stays hidden.
#pragma once

#define VX_EXPORT __attribute__((visibility("default")))
