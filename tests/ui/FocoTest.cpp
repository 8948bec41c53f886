// SPDX-License-Identifier: MIT
// Focus that shows and hides nothing: the grid's focused cell and the focused push buttons are
// ringed on all four sides, the ring stands out at 3:1 or more from what lies just inside and
// just outside it (WCAG 2.2's focus appearance), the selection included, and a button's caption
// looks the same focused and unfocused. All of it read off the drawn pixels, by comparing the
// item focused with the item unfocused, in a light palette and in a dark one.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <cmath>
#include <functional>

#include "Espera.h"
#include "EstiloDeFoco.h"
#include "Janelas.h"
#ifdef CASAS_COM_GRAFICO
#include "BuscaAberta.h"
#endif
#include "MainDeTeste.h"

namespace {

double Luminancia(QRgb cor)
{
    const auto canal = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(cor)) + 0.7152 * canal(qGreen(cor)) + 0.0722 * canal(qBlue(cor));
}

double Contraste(QRgb a, QRgb b)
{
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop palette whose selection is a bright blue: no single colour stands out at 3:1
// from both its selection and its cells.
QPalette Escura()
{
    QPalette p;
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(grupo, QPalette::Window, QColor(0x2a, 0x2e, 0x32));
        p.setColor(grupo, QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
        p.setColor(grupo, QPalette::Base, QColor(0x23, 0x26, 0x29));
        p.setColor(grupo, QPalette::AlternateBase, QColor(0x2a, 0x2e, 0x32));
        p.setColor(grupo, QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
        p.setColor(grupo, QPalette::Button, QColor(0x31, 0x36, 0x3b));
        p.setColor(grupo, QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
        p.setColor(grupo, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        p.setColor(grupo, QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    }
    return p;
}

// A light palette whose selection's text is white, the colour of the cells around it.
QPalette Clara()
{
    QPalette p = QApplication::style()->standardPalette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(grupo, QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
        p.setColor(grupo, QPalette::HighlightedText, Qt::white);
    }
    return p;
}

constexpr int kMargem = 4; // pixels of the surroundings grabbed around the item
constexpr int kFaixa = 8;  // how far inside its item a ring is looked for

// The ring along one side of an item: walking from outside the item inwards, across the middle
// of the side, the pixels that the focus changed. Says what is wrong, or nothing.
QString LadoDoAnel(const QImage& focado, const QImage& solto, QPoint inicio, QPoint passo, const char* lado)
{
    QList<QPoint> anel;
    QPoint p = inicio;
    for (int i = 0; i < kMargem + kFaixa; ++i, p += passo)
        if (Contraste(focado.pixel(p), solto.pixel(p)) >= 1.5)
            anel << p;
    if (anel.isEmpty())
        return QStringLiteral("no ring on the %1 side; ").arg(lado);
    // What borders the ring: the pixel before its first and the one after its last.
    QString falta;
    for (const QPoint vizinho : {anel.first() - passo, anel.last() + passo}) {
        double melhor = 0;
        for (const QPoint a : anel)
            melhor = std::max(melhor, Contraste(focado.pixel(a), focado.pixel(vizinho)));
        if (melhor < 3.0)
            falta += QStringLiteral("on the %1 side the ring is %2:1 against %3; ")
                         .arg(lado)
                         .arg(melhor, 0, 'f', 2)
                         .arg(QColor(focado.pixel(vizinho)).name());
    }
    return falta;
}

// Every side of the ring around the item at `item` (in the images' coordinates, which hold
// kMargem pixels of surroundings on each side).
QString Anel(const QImage& focado, const QImage& solto, const QRect& item)
{
    const QPoint meio = item.center();
    QString falta;
    falta += LadoDoAnel(focado, solto, {item.left() - kMargem, meio.y()}, {1, 0}, "left");
    falta += LadoDoAnel(focado, solto, {item.right() + kMargem, meio.y()}, {-1, 0}, "right");
    falta += LadoDoAnel(focado, solto, {meio.x(), item.top() - kMargem}, {0, 1}, "top");
    falta += LadoDoAnel(focado, solto, {meio.x(), item.bottom() + kMargem}, {0, -1}, "bottom");
    return falta;
}

QImage Grab(QWidget* widget, const QRect& item)
{
    return widget->grab(item.adjusted(-kMargem, -kMargem, kMargem, kMargem))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRect Local(const QRect& item)
{
    return QRect(kMargem, kMargem, item.width(), item.height());
}

} // namespace

class FocoTest : public QObject {
    Q_OBJECT

    using Passo = std::function<void(TFrmCasas*)>;

    // Opens a scenario, gives the windows the palette and runs the check in the results window.
    static void NaJanela(bool escura, const Passo& verificar)
    {
        QVERIFY(qobject_cast<EstiloDeFoco*>(QApplication::style()) != nullptr);
        ProgramaIniciado programa;
        Form1->setPalette(escura ? Escura() : Clara());
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            auto* janela = qobject_cast<TFrmCasas*>(modal);
            QVERIFY(janela != nullptr);
            janela->setPalette(escura ? Escura() : Clara());
            QVERIFY(QTest::qWaitForWindowActive(janela, kEsperaMs));
            verificar(janela);
            janela->close();
        });
        ClicarEm(Form1->Button1);
        QTRY_VERIFY_WITH_TIMEOUT(roteiro.Concluido(), kEsperaMs);
    }

    // The button focused and not, its caption's pixels (those that differ from the same button
    // drawn with no caption) and its ring on every side.
    static void VerificarBotao(QPushButton* botao, QWidget* outro)
    {
        const QRect item = botao->geometry();
        QWidget* pai = botao->parentWidget();
        outro->setFocus(Qt::TabFocusReason);
        const QImage solto = Grab(pai, item);
        const QString legenda = botao->text();
        botao->setText(QString());
        const QImage semLegenda = Grab(pai, item);
        botao->setText(legenda);
        botao->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(botao->hasFocus(), kEsperaMs);
        const QImage focado = Grab(pai, item);

        int glifos = 0, cobertos = 0;
        for (int y = 0; y < solto.height(); ++y)
            for (int x = 0; x < solto.width(); ++x)
                if (Contraste(solto.pixel(x, y), semLegenda.pixel(x, y)) >= 1.2) {
                    ++glifos;
                    if (Contraste(solto.pixel(x, y), focado.pixel(x, y)) >= 1.2)
                        ++cobertos;
                }
        QVERIFY2(glifos > 20,
                 qPrintable(QStringLiteral("the caption \"%1\" was not found on the button").arg(legenda)));
        QVERIFY2(cobertos == 0, qPrintable(QStringLiteral("the focus changes %1 of the %2 pixels of the caption \"%3\"")
                                               .arg(cobertos)
                                               .arg(glifos)
                                               .arg(legenda)));
        const QString falta = Anel(focado, solto, Local(item));
        QVERIFY2(falta.isEmpty(), qPrintable(legenda + ": " + falta));
    }

private slots:
    void theFocusedCellIsRingedOnEverySide_data()
    {
        QTest::addColumn<bool>("escura");
        QTest::addColumn<bool>("tudoSelecionado");
        QTest::addColumn<int>("coluna");
        QTest::newRow("light palette") << false << false << 2;
        QTest::newRow("dark palette") << true << false << 2;
        QTest::newRow("light palette, after Ctrl+A") << false << true << 2;
        QTest::newRow("dark palette, after Ctrl+A") << true << true << 2;
        QTest::newRow("first column, beside the row headers, after Ctrl+A") << false << true << 0;
        QTest::newRow("first column, dark palette, after Ctrl+A") << true << true << 0;
    }

    void theFocusedCellIsRingedOnEverySide()
    {
        QFETCH(bool, escura);
        QFETCH(bool, tudoSelecionado);
        QFETCH(int, coluna);
        NaJanela(escura, [&](TFrmCasas* janela) {
            TStringGrid* grade = janela->StrgGCasas;
            grade->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY_WITH_TIMEOUT(grade->hasFocus(), kEsperaMs);
            if (tudoSelecionado)
                Teclar(janela, Qt::Key_A, Qt::ControlModifier);
            // The same cell, current and then not, with the selection as it is.
            const QModelIndex celula = grade->model()->index(1, coluna);
            const auto flags = QItemSelectionModel::NoUpdate;
            grade->selectionModel()->setCurrentIndex(grade->model()->index(4, 3), flags);
            const QRect item = grade->visualRect(celula);
            const QImage solto = Grab(grade->viewport(), item);
            grade->selectionModel()->setCurrentIndex(celula, flags);
            const QImage focado = Grab(grade->viewport(), item);
            const QString falta = Anel(focado, solto, Local(item));
            QVERIFY2(falta.isEmpty(), qPrintable(falta));
        });
    }

    void theFocusedButtonIsRingedAndItsCaptionUntouched_data()
    {
        QTest::addColumn<bool>("escura");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void theFocusedButtonIsRingedAndItsCaptionUntouched()
    {
        QFETCH(bool, escura);
        NaJanela(escura, [&](TFrmCasas* janela) { VerificarBotao(janela->BitBtn1, janela->StrgGCasas); });
        // "Solução Inicial", whose caption leaves two pixels on each side of the button.
        ProgramaIniciado programa;
        Form1->setPalette(escura ? Escura() : Clara());
        QVERIFY(QTest::qWaitForWindowActive(Form1, kEsperaMs));
        QWidget outro(Form1);
        outro.setFocusPolicy(Qt::StrongFocus);
        outro.setGeometry(0, 0, 1, 1);
        outro.show();
        VerificarBotao(Form1->Button1, &outro);
    }

#ifdef CASAS_COM_GRAFICO
    // "Guardar imagem…" in the window Busca, once there is a search to save.
    void theBuscaWindowsButtonIsRingedAndItsCaptionUntouched_data()
    {
        theFocusedButtonIsRingedAndItsCaptionUntouched_data();
    }

    void theBuscaWindowsButtonIsRingedAndItsCaptionUntouched()
    {
        QFETCH(bool, escura);
        NaJanela(escura, [&](TFrmCasas* janela) {
            ClicarEm(janela->BitBtn1);
            janela->VerABusca->trigger();
            TJanelaDaBusca* busca = BuscaDe(janela);
            QVERIFY(busca != nullptr);
            busca->setPalette(escura ? Escura() : Clara());
            QVERIFY(QTest::qWaitForWindowActive(busca, kEsperaMs));
            QVERIFY(busca->BotaoGuardar->isEnabled());
            QWidget outro(busca);
            outro.setFocusPolicy(Qt::StrongFocus);
            outro.setGeometry(0, 0, 1, 1);
            outro.show();
            VerificarBotao(busca->BotaoGuardar, &outro);
            busca->close();
        });
    }
#endif
};

CASAS_QTEST_MAIN(FocoTest)
#include "FocoTest.moc"
