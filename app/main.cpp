// The nodra program: its windows, or one of its modes without a display.
#include "app/cli_mode.h"

int main(int argc, char** argv) { return nodra::cli::RunNodra(argc, argv); }
