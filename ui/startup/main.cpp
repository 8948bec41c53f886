// SPDX-License-Identifier: MIT
// The program's entry: its own options, a look at the display, then the application object, the
// windows and the event loop.
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "OpcoesDoPrograma.h"
#include "SondaDeTela.h"
#include "TAplicacao.h"
#include "TPrograma.h"

namespace {
const char* nomeDoPrograma = "casas";

// Should Qt's platform plugin still fail to start after the look at the display (the server
// went away in between, say), Qt reports it as a fatal error and aborts; the program says it
// in its own words and ends with 1 instead, leaving no core file.
void FalhaAoIniciar(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem)
{
    std::fprintf(stderr, "%s: %s\n", nomeDoPrograma, qPrintable(mensagem));
    if (tipo == QtFatalMsg) {
        std::fprintf(stderr, "%s: the window system could not be started\n", nomeDoPrograma);
        std::_Exit(1);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> saida = AtenderOpcoes(argc, argv, std::cout, std::cerr))
        return *saida;
    if (argc > 0)
        nomeDoPrograma = argv[0];
    const bool laboratorio = PedeOLaboratorio(argc, argv);
    if (const std::optional<std::string> problema = ProblemaDeTela(argc, argv)) {
        std::fputs(problema->c_str(), stderr);
        return 1;
    }
    const QtMessageHandler anterior = qInstallMessageHandler(FalhaAoIniciar);
    TAplicacao aplicacao(argc, argv);
    qInstallMessageHandler(anterior);
    TPrograma programa;
    return programa.Executar(laboratorio);
}
