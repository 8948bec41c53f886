// SPDX-License-Identifier: MIT
// Long use through the real windows: many scenarios opened and closed in one process, each with
// a few searches, every figure checked against the model computed directly, and the memory the
// process holds once it has settled. CASAS_SOAK_SCENARIOS sets how many (500 by default).
#include <QProcessEnvironment>
#include <QTest>
#include <fstream>
#include <unistd.h>

#include "Cenario.h"
#include "Janelas.h"
#include "MainDeTeste.h"

namespace {

long MemoriaResidenteKb()
{
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long residentes = 0;
    statm >> total >> residentes;
    return residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the results window should show after `buscas` searches, computed by the model alone
// from the given random state; the random state is left as the scenario leaves it.
QStringList Esperado(std::uint32_t estado, int buscas, QString& legenda)
{
    RandomState = estado;
    TCenario c;
    for (int i = 0; i < buscas; ++i)
        c.Buscar();
    c.Solucao->Avaliar(*c.Entrada, c.Pesos);
    legenda = QString::number(c.Solucao->Custo);
    QStringList linhas;
    for (int h = 0; h < c.Solucao->Casas.Count(); ++h) {
        const TCasa& casa = c.Solucao->Casas[h];
        linhas << QString("%1:Casa %2|%3|%4|%5|%6")
                      .arg(h + 1)
                      .arg(h)
                      .arg(QString::fromStdString(casa.Nome))
                      .arg(casa.Diferentes)
                      .arg(casa.Noites.Count())
                      .arg(casa.Objetivo);
    }
    return linhas;
}

} // namespace

class UsoProlongadoTest : public QObject {
    Q_OBJECT

private slots:
    void manyScenariosMatchTheModelAndHoldSteadyMemory()
    {
        const int cenarios = QProcessEnvironment::systemEnvironment().value("CASAS_SOAK_SCENARIOS", "500").toInt();
        QVERIFY(cenarios > 100);
        ProgramaIniciado programa;
        long depoisDe100 = 0;
        for (int i = 0; i < cenarios; ++i) {
            const int buscas = i % 4;
            const std::uint32_t estado = RandomState;
            QString legenda;
            QStringList linhas;
            RoteiroModal roteiro;
            roteiro.Entao([&](QWidget* modal) {
                for (int b = 0; b < buscas; ++b)
                    ClicarEm(FrmCasas->BitBtn1);
                legenda = FrmCasas->Label1->text();
                linhas = LinhasDeCasas(FrmCasas->StrgGCasas);
                modal->close();
            });
            ClicarEm(Form1->Button1);
            QVERIFY2(roteiro.Concluido(), qPrintable(QString("scenario %1").arg(i)));
            const std::uint32_t depois = RandomState;

            QString legendaEsperada;
            QCOMPARE(linhas, Esperado(estado, buscas, legendaEsperada));
            QCOMPARE(legenda, legendaEsperada);
            QCOMPARE(RandomState, depois);
            if (i == 99)
                depoisDe100 = MemoriaResidenteKb();
        }
        const long noFim = MemoriaResidenteKb();
        qInfo("%d scenarios: resident memory %ld KiB after 100, %ld KiB at the end (growth %ld KiB)", cenarios,
              depoisDe100, noFim, noFim - depoisDe100);
#if !defined(__SANITIZE_ADDRESS__)
        // The address sanitizer holds released memory back on purpose; its own leak check
        // stands in for this one there.
        QVERIFY2(noFim - depoisDe100 < 2048, "memory grows with the number of scenarios");
#endif
    }
};

CASAS_QTEST_MAIN(UsoProlongadoTest)
#include "UsoProlongadoTest.moc"
