// SPDX-License-Identifier: MIT
// The string grid: cells addressed as (column, row), a fixed first row and column that do not
// scroll, no editing, block selection, columns resized by dragging, every cell readable by
// assistive technology, and its lines and texts drawn where they belong.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Espera.h"
#include "MainDeTeste.h"
#include "TStringGrid.h"

class GradeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TStringGrid> grade_;

private slots:
    void init()
    {
        grade_ = std::make_unique<TStringGrid>();
        grade_->setColCount(5);
        grade_->setRowCount(500);
        grade_->SetColWidthsText("100,78,266,99,100");
        grade_->resize(673, 337);
        grade_->show();
        QVERIFY(QTest::qWaitForWindowExposed(grade_.get(), kEsperaMs));
    }
    void cleanup() { grade_.reset(); }

    void cellsAreAddressedByColumnThenRow()
    {
        grade_->SetCells(0, 0, "corner");
        grade_->SetCells(3, 0, "header 3");
        grade_->SetCells(0, 7, "fixed 7");
        grade_->SetCells(2, 7, "cell 2,7");
        QCOMPARE(grade_->Cells(2, 7), QString("cell 2,7"));
        QCOMPARE(grade_->Cells(7 % 5, 2), QString()); // (2, 7) is not (7, 2)
        // Row 0 is the column header, column 0 the row header, the rest the view's items.
        QCOMPARE(grade_->model()->headerData(2, Qt::Horizontal).toString(), QString("header 3"));
        QCOMPARE(grade_->model()->headerData(6, Qt::Vertical).toString(), QString("fixed 7"));
        QCOMPARE(grade_->model()->index(6, 1).data().toString(), QString("cell 2,7"));
        QCOMPARE(grade_->findChild<QAbstractButton*>()->accessibleName(), QString("corner"));
        QCOMPARE(grade_->accessibleName(), QString("corner"));
    }

    void cellsOutsideTheGridAreRefused_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("linha");
        QTest::newRow("column 5") << 5 << 0;
        QTest::newRow("row 500") << 0 << 500;
        QTest::newRow("negative column") << -1 << 3;
        QTest::newRow("negative row") << 2 << -1;
    }

    void cellsOutsideTheGridAreRefused()
    {
        QFETCH(int, coluna);
        QFETCH(int, linha);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, grade_->SetCells(coluna, linha, "x"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, grade_->Cells(coluna, linha));
    }

    void columnWidthsAndRowHeight()
    {
        QCOMPARE(grade_->ColWidths(0), 100);
        QCOMPARE(grade_->verticalHeader()->width(), 100);
        QCOMPARE(grade_->columnWidth(1), 266); // column 2 of the grid
        QCOMPARE(grade_->verticalHeader()->sectionSize(10), 24);
        QCOMPARE(grade_->horizontalHeader()->height(), 24);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, grade_->SetColWidthsText("100,wide"));
    }

    void cellsCannotBeEdited()
    {
        grade_->SetCells(1, 1, "fixo");
        const QModelIndex celula = grade_->model()->index(0, 0);
        const QPoint ponto = grade_->visualRect(celula).center();
        QTest::mouseDClick(grade_->viewport(), Qt::LeftButton, {}, ponto);
        QTest::keyClick(grade_.get(), Qt::Key_F2);
        QTest::keyClicks(grade_.get(), "novo");
        QCOMPARE(grade_->viewport()->findChild<QLineEdit*>(), nullptr); // no editor ever opened
        QCOMPARE(grade_->Cells(1, 1), QString("fixo"));
    }

    void aBlockOfCellsCanBeSelected()
    {
        const QPoint de = grade_->visualRect(grade_->model()->index(0, 0)).center();
        const QPoint ate = grade_->visualRect(grade_->model()->index(2, 1)).center();
        QTest::mouseClick(grade_->viewport(), Qt::LeftButton, {}, de);
        QTest::mouseClick(grade_->viewport(), Qt::LeftButton, Qt::ShiftModifier, ate);
        QCOMPARE(grade_->selectionModel()->selectedIndexes().size(), 6); // 3 rows x 2 columns
    }

    void fixedRowAndColumnDoNotScroll()
    {
        grade_->SetCells(1, 0, "NOME");
        grade_->SetCells(0, 400, "Casa 399");
        grade_->resize(400, 337); // narrower than its columns, so it scrolls both ways
        const QPoint cabecalho = grade_->horizontalHeader()->pos();
        const QPoint coluna = grade_->verticalHeader()->pos();
        grade_->scrollTo(grade_->model()->index(398, 3));
        QVERIFY(grade_->verticalScrollBar()->value() > 0);
        QVERIFY(grade_->horizontalScrollBar()->value() > 0);
        QCOMPARE(grade_->horizontalHeader()->pos(), cabecalho);
        QCOMPARE(grade_->verticalHeader()->pos(), coluna);
        QVERIFY(grade_->horizontalHeader()->isVisible());
        QVERIFY(grade_->verticalHeader()->isVisible());
        // The row header follows the rows: row 400's header cell is now on screen.
        const int y = grade_->verticalHeader()->sectionViewportPosition(399);
        QVERIFY(y >= 0 && y < grade_->viewport()->height());
    }

    void columnsAreResizedByDragging()
    {
        QHeaderView* cabecalho = grade_->horizontalHeader();
        const int borda = cabecalho->sectionViewportPosition(0) + cabecalho->sectionSize(0) - 1;
        Arrastar(cabecalho, QPoint(borda, cabecalho->height() / 2), 40);
        QCOMPARE(grade_->ColWidths(1), 78 + 40);
    }

    // Column 0, the fixed column, is resized by dragging its right edge, as the others are: in
    // the header row (the corner) as in the rows below, wider and narrower. The mouse goes
    // through the window, as a person's does, to whatever lies under it. All along the drag the
    // first column starts where the fixed column ends: nothing slides under it.
    void theFixedColumnIsResizedByDragging_data()
    {
        QTest::addColumn<bool>("noCanto");
        QTest::addColumn<int>("dx");
        QTest::newRow("at the corner, wider") << true << 40;
        QTest::newRow("at the corner, narrower") << true << -30;
        QTest::newRow("in the rows, wider") << false << 40;
        QTest::newRow("in the rows, narrower") << false << -30;
    }

    void theFixedColumnIsResizedByDragging()
    {
        QFETCH(bool, noCanto);
        QFETCH(int, dx);
        grade_->SetCells(0, 0, "CASAS");
        grade_->SetCells(1, 1, "W");
        QHeaderView* linhas = grade_->verticalHeader();
        QHeaderView* colunas = grade_->horizontalHeader();
        // Two pixels inside the fixed column's right edge, in the grid's coordinates.
        const int borda = linhas->geometry().right() - 1;
        const QPoint de(borda, noCanto ? colunas->geometry().center().y() : linhas->geometry().top() + 10);
        QWindow* janela = grade_->windowHandle();
        QTest::mousePress(janela, Qt::LeftButton, {}, de);
        for (int passo = 1; passo <= 4; ++passo) {
            QTest::mouseMove(janela, de + QPoint(dx * passo / 4, 0));
            // The view's cells begin right after the fixed column, now, not at some later layout.
            QCOMPARE(grade_->viewport()->geometry().left(), linhas->geometry().right() + 1);
            QCOMPARE(grade_->visualRect(grade_->model()->index(0, 0)).left(), 0);
            QCOMPARE(colunas->geometry().left(), linhas->geometry().right() + 1);
        }
        QTest::mouseRelease(janela, Qt::LeftButton, {}, de + QPoint(dx, 0));
        QCOMPARE(grade_->ColWidths(0), 100 + dx);
        QCOMPARE(linhas->width(), 100 + dx);
    }

    // The fixed row and column are drawn in the grid's font, as its cells are, whatever font the
    // desktop gives Qt's headers.
    void theHeadersTakeTheGridsFont()
    {
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPixelSize(11);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 20), "QHeaderView");
        grade_->setFont(fonte);
        QCOMPARE(grade_->verticalHeader()->font().pixelSize(), 11);
        QCOMPARE(grade_->horizontalHeader()->font().pixelSize(), 11);
        QApplication::setFont(QFont(), "QHeaderView");
    }

    void everyCellIsReadableByAssistiveTechnology()
    {
        grade_->SetCells(0, 0, "CASAS");
        grade_->SetCells(2, 0, "N° de artista com estilo diferente da casa");
        grade_->SetCells(0, 3, "Casa 2");
        grade_->SetCells(4, 3, "500");
        QAccessibleInterface* tabela = QAccessible::queryAccessibleInterface(grade_.get());
        QVERIFY(tabela != nullptr);
        QAccessibleTableInterface* interface = tabela->tableInterface();
        QVERIFY(interface != nullptr);
        QCOMPARE(interface->rowCount(), 499);
        QCOMPARE(interface->columnCount(), 4);
        QAccessibleInterface* celula = interface->cellAt(2, 3);
        QVERIFY(celula != nullptr);
        QCOMPARE(celula->text(QAccessible::Name), QString("500"));
        QCOMPARE(celula->role(), QAccessible::Cell);

        // The header cells are children of the table too, with their texts.
        QStringList cabecalhos;
        for (int i = 0; i < tabela->childCount(); ++i) {
            QAccessibleInterface* filho = tabela->child(i);
            if (filho != nullptr &&
                (filho->role() == QAccessible::ColumnHeader || filho->role() == QAccessible::RowHeader))
                cabecalhos << filho->text(QAccessible::Name);
        }
        QVERIFY(cabecalhos.contains("N° de artista com estilo diferente da casa"));
        QVERIFY(cabecalhos.contains("Casa 2"));
    }

    // Ctrl+C copies the selected block as tab-separated lines; the fixed row and column come
    // along when the block spans every scrolling row or column. A small grid, so that spanning
    // is easy to write down.
    void copyGivesTheSelectedBlockAsTabSeparatedText_data()
    {
        QTest::addColumn<QRect>("bloco"); // in grid cells: columns x, rows y, both inclusive
        QTest::addColumn<QString>("texto");
        QTest::newRow("one cell") << QRect(QPoint(2, 1), QPoint(2, 1)) << "b1\n";
        QTest::newRow("a block inside") << QRect(QPoint(1, 1), QPoint(2, 2)) << "a1\tb1\na2\tb2\n";
        QTest::newRow("whole columns: with their headers")
            << QRect(QPoint(2, 1), QPoint(3, 3)) << "B\tC\nb1\tc1\nb2\tc2\nb3\tc3\n";
        QTest::newRow("whole rows: with their fixed cells") << QRect(QPoint(1, 2), QPoint(3, 2)) << "L2\ta2\tb2\tc2\n";
        QTest::newRow("everything: corner too")
            << QRect(QPoint(1, 1), QPoint(3, 3)) << "#\tA\tB\tC\nL1\ta1\tb1\tc1\nL2\ta2\tb2\tc2\nL3\ta3\tb3\tc3\n";
    }

    void copyGivesTheSelectedBlockAsTabSeparatedText()
    {
        QFETCH(QRect, bloco);
        QFETCH(QString, texto);
        PreencherGradePequena();
        grade_->setFocus();
        const QModelIndex de = grade_->model()->index(bloco.top() - 1, bloco.left() - 1);
        const QModelIndex ate = grade_->model()->index(bloco.bottom() - 1, bloco.right() - 1);
        QTest::mouseClick(grade_->viewport(), Qt::LeftButton, {}, grade_->visualRect(de).center());
        QTest::mouseClick(grade_->viewport(), Qt::LeftButton, Qt::ShiftModifier, grade_->visualRect(ate).center());
        QGuiApplication::clipboard()->setText("stale");
        QTest::keyClick(grade_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), texto);
    }

    void selectAllThenCopyGivesTheWholeTable()
    {
        PreencherGradePequena();
        grade_->setFocus();
        QTest::keyClick(grade_.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(grade_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text().split('\n').first(), QString("#\tA\tB\tC"));
        QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 4);
    }

    // In a grid of 500 rows with 3 filled, Ctrl+A then Ctrl+C copies the header and the filled
    // rows, not the empty ones after them.
    void selectAllThenCopyLeavesOutTheEmptyRowsAtTheEnd()
    {
        PreencherGradePequena();
        grade_->setRowCount(500);
        grade_->setFocus();
        QTest::keyClick(grade_.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(grade_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("#\tA\tB\tC\nL1\ta1\tb1\tc1\nL2\ta2\tb2\tc2\nL3\ta3\tb3\tc3\n"));
    }

    void contextMenuOffersCopiar()
    {
        PreencherGradePequena();
        const QPoint celula = grade_->visualRect(grade_->model()->index(1, 0)).center();
        QTest::mouseClick(grade_->viewport(), Qt::LeftButton, {}, celula);
        QGuiApplication::clipboard()->setText("stale");
        QStringList acoes;
        QTimer::singleShot(50, this, [&acoes] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* acao : menu->actions())
                acoes << acao->text();
            if (!menu->actions().isEmpty())
                menu->actions().first()->trigger();
            menu->close();
        });
        QContextMenuEvent pedido(QContextMenuEvent::Mouse, celula, grade_->viewport()->mapToGlobal(celula));
        QApplication::sendEvent(grade_->viewport(), &pedido);
        QCOMPARE(acoes, QStringList{"Copiar"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("a2\n"));
    }

    // Cells written in a block are announced once, when the outermost block ends (by an exception
    // too): the changed cells as one block, each header's changed sections as one run.
    void cellsWrittenInABlockAreAnnouncedOnceAtItsEnd()
    {
        QSignalSpy celulas(grade_->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy cabecalhos(grade_->model(), &QAbstractItemModel::headerDataChanged);
        try {
            const TStringGridUpdate fora(grade_.get());
            {
                const TStringGridUpdate dentro(grade_.get());
                grade_->SetCells(2, 3, "b");
                grade_->SetCells(4, 1, "d");
                grade_->SetCells(1, 0, "NOME");
                grade_->SetCells(3, 0, "TOTAL");
                grade_->SetCells(0, 6, "Casa 5");
            }
            QCOMPARE(celulas.size() + cabecalhos.size(), 0); // the outer block still holds them
            throw std::runtime_error("stopped half-way");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(celulas.size(), 1);
        const QModelIndex de = celulas[0][0].value<QModelIndex>();
        const QModelIndex ate = celulas[0][1].value<QModelIndex>();
        QCOMPARE(QRect(QPoint(de.column(), de.row()), QPoint(ate.column(), ate.row())),
                 QRect(QPoint(1, 0), QPoint(3, 2)));
        QCOMPARE(cabecalhos.size(), 2);
        QCOMPARE(cabecalhos[0], QVariantList({QVariant::fromValue(Qt::Horizontal), 0, 2}));
        QCOMPARE(cabecalhos[1], QVariantList({QVariant::fromValue(Qt::Vertical), 5, 5}));
        QCOMPARE(grade_->Cells(4, 1), QString("d"));

        grade_->SetCells(2, 3, "c"); // outside a block: at once
        QCOMPARE(celulas.size(), 2);
        {
            const TStringGridUpdate vazio(grade_.get()); // a block that changes nothing says nothing
            grade_->SetCells(2, 3, "c");
        }
        QCOMPARE(celulas.size(), 2);

        auto outra = std::make_unique<TStringGrid>(); // a grid gone before its block ends
        const TStringGridUpdate bloco(outra.get());
        outra->SetCells(1, 1, "x");
        outra.reset();
    }

    // The grid draws its lines itself: one along the bottom of every row and the right of every
    // column, on the last pixel of the cell's room, and none past the last row.
    void gridLinesRunAlongEveryRowAndColumnAndStopAtTheLast()
    {
        PreencherGradePequena(); // 3 scrolling rows, far fewer than the viewport holds
        const QImage imagem = grade_->viewport()->grab().toImage();
        const QRgb linha = CorDasLinhas();
        const QRect a1 = grade_->visualRect(grade_->model()->index(0, 0));
        const QRect c3 = grade_->visualRect(grade_->model()->index(2, 2));
        const int meio = a1.center().x();
        QCOMPARE(imagem.pixel(meio, a1.bottom() + 1), linha);           // under row 1
        QCOMPARE(imagem.pixel(a1.right() + 1, a1.center().y()), linha); // right of column A
        QCOMPARE(imagem.pixel(c3.right() + 1, c3.center().y()), linha); // right of the last column
        QCOMPARE(imagem.pixel(meio, c3.bottom() + 1), linha);           // under the last row
        QVERIFY(imagem.pixel(meio, a1.bottom()) != linha);              // the cell's own last pixel
        // Past the last row and column: the bare viewport, no line.
        QVERIFY(imagem.pixel(meio, c3.bottom() + 12) != linha);
        QVERIFY(imagem.pixel(c3.right() + 12, a1.center().y()) != linha);
        QVERIFY(imagem.pixel(c3.right() + 12, a1.bottom() + 1) != linha);
        QVERIFY(imagem.pixel(c3.right() + 1, c3.bottom() + 12) != linha);
    }

    // Cells and fixed cells show their texts, and a heading wider than its section stops at the
    // section's edge.
    void textsAreWrittenInTheirCellsAndStopAtTheEdge()
    {
        PreencherGradePequena();
        grade_->SetCells(3, 0, QString(60, QChar('M'))); // the last column's heading
        const QImage celulas = grade_->viewport()->grab().toImage();
        QVERIFY(Tinta(celulas, grade_->visualRect(grade_->model()->index(1, 1))) > 0); // "b2"

        QHeaderView* colunas = grade_->horizontalHeader();
        const QImage cabecalho = colunas->viewport()->grab().toImage();
        const QRect c(colunas->sectionViewportPosition(2), 0, colunas->sectionSize(2), colunas->height());
        QVERIFY(Tinta(cabecalho, c.adjusted(2, 3, -2, -3)) > 0);
        QCOMPARE(Tinta(cabecalho, QRect(c.right() - 1, 3, 2, c.height() - 6)), 0); // the section's margin
        QHeaderView* linhas = grade_->verticalHeader();
        const QImage fixa = linhas->viewport()->grab().toImage();
        const QRect l2(0, linhas->sectionViewportPosition(1), linhas->width(), linhas->sectionSize(1));
        QVERIFY(Tinta(fixa, l2.adjusted(2, 3, -2, -3)) > 0); // "L2"
    }

    // A cell's text sits where Qt's own layout centres a line: its ascent and descent together in
    // the middle of the cell, whatever font another grid drew the same text in just before.
    void aTextIsCentredInTheFontItIsDrawnIn()
    {
        QFont pequena = grade_->font();
        pequena.setPixelSize(11);
        grade_->setFont(pequena);
        grade_->SetCells(1, 1, "MMMM");
        const QRect a1 = grade_->visualRect(grade_->model()->index(0, 0));
        QVERIFY(LinhasComTinta(grade_->viewport()->grab().toImage(), a1).first >= 0); // drawn, in this font

        TStringGrid grande;
        QFont maior = pequena;
        maior.setPixelSize(40);
        grande.setFont(maior);
        grande.setDefaultRowHeight(80);
        grande.SetCells(1, 1, "MMMM");
        grande.resize(400, 300);
        grande.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grande, kEsperaMs));
        const QRect celula = grande.visualRect(grande.model()->index(0, 0));
        const QImage imagem = grande.viewport()->grab().toImage();
        const QFontMetricsF medidas(maior);
        const double linhaDeBase = celula.top() + (celula.height() + medidas.ascent() - medidas.descent()) / 2;
        const int fundoDaTinta = LinhasComTinta(imagem, celula).second;
        QVERIFY2(std::abs(fundoDaTinta + 1 - linhaDeBase) <= 2,
                 qPrintable(QString("ink ends at %1, baseline at %2").arg(fundoDaTinta).arg(linhaDeBase)));
    }

