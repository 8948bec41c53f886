// SPDX-License-Identifier: MIT
// The program right after start, and both windows' layouts as stored.
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QStyleOptionButton>
#include <QTest>
#include <cstddef>
#include <string_view>

#include "Espera.h"
#include "FigurasPublicadas.h"
#include "FonteArmazenada.h"
#include "GeometriaExterna.h"
#include "Janelas.h"
#include "MainDeTeste.h"

namespace {

QList<QWidget*> JanelasVisiveis()
{
    QList<QWidget*> visiveis;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            visiveis << w;
    return visiveis;
}

// The width a push button leaves for its caption, inside its bevel and margins.
int LarguraDoConteudo(const QPushButton* botao)
{
    QStyleOptionButton opcao;
    opcao.initFrom(botao);
    opcao.text = botao->text();
    return botao->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, botao).width();
}

// The first widget after `w` in the focus chain that Tab stops at.
QWidget* ProximoNaTabulacao(QWidget* w)
{
    QWidget* proximo = w->nextInFocusChain();
    while (proximo != w && !(proximo->focusPolicy() & Qt::TabFocus))
        proximo = proximo->nextInFocusChain();
    return proximo;
}

} // namespace

class JanelasTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramaIniciado> programa_;

private slots:
    // A stored height takes effect the moment a layout stores it while the layout is built, so
    // that the controls made after it are made in it; afterwards only the full pass applies one.
    void storedFontHeightsApplyWhileALayoutIsBuilt()
    {
        QWidget janela;
        auto* rotulo = new QLabel;
        {
            const TFontesAoMontar fontes(&janela);
            janela.setProperty("FontHeight", -13);
            QCOMPARE(janela.font().pixelSize(), 13);
            rotulo->setParent(&janela);
            QCOMPARE(rotulo->font().pixelSize(), 13); // the window's, inherited
            rotulo->setProperty("FontHeight", -19);
            QCOMPARE(rotulo->font().pixelSize(), 19);
        }
        auto* depois = new QLabel(&janela);
        depois->setProperty("FontHeight", -30);
        QCOMPARE(depois->font().pixelSize(), 13);
        AplicarFontesArmazenadas(&janela);
        QCOMPARE(depois->font().pixelSize(), 30);
        QCOMPARE(rotulo->font().pixelSize(), 19);
    }

    void init() { programa_ = std::make_unique<ProgramaIniciado>(); }
    void cleanup() { programa_.reset(); }

    void onlyTheMainWindowIsShownAtStart()
    {
        QVERIFY(QTest::qWaitForWindowExposed(Form1, kEsperaMs));
        QCOMPARE(JanelasVisiveis(), QList<QWidget*>{Form1});
        QCOMPARE(Form1->windowTitle(), QString("Form1"));
        QCOMPARE(Form1->Button1->text(), QString("Solução Inicial"));
        // The start-up's results window exists, is hidden, and was never given a scenario.
        QVERIFY(FrmCasas != nullptr);
        QVERIFY(!FrmCasas->isVisible());
        QCOMPARE(FrmCasas->Label1->text(), QString("Label1"));
        QVERIFY(!FrmCasas->Solucao);
        QCOMPARE(LinhasDeCasas(FrmCasas->StrgGCasas), QStringList{});
    }

    void mainWindowLayout()
    {
        // The frame goes where the layout says and measures the stored outer size, once the
        // platform has told the window how large its frame is.
        QVERIFY(QTest::qWaitForWindowExposed(Form1, kEsperaMs));
        QTRY_COMPARE_WITH_TIMEOUT(Form1->frameGeometry(), QRect(192, 133, 696, 480), kEsperaMs);
        QCOMPARE(Form1->Button1->geometry(), QRect(240, 16, 75, 25));
        QCOMPARE(Form1->font().family(), QString("MS Sans Serif"));
        QCOMPARE(Form1->font().pixelSize(), 11);
        QCOMPARE(Form1->Button1->font(), Form1->font());
        QVERIFY(!Form1->Button1->isDefault());
        QVERIFY(Form1->windowFlags() & Qt::WindowMinMaxButtonsHint);
    }

    // The stored place is kept wherever the whole frame fits the screen's available area, and
    // moved just enough where it does not, never past the area's top-left corner.
    void aSmallScreenMovesTheWindowJustEnough_data()
    {
        QTest::addColumn<QRect>("disponivel");
        QTest::addColumn<QPoint>("lugar");
        QTest::newRow("1280 x 1024: as stored") << QRect(0, 0, 1280, 1024) << QPoint(192, 133);
        QTest::newRow("888 x 613: just fits") << QRect(0, 0, 888, 613) << QPoint(192, 133);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QPoint(104, 120);
        QTest::newRow("a panel on top") << QRect(0, 30, 800, 570) << QPoint(104, 120);
        QTest::newRow("a panel at the bottom") << QRect(0, 0, 800, 560) << QPoint(104, 80);
        QTest::newRow("scale 2 on 1280 x 1024") << QRect(0, 0, 640, 512) << QPoint(0, 32);
        QTest::newRow("second screen") << QRect(1280, 0, 800, 600) << QPoint(1280, 120);
    }

    void aSmallScreenMovesTheWindowJustEnough()
    {
        QFETCH(QRect, disponivel);
        QFETCH(QPoint, lugar);
        QCOMPARE(GeometriaExterna::LugarNaTela(QRect(192, 133, 696, 480), disponivel), lugar);
    }

    // A window larger than the screen's available area (a large scale factor) is made as small
    // as the area, so its title bar and close button are on the screen; one that fits keeps its
    // stored size.
    void aWindowLargerThanTheScreenShrinksToIt_data()
    {
        QTest::addColumn<QRect>("disponivel");
        QTest::addColumn<QRect>("janela");
        QTest::newRow("1280 x 1024: as stored") << QRect(0, 0, 1280, 1024) << QRect(192, 133, 696, 480);
        QTest::newRow("just fits") << QRect(0, 0, 696, 480) << QRect(0, 0, 696, 480);
        QTest::newRow("one pixel too narrow") << QRect(0, 0, 695, 600) << QRect(0, 120, 695, 480);
        QTest::newRow("scale 2 on 1280 x 1024") << QRect(0, 0, 640, 512) << QRect(0, 32, 640, 480);
        QTest::newRow("scale 2 with a panel on top") << QRect(0, 20, 640, 492) << QRect(0, 32, 640, 480);
        QTest::newRow("scale 3: too small both ways") << QRect(0, 0, 426, 341) << QRect(0, 0, 426, 341);
        QTest::newRow("second screen, scale 2") << QRect(1280, 0, 640, 512) << QRect(1280, 32, 640, 480);
    }

    void aWindowLargerThanTheScreenShrinksToIt()
    {
        QFETCH(QRect, disponivel);
        QFETCH(QRect, janela);
        QCOMPARE(GeometriaExterna::NaTela(QRect(192, 133, 696, 480), disponivel), janela);
    }

    // Made smaller than its stored layout (a small screen at a large scale: 800 x 600 at scale 2
    // leaves 400 x 300), the results window keeps its button and total whole and apart from the
    // table, which gives up rows and columns, as it scrolls; made its stored size again, every
    // control is back where the layout stores it.
    void theResultsWindowKeepsItsControlsWhole_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::newRow("400 x 300") << QSize(400, 300);
        QTest::newRow("its least") << QSize(1, 1);
    }

    void theResultsWindowKeepsItsControlsWhole()
    {
        QFETCH(QSize, tamanho);
        NaJanelaDeResultados([&](TFrmCasas* janela) {
            // Once its frame has been fitted to the stored outer size, as a person finds it.
            QTRY_COMPARE_WITH_TIMEOUT(janela->frameGeometry().size(), QSize(696, 480), kEsperaMs);
            const QSize esperado = tamanho.expandedTo(janela->minimumSize());
            janela->resize(tamanho);
            QTRY_COMPARE_WITH_TIMEOUT(janela->size(), esperado, kEsperaMs);
            QVERIFY2(
                janela->minimumWidth() <= 400 && janela->minimumHeight() <= 280,
                qPrintable(
                    QStringLiteral("the least is %1x%2").arg(janela->minimumWidth()).arg(janela->minimumHeight())));
            const QRect tabela = janela->StrgGCasas->geometry();
            QVERIFY(janela->rect().contains(tabela) && tabela.height() > 0 && tabela.width() > 0);
            for (QWidget* controle : {static_cast<QWidget*>(janela->Label1), static_cast<QWidget*>(janela->BitBtn1)}) {
                const QString onde = QStringLiteral("%1 at %2,%3 %4x%5 in a window of %6x%7")
                                         .arg(controle->objectName())
                                         .arg(controle->x())
                                         .arg(controle->y())
                                         .arg(controle->width())
                                         .arg(controle->height())
                                         .arg(janela->width())
                                         .arg(janela->height());
                QVERIFY2(janela->rect().contains(controle->geometry()), qPrintable(onde + " is cut off"));
                QVERIFY2(!controle->geometry().intersects(tabela), qPrintable(onde + " is over the table"));
            }

            janela->resize(696, 480);
            QTRY_COMPARE_WITH_TIMEOUT(janela->size(), QSize(696, 480), kEsperaMs);
            QCOMPARE(janela->StrgGCasas->geometry(), QRect(8, 48, 673, 337));
            QCOMPARE(janela->BitBtn1->pos(), QPoint(312, 16));
            QCOMPARE(janela->Label1->pos(), QPoint(184, 408));
        });
    }

    void resultsWindowLayout()
    {
        TFrmCasas* janela = FrmCasas;
        QCOMPARE(janela->windowTitle(), QString("FrmCasas"));
        QCOMPARE(janela->frameGeometry(), QRect(33, 32, 696, 480)); // never shown, so no frame yet
        QCOMPARE(janela->font().family(), QString("MS Sans Serif"));
        QCOMPARE(janela->font().pixelSize(), 11);
        QVERIFY(janela->windowFlags() & Qt::WindowMinMaxButtonsHint);
        QVERIFY(janela->windowFlags() & Qt::WindowSystemMenuHint);

        // The grid's fixed row and column are drawn in the window's font, as its cells are.
        QCOMPARE(janela->StrgGCasas->verticalHeader()->font(), janela->StrgGCasas->font());
        QCOMPARE(janela->StrgGCasas->horizontalHeader()->font(), janela->StrgGCasas->font());
        QCOMPARE(janela->StrgGCasas->font().pixelSize(), 11);
        QCOMPARE(janela->Label1->pos(), QPoint(184, 408));
        QCOMPARE(janela->Label1->font().pixelSize(), 19);
        QVERIFY(janela->Label1->font().bold());
        janela->Label1->ensurePolished();
        QCOMPARE(janela->Label1->palette().color(QPalette::WindowText), QColor(Qt::red));

        QCOMPARE(janela->StrgGCasas->geometry(), QRect(8, 48, 673, 337));
        QCOMPARE(janela->BitBtn1->geometry(), QRect(312, 16, 147, 25));
        QCOMPARE(janela->BitBtn1->text(), QString("Simulate Annealing"));
        QVERIFY(!janela->BitBtn1->autoDefault());
        QCOMPARE(janela->BitBtn1->font().pixelSize(), 11);

        TStringGrid* grade = janela->StrgGCasas;
        QCOMPARE(grade->ColCount(), 5);
        QCOMPARE(grade->RowCount(), 500);
        QCOMPARE(grade->DefaultColWidth(), 100);
        QCOMPARE(grade->DefaultRowHeight(), 24);
        QCOMPARE(grade->ColWidthsText(), QString("100,78,266,99,100"));

        QCOMPARE(ProximoNaTabulacao(grade), janela->BitBtn1);
        QCOMPARE(ProximoNaTabulacao(janela->BitBtn1), grade);
    }

    void windowsPresentThemselvesToAssistiveTechnology()
    {
        QAccessibleInterface* principal = QAccessible::queryAccessibleInterface(Form1);
        QCOMPARE(principal->role(), QAccessible::Window);
        QCOMPARE(principal->text(QAccessible::Name), QString("Form1"));
        QAccessibleInterface* resultados = QAccessible::queryAccessibleInterface(FrmCasas);
        QCOMPARE(resultados->role(), QAccessible::Dialog);
        QCOMPARE(QAccessible::queryAccessibleInterface(FrmCasas->Label1)->text(QAccessible::Name), QString("Label1"));
        QAccessibleInterface* botao = QAccessible::queryAccessibleInterface(Form1->Button1);
        QCOMPARE(botao->role(), QAccessible::Button);
        QCOMPARE(botao->text(QAccessible::Name), QString("Solução Inicial"));
        QVERIFY(botao->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    void labelSizesItselfToItsText()
    {
        FrmCasas->DefinirLegenda(QString::number(kTotalDoPrimeiroCenario));
        const QSize curta = FrmCasas->Label1->size();
        FrmCasas->DefinirLegenda("-2147483648");
        QVERIFY(FrmCasas->Label1->width() > curta.width());
        QCOMPARE(FrmCasas->Label1->size(), FrmCasas->Label1->sizeHint());
    }

    void standInFontFitsEveryCaption_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::newRow("Solução Inicial") << "Form1";
        QTest::newRow("Simulate Annealing") << "FrmCasas";
    }

    void standInFontFitsEveryCaption()
    {
        QFETCH(QString, janela);
        QPushButton* botao = janela == "Form1" ? Form1->Button1 : FrmCasas->BitBtn1;
        // The layout names a font this machine lacks; the substitute is a real font, not
        // whatever fontconfig falls back to.
        QCOMPARE(QFontInfo(botao->font()).family(), QString("Liberation Sans"));
        const int texto = botao->fontMetrics().horizontalAdvance(botao->text());
        QVERIFY2(texto <= LarguraDoConteudo(botao),
                 qPrintable(QString("caption %1 px, room %2 px").arg(texto).arg(LarguraDoConteudo(botao))));
    }

    void gridHeadersFitTheirColumns()
    {
        TStringGrid* grade = FrmCasas->StrgGCasas;
        for (int c = 0; c < 5; ++c) {
            const std::string_view titulo = kCabecalhoDosResultados[0][static_cast<std::size_t>(c)];
            const QString cabecalho = QString::fromUtf8(titulo.data(), static_cast<qsizetype>(titulo.size()));
            const int texto = grade->horizontalHeader()->fontMetrics().horizontalAdvance(cabecalho);
            QVERIFY2(texto < grade->ColWidths(c), qPrintable(cabecalho));
        }
    }
};

CASAS_QTEST_MAIN(JanelasTest)
#include "JanelasTest.moc"
