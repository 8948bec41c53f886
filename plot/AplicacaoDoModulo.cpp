// SPDX-License-Identifier: MIT
#include "AplicacaoDoModulo.h"

#include <QApplication>
#include <exception>
#include <unistd.h>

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

} // namespace

bool DesenharNoModulo(const std::function<QByteArray()>& desenhar, std::string* bytes, std::string* erro)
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
            [[maybe_unused]] static QApplication* const aplicacao = new QApplication(argc, argv);
        }
        const QByteArray desenho = desenhar();
        bytes->assign(desenho.constData(), static_cast<std::size_t>(desenho.size()));
        return true;
    } catch (const std::exception& e) {
        *erro = e.what();
        return false;
    }
}
