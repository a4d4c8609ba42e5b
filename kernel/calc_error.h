// The one failure type of the computing side. It becomes the four codes at a C boundary or in the results file.
#pragma once

#include <exception>

#include "kernel/velmor32.h"

namespace vx::kernel {

/// Ends a computation. Its text for the user stands in the catalogue that the first code names.
class CalcError : public std::exception {
public:
    CalcError(int catalogue, int stage, int condition, int detail = 0) : codes_{catalogue, stage, condition, detail} {}
    explicit CalcError(const calcErrorRecord& codes) : codes_(codes) {}

    const calcErrorRecord& codes() const { return codes_; }
    const char* what() const noexcept override { return "Die Berechnung wurde mit einem Fehlercode beendet."; }

private:
    calcErrorRecord codes_;
};

} // namespace vx::kernel
