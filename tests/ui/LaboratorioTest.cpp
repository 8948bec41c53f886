// SPDX-License-Identifier: MIT
// The window "Laboratório" on Qt's offscreen platform: opened by the program's option, its runs
// (live, a step at a time, to the end) reach the very figures casas-cli lab prints for the same
// choices, its comparison table holds the companion's CSV summed up, bad input is refused with
// a message and changes nothing, a failure inside a handler goes to the error box, every control
// is reached by the keyboard, and none of it moves the program's figures or draws.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Cenario.h"
#include "ComparacaoDoLaboratorio.h"
#include "FalhaNaEtapa.h"
#include "FigurasPublicadas.h"
#include "JanelaDoLaboratorio.h"
#include "Janelas.h"
#include "MainDeTeste.h"
#include "OpcoesDoPrograma.h"
#include "SaidaDoLaboratorio.h"
#include "SolucaoDoLaboratorio.h"
#include "SorteiosDeTeste.h"
#include "ui_JanelaDoLaboratorio.h"
#ifdef CASAS_COM_BUSCA
#include "BuscaAberta.h"
#endif

namespace {

// One CSV row of the companion, by column name.
using TLinhaCsv = std::map<std::string, std::string>;

// Splits the text one character at a time, then turns every line after the first into a map keyed
// by the first line's names. A line counts only once its line break is met, so text after the last
// break would be dropped.
std::vector<TLinhaCsv> LerCsv(const std::string& texto)
{
    std::vector<std::vector<std::string>> linhas;
    // There is one empty field from the start, and again after each line break, so that back() has
    // a field to append to before any comma is met.
    std::vector<std::string> campos(1);
    bool aspas = false;
    for (char c : texto) {
        // A quote only switches the state and is not stored, so a comma or line break between
        // quotes stays in its field: "a,b",c gives the two fields a,b and c. A doubled quote
        // switches twice and leaves nothing behind.
        if (c == '"')
            aspas = !aspas;
        else if (c == ',' && !aspas)
            campos.emplace_back();
        else if (c == '\n' && !aspas) {
            linhas.push_back(campos);
            campos.assign(1, "");
        } else
            campos.back() += c;
    }
    std::vector<TLinhaCsv> resultado;
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        TLinhaCsv l;
        // The header sets how many columns are read. A row shorter than the header throws from
        // at() instead of giving a map that lacks a name, while fields beyond the header are
        // ignored.
        for (std::size_t k = 0; k < linhas[0].size(); ++k)
            l[linhas[0][k]] = linhas[i].at(k);
        resultado.push_back(l);
    }
    return resultado;
}

// What casas-cli lab --format csv writes for these arguments.
std::vector<TLinhaCsv> Companheiro(const std::vector<std::string>& argumentos)
{
    // A copy, because the caller's arguments are const and the output format and thread count are
    // added at the end.
    std::vector<std::string> todos = argumentos;
    todos.insert(todos.end(), {"--format", "csv", "--threads", "1"});
    const TPedidoDoLaboratorio pedido = LerPedidoDoLaboratorio(todos);
    // No process is started: the request is read, compared and written by direct calls in the test
    // itself, and the text is then read back by LerCsv.
    return LerCsv(EscreverComparacao(Comparar(pedido, 1), pedido));
}

// The window's fields set as a person types them.
struct TEscolhasDoTeste {
    // True picks entry 1 of the instance list in Preencher and adds the four sizes to the
    // companion's arguments. When false, the sizes are still typed into the window but Argumentos
    // leaves them out.
    bool gerada;
    QString casas, noites, artistas, estilos, sementeDaInstancia;
    int regra;       // nenhuma, repeticao, vizinhas, ambas
    QString esquema; // the companion's writing
    int tipo;        // recozimento, descida, reinicios
    QString semente;
};

// The same number indexes this table and the window's rule list, so both must keep one order:
// regra 2 picks entry 2 of the list and passes "vizinhas" to the companion.
const char* const kRegras[] = {"nenhuma", "repeticao", "vizinhas", "ambas"};
// Bound to the order of the window's list of kinds in the same way. The comparison test also walks
// the whole table to ask the companion for each kind, so an added kind changes its row count.
const char* const kTipos[] = {"recozimento", "descida", "reinicios"};

