// Making a position the current one, leaving it, and handing it on.
#include "framework/startmask/opening.h"

#include "base/code_page.h"
#include "platform/os/files.h"

namespace vx {
namespace {

constexpr int programFileWidth = 12;
// Only so much of the second title is ever shown.
constexpr std::size_t shownTitleLength = 37;

void copyWorkFiles(Project& project, const Position& source, Opening opening) {
    project.Datu(source.number, fileKind::input, CopyDirection::ToWork);
    if (opening != Opening::Read)
        os::writeFile(project.workFile(fileKind::description), project.description(source.number).write());
}

/// The position as its input or its list is to see it.
Position opened(Position position, Opening opening, const NewName& target) {
    if (opening == Opening::Read) {
        if (Posuz(position.shortText) > 0)
            position.shortText.clear();
        if (Posuz(position.title2.substr(0, shownTitleLength)) > 0)
            position.title2.clear();
        return position;
    }
    position.title1.clear();
    position.title2.clear();
    // The change outdates both lists; the store deletes them.
    position.setKind(fileKind::list, false);
    position.setKind(fileKind::loadList, false);
    if (opening == Opening::Copy) {
        position.name = target.name;
        position.number = target.number;
        position.origin = PositionOrigin::Copy;
        position.setKind(fileKind::input, true);
    }
    return position;
}

void writeLastPosition(Program& program) {
    const Position& position = program.position();
    const LastPosition last{position.number, position.name, position.title1, position.title2, position.programCode};
    try {
        os::replaceFile(program.paths().fullName(PathGroup::Project, lastPositionName), last.Lsteun_writeLposn());
    } catch (const os::FileError&) {
        // The file only saves typing a name, and may belong to a colleague.
    }
}

} // namespace

bool openPosition(Program& program, Position source, Opening opening, const NewName& target) {
    Project& project = program.project();
    try {
        if (opening == Opening::Change && !project.lock(source))
            Message_LockPosition(nullptr);
        // Somebody may have stored the position since it was chosen.
        source = project.Possr(source.name, {&source.programCode, 1}).value_or(source);
        copyWorkFiles(project, source, opening);
    } catch (const os::FileError& error) {
        project.release();
        showError("Die Position \"" + fromDos(source.name) + "\" kann nicht geöffnet werden.\n" + error.what());
        return false;
    }
    program.position() = opened(source, opening, target);
    // The binding library writes this file straight into the project, so the file itself says whether the position
    // has one, whatever its record says; a copy has none. Every store then keeps it, readable or not.
    program.position().setKind(fileKind::loadBindings,
                               opening != Opening::Copy && project.hasBindingFile(source.number));
    WorkHeader header = currentHeader(program);
    if (opening == Opening::Read)
        header.commandLine = padded(program.identity().programFiles.at(0), programFileWidth);
    Plsir(program, header);
    // What the input writes back on a save: the bindings as the position holds them.
    if (opening == Opening::Change)
        program.Loadbind_positionFile(BindingAccess::Read);
    return true;
}

void createPosition(Program& program, const NewName& target) {
    Position& position = program.position();
    position = {.number = target.number,
                .name = target.name,
                .programCode = program.identity().relatedCodes.at(0),
                .origin = PositionOrigin::New};
    position.setKind(fileKind::input, true);

    const Project& project = program.project();
    os::writeFile(project.workFile(fileKind::description), Description{}.write());
    for (const int kind : {fileKind::loadBindings, fileKind::reactions})
        os::removeFiles(project.workFile(kind));
    Plsir(program, currentHeader(program));
}

void finishInput(Program& program) {
    const InputProgress& input = program.input();
    const auto& save = program.shell().hooks().save;
    if (input.result == FieldExit::Escape && input.mask >= 1 && save &&
        !program.project().isHeldByOther(program.position()) && askTemporarySave()) {
        save();
        program.Loadbind_positionFile(BindingAccess::WriteAndRelease);
    }
    program.loadTransfer().table().lw_ausg_release();
    program.project().release();
}

void writeHandOverFiles(Program& program, std::string_view title2) {
    BatchValues& values = program.batch();
    values.setPrintMode(program.print().mode());
    values.positionNumber = program.position().number;
    values.positionName = program.position().name;
    values.programFile = program.identity().programFiles.at(0);
    values.title1 = program.position().title1;
    values.title2 = title2;
    writeBatchValues(program.paths(), values);
    writeLastPosition(program);
}

} // namespace vx
