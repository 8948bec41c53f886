// SPDX-License-Identifier: MIT
// Named points in the window handlers where a failure can be injected, so that tests can show
// what every handler does when any one of its steps fails: the error box, nothing leaked,
// nothing released twice, and a program that keeps working. With no injector installed a point
// does nothing.
#pragma once

#include <functional>
#include <string_view>

using TInjetorDeFalha = std::function<void(std::string_view ponto)>;

// Installs the injector (an empty function removes it) and returns the one it replaces.
TInjetorDeFalha InstalarInjetorDeFalha(TInjetorDeFalha injetor);

// Called by a handler before the step that the name designates; the injector may throw.
void PontoDeFalha(std::string_view ponto);
