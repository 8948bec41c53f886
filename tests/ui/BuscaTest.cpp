// SPDX-License-Identifier: MIT
// The window "Busca": opened from the table's context menu (by the keyboard) and by its
// shortcut, it shows the open scenario's searches so far and follows each new one; it changes
// nothing of the scenario, closes with Esc and with the results window, and saves its picture.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <functional>

#include "BuscaAberta.h"
#include "Espera.h"
#include "FigurasPublicadas.h"
#include "Grafico.h"
#include "Janelas.h"
#include "LeituraDaTentativa.h"
#include "LugarDaBusca.h"
#include "MainDeTeste.h"
#include "MedidasDoGrafico.h"
#include "SorteiosDeTeste.h"
#include "TipoDaImagem.h"

namespace {

// Runs `passo` on the context menu once it is open (its exec() holds the caller until then).
void QuandoOMenuAbrir(std::function<void(QMenu*)> passo)
{
    auto* sondagem = new QTimer;
    auto* inicio = new QElapsedTimer;
    inicio->start();
    QObject::connect(sondagem, &QTimer::timeout, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr && inicio->elapsed() < kEsperaMs)
            return;
        sondagem->stop();
        sondagem->deleteLater();
        delete inicio;
        if (menu != nullptr)
            passo(menu);
    });
    sondagem->start(10);
}

// Runs `passo` on the next modal window of type T once it is open, from a timer, while the
// caller waits in that window's exec().
template <class T> void QuandoAbrir(std::function<void(T*)> passo)
{
    auto* sondagem = new QTimer;
    auto* inicio = new QElapsedTimer;
    inicio->start();
    QObject::connect(sondagem, &QTimer::timeout, [=] {
        auto* janela = qobject_cast<T*>(QApplication::activeModalWidget());
        if ((janela == nullptr || !janela->isVisible()) && inicio->elapsed() < kEsperaMs)
            return;
        sondagem->stop();
        sondagem->deleteLater();
        delete inicio;
        if (janela != nullptr)
            passo(janela);
    });
    sondagem->start(10);
}

// Chooses the SVG type and types `caminho`'s name in the save dialog, as a person would, then
// accepts it. The dialog reads its folder in the background and may still rewrite the name as
// it settles: the choice is made again until it holds.
void Escolher(QFileDialog* dialogo, const QString& caminho)
{
    auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nome != nullptr);
    dialogo->setDirectory(QFileInfo(caminho).path());
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            dialogo->selectNameFilter("SVG (*.svg)");
            nome->setText(QFileInfo(caminho).fileName());
            QTest::qWait(20);
            return dialogo->selectedNameFilter() == "SVG (*.svg)" && dialogo->selectedFiles() == QStringList{caminho};
        }(),
        kEsperaMs);
    static_cast<QDialog*>(dialogo)->accept();
}

// Runs `passo` on the results window of a scenario opened by a click, then closes it.
void NoCenario(const std::function<void(TFrmCasas*)>& passo)
{
    NaJanelaDeResultados(passo);
}

// The words the window draws, read back from an SVG of its picture.
QByteArray TextoDesenhado(TQuadroDaBusca* quadro)
{
    QByteArray bytes;
    QBuffer destino(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&destino);
    QPainter pintor(&svg);
    quadro->Desenhar(pintor);
    pintor.end();
    return bytes;
}

// What the program has screen readers say, as they would hear it: the text of each notification
// the moment it is shown to assistive technology.
QStringList& Anuncios()
{
    static QStringList anuncios;
    return anuncios;
}

void OuvirAnuncio(QAccessibleEvent* evento)
{
    if (evento->type() != QAccessible::ObjectShow)
        return;
    if (QAccessibleInterface* aviso = evento->accessibleInterface();
        aviso != nullptr && aviso->role() == QAccessible::Notification)
        Anuncios() << aviso->text(QAccessible::Name);
}

// Assistive technology listening for the life of the object, as a screen reader does.
class LeitorDeTela {
public:
    LeitorDeTela()
    {
        Anuncios().clear();
        QAccessible::installUpdateHandler(OuvirAnuncio);
        // Qt tells assistive technology nothing until the platform's accessibility is on; a
        // screen reader turns it on through the window system, the test directly.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~LeitorDeTela()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        Anuncios().clear();
    }
    LeitorDeTela(const LeitorDeTela&) = delete;
    LeitorDeTela& operator=(const LeitorDeTela&) = delete;
};

