// SPDX-License-Identifier: MIT
#include "OpcoesDoPrograma.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Versao.h"

namespace {
// The flag is matched whole, with no value allowed: "--laboratorio=1" equals neither this text nor
// a Qt name once cut at its '=', so AtenderOpcoes refuses it as unknown.
constexpr std::string_view kOpcaoDoLaboratorio = "--laboratorio";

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
    "With --laboratorio the program opens its laboratory instead: the window \"Laboratório\",\n"
    "where a penalty rule makes the search's exchanges change the cost, and a run can be\n"
    "watched trial by trial against the proven optimum, or compared over many seeds. It has a\n"
    "random source of its own: the program's figures and draws never move.\n"
    "\n"
    "Options:\n"
    "      --laboratorio  open the search's laboratory instead of the main window\n"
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
    "  casas --laboratorio          start in the search's laboratory\n"
    "  xvfb-run -a casas            start on a virtual X display\n"
    "  casas -platform wayland      start on the Wayland compositor\n";

// Qt's own options, which it takes with one dash or two; a value, where one follows, is the next
// argument.
constexpr std::array<std::string_view, 22> kOpcoesDoQt = {"platform",        "platformpluginpath",
                                                          "platformtheme",   "plugin",
                                                          "qwindowgeometry", "geometry",
                                                          "qwindowicon",     "icon",
                                                          "qwindowtitle",    "title",
                                                          "reverse",         "session",
                                                          "display",         "name",
                                                          "visual",          "style",
                                                          "stylesheet",      "widgetcount",
                                                          "qmljsdebugger",   "nograb",
                                                          "dograb",          "sync"};

// Compares the bare name only: "--style=fusion" becomes "style=fusion", then "style", which the
// table holds. The argument must not be empty, since at least one character is always cut off; the
// one caller passes only arguments that begin with "--".
bool OpcaoDoQt(std::string_view argumento)
{
    // Searching backwards from position 0 can match only at the very start, so this is a "begins
    // with" test.
    argumento.remove_prefix(argumento.rfind("--", 0) == 0 ? 2 : 1);
    // Without an '=', find gives npos and substr then keeps the whole name.
    argumento = argumento.substr(0, argumento.find('='));
    return std::find(kOpcoesDoQt.begin(), kOpcoesDoQt.end(), argumento) != kOpcoesDoQt.end();
}

// What was printed reached its file: a full disk is an error, not an answer.
int Escrito(std::ostream& saida)
{
    // Output may still sit in the stream's buffer, where a failed write has not shown yet;
    // flushing first makes the test below see it.
    saida.flush();
    return saida ? 0 : 1;
}
} // namespace

// Works in two passes, so that a request for help or the version wins over a mistake anywhere on
// the line: "casas --foo --help" prints the help and returns 0, while "casas --foo" alone returns
// 2. With no arguments neither loop runs and the program starts.
std::optional<int> AtenderOpcoes(int argc, const char* const* argv, std::ostream& saida, std::ostream& erro)
{
    // This pass does not stop at "--", unlike the one below.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento(argv[i]);
        if (argumento == "--help" || argumento == "-h") {
            saida << kAjuda;
            return Escrito(saida);
        }
        if (argumento == "--version" || argumento == "-v") {
            saida << "casas " << CASAS_VERSION << "\n";
            return Escrito(saida);
        }
    }
    // A mistyped long option is named before any display is looked at: without a display, the
    // missing display would be blamed for it.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento(argv[i]);
        if (argumento == "--")
            break;
        // Only arguments with two dashes are judged; "-foo" or a plain word goes on to Qt
        // unremarked. The first unknown option ends the pass, so one message names one option.
        if (argumento.rfind("--", 0) == 0 && argumento != kOpcaoDoLaboratorio && !OpcaoDoQt(argumento)) {
            erro << "casas: unknown option '" << argumento << "'; try 'casas --help'\n";
            return 2;
        }
    }
    // An empty result differs from 0: main ends the program on any value it holds, 0 included.
    return std::nullopt;
}

// Gives no verdict on other arguments, so main calls it after AtenderOpcoes has refused the
// mistyped ones. "casas -- --laboratorio" gives false, because the search ends at the "--".
bool PedeOLaboratorio(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento(argv[i]);
        if (argumento == "--")
            break;
        if (argumento == kOpcaoDoLaboratorio)
            return true;
    }
    return false;
}
