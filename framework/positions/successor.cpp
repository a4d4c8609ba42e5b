// What runs after a program: from the next-program field to an action.
#include "framework/positions/successor.h"

#include "base/code_page.h"
#include "base/text.h"
#include "suite/services/kitbase.h"

namespace vx {
namespace {

constexpr std::size_t fieldWidth = 30;
constexpr std::string_view libraryProject = "c:\\vestrix\\";
constexpr std::string_view libraryList = "druck.lst";

Successor viewerOn(std::string_view field, const ChainContext& context) {
    const bool library = field.starts_with(nextProgram::libraryViewer);
    std::string_view project = library ? libraryProject : context.projectText;
    const std::string list(library ? libraryList : context.positionName);

    Successor viewer{{"Lister32.exe"}};
    if (context.printMode == PrintMode::Printer)
        viewer.command.emplace_back("/p");
    else
        viewer.listForRunningViewer = library ? list : context.projectText + list;
    if (!context.commandLinePrint)
        viewer.command.insert(viewer.command.end(), {"/s", fromDos(context.managerName)});
    if (project.ends_with('\\'))
        project.remove_suffix(1);
    viewer.command.insert(viewer.command.end(), {"/prj", fromDos(project), "/pos", fromDos(list)});
    return viewer;
}

} // namespace

Successor Chai30_chain(std::string_view field, const ChainContext& context) {
    field = untilNul(field.substr(0, fieldWidth));
    if (field.empty() || field.starts_with(' ') || field.starts_with("ENDE") || field.starts_with("START"))
        return {};
    if (field.starts_with(nextProgram::viewer))
        return viewerOn(field, context);
    if (field.starts_with("LBRV"))
        return {{"PKMAN.EXE", "/s", fromDos(context.managerName)}};
    return {os::splitCommandLine(fromDos(field))};
}

std::string Chai30_readProjectText(const ProjectCatalogue& catalogue, std::string_view projectDirectory) {
    return columns(projectDirectory, 1, 1) + ":\\" + catalogue.nameOf(projectDirectory) + '\\';
}

void startSuccessor(const Successor& successor) {
    if (successor.command.empty()) {
        SetForeground_VestrixPKManager();
        return;
    }
    if (successor.listForRunningViewer && Run_MDI_Window(dosToWindows(*successor.listForRunningViewer).c_str()) != 0)
        return;
    try {
        os::spawnDetached(successor.command);
    } catch (const os::StartError& error) {
        throw Error(error.what() + ("\nAufruf: " + os::joinCommandLine(successor.command)));
    }
}

} // namespace vx
