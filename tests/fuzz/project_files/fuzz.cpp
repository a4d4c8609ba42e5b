// Reads any bytes as each file of a project.
#include "tests/support/fuzz.h"
#include "framework/positions/description.h"
#include "framework/positions/position.h"
#include "suite/project/catalogue.h"
#include "suite/project/position_list.h"
#include "suite/project/program_files.h"

// Hands the same bytes to five parsers in turn and uses what they return without comparing it;
// nothing is caught here, so an exception from one parser ends the run before the later ones.
void fuzz(std::string_view input) {
    using namespace vx;
    for (PositionRecord record : parsePositionList(input)) {
        const Position position = Plrr(record, 1);
        wildcard(position.name, position.shortText);
        record.isHeldByOther(position.creator);
        // Writes the position back into the record it was just read from, so the writer meets
        // whatever field contents the reader let through.
        Plwr(record, position, "4.50m");
    }
    ProjectCatalogue catalogue = ProjectCatalogue::parse(input);
    // The inner lookup's answer goes straight into the outer one, even when the parsed catalogue
    // does not hold this folder.
    catalogue.numberOf(catalogue.nameOf("C:\\VESTRIX\\W1\\D1\\"));
    catalogue.add(1, "Halle", {});
    Description::parse(input).write();
    ProgramVersion::parse(input, 1);
    ProgramName::parse(input, 1);
}
