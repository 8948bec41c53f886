// SPDX-License-Identifier: MIT
// Before Qt opens its platform plugin, tries what that plugin will need: the plugin itself, the
// X server (reachable, and letting this user in) or the Wayland compositor's socket. Qt aborts
// with a core dump when its plugin cannot start; this finds the cause first and words it.
#pragma once

#include <optional>
#include <string>

// Why the windows cannot be shown, in one message that names the program as it was started
// (argv[0]); nothing when the window system Qt will use is there.
std::optional<std::string> ProblemaDeTela(int argc, const char* const* argv);