private:
    QRgb CorDasLinhas() const
    {
        QStyleOptionViewItem opcao;
        opcao.initFrom(grade_.get());
        return static_cast<QRgb>(grade_->style()->styleHint(QStyle::SH_Table_GridLineColor, &opcao, grade_.get()));
    }

    // How many pixels of the rectangle are much darker than its lightest: the text's ink.
    static int Tinta(const QImage& imagem, const QRect& area)
    {
        const QRect dentro = area.intersected(imagem.rect());
        const int fundo = MaisClaro(imagem, dentro);
        int tinta = 0;
        for (int y = dentro.top(); y <= dentro.bottom(); ++y)
            for (int x = dentro.left(); x <= dentro.right(); ++x)
                tinta += qGray(imagem.pixel(x, y)) < fundo - 96 ? 1 : 0;
        return tinta;
    }

    // The first and the last row of the rectangle with ink; -1 and -1 without any.
    static std::pair<int, int> LinhasComTinta(const QImage& imagem, const QRect& area)
    {
        const QRect dentro = area.intersected(imagem.rect());
        const int fundo = MaisClaro(imagem, dentro);
        std::pair<int, int> linhas{-1, -1};
        for (int y = dentro.top(); y <= dentro.bottom(); ++y)
            for (int x = dentro.left(); x <= dentro.right(); ++x)
                if (qGray(imagem.pixel(x, y)) < fundo - 96) {
                    linhas.first = linhas.first < 0 ? y : linhas.first;
                    linhas.second = y;
                    break;
                }
        return linhas;
    }

    static int MaisClaro(const QImage& imagem, const QRect& area)
    {
        int claro = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                claro = std::max(claro, qGray(imagem.pixel(x, y)));
        return claro;
    }

    // A drag with the left button from a point of the header's viewport, `dx` pixels across.
    static void Arrastar(QHeaderView* cabecalho, QPoint de, int dx)
    {
        const QPoint ate = de + QPoint(dx, 0);
        QTest::mousePress(cabecalho->viewport(), Qt::LeftButton, {}, de);
        QMouseEvent arrasto(QEvent::MouseMove, QPointF(ate), cabecalho->viewport()->mapToGlobal(QPointF(ate)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cabecalho->viewport(), &arrasto);
        QTest::mouseRelease(cabecalho->viewport(), Qt::LeftButton, {}, ate);
    }

    // Four columns and four rows: the corner "#", column headers A to C, row headers L1 to L3,
    // and cells named by column letter and row number.
    void PreencherGradePequena()
    {
        grade_->setColCount(4);
        grade_->setRowCount(4);
        grade_->SetCells(0, 0, "#");
        for (int c = 1; c < 4; ++c) {
            const QString letra(QChar('A' + c - 1));
            grade_->SetCells(c, 0, letra);
            for (int r = 1; r < 4; ++r)
                grade_->SetCells(c, r, letra.toLower() + QString::number(r));
        }
        for (int r = 1; r < 4; ++r)
            grade_->SetCells(0, r, "L" + QString::number(r));
    }
};

CASAS_QTEST_MAIN(GradeTest)
#include "GradeTest.moc"
