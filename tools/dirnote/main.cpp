// dirnote: records the current project in the path file of the current directory.
#include "tools/dirnote/dirnote.h"
#include "tools/run_tool.h"

int main() {
    return vx::runTool("dirnote", vx::dirnote);
}