// Writes each choice into its widget without pressing a button, so a test decides afterwards how
// the run is started. The rule, the kind and the instance are set by index, the rest as text.
void Preencher(TJanelaDoLaboratorio& j, const TEscolhasDoTeste& e)
{
    Ui::TJanelaDoLaboratorio& ui = *j.ui;
    ui.EscolhaDaInstancia->setCurrentIndex(e.gerada ? 1 : 0);
    ui.Casas->setText(e.casas);
    ui.Noites->setText(e.noites);
    ui.Artistas->setText(e.artistas);
    ui.Estilos->setText(e.estilos);
    ui.SementeDaInstancia->setText(e.sementeDaInstancia);
    ui.EscolhaDaRegra->setCurrentIndex(e.regra);
    // The schedule is given in the companion's writing and taken apart into one text per field.
    // All six fields are filled from it, also for a schedule that names only four keys, so nothing
    // from an earlier choice stays in a weight's field.
    const TEsquema esquema = LerEsquema(e.esquema.toStdString());
    const QStringList valores = CamposDoEsquema(esquema);
    // The order must be that of the texts CamposDoEsquema returns, since they are paired by
    // position. Two entries exchanged here would, for example, type the factor into the field for
    // trials.
    QLineEdit* const campos[] = {ui.TempInicial, ui.TempFinal, ui.Alfa, ui.Iteracoes, ui.PesoEstilo, ui.PesoPenalidade};
    for (int i = 0; i < 6; ++i)
        campos[i]->setText(valores[i]);
    ui.TipoDaCorrida->setCurrentIndex(e.tipo);
    ui.SementeDaCorrida->setText(e.semente);
}

// Turns the same choices into the companion's arguments; `sementes` is how many seeds to run, not
// which one. The comparison test removes the schedule and the kind by position, so the order of
// the first pairs must not change without changing that test.
std::vector<std::string> Argumentos(const TEscolhasDoTeste& e, std::uint32_t sementes)
{
    std::vector<std::string> a = {"--rule",          kRegras[e.regra],
                                  "--schedule",      e.esquema.toStdString(),
                                  "--run",           kTipos[e.tipo],
                                  "--seeds",         std::to_string(sementes),
                                  "--instance-seed", e.sementeDaInstancia.toStdString()};
    // The sizes belong to a generated instance only. For the built-in one just the instance's seed
    // is passed, which is in the list above in both cases.
    if (e.gerada)
        a.insert(a.end(),
                 {"--instance", "gerada", "--houses", e.casas.toStdString(), "--nights", e.noites.toStdString(),
                  "--artists", e.artistas.toStdString(), "--styles", e.estilos.toStdString()});
    return a;
}

// A click on a button of the window, on whichever of its pages the button stands, turned to
// first as a person turns to it.
void Clicar(TJanelaDoLaboratorio& j, QPushButton* botao)
{
    // The page must be turned before the click, because ClicarEm sends the mouse to a point in the
    // window and whatever is shown at that point receives it. A button outside the comparison's
    // page is taken to be on the run's page.
    j.ui->Vistas->setCurrentWidget(j.ui->PaginaDaComparacao->isAncestorOf(botao) ? j.ui->PaginaDaComparacao
                                                                                 : j.ui->PaginaDaCorrida);
    ClicarEm(botao);
}

} // namespace

// Lets a QVariant carry the struct, as addColumn and QFETCH need. The macro specialises a Qt
// template, so it has to be outside the unnamed namespace and ahead of the first use of the type.
Q_DECLARE_METATYPE(TEscolhasDoTeste)

class LaboratorioTest : public QObject {
    Q_OBJECT

private:
    // Qt Test calls init and cleanup around each row of a data-driven test, so every row begins
    // with a window that has no run and no comparison from the row before.
    std::unique_ptr<TJanelaDoLaboratorio> janela_;

private slots:
    void init()
    {
        janela_ = std::make_unique<TJanelaDoLaboratorio>();
        janela_->show();
        // Clicks and keys are sent through the window's handle, which exists once the window has
        // been shown. If this check fails in init, Qt Test does not go on to the test function.
        QVERIFY(QTest::qWaitForWindowExposed(janela_.get(), kEsperaMs));
    }
    void cleanup() { janela_.reset(); }

#ifdef CASAS_COM_BUSCA
    // Works out the expected first trial outside any window, then follows a person's path from the
    // results window through "Busca" to the laboratory, makes one step there and compares the two
    // results.
    void opensFromBuscaOnTheScenariosPlacement()
    {
        // The window made by init is dropped, so the one opened from "Busca" is the only
        // laboratory alive in this test.
        janela_.reset();
        const ProgramaIniciado programa;
        // The first scenario is the built-in instance of seed 0; moved as below, it is that
        // instance with two nights exchanged.
        TProblema esperado = CriarProblema(TDescricaoDaInstancia{}, TRegra::Repeticao);
        // The exchange has the same four arguments as the one made on the live scenario further
        // down; if only one of them is changed, the two starting placements differ and so may the
        // results.
        TSolucaoDoLaboratorio movida(esperado.Inicial);
        movida.TrocarNoites(0, 1, 3, 7);
        esperado.Inicial = movida.Casas;
        // Made only after the starting placement has been replaced. Annealing, a default schedule
        // and seed 0 are also what the laboratory must open with, since the test types nothing
        // into its fields before the step.
        TCorridaEmPassos umPasso(esperado, TTipoDeCorrida::Recozimento, TEsquema{}, 0);
        umPasso.Avancar(1);
        NaJanelaDeResultados([&](TFrmCasas* resultados) {
            resultados->VerABusca->trigger();
            TJanelaDaBusca* busca = BuscaDe(resultados);
            QVERIFY(busca != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(busca, kEsperaMs));
            QCOMPARE(busca->BotaoExperimentar->text(), QString("Experimentar…"));
            // The nights are exchanged before the laboratory opens, so a window that started from
            // the scenario's first placement would be told apart from one that starts where the
            // scenario stands now.
            resultados->Solucao->TrocarNoites(0, 1, 3, 7);
            // Read after the scenario has been made and just before the laboratory opens, so that
            // any draw made by opening it or by its step shows as a changed state.
            const std::uint32_t estado = RandomState;
            ClicarEm(busca->BotaoExperimentar);
            auto* lab = busca->findChild<TJanelaDoLaboratorio*>();
            QVERIFY(lab != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(lab, kEsperaMs));
            // Ctrl+E in "Busca" brings the same window forward, not a second one.
            busca->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(busca, kEsperaMs));
            Teclar(busca, Qt::Key_E, Qt::ControlModifier);
            QCOMPARE(busca->findChildren<TJanelaDoLaboratorio*>().size(), 1);
            QVERIFY(lab->ui->PartirDoCenario->isVisible());
            QVERIFY(lab->ui->PartirDoCenario->isChecked());
            // The window takes clicks while the results window is modal, and starts where the
            // scenario stands, without a draw of the program's.
            lab->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(lab, kEsperaMs));
            Clicar(*lab, lab->ui->BotaoPasso);
            QVERIFY(lab->Corrida() != nullptr);
            QVERIFY(lab->Corrida()->Resultado() == umPasso.Resultado());
            QCOMPARE(RandomState, estado);
            lab->close();
        });
        QVERIFY(Form1->isVisible());
    }
