// SPDX-License-Identifier: MIT
// The command-line companion and the windows, given the same clicks from the same start, show
// the same figures.
#include <QTest>

#include "FigurasPublicadas.h"
#include "Janelas.h"
#include "MainDeTeste.h"
#include "Sessao.h"

namespace {

using Vista = QPair<QString, QStringList>; // the label, and the house rows

// Puts a snapshot's rows in the form LinhasDeCasas gives for the grid, the row number counted from
// 1, a colon and the fields joined by '|', so the two sides can be compared as plain strings.
QStringList Linhas(const TFoto& foto)
{
    QStringList linhas;
    for (std::size_t h = 0; h < foto.linhas.size(); ++h) {
        QStringList campos;
        for (const std::string_view campo : foto.linhas[h].Colunas())
            campos << QString::fromUtf8(campo.data(), static_cast<qsizetype>(campo.size()));
        linhas << QString::number(h + 1) + ":" + campos.join('|');
    }
    return linhas;
}

QList<Vista> PelaCli(const QList<TAcao>& acoes)
{
    // The model's random state is global, so it is set back to the start here; the windows' run
    // gets its own fresh start from ProgramaIniciado.
    RandomState = 0;
    // One session for the whole list, so that scenarios and searches follow on from each other as
    // they do in the windows.
    TSessao sessao;
    QList<Vista> vistas;
    for (TAcao a : acoes) {
        const TFoto foto = sessao.Executar(a);
        vistas << Vista(QString::number(foto.total), Linhas(foto));
    }
    return vistas;
}

// The same clicks on the real windows: each scenario stays open for the searches after it.
QList<Vista> PelasJanelas(const QList<TAcao>& acoes)
{
    ProgramaIniciado programa;
    QList<Vista> vistas;
    // Reads through FrmCasas, so it may be called only while a results window is open.
    auto ler = [&vistas] { vistas << Vista(FrmCasas->Label1->text(), LinhasDeCasas(FrmCasas->StrgGCasas)); };
    for (int i = 0; i < acoes.size(); ++i) {
        // Searches are skipped here because the scenario before them has already run them.
        if (acoes[i] != TAcao::Cenario)
            continue;
        int buscas = 0;
        // Counts the searches that directly follow this scenario, stopping at the end of the list.
        // For c, b, b, c the first scenario gets 2, and its step records three views, one for each
        // action.
        while (i + 1 + buscas < acoes.size() && acoes[i + 1 + buscas] == TAcao::Busca)
            ++buscas;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            ler();
            for (int b = 0; b < buscas; ++b) {
                ClicarEm(FrmCasas->BitBtn1);
                ler();
            }
            modal->close();
        });
        ClicarEm(Form1->Button1);
        if (!roteiro.Concluido())
            qWarning("a scenario did not run as scripted");
    }
    return vistas;
}

} // namespace

class CliEJanelasTest : public QObject {
    Q_OBJECT

private slots:
    void sameClicksSameFigures_data()
    {
        QTest::addColumn<QList<TAcao>>("acoes");
        const TAcao c = TAcao::Cenario;
        const TAcao b = TAcao::Busca;
        QTest::newRow("scenario") << QList<TAcao>{c};
        QTest::newRow("three scenarios") << QList<TAcao>{c, c, c};
        QTest::newRow("search then a scenario") << QList<TAcao>{c, b, c};
        QTest::newRow("mixed") << QList<TAcao>{c, b, b, c, c, b, c};
    }

    void sameClicksSameFigures()
    {
        QFETCH(QList<TAcao>, acoes);
        const QList<Vista> cli = PelaCli(acoes);
        const QList<Vista> janelas = PelasJanelas(acoes);
        // Checked first: a search with no scenario before it would leave the windows with fewer
        // views than actions.
        QCOMPARE(janelas.size(), acoes.size());
        QCOMPARE(cli, janelas);
        // Ties both sides to the published figure, so the test fails even if they agree on a wrong
        // one.
        QCOMPARE(cli.first().first, QString::number(kTotalDoPrimeiroCenario));
    }
};

CASAS_QTEST_MAIN(CliEJanelasTest)
#include "CliEJanelasTest.moc"
