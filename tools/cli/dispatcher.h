#pragma once

namespace orvan::cli {

// Picks the command named by the first argument and runs it; every failure ends as one line on
// stderr and a non-zero exit code.
int Main(int argc, char** argv);

}  // namespace orvan::cli