#endif

    // An empty result from AtenderOpcoes means the options do not end the program, and a value is
    // the exit code to end with, 0 for the help. After "--" the same word no longer counts as an
    // option.
    void theOptionOpensTheLaboratoryAndTheHelpSaysSo()
    {
        const char* const argumentos[] = {"casas", "--laboratorio"};
        std::ostringstream saida, erro;
        QVERIFY(!AtenderOpcoes(2, argumentos, saida, erro).has_value());
        QVERIFY(erro.str().empty());
        QVERIFY(PedeOLaboratorio(2, argumentos));
        const char* const depoisDoFim[] = {"casas", "--", "--laboratorio"};
        QVERIFY(!PedeOLaboratorio(3, depoisDoFim));
        const char* const ajuda[] = {"casas", "--help"};
        QCOMPARE(AtenderOpcoes(2, ajuda, saida, erro), std::optional<int>(0));
        QVERIFY(saida.str().find("--laboratorio") != std::string::npos);

        // The program is built by hand and not through ProgramaIniciado, because that class shows
        // the main window and this test requires it to stay hidden. The random source is still set
        // to its start before the program is made.
        RandomState = 0;
        TPrograma programa;
        programa.MostrarLaboratorio();
        QVERIFY(programa.Laboratorio() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(programa.Laboratorio(), kEsperaMs));
        QCOMPARE(programa.Laboratorio()->windowTitle(), QString("Laboratório"));
        // It fits the screen it opens on (the tests' 1280 x 1024, and 800 x 600 below).
        const QRect tela = programa.Laboratorio()->screen()->availableGeometry();
        QVERIFY2(
            programa.Laboratorio()->width() <= tela.width() && programa.Laboratorio()->height() <= tela.height(),
            qPrintable(QString("%1 x %2").arg(programa.Laboratorio()->width()).arg(programa.Laboratorio()->height())));
        QVERIFY2(!Form1->isVisible(), "the laboratory opens instead of the main window");
        // Portuguese captions, whatever the locale.
        QCOMPARE(programa.Laboratorio()->ui->CaixaDaComparacao->title(), QString("Comparar"));
        // The ampersand is part of the text: Qt underlines the letter after it and makes it the
        // button's Alt shortcut, so it must be in the expected string too.
        QCOMPARE(programa.Laboratorio()->ui->BotaoPasso->text(), QString("&Um passo"));
    }

    // Each row pairs a set of choices with a way of running it: "passo" clicks once per trial,
    // "correr" runs live and "fim" goes to the end. Together the rows cover each kind of run.
    void runsReachTheCompanionsFigures_data()
    {
        QTest::addColumn<TEscolhasDoTeste>("escolhas");
        QTest::addColumn<QString>("modo");
        // Kept short because the row that uses it clicks once per trial. Multiplied by 0.7
        // thirteen times, 100 falls to about 0.97, so there are some 13 levels of 5 trials, about
        // 65 clicks.
        const QString curto = "inicial=100,final=1,alfa=0.7,iteracoes=5";
        // The values follow the struct's order: here 6 houses, 12 nights, 8 artists, 12 styles,
        // instance seed 0, rule 1, the schedule, kind 0 and run seed 3.
        QTest::newRow("built-in, repeticao, annealing, step by step")
            << TEscolhasDoTeste{false, "6", "12", "8", "12", "0", 1, curto, 0, "3"} << "passo";
        QTest::newRow("built-in, the program's schedule, live")
            << TEscolhasDoTeste{false, "6", "12", "8", "12", "2", 2, "padrao", 0, "0"} << "correr";
        QTest::newRow("generated, vizinhas, restarts, to the end")
            << TEscolhasDoTeste{true, "5", "7", "9", "3", "4", 2, "inicial=300,final=1,alfa=0.9,iteracoes=200", 2, "5"}
            << "fim";
        QTest::newRow("generated, ambas, descent, live")
            << TEscolhasDoTeste{true, "4", "6", "6", "2", "1", 3, "inicial=50,final=1,alfa=0.8,iteracoes=40", 1, "2"}
            << "correr";
        // A slow factor makes this run long: 1000 needs about 688 steps of 0.99 to fall below 1,
        // which at 300 trials each is over 200000 trials. It gives the check on the summary's size
        // a run worth bounding.
        QTest::newRow("built-in, ambas, annealing, a long run to the end")
            << TEscolhasDoTeste{false, "6", "12", "8", "12", "0", 3, "inicial=1000,final=1,alfa=0.99,iteracoes=300",
                                0,     "1"}
            << "fim";
    }

    void runsReachTheCompanionsFigures()
    {
        QFETCH(TEscolhasDoTeste, escolhas);
        QFETCH(QString, modo);
        Preencher(*janela_, escolhas);
        Ui::TJanelaDoLaboratorio& ui = *janela_->ui;
        if (modo == "passo") {
            Clicar(*janela_, ui.BotaoPasso);
            QVERIFY(janela_->Corrida() != nullptr);
            // The first click both creates the run and makes its first trial, so the count is
            // already 1 and not 0.
            QCOMPARE(janela_->Corrida()->Ultimo().tentativa, std::int64_t{1});
            while (!janela_->Corrida()->Terminada())
                Clicar(*janela_, ui.BotaoPasso);
        } else {
            Clicar(*janela_, modo == "fim" ? ui.BotaoAteAoFim : ui.BotaoCorrer);
            QVERIFY(janela_->Corrida() != nullptr);
            // The run may go on after the click has returned, so the wait keeps the event loop
            // turning. It asks for both conditions, since the window must also have left its
            // running state before its figures are read.
            QTRY_VERIFY_WITH_TIMEOUT(janela_->Corrida()->Terminada() && !janela_->Correndo(), kEsperaMs);
        }
        QVERIFY2(janela_->Mensagem().isEmpty(), qPrintable(janela_->Mensagem()));

        const std::uint32_t semente = escolhas.semente.toUInt();
        // The companion's seeds count from 0 and give one row each, in order, as there is a single
        // schedule and kind. To reach seed 3 it is asked for 4 seeds and the row at index 3 is
        // taken.
        const TLinhaCsv esperada = Companheiro(Argumentos(escolhas, semente + 1)).at(semente);
        const TResultadoDaCorrida r = janela_->Corrida()->Resultado();
        // Numbers are compared as the text of the CSV, so a difference in how the companion writes
        // them would fail as well as a difference in value.
        QCOMPARE(std::to_string(r.Tentativas), esperada.at("trials"));
        QCOMPARE(std::to_string(r.CustoInicial), esperada.at("start_cost"));
        QCOMPARE(std::to_string(r.CustoFinal), esperada.at("final_cost"));
        QCOMPARE(std::to_string(r.MelhorCusto), esperada.at("best_cost"));
        QCOMPARE(std::to_string(r.TentativaDoMelhor), esperada.at("best_trial"));
        QCOMPARE(std::to_string(r.PioresMantidas), esperada.at("worse_kept"));
        QCOMPARE(std::to_string(janela_->Otimo()->Custo), esperada.at("optimum"));
        // And the window says them.
        const QString figuras = janela_->Figuras();
        // The mark after each number is part of the search, so that a best cost of 12 is not found
        // inside "melhor 120;".
        QVERIFY2(figuras.contains(QString("melhor %1;").arg(r.MelhorCusto)), qPrintable(figuras));
        QVERIFY2(figuras.contains(QString("custo atual %1,").arg(r.CustoFinal)), qPrintable(figuras));
        QVERIFY2(figuras.contains(QString("trocas piores mantidas %1.").arg(r.PioresMantidas)), qPrintable(figuras));
        QVERIFY2(figuras.contains(esperada.at("optimum_exact") == "true" ? "Ótimo provado" : "Limite inferior"),
                 qPrintable(figuras));
        QVERIFY(figuras.contains("A corrida terminou."));
        // The live picture's summary stays bounded however long the run.
        QVERIFY(janela_->Resumo().has_value());
        QVERIFY(janela_->Resumo()->Trechos().size() <= static_cast<std::size_t>(TResumoDaCorrida::kTrechos));
    }

    // Takes the companion's single runs, groups them by kind and schedule, works out the summary
    // again and compares it with the table cell by cell.
    void theComparisonTableHoldsTheCompanionsCsv()
    {
        const TEscolhasDoTeste e{true, "5", "8", "7", "3", "9", 2, "padrao", 0, "0"};
        Preencher(*janela_, e);
        Ui::TJanelaDoLaboratorio& ui = *janela_->ui;
        const QStringList esquemas = {"inicial=200,final=1,alfa=0.8,iteracoes=30",
                                      "inicial=20,final=1,alfa=0.5,iteracoes=50"};
        ui.EsquemasAComparar->setPlainText(esquemas.join('\n'));
        // An odd number of seeds leaves one run in the middle, so the median is a cost that was
        // really reached and not a mean of two.
        ui.SementesAComparar->setText("13");
        Clicar(*janela_, ui.BotaoComparar);
        QTRY_VERIFY_WITH_TIMEOUT(janela_->Comparacao() != nullptr && janela_->Comparacao()->Terminada() &&
                                     !janela_->Comparando(),
                                 kEsperaMs);

        // Positions 0 and 1 hold the rule, 2 to 5 the schedule and the kind with their flags. The
        // erase below takes out exactly those four, and the loops after it add two schedules and
        // three kinds.
        std::vector<std::string> argumentos = Argumentos(e, 13);
        // The window's schedules and every kind, not the single ones of the run's fields.
        argumentos.erase(argumentos.begin() + 2, argumentos.begin() + 6);
        for (const QString& s : esquemas)
            argumentos.insert(argumentos.end(), {"--schedule", s.toStdString()});
        for (const char* t : kTipos)
            argumentos.insert(argumentos.end(), {"--run", t});
        const std::vector<TLinhaCsv> csv = Companheiro(argumentos);
        QTableWidget* tabela = ui.TabelaDaComparacao;
        // Pictures of both pages are saved only when the variable is set; its value is the
        // beginning of the file names, to which "-comparacao.png" and "-corrida.png" are added.
        if (qEnvironmentVariableIsSet("CASAS_LAB_IMAGEM")) {
            janela_->grab().save(qEnvironmentVariable("CASAS_LAB_IMAGEM") + "-comparacao.png");
            ui.Vistas->setCurrentWidget(ui.PaginaDaCorrida);
            Clicar(*janela_, ui.BotaoAteAoFim);
            QTRY_VERIFY(janela_->Corrida()->Terminada());
            janela_->grab().save(qEnvironmentVariable("CASAS_LAB_IMAGEM") + "-corrida.png");
        }
        // Two schedules times three kinds give 6 rows, and 13 seeds for each of them give the
        // companion's 78.
        QCOMPARE(tabela->rowCount(), 6);
        QCOMPARE(static_cast<int>(csv.size()), 6 * 13);
        for (int linha = 0; linha < 6; ++linha) {
            const auto celula = [&](int coluna) { return tabela->item(linha, coluna)->text().toStdString(); };
            // The companion's rows of this kind and schedule.
            std::vector<TLinhaCsv> corridas;
            // Rows are matched by the text of the first two cells, so the order of the table's
            // rows does not matter, but its schedule cell must be written exactly as in the CSV.
            for (const TLinhaCsv& l : csv)
                if (l.at("run") == celula(0) && l.at("schedule") == celula(1))
                    corridas.push_back(l);
            QCOMPARE(static_cast<int>(corridas.size()), 13);
            std::vector<long long> melhores, finais;
            long long piores = 0, noOtimo = 0;
            for (const TLinhaCsv& l : corridas) {
                melhores.push_back(std::stoll(l.at("best_cost")));
                finais.push_back(std::stoll(l.at("final_cost")));
                piores += std::stoll(l.at("worse_kept"));
                // The comparison adds 1 when it holds and 0 when it does not, which counts the
                // runs whose best cost equals the optimum.
                noOtimo += l.at("best_cost") == l.at("optimum");
            }
            // Sorting puts the lowest cost in front, the highest at the back and, with 13 values,
            // the median at index 6, with six before it and six after it.
            std::sort(melhores.begin(), melhores.end());
            std::sort(finais.begin(), finais.end());
            long long soma = 0;
            for (long long m : melhores)
                soma += m;
            // Two decimals, with a point whatever the locale, because QString::number does not use
            // the locale: 100 over 13 runs is written "7.69".
            const auto media = [](long long s, long long n) {
                return QString::number(static_cast<double>(s) / static_cast<double>(n), 'f', 2).toStdString();
            };
            QCOMPARE(celula(2), corridas[0].at("trials"));
            // A search that may match only at position 0 is a test for a beginning, so the cell
            // may have more text after the optimum.
            QVERIFY(celula(3).rfind(corridas[0].at("optimum"), 0) == 0);
            QCOMPARE(celula(4), std::to_string(melhores.front()));
            QCOMPARE(celula(5), media(soma, 13));
            QCOMPARE(celula(6), std::to_string(melhores.back()));
            QCOMPARE(celula(7), std::to_string(noOtimo));
            QCOMPARE(celula(8), std::string("13"));
            QCOMPARE(celula(9), media(piores, 13));
            QCOMPARE(celula(10), std::to_string(finais.front()));
            QCOMPARE(celula(11), std::to_string(finais[6]));
            QCOMPARE(celula(12), std::to_string(finais.back()));
        }
    }

    // `campo` is the object name of the widget to spoil, and `mensagem` only the beginning of the
    // expected message, so some rows stop before the part that states an upper limit.
    void badInputIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("start below end") << "TempInicial"
                                         << "0.001"
                                         << "A temperatura inicial tem de estar acima da final.";
        QTest::newRow("not a number") << "Alfa"
                                      << "metade"
                                      << "Fator: escreva um número, não \"metade\".";
        QTest::newRow("factor of 1") << "Alfa"
                                     << "1"
                                     << "O fator tem de estar estritamente entre 0 e 1.";
        QTest::newRow("no trial a level") << "Iteracoes"
                                          << "0"
                                          << "Tentativas por nível tem de estar entre 1 e";
        // The limit is on the whole schedule and not on one level: 99999999 is below 100000000,
        // but two such levels already make 199999998 trials.
        QTest::newRow("too many trials") << "Iteracoes"
                                         << "99999999"
                                         << "O esquema faria mais de 100000000 tentativas";
        QTest::newRow("negative weight") << "PesoPenalidade"
                                         << "-5"
                                         << "Peso da penalidade tem de estar entre 0 e";
        QTest::newRow("negative end") << "TempFinal"
                                      << "-1"
                                      << "A temperatura final não pode ser negativa.";
        // 4294967296 is 2 to the power 32, one more than the largest seed that 32 bits can hold.
        QTest::newRow("seed too large") << "SementeDaCorrida"
                                        << "4294967296"
                                        << "Semente da corrida tem de estar entre";
        QTest::newRow("one house") << "Casas"
                                   << "1"
                                   << "Casas tem de estar entre 2 e 32; é 1.";
        QTest::newRow("houses not whole") << "Casas"
                                          << "2,5"
                                          << "Casas: escreva um número inteiro, não \"2,5\".";
        QTest::newRow("too many styles") << "Estilos"
                                         << "999"
                                         << "Estilos tem de estar entre 1 e 256; é 999.";
        QTest::newRow("no seeds to compare") << "SementesAComparar"
                                             << "0"
                                             << "Sementes tem de estar entre 1 e 10000";
        // The first line is a good schedule, so the message must count lines from 1 and name the
        // second.
        QTest::newRow("bad factor to compare") << "EsquemasAComparar"
                                               << "padrao\nalfa=2"
                                               << "Esquema da linha 2: O fator tem de estar estritamente entre 0 e 1.";
        QTest::newRow("unknown key to compare")
            << "EsquemasAComparar"
            << "cor=1"
            << "Esquema da linha 1: não há a chave \"cor\" (as chaves: inicial, final, alfa, iteracoes, estilo, "
               "penalidade).";
        QTest::newRow("no pair to compare") << "EsquemasAComparar"
                                            << "alfa"
                                            << "Esquema da linha 1: \"alfa\" não é chave=valor.";
        // Lines that are empty or hold only a space count as no schedule, so this text is refused
        // as a whole and not for one of its lines.
        QTest::newRow("no schedule to compare") << "EsquemasAComparar"
                                                << "\n \n"
                                                << "Dê pelo menos um esquema";
    }

    void badInputIsRefusedAndChangesNothing()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        Ui::TJanelaDoLaboratorio& ui = *janela_->ui;
        // The sizes count only for a generated instance, so it is chosen for every row; the rows
        // that spoil Casas or Estilos depend on it.
        ui.EscolhaDaInstancia->setCurrentIndex(1);
        // Two trials give the run a state that a refused click could damage. The address and the
        // result kept below show both a run that was replaced and one that was moved on.
        Clicar(*janela_, ui.BotaoPasso);
        Clicar(*janela_, ui.BotaoPasso);
        QVERIFY(janela_->Corrida() != nullptr);
        const TCorridaEmPassos* antes = janela_->Corrida();
        const TResultadoDaCorrida resultado = antes->Resultado();

        QWidget* w = janela_->findChild<QWidget*>(campo);
        QVERIFY(w != nullptr);
        // Only a line field's text is kept. The schedules' box is multi-line, gives an empty
        // string here and is set to "padrao" at the end instead.
        const QString original = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w)->text() : QString();
        if (auto* linha = qobject_cast<QLineEdit*>(w))
            linha->setText(texto);
        else
            qobject_cast<QPlainTextEdit*>(w)->setPlainText(texto);
        // A bad value in the comparison's own fields is tried with its button alone. A bad value
        // in the run's fields must be refused by the comparison as well as by the four run
        // buttons.
        const bool daComparacao = campo == "SementesAComparar" || campo == "EsquemasAComparar";
        for (QPushButton* botao : daComparacao ? QList<QPushButton*>{ui.BotaoComparar}
                                               : QList<QPushButton*>{ui.BotaoPasso, ui.BotaoCorrer, ui.BotaoAteAoFim,
                                                                     ui.BotaoRecomecar, ui.BotaoComparar}) {
            Clicar(*janela_, botao);
            QVERIFY2(janela_->Mensagem().startsWith(mensagem), qPrintable(janela_->Mensagem()));
            QVERIFY(!janela_->Correndo());
            QVERIFY(!janela_->Comparando());
            QVERIFY(janela_->Comparacao() == nullptr);
            QVERIFY(janela_->Corrida() == antes);
            QVERIFY(janela_->Corrida()->Resultado() == resultado);
        }
        // Put right, the run goes on from where it stood.
        if (auto* linha = qobject_cast<QLineEdit*>(w))
            linha->setText(original);
        else
            qobject_cast<QPlainTextEdit*>(w)->setPlainText("padrao");
        if (!daComparacao) {
            Clicar(*janela_, ui.BotaoPasso);
            QVERIFY(janela_->Mensagem().isEmpty());
            // Two trials before the bad input and one after make 3, so none of the refused clicks
            // made a trial and the run was not begun again.
            QCOMPARE(janela_->Corrida()->Ultimo().tentativa, std::int64_t{3});
        }
    }

    // The part before the colon says which handler fails and picks the button to click; the part
    // after it is the moment within that handler.
    void aFailureInAHandlerGoesToTheErrorBoxAndTheWindowGoesOn_data()
    {
        QTest::addColumn<QString>("ponto");
        QTest::newRow("a step's trial") << "LaboratorioPasso:trial";
        QTest::newRow("a step shown") << "LaboratorioPasso:show";
        QTest::newRow("a comparison's start") << "LaboratorioComparar:start";
        QTest::newRow("a comparison's first slice") << "LaboratorioComparar:slice";
        QTest::newRow("a frame's trials") << "LaboratorioQuadro:trials";
        QTest::newRow("a frame shown") << "LaboratorioQuadro:show";
    }

    void aFailureInAHandlerGoesToTheErrorBoxAndTheWindowGoesOn()
    {
        QFETCH(QString, ponto);
        Ui::TJanelaDoLaboratorio& ui = *janela_->ui;
        // Held in an optional so that the failure can be ended in the middle of the test, after it
        // has been seen to fire and before the window is used again.
        std::optional<FalhaUnica> falha(std::in_place, ponto);
        QString mensagem;
        RoteiroModal roteiro;
        // Set up before the click, because the error box is modal and may open while the click is
        // still being handled; the script then has to close it for the test to go on.
        roteiro.Entao([&](QWidget* modal) {
            auto* caixa = qobject_cast<QMessageBox*>(modal);
            QVERIFY(caixa != nullptr);
            mensagem = caixa->text();
            caixa->button(QMessageBox::Ok)->click();
        });
        Clicar(*janela_, ponto.startsWith("LaboratorioPasso")    ? ui.BotaoPasso
                         : ponto.startsWith("LaboratorioQuadro") ? ui.BotaoCorrer
                                                                 : ui.BotaoComparar);
        QTRY_VERIFY_WITH_TIMEOUT(roteiro.Concluido(), kEsperaMs);
        QVERIFY(falha->Disparada());
        falha.reset();
        QCOMPARE(mensagem, "injected at " + ponto);
        QVERIFY2(!janela_->Correndo(), "a failing frame stops the live run");
        // The window goes on: a step and a comparison work.
        Clicar(*janela_, ui.BotaoPasso);
        QVERIFY(janela_->Corrida() != nullptr && janela_->Corrida()->Ultimo().tentativa >= 1);
        Clicar(*janela_, ui.BotaoComparar);
        QTRY_VERIFY_WITH_TIMEOUT(janela_->Comparacao() != nullptr && janela_->Comparacao()->Terminada(), kEsperaMs);
    }

    // Collects whatever holds the focus over two walks with Tab, one on each page, and then looks
    // for each control in the list. The order of the stops is not checked.
    void everyControlIsReachedByTheKeyboard()
    {
        Ui::TJanelaDoLaboratorio& ui = *janela_->ui;
        janela_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela_.get(), kEsperaMs));
        ui.EscolhaDaInstancia->setFocus();
        QTRY_VERIFY(ui.EscolhaDaInstancia->hasFocus());
        QList<QWidget*> alcancados;
        // The focus is noted before each press, so the starting widget is in the list as well. The
        // number of presses is fixed; a control that lies further along than that would be
        // reported as not reached.
        for (int i = 0; i < 60; ++i) {
            alcancados.append(QApplication::focusWidget());
            Teclar(janela_.get(), Qt::Key_Tab);
        }
        ui.EscolhaDaInstancia->setCurrentIndex(1); // the sizes' fields are open to a generated instance
        // Ctrl+Tab turns to the comparison's page, whose controls Tab then walks.
        ui.BotaoPasso->setFocus();
        // Ctrl+Tab goes to whatever holds the focus, so the focus has to be on a control within
        // the pages before the key is sent.
        QTRY_VERIFY(ui.BotaoPasso->hasFocus());
        Teclar(janela_.get(), Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(ui.Vistas->currentWidget(), ui.PaginaDaComparacao);
        for (int i = 0; i < 60; ++i) {
            alcancados.append(QApplication::focusWidget());
            Teclar(janela_.get(), Qt::Key_Tab);
        }
        for (QWidget* w : QList<QWidget*>{ui.EscolhaDaRegra, ui.TempInicial, ui.PesoPenalidade, ui.TipoDaCorrida,
                                          ui.SementeDaCorrida, ui.BotaoCorrer, ui.BotaoPasso, ui.BotaoAteAoFim,
                                          ui.BotaoRecomecar, ui.CompararDescida, ui.EsquemasAComparar,
                                          ui.SementesAComparar, ui.BotaoComparar, ui.TabelaDaComparacao, ui.Casas})
            QVERIFY2(alcancados.contains(w), qPrintable(w->objectName()));
        // Space presses the focused button, as on the platform the windows come from.
        ui.Vistas->setCurrentWidget(ui.PaginaDaCorrida);
        ui.BotaoPasso->setFocus();
        QTRY_VERIFY(ui.BotaoPasso->hasFocus());
        Teclar(janela_.get(), Qt::Key_Space);
        QTRY_VERIFY(janela_->Corrida() != nullptr);
        // Exactly one trial shows that a single press of Space counts as one click.
        QCOMPARE(janela_->Corrida()->Ultimo().tentativa, std::int64_t{1});
    }

    void usingTheLaboratoryMovesNoPublishedFigureAndNoDraw()
    {
        Ui::TJanelaDoLaboratorio& ui = *janela_->ui;
        // Goes through a step, a run to the end, a restart, a live run and a comparison. A check
        // that fails in here leaves only the lambda, so the lines after the call still run, though
        // Qt Test has marked the test as failed.
        const auto usar = [&] {
            Clicar(*janela_, ui.BotaoPasso);
            Clicar(*janela_, ui.BotaoAteAoFim);
            QTRY_VERIFY_WITH_TIMEOUT(janela_->Corrida()->Terminada(), kEsperaMs);
            Clicar(*janela_, ui.BotaoRecomecar);
            Clicar(*janela_, ui.BotaoCorrer);
            QTRY_VERIFY_WITH_TIMEOUT(janela_->Corrida()->Terminada() && !janela_->Correndo(), kEsperaMs);
            Clicar(*janela_, ui.BotaoComparar);
            QTRY_VERIFY_WITH_TIMEOUT(janela_->Comparacao() != nullptr && janela_->Comparacao()->Terminada(), kEsperaMs);
        };
        // The laboratory is used before the first scenario, between it and its search, and before
        // the second scenario, so a draw taken at any of these points would shift the figures that
        // follow.
        RandomState = 0;
        usar();
        QCOMPARE(RandomState, 0u);
        TCenario primeiro;
        primeiro.Solucao->Avaliar(*primeiro.Entrada, primeiro.Pesos);
        QCOMPARE(primeiro.Solucao->Custo, kTotalDoPrimeiroCenario);
        usar();
        primeiro.Buscar();
        // The expected state counts only the draws of one scenario and one search, although the
        // laboratory has been used twice by now. At the end the same holds for two scenarios and
        // one search.
        QCOMPARE(RandomState, EstadoAposSorteios(kSorteiosDoCenario + kSorteiosDaBusca));
        usar();
        TCenario segundo;
        segundo.Solucao->Avaliar(*segundo.Entrada, segundo.Pesos);
        QCOMPARE(segundo.Solucao->Custo, kTotalAposUmaBusca);
        QCOMPARE(RandomState, EstadoAposSorteios(2 * kSorteiosDoCenario + kSorteiosDaBusca));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it is included after it.
CASAS_QTEST_MAIN(LaboratorioTest)
#include "LaboratorioTest.moc"
