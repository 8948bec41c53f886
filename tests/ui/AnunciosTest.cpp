// SPDX-License-Identifier: MIT
// What a screen reader is handed: the texts of the windows' accessibility events, read by an
// accessibility update handler at the very moment each event is sent (a reader that asks later
// would not notice a text set too late). Run on X with the session's accessibility bus, where Qt
// turns its accessibility on.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "Espera.h"
#include "FigurasPublicadas.h"
#include "Janelas.h"
#include "MainDeTeste.h"

namespace {

// What the handler saw: each notification shown, and each new description, with its text as it
// stood when the event went out.
struct TEvento {
    QAccessible::Event tipo;
    QObject* objeto;
    QString texto;
};
QList<TEvento> eventos;

void Registrar(QAccessibleEvent* evento)
{
    QAccessibleInterface* interface = evento->accessibleInterface();
    if (interface == nullptr)
        return;
    if (evento->type() == QAccessible::ObjectShow && interface->role() == QAccessible::Notification)
        eventos.append({evento->type(), evento->object(), interface->text(QAccessible::Name)});
    else if (evento->type() == QAccessible::DescriptionChanged)
        eventos.append({evento->type(), evento->object(), interface->text(QAccessible::Description)});
}

QStringList Anuncios()
{
    QStringList textos;
    for (const TEvento& e : std::as_const(eventos))
        if (e.tipo == QAccessible::ObjectShow)
            textos << e.texto;
    return textos;
}

// The descriptions `objeto` was given, in order.
QStringList Descricoes(const QObject* objeto)
{
    QStringList textos;
    for (const TEvento& e : std::as_const(eventos))
        if (e.tipo == QAccessible::DescriptionChanged && e.objeto == objeto)
            textos << e.texto;
    return textos;
}

} // namespace

class AnunciosTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt turns its accessibility on once the session's accessibility bus answers.
        QAccessible::installUpdateHandler(Registrar);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), kEsperaMs);
    }
    // On open the window and its table describe the total (no announcement: nothing changed);
    // after each search, one announcement says the total and how many searches led to it.
    void theTotalIsInEachAnnouncementAsItIsSent()
    {
        eventos.clear();
        ProgramaIniciado programa;
        NaJanelaDeResultados([&](TFrmCasas* janela) {
            const QString aberto = janela->Label1->text();
            QCOMPARE(aberto, QString::number(kTotalDoPrimeiroCenario));
            const QStringList daJanela = Descricoes(janela), daTabela = Descricoes(janela->StrgGCasas);
            QVERIFY2(!daJanela.isEmpty() && daJanela.last().contains(aberto), qPrintable(daJanela.join('|')));
            QVERIFY2(!daTabela.isEmpty() && daTabela.last() == daJanela.last(), qPrintable(daTabela.join('|')));
            QCOMPARE(Anuncios(), QStringList());
            for (int busca = 1; busca <= 3; ++busca) {
                eventos.clear();
                ClicarEm(janela->BitBtn1);
                QTRY_COMPARE_WITH_TIMEOUT(Anuncios().size(), 1, kEsperaMs);
                const QString anuncio = Anuncios().first();
                QCOMPARE(anuncio, janela->accessibleDescription());
                QVERIFY2(anuncio.contains(janela->Label1->text()) &&
                             anuncio.contains(QStringLiteral(" %1 busca").arg(busca)),
                         qPrintable(anuncio));
            }
        });
    }
};

CASAS_QTEST_MAIN(AnunciosTest)
#include "AnunciosTest.moc"
