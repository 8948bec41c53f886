// SPDX-License-Identifier: MIT
// Focus that shows: in the results window, the grid's focused cell and the focused button stand
// out from what surrounds them at a contrast of 3:1 or more (WCAG 2.2's focus appearance), read
// off the drawn pixels, in a light palette and in a dark one.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <cmath>

#include "Espera.h"
#include "EstiloDeFoco.h"
#include "Janelas.h"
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

QPalette Escura()
{
    QPalette p;
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(grupo, QPalette::Window, QColor(0x35, 0x35, 0x35));
        p.setColor(grupo, QPalette::WindowText, Qt::white);
        p.setColor(grupo, QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
        p.setColor(grupo, QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
        p.setColor(grupo, QPalette::Text, Qt::white);
        p.setColor(grupo, QPalette::Button, QColor(0x35, 0x35, 0x35));
        p.setColor(grupo, QPalette::ButtonText, Qt::white);
        p.setColor(grupo, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        p.setColor(grupo, QPalette::HighlightedText, Qt::white);
    }
    return p;
}

// The lowest contrast between the ring's pixels and those just inside and just outside it.
QString Medir(const QImage& imagem, QPoint anel, QPoint dentro, QPoint fora, double& menor)
{
    const QRgb a = imagem.pixel(anel), d = imagem.pixel(dentro), f = imagem.pixel(fora);
    menor = std::min(Contraste(a, d), Contraste(a, f));
    return QStringLiteral("ring %1, inside %2 (%3:1), outside %4 (%5:1)")
        .arg(QColor(a).name(), QColor(d).name())
        .arg(Contraste(a, d), 0, 'f', 2)
        .arg(QColor(f).name())
        .arg(Contraste(a, f), 0, 'f', 2);
}

} // namespace

class FocoTest : public QObject {
    Q_OBJECT

private slots:
    void theFocusStandsOutAtThreeToOne_data()
    {
        QTest::addColumn<bool>("escura");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void theFocusStandsOutAtThreeToOne()
    {
        QFETCH(bool, escura);
        QVERIFY(qobject_cast<EstiloDeFoco*>(QApplication::style()) != nullptr);
        ProgramaIniciado programa;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            auto* janela = qobject_cast<TFrmCasas*>(modal);
            QVERIFY(janela != nullptr);
            if (escura)
                janela->setPalette(Escura());
            QVERIFY(QTest::qWaitForWindowActive(janela, kEsperaMs));
            TStringGrid* grade = janela->StrgGCasas;

            // The grid's focused cell: "N° de noites" of the first house, which holds a short text.
            grade->setFocus(Qt::TabFocusReason);
            grade->setCurrentIndex(grade->model()->index(0, 2));
            grade->clearSelection();
            const QRect celula = grade->visualRect(grade->currentIndex());
            const QImage vista = grade->viewport()->grab().toImage();
            double menor = 0;
            const QString celulaMedida = Medir(vista, QPoint(celula.left(), celula.center().y()),
                                               QPoint(celula.right() - 8, celula.center().y()),
                                               QPoint(celula.left() - 8, celula.center().y()), menor);
            QVERIFY2(menor >= 3.0, qPrintable("the focused cell: " + celulaMedida));

            // The focused button.
            janela->BitBtn1->setFocus(Qt::TabFocusReason);
            const QImage botao = janela->BitBtn1->grab().toImage();
            const int meio = botao.height() / 2, r = EstiloDeFoco::kRecuoNoBotao;
            const QString botaoMedido = Medir(botao, QPoint(r, meio), QPoint(r + EstiloDeFoco::kEspessura + 3, meio),
                                              QPoint(r - 2, meio), menor);
            QVERIFY2(menor >= 3.0, qPrintable("the focused button: " + botaoMedido));
            qInfo("%s; focused cell: %s; focused button: %s", escura ? "dark" : "light", qPrintable(celulaMedida),
                  qPrintable(botaoMedido));
            janela->close();
        });
        ClicarEm(Form1->Button1);
        QTRY_VERIFY_WITH_TIMEOUT(roteiro.Concluido(), kEsperaMs);
    }
};

CASAS_QTEST_MAIN(FocoTest)
#include "FocoTest.moc"
