// orvan-cli: the headless front end of the game's core. Each command lives in tools/cli/commands/.

#include "cli/dispatcher.h"

int main(int argc, char** argv) { return orvan::cli::Main(argc, argv); }
