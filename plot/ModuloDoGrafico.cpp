// SPDX-License-Identifier: MIT
// The picture library's entry points. A program with no Qt of its own gets an application object
// on Qt's offscreen platform for the drawing, so no display is needed or opened; Qt's own remarks
// are kept from the caller's standard error, which gets one message of the caller's instead (a
// fatal one's words among them).
#include <QApplication>
#include <exception>
#include <memory>
#include <type_traits>
#include <unistd.h>

#include "Grafico.h"
#include "ModuloDoGrafico.h"
#include "Versao.h"

namespace {

// Qt's remarks stay unsaid, but a fatal one ends the program as soon as this returns: that one is
// said, in a line of the caller's, so that the run does not end without a word.
void Calar(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem)
{
    if (tipo != QtFatalMsg)
        return;
    const QByteArray linha = "casas-cli: the picture's library failed: " + mensagem.simplified().toLocal8Bit() + "\n";
    [[maybe_unused]] const ssize_t escritos =
        ::write(STDERR_FILENO, linha.constData(), static_cast<std::size_t>(linha.size()));
}

bool Desenhar(const TDadosDoGrafico* dados, TFormatoDoGrafico formato, std::string* bytes, std::string* erro)
{
    try {
        const QtMessageHandler anterior = qInstallMessageHandler(Calar);
        struct TRestaurar {
            QtMessageHandler h;
            ~TRestaurar() { qInstallMessageHandler(h); }
        } restaurar{anterior};
        // The application is made once and kept to the end of the process. Taking it down makes
        // the font library load its configuration again on the way out, and starved of memory
        // that library crashes there, after the picture was drawn and before it was written.
        if (QCoreApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char nome[] = "casas-cli";
            static char* argv[] = {nome, nullptr};
            static QApplication* const aplicacao = new QApplication(argc, argv);
            (void)aplicacao;
        }
        const QByteArray desenho = DesenharGrafico(*dados, formato);
        bytes->assign(desenho.constData(), static_cast<std::size_t>(desenho.size()));
        return true;
    } catch (const std::exception& e) {
        *erro = e.what();
        return false;
    }
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) extern const int casas_grafico_abi;
const int casas_grafico_abi = kAbiDoGrafico;

__attribute__((visibility("default"))) const char* casas_grafico_versao()
{
    return CASAS_VERSION;
}

__attribute__((visibility("default"))) bool
casas_grafico_desenhar(const TDadosDoGrafico* dados, TFormatoDoGrafico formato, std::string* bytes, std::string* erro)
{
    return Desenhar(dados, formato, bytes, erro);
}
}

static_assert(std::is_same_v<decltype(&casas_grafico_versao), TVersaoDoGrafico>);
static_assert(std::is_same_v<decltype(&casas_grafico_desenhar), TDesenhoDoGrafico>);
