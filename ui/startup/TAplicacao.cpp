// SPDX-License-Identifier: MIT
#include "TAplicacao.h"

#include <QFont>
#include <QIcon>

#include "EstiloDeFoco.h"
#include "Teclado.h"
#include "TratamentoDeFalhas.h"
#include "Versao.h"

namespace {
// The windows' layouts name the font they were designed with; where the machine lacks it, a
// sans font of similar width takes its place, so that every caption fits its control.
void SubstituirFontes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
} // namespace

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("casas"));
    // Wayland compositors match windows to the desktop entry by this name, for their icon.
    setDesktopFileName(QStringLiteral(CASAS_ID));
    // The installed theme's icon, or the one built into the program where none is installed.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("casas"), QIcon(QStringLiteral(":/casas.png"))));
    SubstituirFontes();
    // The focus made plain to see, over whatever style the desktop chose (Qt takes the style).
    setStyle(new EstiloDeFoco);
    // The keys every window of the program answers the same way, new windows included.
    InstalarTecladoDoPrograma();
}

bool TAplicacao::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        MostrarExcecaoAtual();
        return false;
    }
}
