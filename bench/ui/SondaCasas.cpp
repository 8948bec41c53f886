// SPDX-License-Identifier: MIT
// The program as it starts: its application object, its windows, its first paint. With
// "clicks N": N scenarios opened with the main window's button, each timed from the click to
// the filled results window on screen.
#include <QPushButton>

#include "Sonda.h"
#include "TAplicacao.h"
#include "TPrograma.h"
#include "UFrmPrincipal.h"

int main(int argc, char** argv)
{
    TAplicacao aplicacao(argc, argv);
    TPrograma programa;
    return Sondar(Form1, argc, argv, [] { Form1->Button1->click(); });
}
