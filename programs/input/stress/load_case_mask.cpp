// Mask 3: the table of load cases.
#include "base/small_numbers.h"
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"
#include "programs/input/stress/stress_masks.h"
#include "programs/input/stress/stress_table.h"

#include <cmath>

namespace vx {
namespace {

constexpr int tableMask = 70;
/// Holds the headings' units, one line for each force unit.
constexpr int unitMask = 71;
constexpr HelpTopic loadCaseHelp{-50, 49};

/// The column of a section force. Offsets count from the table's frame.
struct ForceColumn {
    float LoadCase::*force;
    int offset;
    std::size_t format; ///< of the options' force formats
};

/// In the order of the screen, which is not that of the record.
constexpr std::array<ForceColumn, 7> forceColumns{{{&LoadCase::normalForce, 5, 0},
                                                   {&LoadCase::momentY, 15, 0},
                                                   {&LoadCase::momentZ, 25, 0},
                                                   {&LoadCase::shearY, 35, 0},
                                                   {&LoadCase::shearZ, 45, 0},
                                                   {&LoadCase::bimoment, 55, 1},
                                                   {&LoadCase::torsion, 64, 1}}};
/// A solid section has no warping and no torsion.
constexpr std::size_t solidForceCount = 5;
constexpr int shareOffset = 73;
constexpr int headingWidth = 75;

std::span<const ForceColumn> columnsFor(const InputOptions& options) {
    return std::span(forceColumns).first(options.isSolid() ? solidForceCount : forceColumns.size());
}

bool isZero(float force) {
    return Ird_signReal(force) == 0;
}

bool isUnloaded(const LoadCase& load) {
    return std::ranges::all_of(loadCaseValues, [&](auto force) { return isZero(load.*force); });
}

/// A new torsional moment keeps the share of St. Venant's torsion.
LoadCase withForce(LoadCase load, float LoadCase::*force, float value) {
    if (force == &LoadCase::torsion)
        load.stVenantTorsion = isZero(load.torsion) ? 0 : load.stVenantTorsion * value / load.torsion;
    load.*force = value;
    return load;
}

/// The last force completes a row, and is refused when the row then holds no load.
NumberColumn forceColumn(const InputState& state, int left, const ForceColumn& column) {
    const InputOptions& options = state.input.options;
    std::vector<LoadCase>& loads = state.input.stress.loadCases;
    const float factor = options[RealWord::ForceFactor];
    const std::span<const ForceColumn> columns = columnsFor(options);
    const auto commit = [=, &state, &loads](int row, float typed) {
        const LoadCase changed = withForce(loads[row], column.force, typed / factor);
        if (column.force == columns.back().force &&
            std::ranges::all_of(columns, [&](const ForceColumn& each) { return isZero(changed.*each.force); }))
            return refuse(state.console, StressMessage::NoLoad, Next::column(0));
        loads[row] = changed;
        return Next::forward();
    };
    return {.field = {.cell = {0, left + column.offset},
                      .format = std::string(options.forceFormats[column.format].view()),
                      .help = loadCaseHelp},
            .value = [=, &loads](int row) { return loads[row].*column.force * factor; },
            .commit = commit};
}

/// St. Venant's torsion is stored as a moment, but shown and typed in per cent of the whole.
NumberColumn shareColumn(std::vector<LoadCase>& loads, int left) {
    return {.field = {.cell = {0, left + shareOffset}, .format = "f3.0", .help = loadCaseHelp},
            .value =
                [&loads](int row) {
                    const LoadCase& load = loads[row];
                    return load.torsion == 0 ? 0 : std::round(load.stVenantTorsion / load.torsion * 100);
                },
            .commit =
                [&loads](int row, float percent) {
                    loads[row].stVenantTorsion = loads[row].torsion * percent / 100;
                    return Next::forward();
                }};
}

TableLayout showMask(Console& console, const InputOptions& options) {
    Eas_statusLine(console);
    rdmsk(console, solidMaskFile, tableMask);
    const TableLayout layout = Tabpar(console.mask());
    const int unitRow = layout.firstRow - 2;
    rdmsk(console, solidMaskFile, unitMask);
    Fnw(console, {unitRow, layout.left + 1}, headingWidth, msktxt(console, options[Option::ForceMode]));
    if (options.isSolid()) {
        const int unused = forceColumns[solidForceCount].offset;
        Lmfill(console, {unitRow - 1, layout.left + unused, 2, headingWidth + 1 - unused});
    }
    Lmtief(console, {layout.buttonRow, 16}, 61, "");
    return layout;
}

} // namespace

FieldExit Qs_m3(const InputState& state) {
    const InputOptions& options = state.input.options;
    std::vector<LoadCase>& loads = state.input.stress.loadCases;
    const TableLayout layout = showMask(state.console, options);

    Table table = tableOf(loads, StressInput::maxLoadCases, layout, state.texts.rowButtons);
    for (const ForceColumn& column : columnsFor(options))
        table.add(forceColumn(state, layout.left, column));
    if (!options.isSolid())
        table.add(shareColumn(loads, layout.left));
    bool completing = false;
    awaitCompletion(table, completing);
    table.form.pageHelp = loadCaseHelp;
    table.form.check = [&] {
        return std::ranges::any_of(loads, isUnloaded) ? refuse(state.console, StressMessage::NoLoad, Next::column(0))
                                                      : Next::forward();
    };
    return tabelle_run(state.console, table);
}

} // namespace vx
