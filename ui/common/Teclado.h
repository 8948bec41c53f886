// SPDX-License-Identifier: MIT
// What a keyboard user expects of every window of the program, where Qt's defaults differ:
// Return and Enter (the keypad's too) press the focused push button, as Space does, whether or
// not the window is a dialog; the focus is drawn from the moment a window opens, not only after
// the first Tab; and on Wayland, Alt+F4 closes the window, as its close command does.
// One filter of the whole application does it, so a new window has it without asking.
#pragma once

// Installs the filter on the application; call once, after it is created. A second call does
// nothing.
void InstalarTecladoDoPrograma();
// Takes the filter off again (the click probe, to print what it costs); InstalarTecladoDoPrograma
// puts it back.
void RemoverTecladoDoPrograma();
