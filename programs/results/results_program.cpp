// The results program `sxv2`: its identity and its one pass over a position.
#include "programs/results/results_program.h"

#include "framework/positions/current_position.h"
#include "platform/os/files.h"
#include "programs/input/listing/input_listing.h"
#include "programs/results/output.h"
#include "programs/results/progress_window.h"
#include "programs/results/text/computation_text.h"

namespace vx {
namespace {

constexpr int stepsMask = 1;
/// The text lines of that mask that name the steps.
enum Step { Listing = 1, Computing, Printing, Preparing };

constexpr std::size_t listNameLength = 11;

/// Leaves the results in the work file and in the position's file.
void computePosition(Program& program, const SectionInput& input, Berwin& progress, const CurrentMask& steps) {
    const Project& project = program.project();
    progress.Berwin_redraw(steps.msktxt(Preparing));
    os::writeFile(compute::jobTextFile, Sxv_arb1(input));
    progress.Berwin_redraw(steps.msktxt(Computing));
    compute::runSectionCalculation(progress.Berakt1());
    project.Datu(program.position().number, fileKind::results, CopyDirection::ToProject);
}

/// Nothing when there is no room for them, which the user has then been told.
std::optional<compute::sectionResults> loadResults(const SectionInput& input) {
    try {
        return os::parseFile(compute::resultsFile, [&](std::string_view file) { return parseResultsOf(input, file); });
    } catch (const std::bad_alloc&) {
        window::showMessage({"ERROR", "Allocation Error (RARRAY)", window::MessageIcon::Error});
        return std::nullopt;
    }
}

/// Writes the position's list with its pictures. False when it lacks the results.
bool listPosition(Program& program, std::string_view listFile) {
    Position& position = program.position();
    PrintStream& print = program.print();
    print.restart();
    position.outputCounter() = 0;

    const CurrentMask steps = loadMask(listMaskFile, stepsMask);
    Berwin progress(program.console());
    progress.Berwin_show(position.name, os::parseFile(batchListName, BatchList::parse), steps.msktxt(Listing));
    const SectionInput input = Sxvi(program, ListingMode::BeforeResults);
    computePosition(program, input, progress, steps);

    progress.Berwin_redraw(steps.msktxt(Printing));
    const auto nextFile = [&] { return program.Pofnz(); };
    const std::optional<compute::sectionResults> results = loadResults(input);
    Sxva({print, program.console().plotter(), nextFile, progress.Berakt1()}, input, results);
    print.save(program.paths().fullName(PathGroup::Project, listFile.substr(0, listNameLength)));
    return results.has_value();
}

} // namespace

void Sxv2(const Invocation& invocation) {
    Program program({.code = sectionProgramCode, .title = "QUERSCHNITTSWERTE", .date = "22.09.1995"}, invocation);
    // There is no input to save, and the work file soon holds the computation text in place of the input record.
    program.shell().menufont_enableSaveItem(false);
    WorkHeader header = Pllir_readHeader(program);
    Ldatena(program);

    const bool listed = listPosition(program, header.listFile);
    if (listed) {
        program.position().setKind(fileKind::list, true);
        program.project().Plwr(program.position(), program.identity().version);
    }

    header.position = program.position();
    header.projectDirectory = program.project().directory();
    header.commandLine = "BATCHER.EXE";
    Plsir(program, header);
    const bool batchRun = listed && program.print().mode() == PrintMode::Batch;
    Chai30_exitAndChain(program, batchRun ? nextProgram::batcher : nextProgram::viewer);
}

} // namespace vx
