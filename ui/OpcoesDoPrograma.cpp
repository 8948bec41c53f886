// SPDX-License-Identifier: MIT
#include "OpcoesDoPrograma.h"

#include <string_view>

namespace {
// Laid out for help2man, which builds the manual page from this text.
constexpr std::string_view kAjuda =
    "Usage: casas [OPTION]... [QT-OPTION]...\n"
    "Show simulated annealing at work on a toy allocation problem, in a window.\n"
    "\n"
    "The main window's button \"Solução Inicial\" opens a scenario: artists placed at random on\n"
    "the nights of six houses, with one table row per house and the total cost in red. Its\n"
    "button \"Simulate Annealing\" runs the search on the placement shown. Every start replays\n"
    "the same random draws, so the figures are the same start after start.\n"
    "\n"
    "Options:\n"
    "  -h, --help         show this help and exit\n"
    "  -v, --version      show the version and exit\n"
    "\n"
    "Qt's own options are accepted as well, among them:\n"
    "  -platform NAME     the window system to use: xcb, wayland or offscreen\n"
    "  -display DISPLAY   the X display to open, instead of $DISPLAY\n"
    "\n"
    "Environment:\n"
    "  DISPLAY            the X display the windows go to\n"
    "  WAYLAND_DISPLAY    the Wayland compositor the windows go to\n"
    "  QT_QPA_PLATFORM    the window system, as -platform\n"
    "\n"
    "Examples:\n"
    "  casas                        start on the desktop you are in\n"
    "  xvfb-run -a casas            start on a virtual X display\n"
    "  casas -platform wayland      start on the Wayland compositor\n";
} // namespace

// The first help or version option in the order given decides the answer, so "casas -v -h" prints
// the version alone. A value returned is an exit status, 0 or 1; nullopt means no such option was
// found and nothing was written to saida.
std::optional<int> AtenderOpcoes(int argc, const char* const* argv, std::ostream& saida)
{
    // Starts past the program's name, so an argc of 0 or 1 reads no argument. Other arguments are
    // passed over without complaint, Qt's among them: "-platform offscreen --version" still
    // reaches the version at i = 3.
    for (int i = 1; i < argc; ++i) {
        // A view makes the comparisons below go by content, where two char pointers would compare
        // addresses.
        const std::string_view argumento(argv[i]);
        if (argumento == "--help" || argumento == "-h") {
            saida << kAjuda;
            // Tested after the write: a stream in a failed state, even from before this call,
            // gives 1.
            return saida ? 0 : 1;
        }
        if (argumento == "--version" || argumento == "-v") {
            saida << "casas " << CASAS_VERSION << "\n";
            return saida ? 0 : 1;
        }
    }
    return std::nullopt;
}
