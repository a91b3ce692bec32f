// The client's entry point: a console program whose body is kiv::Program.
#include <exception>
#include <iostream>

#include "project/executable_folder.hpp"
#include "project/program.hpp"

int main(int argc, char** argv) {
    kiv::enter_executable_folder(argc > 0 ? argv[0] : nullptr, std::cout, std::cerr);
    try {
        kiv::Program program;
        return program.run();
    } catch (const std::exception& error) {
        // Start-up failed (SDL, an image or a font that cannot be loaded), or the main window
        // cannot be made: the check has already reported where, the program is torn down.
        std::cerr << error.what() << std::endl;
        return 1;
    }
}
