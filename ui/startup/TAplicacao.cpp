// SPDX-License-Identifier: MIT
#include "TAplicacao.h"

#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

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

// The installed theme's icon, or the one built into the program where none is installed. The
// built-in one is read as the PNG it is: left to find the format out, Qt's reader would first load
// every image plugin on the machine to ask each whether it reads PNG, at each start.
QIcon IconeDoPrograma()
{
    const QIcon doTema = QIcon::fromTheme(QStringLiteral("casas"));
    if (!doTema.isNull() && !doTema.availableSizes().isEmpty())
        return doTema;
    QImageReader leitor(QStringLiteral(":/casas.png"), "png");
    leitor.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(leitor.read()));
}
} // namespace

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("casas"));
    // Wayland compositors match windows to the desktop entry by this name, for their icon.
    setDesktopFileName(QStringLiteral(CASAS_ID));
    setWindowIcon(IconeDoPrograma());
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
