// Reading and writing the work file of the input record.
#include "programs/input/listing/input_file.h"

#include "platform/os/files.h"
#include "programs/input/record/input_record.h"
#include "section/thinwall/thin_input.h"

namespace vx {

SectionInput Sxvl(Program& program) {
    const Project& project = program.project();
    try {
        SectionInput input = parseInputRecord(os::readFile(project.workFile(fileKind::input)));
        Pr_tmp_write(input.thin);
        return input;
    } catch (const DataError& error) {
        const Position& position = program.position();
        // A copy has no file of its own yet.
        throw os::FileError(position.origin == PositionOrigin::Listed
                                ? project.positionFile(position.number, fileKind::input)
                                : project.workFile(fileKind::input),
                            std::string("Die Eingabedaten sind beschädigt. ") + error.what());
    }
}

void Sxvs(Program& program, const SectionInput& input) {
    os::writeFile(program.project().workFile(fileKind::input), writeInputRecord(input));
}

} // namespace vx
