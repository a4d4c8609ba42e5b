// libmerge: brings new standard families into the profile library of the current directory.
#include "tools/libmerge/libmerge.h"
#include "tools/run_tool.h"

int main() {
    return vx::runTool("libmerge", vx::libmerge);
}
