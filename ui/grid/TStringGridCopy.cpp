// SPDX-License-Identifier: MIT
// Copying a TStringGrid's selected block: with Ctrl+C and from the context menu.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStringList>
#include <algorithm>

#include "TStringGrid.h"

QString TStringGrid::SelectedText() const
{
    QModelIndexList selecionadas = selectionModel()->selectedIndexes();
    if (selecionadas.isEmpty() && currentIndex().isValid())
        selecionadas << currentIndex();
    if (selecionadas.isEmpty())
        return {};

    // The view's items are the scrolling cells: item (r, c) is cell (c + 1, r + 1).
    int primeiraColuna = ColCount(), ultimaColuna = 0, primeiraLinha = RowCount(), ultimaLinha = 0;
    for (const QModelIndex& item : selecionadas) {
        primeiraColuna = std::min(primeiraColuna, item.column() + 1);
        ultimaColuna = std::max(ultimaColuna, item.column() + 1);
        primeiraLinha = std::min(primeiraLinha, item.row() + 1);
        ultimaLinha = std::max(ultimaLinha, item.row() + 1);
    }
    if (primeiraLinha == 1 && ultimaLinha == RowCount() - 1)
        primeiraLinha = 0;
    if (primeiraColuna == 1 && ultimaColuna == ColCount() - 1)
        primeiraColuna = 0;
    // Rows at the end of the block with nothing in them are of no use in a spreadsheet.
    const auto vazia = [&](int linha) {
        for (int coluna = primeiraColuna; coluna <= ultimaColuna; ++coluna)
            if (!Cells(coluna, linha).isEmpty())
                return false;
        return true;
    };
    while (ultimaLinha > primeiraLinha && vazia(ultimaLinha))
        --ultimaLinha;

    QString texto;
    for (int linha = primeiraLinha; linha <= ultimaLinha; ++linha) {
        QStringList celulas;
        for (int coluna = primeiraColuna; coluna <= ultimaColuna; ++coluna)
            celulas << Cells(coluna, linha);
        texto += celulas.join('\t') + '\n';
    }
    return texto;
}

void TStringGrid::CopySelection() const
{
    QGuiApplication::clipboard()->setText(SelectedText());
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        event->accept();
        return;
    }
    // Shift+F10 opens the context menu, as the Menu key does, on a keyboard that lacks that key.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint ponto = visualRect(currentIndex()).center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, ponto, viewport()->mapToGlobal(ponto));
        contextMenuEvent(&menu);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TStringGrid::AddContextMenuAction(QAction* acao)
{
    acoesDoMenu_.append(acao);
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copiar = menu.addAction(QStringLiteral("Copiar"), this, &TStringGrid::CopySelection);
    copiar->setShortcut(QKeySequence::Copy);
    for (const QPointer<QAction>& acao : acoesDoMenu_)
        if (acao != nullptr)
            menu.addAction(acao);
    // Opened from the keyboard, the first item is ready for Return, as in other programs.
    if (event->reason() == QContextMenuEvent::Keyboard)
        menu.setActiveAction(copiar);
    menu.exec(event->globalPos());
}
