// datefix: converts the stored dates of all projects to the year form of the installed version.
#include "tools/datefix/datefix.h"
#include "tools/run_tool.h"

int main() {
    return vx::runTool("datefix", [] { vx::datefixMain(std::cin, std::cout); });
}
