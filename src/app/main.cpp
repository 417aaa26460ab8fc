// Entry point: parses the command line and runs the chosen mode.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunModes.h"

// Bad arguments print the error and usage to stderr and return 2. Help is tested before version,
// so with both set the usage alone is printed; neither reaches RunMode.
int main(int argc, char** argv) {
    // Skips argv[0], the program's name.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = kerbside::ParseCommandLine(args, error);
    if (!line) {
        std::cerr << "kerbside: " << error << "\n" << kerbside::UsageText();
        return 2;
    }
    if (line->help) {
        std::cout << kerbside::UsageText();
        return 0;
    }
    if (line->version) {
        std::cout << "kerbside " << KERBSIDE_VERSION << "\n";
        return 0;
    }
    return kerbside::RunMode(*line);
}
