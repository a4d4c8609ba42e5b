// Lister32: shows and prints the lists of the suite's programs.
#include "companions/viewer/desktop/printing.h"
#include "companions/viewer/desktop/viewer_window.h"
#include "platform/os/process.h"
#include "platform/qt/application.h"

#include <cstdlib>
#include <iostream>

namespace {

using namespace vx;
using namespace vx::viewer;

// The report is loaded before any window is made, so a list that cannot be loaded ends in `main`
// as an `Error`, without an empty window appearing first.
void showList(const Request& request, bool visible) {
    enterProgramFolder();
    Report report = loadReport(locateList(request.project, request.position));
    if (!visible) {
        if (!request.printAtOnce)
            throw Error("Ohne Bildschirm kann die Liste nur gedruckt werden (/p).");
        std::cout << printAtOnce(report) << '\n';
        return;
    }
    ViewerWindow window(std::move(report));
    window.show();
    if (request.printAtOnce)
        window.printNow();
    QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const window::Application application(argv[0]);
    int status = EXIT_SUCCESS;
    // Runs one step and turns an `Error` into a message and a failing exit status. A later step
    // that succeeds does not reset the status.
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (const Error& error) {
            status = EXIT_FAILURE;
            if (application.visible())
                showError(nullptr, error.what());
            else
                std::cerr << "Fehler: " << error.what() << '\n';
        }
    };

    // Declared outside the attempt, so that its successor is still known when `showList` throws.
    // If `parseRequest` throws, the assignment never happens and the request stays as it was
    // created.
    Request request;
    attempt([&] {
        request = parseRequest({argv + 1, argv + argc});
        showList(request, application.visible());
    });
    // Even after a failure the user wants to be back at the start mask.
    if (application.visible() && !request.successor.empty())
        attempt([&] { os::spawnDetached({request.successor}); });
    return status;
}
