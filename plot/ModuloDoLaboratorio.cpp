// SPDX-License-Identifier: MIT
// The laboratory's entry point in the picture's library: the companion lays its comparison out
// itself (with no GUI library) and hands the marks here to be painted. Like the run's picture, it
// gets an application object on Qt's offscreen platform when the caller has none, and Qt's
// remarks stay off the caller's standard error.
#include <QGuiApplication>
#include <exception>
#include <memory>
#include <type_traits>

#include "ModuloDoLaboratorio.h"
#include "PintorDoLaboratorio.h"

namespace {

void Calar(QtMsgType, const QMessageLogContext&, const QString&) {}

bool Desenhar(const TMarcasDoLaboratorio* marcas, TFormatoDoGrafico formato, std::string* bytes, std::string* erro)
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
            static QGuiApplication* const aplicacao = new QGuiApplication(argc, argv);
            (void)aplicacao;
        }
        const QByteArray desenho = DesenharMarcas(*marcas, formato);
        bytes->assign(desenho.constData(), static_cast<std::size_t>(desenho.size()));
        return true;
    } catch (const std::exception& e) {
        *erro = e.what();
        return false;
    }
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) extern const int casas_laboratorio_abi;
const int casas_laboratorio_abi = kAbiDoLaboratorio;

__attribute__((visibility("default"))) bool casas_laboratorio_desenhar(const TMarcasDoLaboratorio* marcas,
                                                                       TFormatoDoGrafico formato, std::string* bytes,
                                                                       std::string* erro)
{
    return Desenhar(marcas, formato, bytes, erro);
}
}

static_assert(std::is_same_v<decltype(&casas_laboratorio_desenhar), TDesenhoDoLaboratorio>);