// Every text a person or a screen reader meets in a window: captions, tooltips, accessible
// names and descriptions, the entries of lists and combo boxes, and the headers and items that
// views show.
QStringList TextosDaJanela(QWidget* janela)
{
    QStringList textos{janela->windowTitle()};
    QList<QWidget*> widgets = janela->findChildren<QWidget*>();
    widgets.prepend(janela);
    for (QWidget* w : widgets) {
        textos << w->toolTip() << w->accessibleName() << w->accessibleDescription() << w->whatsThis();
        if (auto* rotulo = qobject_cast<QLabel*>(w))
            textos << rotulo->text();
        else if (auto* botao = qobject_cast<QAbstractButton*>(w))
            textos << botao->text();
        else if (auto* lista = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < lista->count(); ++i)
                textos << lista->itemText(i);
        if (auto* vista = qobject_cast<QAbstractItemView*>(w); vista != nullptr && vista->model() != nullptr) {
            const QAbstractItemModel* modelo = vista->model();
            for (int c = 0; c < modelo->columnCount(vista->rootIndex()); ++c) {
                textos << modelo->headerData(c, Qt::Horizontal).toString();
                for (int r = 0; r < modelo->rowCount(vista->rootIndex()); ++r)
                    textos << modelo->index(r, c, vista->rootIndex()).data().toString()
                           << modelo->index(r, c, vista->rootIndex()).data(Qt::ToolTipRole).toString();
            }
        }
    }
    for (QAction* acao : janela->findChildren<QAction*>())
        textos << acao->text() << acao->toolTip();
    textos.removeAll(QString());
    return textos;
}

// The window "Busca" of `janela`, opened by its shortcut.
TJanelaDaBusca* AbrirABusca(TFrmCasas* janela)
{
    // Typed in the results window, as a person does once "Busca" has closed.
    janela->activateWindow();
    if (!QTest::qWaitForWindowActive(janela, kEsperaMs))
        return nullptr;
    Teclar(janela, Qt::Key_B, Qt::ControlModifier);
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(janela->JanelaDaBusca() != nullptr && janela->JanelaDaBusca()->isVisible(), kEsperaMs);
    }();
    return BuscaDe(janela);
}

} // namespace

class BuscaTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramaIniciado> programa_;

