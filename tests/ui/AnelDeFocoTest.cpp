// SPDX-License-Identifier: MIT
// The focus ring of a push button, pixel by pixel, as the style draws it focused and unfocused: on
// every side its outer line in black or white, whichever is nearer the palette's text, its inner
// line in the other; nothing drawn over the caption or outside the button; and no ring at all
// while the focus did not come from the keyboard.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "EstiloDeFoco.h"

namespace {

constexpr int kMargem = 64; // pixels drawn around the button, where nothing may change

QImage Desenho(const QStyle& estilo, QPushButton& botao, const QPalette& paleta, QStyle::State foco)
{
    QStyleOptionButton opcao;
    opcao.initFrom(&botao);
    opcao.text = botao.text();
    opcao.palette = paleta;
    opcao.rect = QRect(kMargem, kMargem, botao.width(), botao.height());
    opcao.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Raised | foco;
    QImage imagem(botao.width() + 2 * kMargem, botao.height() + 2 * kMargem, QImage::Format_RGB32);
    imagem.fill(paleta.color(QPalette::Window));
    QPainter pintor(&imagem);
    estilo.drawControl(QStyle::CE_PushButton, &opcao, &pintor, &botao);
    return imagem;
}

QPalette Paleta(bool escura)
{
    QPalette p = QApplication::style()->standardPalette();
    if (escura) {
        p.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
        p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
        p.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
        p.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    }
    return p;
}

// Walking in from outside the button across the middle of one side: the first two pixels the
// ring changed, or what is wrong.
QString Lado(const QImage& focado, const QImage& semAnel, QPoint p, QPoint passo, QRgb fora, QRgb dentro,
             const char* lado)
{
    QList<QRgb> mudados;
    for (int i = 0; i < 2 * kMargem && mudados.size() < 2; ++i, p += passo)
        if (focado.pixel(p) != semAnel.pixel(p))
            mudados << focado.pixel(p);
    if (mudados.size() < 2)
        return QStringLiteral("no ring of two lines on the %1 side; ").arg(lado);
    if (mudados[0] != fora || mudados[1] != dentro)
        return QStringLiteral("on the %1 side the ring runs %2 then %3; ")
            .arg(lado, QColor(mudados[0]).name(), QColor(mudados[1]).name());
    return {};
}

} // namespace

class AnelDeFocoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QStyle> base_{QStyleFactory::create(QStringLiteral("Fusion"))};
    EstiloDeFoco estilo_{QStyleFactory::create(QStringLiteral("Fusion"))};

private slots:
    void theRingIsTwoLinesOnEverySideAndTouchesNothingElse_data()
    {
        QTest::addColumn<bool>("escura");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<int>("largura");
        QTest::newRow("light palette") << false << "Simulate Annealing" << 150;
        QTest::newRow("dark palette") << true << "Simulate Annealing" << 150;
        // A caption wider than its button: the ring keeps to the button and off the caption.
        QTest::newRow("light palette, a caption too wide") << false << "Solução Inicial, and more" << 60;
        QTest::newRow("dark palette, a caption too wide") << true << "Solução Inicial, and more" << 60;
    }

    void theRingIsTwoLinesOnEverySideAndTouchesNothingElse()
    {
        QFETCH(bool, escura);
        QFETCH(QString, legenda);
        QFETCH(int, largura);
        QPushButton botao(legenda);
        botao.resize(largura, 25);
        const QPalette paleta = Paleta(escura);
        const QImage solto = Desenho(estilo_, botao, paleta, {});
        const QImage focado =
            Desenho(estilo_, botao, paleta, QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
        const QRect caixa(kMargem, kMargem, largura, 25);

        for (int y = 0; y < solto.height(); ++y)
            for (int x = 0; x < solto.width(); ++x)
                if (!caixa.contains(x, y) && focado.pixel(x, y) != solto.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("the focus changed (%1, %2), outside the button").arg(x).arg(y)));
        // Whatever the caption's glyphs cover, within the button's frame (which the style underneath
        // highlights when focused).
        QStyleOptionButton opcao;
        opcao.initFrom(&botao);
        opcao.text = legenda;
        opcao.rect = caixa;
        const QRect conteudo = estilo_.subElementRect(QStyle::SE_PushButtonContents, &opcao, &botao);
        const QRect texto =
            estilo_.itemTextRect(botao.fontMetrics(), conteudo, Qt::AlignCenter | Qt::TextShowMnemonic, true, legenda) &
            caixa.adjusted(2, 2, -2, -2);
        for (int y = texto.top(); y <= texto.bottom(); ++y)
            for (int x = texto.left(); x <= texto.right(); ++x)
                if (focado.pixel(x, y) != solto.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("the focus changed (%1, %2), on the caption").arg(x).arg(y)));

        if (texto.width() >= caixa.width() - 2 * EstiloDeFoco::kEspessura)
            return; // no room for the ring beside the caption: its sides are left out there
        // The ring alone: the same focus as the style underneath draws it, against this style's.
        const QImage semAnel =
            Desenho(*base_, botao, paleta, QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
        const bool textoEscuro = paleta.color(QPalette::ButtonText).lightnessF() < 0.5;
        const QRgb fora = textoEscuro ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        const QRgb dentro = textoEscuro ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        const QPoint meio = caixa.center();
        QString falta;
        falta += Lado(focado, semAnel, {0, meio.y()}, {1, 0}, fora, dentro, "left");
        falta += Lado(focado, semAnel, {solto.width() - 1, meio.y()}, {-1, 0}, fora, dentro, "right");
        falta += Lado(focado, semAnel, {meio.x(), 0}, {0, 1}, fora, dentro, "top");
        falta += Lado(focado, semAnel, {meio.x(), solto.height() - 1}, {0, -1}, fora, dentro, "bottom");
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
    }

    // Focus that came by the mouse: the button as the style underneath draws it, with no ring.
    void noRingWithoutTheKeyboard()
    {
        QPushButton botao(QStringLiteral("Simulate Annealing"));
        botao.resize(150, 25);
        for (const bool escura : {false, true})
            QCOMPARE(Desenho(estilo_, botao, Paleta(escura), QStyle::State_HasFocus),
                     Desenho(*base_, botao, Paleta(escura), QStyle::State_HasFocus));
    }
};

QTEST_MAIN(AnelDeFocoTest)
#include "AnelDeFocoTest.moc"
