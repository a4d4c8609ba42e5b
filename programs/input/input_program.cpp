// The section input program `sxv1`: its identity and its loop.
#include "programs/input/input_program.h"

#include "framework/startmask/start_mask.h"

namespace vx {
namespace {

constexpr ProgramState profileLibrary{9};

ProgramIdentity identity() {
    return {.code = "K.503",
            .title = "QUERSCHNITTSWERTE",
            .version = "4.50m",
            .date = "17.09.1995",
            .relatedCodes = {"K.503"},
            .programFiles = {"sxv1.EXE", "sxv2.EXE", "sxv3.EXE"}};
}

} // namespace

void Sxv1(const Invocation& invocation) {
    Program program(identity(), invocation);
    const std::array extraChoices{ExtraChoice{profileLibrary, " Profilbibliothek          9 "}};
    while (Mask(program, extraChoices) != profileLibrary) {
    }
    Chai30_exitAndChain(program, "STKAT_N.EXE sxv1.exe");
}

} // namespace vx