private slots:
    void init() { programa_ = std::make_unique<ProgramaIniciado>(); }
    void cleanup() { programa_.reset(); }

    // Shift+F10 on the table opens its context menu with the first item ready; Down and Return
    // take "Ver a busca", which names its shortcut. With no search yet, the window says so.
    void theContextMenuOpensItFromTheKeyboard()
    {
        NoCenario([](TFrmCasas* janela) {
            QStringList itens;
            QuandoOMenuAbrir([&](QMenu* menu) {
                for (QAction* acao : menu->actions())
                    itens << acao->text() + "|" + acao->shortcut().toString();
                QCOMPARE(menu->activeAction(), menu->actions().first());
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            janela->StrgGCasas->setFocus();
            Teclar(janela, Qt::Key_F10, Qt::ShiftModifier);
            QCOMPARE(itens, QStringList({"Copiar|Ctrl+C", "Ver a busca|Ctrl+B"}));
            QTRY_VERIFY_WITH_TIMEOUT(janela->JanelaDaBusca() != nullptr && janela->JanelaDaBusca()->isVisible(),
                                     kEsperaMs);
            TJanelaDaBusca* busca = BuscaDe(janela);
            QCOMPARE(busca->windowTitle(), QString("Busca"));
            QCOMPARE(busca->parentWidget(), janela);
            QVERIFY(busca->SemBusca->isVisible());
            QVERIFY(!busca->BotaoGuardar->isEnabled());
            QCOMPARE(busca->accessibleDescription(), QString("Ainda sem busca neste cenário."));
        });
    }

    // Ctrl+B opens it; it follows each search while open, and the results window's figures,
    // draws and caption are those of a scenario without it.
    void theShortcutOpensItAndItFollowsEachSearch()
    {
        NoCenario([](TFrmCasas* janela) {
            Teclar(janela, Qt::Key_B, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(janela->JanelaDaBusca() != nullptr && janela->JanelaDaBusca()->isVisible(),
                                     kEsperaMs);
            TJanelaDaBusca* busca = BuscaDe(janela);
            const QStringList linhas = LinhasDeCasas(janela->StrgGCasas);
            ClicarEm(janela->BitBtn1);
            QCOMPARE(RandomState, EstadoAposSorteios(kSorteiosDoCenario + kSorteiosDaBusca));
            QCOMPARE(janela->Label1->text(), QString::number(kTotalDoPrimeiroCenario));
            QCOMPARE(LinhasDeCasas(janela->StrgGCasas), linhas);
            QVERIFY(busca->Quadro->isVisible());
            QCOMPARE(busca->Quadro->Percurso().buscas.size(), std::size_t{1});
            // The description is the layout's, at the picture's size: what the page says of it.
            const auto descricaoDoDesenho = [&] {
                const TDadosDoGrafico& dados = janela->Buscas();
                return QString::fromStdString(DesenhoDasJanelas(dados, Percorrer(dados),
                                                                {static_cast<double>(busca->Quadro->width()),
                                                                 static_cast<double>(busca->Quadro->height())},
                                                                TIdioma::Portugues)
                                                  .descricao);
            };
            QCOMPARE(busca->accessibleDescription(), descricaoDoDesenho());
            QVERIFY(!busca->accessibleDescription().isEmpty());
            for (std::size_t n = 2; n <= 3; ++n) {
                ClicarEm(janela->BitBtn1);
                QCOMPARE(busca->Quadro->Percurso().buscas.size(), n);
                QCOMPARE(busca->Quadro->Percurso().tentativas, 90 * n);
                QCOMPARE(busca->accessibleDescription(), descricaoDoDesenho());
            }
            // Another size lays the picture out again, and the description follows it.
            busca->Quadro->resize(busca->Quadro->width() + 100, busca->Quadro->height() + 80);
            QCOMPARE(busca->accessibleDescription(), descricaoDoDesenho());
            QCOMPARE(janela->Buscas().tentativas.size(), std::size_t{270});
        });
    }

    // The mouse over a trial, or the arrow keys, give that trial's figures; Return zooms into its
    // search and Backspace back out.
    void hoverAndKeysShowOneTrialsFigures()
    {
        NoCenario([](TFrmCasas* janela) {
            ClicarEm(janela->BitBtn1);
            ClicarEm(janela->BitBtn1);
            janela->VerABusca->trigger();
            TJanelaDaBusca* busca = BuscaDe(janela);
            QVERIFY(QTest::qWaitForWindowExposed(busca, kEsperaMs));
            TQuadroDaBusca* quadro = busca->Quadro;
            const auto& tentativas = janela->Buscas().tentativas;
            // Trial 95: the second search's first level, an exchange kept at equal cost.
            // Through the window itself: on a small screen it overlaps the results window, and a
            // moved cursor would land on whichever the platform deems on top.
            const QPoint ponto(static_cast<int>(std::lround(quadro->XDe(95))), quadro->height() / 2);
            QTest::mouseMove(busca->windowHandle(), quadro->mapTo(busca, ponto));
            QTRY_COMPARE_WITH_TIMEOUT(quadro->Tentativa(), std::optional<std::size_t>(95), kEsperaMs);
            const TTentativa& t = tentativas[95].tentativa;
            QVERIFY(t.sorteouFracao);
            QCOMPARE(busca->Figuras->text(), quadro->Figuras());
            QVERIFY2(busca->Figuras->text().startsWith(QStringLiteral("Busca 2, nível %1, temperatura ").arg(t.nivel)),
                     qPrintable(busca->Figuras->text()));
            const QString sorteio = QStringLiteral("sorteio %1, limiar 1, mantida.")
                                        .arg(QString::fromStdString(AlgarismosDaLeitura(t.x, TIdioma::Portugues)));
            QVERIFY2(busca->Figuras->text().endsWith(sorteio), qPrintable(busca->Figuras->text()));
            // The page's readout, word for word.
            QCOMPARE(busca->Figuras->text(), QString::fromStdString(LeituraDaTentativa(
                                                 janela->Buscas(), 95, tentativas.size(), TIdioma::Portugues)));
            quadro->setFocus();
            Teclar(quadro, Qt::Key_Right);
            QCOMPARE(quadro->Tentativa(), std::optional<std::size_t>(96));
            Teclar(quadro, Qt::Key_End);
            QCOMPARE(quadro->Tentativa(), std::optional<std::size_t>(179));
            Teclar(quadro, Qt::Key_Home);
            Teclar(quadro, Qt::Key_Left);
            QCOMPARE(quadro->Tentativa(), std::optional<std::size_t>(0));
            Teclar(quadro, Qt::Key_End);
            Teclar(quadro, Qt::Key_Return);
            QVERIFY(quadro->Ampliado());
            QCOMPARE(quadro->Percurso().tentativas, std::size_t{90});
            QCOMPARE(quadro->Mostrados().tentativas.front().busca, 2);
            QVERIFY(!quadro->Tentativa().has_value());
            // The zoomed search is summed up as the run sums it, with the objective's cost of one
            // mismatch: its thresholds, and so its panel of draws, are those of the run's summary,
            // which the page's zoom shows.
            {
                const TBuscaNoPercurso& ampliada = quadro->Mostrados().tentativas.Buscas().front();
                const TBuscaNoPercurso& naCorrida = tentativas.Buscas()[1];
                QCOMPARE(ampliada.sorteadas, naCorrida.sorteadas);
                QCOMPARE(ampliada.abaixoDeUma, naCorrida.abaixoDeUma);
                QCOMPARE(ampliada.abaixoDeDez, naCorrida.abaixoDeDez);
            }
            Teclar(quadro, Qt::Key_Backspace);
            QVERIFY(!quadro->Ampliado());
            QCOMPARE(quadro->Percurso().tentativas, std::size_t{180});
            ClicarEm(janela->BitBtn1);

            // What the window draws is in its language: its words as text, drawn into an SVG.
            const QByteArray bytes = TextoDesenhado(quadro);
            QVERIFY2(bytes.contains("Recozimento simulado: 3 buscas do cenário 1"), bytes.left(2000).constData());
            QVERIFY(bytes.contains("Custo após cada tentativa, e o melhor até aí"));
            QVERIFY(!bytes.contains("Simulated annealing"));
        });
    }

    // After each sequence of actions, the picture's title counts the searches it shows and the
    // window's description says what a screen reader needs: the whole run's searches, and, while
    // zoomed, which search and how to get back. A new search, or the window opened again,
    // shows the whole run.
    void itFollowsTheRun_data()
    {
        QTest::addColumn<QStringList>("acoes");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("ampliada");
        const QString uma = "Recozimento simulado: 1 busca do cenário 1";
        const QString duas = "Recozimento simulado: 2 buscas do cenário 1";
        const QString tres = "Recozimento simulado: 3 buscas do cenário 1";
        QTest::newRow("search") << QStringList{"busca"} << uma << false;
        QTest::newRow("zoom") << QStringList{"busca", "busca", "ampliar"} << uma << true;
        QTest::newRow("zoom, Backspace") << QStringList{"busca", "busca", "ampliar", "voltar"} << duas << false;
        QTest::newRow("zoom, search") << QStringList{"busca", "busca", "ampliar", "busca"} << tres << false;
        QTest::newRow("zoom, Esc, Ctrl+B") << QStringList{"busca", "busca", "ampliar", "esc", "ctrlb"} << duas << false;
        QTest::newRow("zoom, Esc, Ctrl+B, search")
            << QStringList{"busca", "busca", "ampliar", "esc", "ctrlb", "busca"} << tres << false;
        QTest::newRow("zoom, Esc, search, Ctrl+B")
            << QStringList{"busca", "ampliar", "esc", "busca", "ctrlb"} << duas << false;
        QTest::newRow("F5 from Busca") << QStringList{"f5", "f5"} << duas << false;
        QTest::newRow("zoom, F5") << QStringList{"busca", "ampliar", "f5"} << duas << false;
    }
    void itFollowsTheRun()
    {
        QFETCH(QStringList, acoes);
        QFETCH(QString, titulo);
        QFETCH(bool, ampliada);
        NoCenario([&](TFrmCasas* janela) {
            TJanelaDaBusca* busca = AbrirABusca(janela);
            QVERIFY(busca != nullptr);
            TQuadroDaBusca* quadro = busca->Quadro;
            for (const QString& acao : acoes) {
                if (acao == "busca") {
                    ClicarEm(janela->BitBtn1);
                } else if (acao == "ampliar") { // the first search's first trial, then Return
                    quadro->setFocus();
                    Teclar(busca, Qt::Key_Home);
                    Teclar(busca, Qt::Key_Return);
                    QVERIFY(quadro->Ampliado());
                } else if (acao == "voltar") {
                    Teclar(busca, Qt::Key_Backspace);
                } else if (acao == "esc") {
                    Teclar(busca, Qt::Key_Escape);
                    QTRY_VERIFY_WITH_TIMEOUT(!busca->isVisible(), kEsperaMs);
                } else if (acao == "ctrlb") {
                    QCOMPARE(AbrirABusca(janela), busca);
                } else if (acao == "f5") {
                    Teclar(busca, Qt::Key_F5);
                } else {
                    QFAIL(qPrintable("unknown action " + acao));
                }
            }
            const QByteArray desenho = TextoDesenhado(quadro);
            QVERIFY2(desenho.contains(titulo.toUtf8()), qPrintable(titulo));
            QCOMPARE(quadro->Ampliado(), ampliada);
            QCOMPARE(busca->AvisoDeAmpliacao->isVisible(), ampliada);
            // The zoom's notice and the description are the page's: the notice for this search of
            // the run's, before what the layout of the picture shown says of it.
            const QString aviso = ampliada ? QString::fromStdString(AvisoDeAmpliacao(
                                                 *quadro->BuscaAmpliada(), janela->Buscas().buscas, TIdioma::Portugues))
                                           : QString();
            QCOMPARE(busca->AvisoDeAmpliacao->text(), aviso);
            QCOMPARE(busca->Ampliacao(), aviso);
            const QString descricao = QString::fromStdString(
                DesenhoDasJanelas(quadro->Mostrados(), Percorrer(quadro->Mostrados()),
                                  {static_cast<double>(quadro->width()), static_cast<double>(quadro->height())},
                                  TIdioma::Portugues)
                    .descricao);
            QCOMPARE(busca->accessibleDescription(), ampliada ? aviso + QLatin1Char(' ') + descricao : descricao);
            // The searches are the results window's, whichever window asked for them.
            QCOMPARE(janela->Buscas().buscas, static_cast<int>(acoes.count("busca") + acoes.count("f5")));
        });
    }

    // Moving along the trials, and zooming in and out, is said by a screen reader as it happens:
    // the trial's number, the houses and nights exchanged and the cost's change.
    void theReadoutIsAnnounced()
    {
        const LeitorDeTela leitor;
        NoCenario([](TFrmCasas* janela) {
            ClicarEm(janela->BitBtn1);
            TJanelaDaBusca* busca = AbrirABusca(janela);
            QVERIFY(busca != nullptr);
            TQuadroDaBusca* quadro = busca->Quadro;
            quadro->setFocus();
            Anuncios().clear();
            Teclar(busca, Qt::Key_End);
            QTRY_COMPARE_WITH_TIMEOUT(Anuncios().size(), qsizetype{1}, kEsperaMs);
            const TTentativa& t = janela->Buscas().tentativas[89].tentativa;
            const QString temperatura = QString::fromStdString(AlgarismosDaLeitura(t.temperatura, TIdioma::Portugues));
            const QString esperado =
                QStringLiteral(
                    "Busca 1, nível 9, temperatura %1, tentativa 90 de 90: noite %2 da casa %3 trocada com a "
                    "noite %4 da casa %5, custo de %6 para %6 (sem mudança); ")
                    .arg(temperatura)
                    .arg(t.nA + 1)
                    .arg(t.a)
                    .arg(t.nB + 1)
                    .arg(t.b)
                    .arg(t.custoAnterior);
            QVERIFY2(Anuncios().front().startsWith(esperado), qPrintable(Anuncios().front() + "\n" + esperado));
            QCOMPARE(Anuncios().front(), busca->Figuras->text());
            // The readout's text is its accessible name: what a screen reader finds on it.
            QAccessibleInterface* leitura = QAccessible::queryAccessibleInterface(busca->Figuras);
            QVERIFY(leitura != nullptr);
            QCOMPARE(leitura->text(QAccessible::Name), busca->Figuras->text());
            Teclar(busca, Qt::Key_Left);
            QTRY_COMPARE_WITH_TIMEOUT(Anuncios().size(), qsizetype{2}, kEsperaMs);
            QVERIFY2(Anuncios().back().contains("tentativa 89 de 90"), qPrintable(Anuncios().back()));
            Teclar(busca, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(Anuncios().size(), qsizetype{3}, kEsperaMs);
            QCOMPARE(Anuncios().back(), busca->Ampliacao());
            Teclar(busca, Qt::Key_Backspace);
            QTRY_COMPARE_WITH_TIMEOUT(Anuncios().size(), qsizetype{4}, kEsperaMs);
            QCOMPARE(Anuncios().back(), QString("A corrida inteira."));
            // The description belongs to the window alone, so that it is read once as it opens.
            QVERIFY(!busca->accessibleDescription().isEmpty());
            QCOMPARE(quadro->accessibleDescription(), QString());
        });
    }

    // Its frame lies inside the screen's available area and beside the results window where
    // there is room (run on a 1280 x 1024 screen and on an 800 x 600 one).
    void itFitsTheScreenBesideTheResultsWindow()
    {
        NoCenario([](TFrmCasas* janela) {
            ClicarEm(janela->BitBtn1);
            janela->VerABusca->trigger();
            TJanelaDaBusca* busca = BuscaDe(janela);
            QVERIFY(QTest::qWaitForWindowExposed(busca, kEsperaMs));
            const QRect tela = busca->screen()->availableGeometry();
            QVERIFY2(
                tela.contains(busca->frameGeometry()),
                qPrintable(
                    QStringLiteral("%1 on %2").arg(QDebug::toString(busca->frameGeometry()), QDebug::toString(tela))));
            QVERIFY(busca->BotaoGuardar->isVisible());
            QVERIFY(tela.contains(busca->BotaoGuardar->mapToGlobal(busca->BotaoGuardar->rect().bottomRight())));
            const QRect resultados = janela->frameGeometry();
            const int lado = std::max(tela.right() - resultados.right(), resultados.left() - tela.left());
            if (lado >= busca->minimumSizeHint().width())
                QVERIFY2(!busca->frameGeometry().intersects(resultados),
                         qPrintable(QDebug::toString(busca->frameGeometry())));
        });
    }

    // Esc closes it; closing it leaves the scenario as it was, and the results window takes it
    // along when it closes.
    void itClosesAloneOrWithTheResultsWindow()
    {
        QPointer<TJanelaDaBusca> busca;
        NoCenario([&](TFrmCasas* janela) {
            janela->VerABusca->trigger();
            busca = BuscaDe(janela);
            QVERIFY(busca != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(busca, kEsperaMs));
            const std::uint32_t estado = RandomState;
            Teclar(busca, Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!busca->isVisible(), kEsperaMs);
            QCOMPARE(RandomState, estado);
            QCOMPARE(janela->Label1->text(), QString::number(kTotalDoPrimeiroCenario));
            QCOMPARE(QApplication::activeModalWidget(), janela);
            janela->VerABusca->trigger();
            QVERIFY(busca->isVisible());
        });
        QVERIFY(busca == nullptr); // released with the scenario's results window
        QCOMPARE(RandomState, EstadoAposSorteios(kSorteiosDoCenario));
    }

    // Where the window goes, given the screen's room and the results window's frame: beside it,
    // touching it but never over it, where a side has the room; within the screen always.
    void itsPlaceBesideTheResultsWindow_data()
    {
        QTest::addColumn<QRect>("tela");
        QTest::addColumn<QRect>("vizinha");
        QTest::addColumn<QRect>("esperado");
        // Frames of 4 px a side and a 20 px title bar.
        QTest::newRow("room on the right")
            << QRect(0, 0, 1920, 1080) << QRect(100, 50, 600, 400) << QRect(704, 70, 960, 760);
        QTest::newRow("room on the left")
            << QRect(0, 0, 1920, 1080) << QRect(1200, 50, 600, 400) << QRect(236, 70, 960, 760);
        QTest::newRow("a narrow side, shrunk")
            << QRect(0, 0, 1280, 1024) << QRect(100, 50, 500, 400) << QRect(604, 70, 672, 760);
        // Over part of the results window, on the side with more room (here equal: the right).
        QTest::newRow("no side wide enough")
            << QRect(0, 0, 800, 600) << QRect(100, 50, 600, 400) << QRect(156, 20, 640, 576);
        QTest::newRow("a panel above the screen")
            << QRect(0, 30, 1920, 1050) << QRect(100, 0, 600, 400) << QRect(704, 50, 960, 760);
    }
    void itsPlaceBesideTheResultsWindow()
    {
        QFETCH(QRect, tela);
        QFETCH(QRect, vizinha);
        QFETCH(QRect, esperado);
        const QMargins moldura(4, 20, 4, 4);
        const QRect lugar = LugarDaBusca(tela, vizinha, QSize(960, 760), QSize(640, 400), moldura);
        QCOMPARE(lugar, esperado);
        QVERIFY(tela.contains(lugar.marginsAdded(moldura)));
    }

    // On the screens the windows are made for, at scales 1 and 2 (a 1280 x 1024 screen at scale 2
    // is 640 x 512 to the windows), with the results window where it is stored (moved onto the
    // screen where it would not fit): "Busca" lies inside the screen, no smaller than its least
    // size, and covers neither "Simulate Annealing" nor the total wherever the screen has room.
    void itLeavesTheButtonAndTheTotalInView_data()
    {
        QTest::addColumn<QSize>("tela");
        QTest::addColumn<bool>("haLugar");
        QTest::newRow("800x600") << QSize(800, 600) << true;
        QTest::newRow("1024x768") << QSize(1024, 768) << true;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << true;
        QTest::newRow("1280x1024 at scale 2") << QSize(640, 512) << true;
        // Smaller than the results window itself: its button and total may be off the screen,
        // and no room clear of them holds the picture's least size.
        QTest::newRow("1024x768 at scale 2") << QSize(512, 384) << false;
        QTest::newRow("800x600 at scale 2") << QSize(400, 300) << false;
    }
    void itLeavesTheButtonAndTheTotalInView()
    {
        QFETCH(QSize, tela);
        QFETCH(bool, haLugar);
        const TDadosDoGrafico semBusca;
        const TJanelaDaBusca busca(semBusca, nullptr);
        const QSize minimo = busca.minimumSizeHint();
        const QMargins moldura(4, 20, 4, 4);
        const QRect area(QPoint(0, 0), tela);
        // The results window's frame at its stored place, moved up and left just enough to fit.
        QRect resultados(33, 32, 696 + 8, 480 + 24);
        resultados.moveTo(std::max(0, std::min(resultados.left(), tela.width() - resultados.width())),
                          std::max(0, std::min(resultados.top(), tela.height() - resultados.height())));
        const QPoint cliente = resultados.topLeft() + QPoint(moldura.left(), moldura.top());
        const QRect botao(cliente + QPoint(312, 16), QSize(147, 25));
        const QRect total(cliente + QPoint(184, 408), QSize(32, 15));
        const QRect lugar = LugarDaBusca(area, resultados, QSize(960, 760), minimo, moldura, {botao, total});
        const QRect janela = lugar.marginsAdded(moldura);
        const QString onde = QDebug::toString(janela);
        QVERIFY2(area.contains(janela), qPrintable(onde));
        QVERIFY2(lugar.width() >= std::min(minimo.width(), tela.width() - 8) &&
                     lugar.height() >= std::min(minimo.height(), tela.height() - 24),
                 qPrintable(onde));
        if (haLugar) {
            QVERIFY2(!janela.intersects(botao), qPrintable(onde));
            QVERIFY2(!janela.intersects(total), qPrintable(onde));
        }
    }

    // The save dialog speaks Portuguese in all it shows and tells a screen reader: none of Qt's
    // English words (whole texts, with the shortcut marks and colons taken off) is left, and no
    // misspelling of Debian's catalogue.
    void theSaveDialogIsAllPortuguese()
    {
        QTemporaryDir pasta; // a folder with a folder in it: the file list shows a folder's type
        QVERIFY(pasta.isValid() && QDir(pasta.path()).mkdir("imagens"));
        NoCenario([&](TFrmCasas* janela) {
            ClicarEm(janela->BitBtn1);
            TJanelaDaBusca* busca = AbrirABusca(janela);
            QVERIFY(busca != nullptr);
            QStringList textos;
            QuandoAbrir<QFileDialog>([&](QFileDialog* dialogo) {
                dialogo->setDirectory(pasta.path());
                // The folder is read in the background: its one entry shows once it is read.
                QTRY_VERIFY_WITH_TIMEOUT(TextosDaJanela(dialogo).contains("imagens"), kEsperaMs);
                textos = TextosDaJanela(dialogo);
                dialogo->reject();
            });
            busca->BotaoGuardar->click(); // returns once the dialog has closed
            QVERIFY(!textos.isEmpty());
            const QStringList ingles{"Look in",
                                     "Computer",
                                     "Folder",
                                     "Back",
                                     "Forward",
                                     "Files",
                                     "Sidebar",
                                     "Parent Directory",
                                     "Create New Folder",
                                     "List View",
                                     "Detail View",
                                     "File name",
                                     "Files of type",
                                     "Name",
                                     "Size",
                                     "Type",
                                     "Date Modified",
                                     "Save",
                                     "Cancel",
                                     "Save As",
                                     "File Folder",
                                     "Save picture",
                                     "New Folder",
                                     "Show hidden files",
                                     "Rename",
                                     "Delete",
                                     "Recent Places",
                                     "My Computer",
                                     "Go back",
                                     "Go forward",
                                     "Go to the parent directory",
                                     "Create a New Folder",
                                     "Change to list view mode",
                                     "Change to detail view mode",
                                     "List of places and bookmarks"};
            QStringList achados;
            for (QString texto : textos) {
                texto.remove('&');
                if (texto.endsWith(':'))
                    texto.chop(1);
                if (ingles.contains(texto) || texto.startsWith("Show ") || texto.contains("FIcheiros"))
                    achados << texto;
            }
            achados.removeDuplicates();
            QVERIFY2(achados.isEmpty(), qPrintable(achados.join(" | ") + "\n in: " + textos.join(" | ")));
        });
    }

    // The chosen type decides the format of a name without a picture's extension; a name whose
    // extension is the other type's disagrees.
    void theChosenTypeDecidesTheFormat_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<bool>("svg");
        QTest::addColumn<bool>("discorda");
        const QString png = "PNG (*.png)", svg = "SVG (*.svg)";
        QTest::newRow("no extension, SVG") << "/t/busca" << svg << "/t/busca.svg" << true << false;
        QTest::newRow("no extension, PNG") << "/t/busca" << png << "/t/busca.png" << false << false;
        QTest::newRow("another extension") << "/t/busca.v2" << svg << "/t/busca.v2.svg" << true << false;
        QTest::newRow("agrees") << "/t/b.SVG" << svg << "/t/b.SVG" << true << false;
        QTest::newRow("png named, SVG chosen") << "/t/b.png" << svg << "/t/b.png" << false << true;
        QTest::newRow("svg named, PNG chosen") << "/t/b.svg" << png << "/t/b.svg" << true << true;
        QTest::newRow("a folder with a dot") << "/t/a.svg/busca" << png << "/t/a.svg/busca.png" << false << false;
    }
    void theChosenTypeDecidesTheFormat()
    {
        QFETCH(QString, nome);
        QFETCH(QString, filtro);
        QFETCH(QString, escrito);
        QFETCH(bool, svg);
        QFETCH(bool, discorda);
        const TEscolhaDaImagem e = EscolherTipoDaImagem(nome, filtro);
        QCOMPARE(e.caminho, escrito);
        QCOMPARE(e.formato == TFormatoDoGrafico::Svg, svg);
        QCOMPARE(e.discorda, discorda);
    }

    // "Guardar imagem…" with the SVG type chosen and a name typed bare writes SVG; a name that
    // disagrees with the type is asked about, and "No" writes nothing. A file that cannot be
    // written is an error with its reason.
    void itSavesAsTheChosenType()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        NoCenario([&](TFrmCasas* janela) {
            ClicarEm(janela->BitBtn1);
            janela->VerABusca->trigger();
            TJanelaDaBusca* busca = BuscaDe(janela);
            QStringList botoes;
            QuandoAbrir<QFileDialog>([&](QFileDialog* dialogo) {
                for (QPushButton* b : dialogo->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
                    botoes << b->text().remove('&');
                Escolher(dialogo, pasta.filePath("desenho"));
            });
            busca->BotaoGuardar->click(); // returns once the dialog has closed
            QFile svg(pasta.filePath("desenho.svg"));
            QVERIFY2(svg.open(QIODevice::ReadOnly), qPrintable(QDir(pasta.path()).entryList(QDir::Files).join(' ')));
            QXmlStreamReader leitor(&svg);
            QVERIFY(leitor.readNextStartElement());
            QCOMPARE(leitor.name().toString(), QString("svg"));
            // Its title and description, in the windows' language, are what a screen reader says.
            QString titulo, descricao;
            while (!leitor.atEnd()) {
                if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == QString("title"))
                    titulo = leitor.readElementText();
                else if (leitor.tokenType() == QXmlStreamReader::StartElement && leitor.name() == QString("desc"))
                    descricao = leitor.readElementText();
            }
            QVERIFY2(!leitor.hasError(), qPrintable(leitor.errorString()));
            QCOMPARE(titulo, QString("Recozimento simulado: 1 busca do cenário 1"));
            QVERIFY2(
                descricao.startsWith(QString("2 ações (1 cenário, 1 busca), 90 tentativas; total %1 após a primeira")
                                         .arg(kTotalDoPrimeiroCenario)),
                qPrintable(descricao));
            QVERIFY(!QFile::exists(pasta.filePath("desenho.png")));
            // Qt's own words in the program's language.
            QVERIFY2(botoes.contains("Guardar") && botoes.contains("Cancelar"), qPrintable(botoes.join('|')));

            QString pergunta;
            QuandoAbrir<QFileDialog>([&](QFileDialog* dialogo) {
                QuandoAbrir<QMessageBox>([&](QMessageBox* caixa) {
                    pergunta = caixa->text();
                    caixa->button(QMessageBox::No)->click();
                });
                Escolher(dialogo, pasta.filePath("outro.png"));
            });
            busca->BotaoGuardar->click(); // returns once the dialog has closed
            QTRY_VERIFY_WITH_TIMEOUT(!pergunta.isEmpty(), kEsperaMs);
            QVERIFY2(pergunta.contains("outro.png") && pergunta.contains("PNG"), qPrintable(pergunta));
            QVERIFY(!QFile::exists(pasta.filePath("outro.png")));
            QVERIFY(!QFile::exists(pasta.filePath("outro.png.svg")));

            busca->GuardarImagem(pasta.filePath("b.png"), TFormatoDoGrafico::Png);
            QCOMPARE(QImage(pasta.filePath("b.png")).size(), QSize(kLarguraDoGrafico, kAlturaDoGrafico));
            QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                     busca->GuardarImagem(pasta.filePath("no/such/x.png"), TFormatoDoGrafico::Png));
        });
    }
};

CASAS_QTEST_MAIN(BuscaTest)
#include "BuscaTest.moc"
