// SPDX-License-Identifier: MIT
// Standard input, output and error as the parent left them. A closed one is held on /dev/null
// from the start, so that no file the run opens takes descriptor 0, 1 or 2 and gets views,
// messages or reads meant for another stream; the run then knows which ones were closed.
#pragma once

struct TPadroesFechados {
    bool entrada = false;
    bool saida = false;
    bool erro = false;
};

// Puts /dev/null on each of descriptors 0, 1 and 2 that is closed, and says which were.
TPadroesFechados ReservarPadroes();
