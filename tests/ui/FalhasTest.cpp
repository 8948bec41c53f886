// SPDX-License-Identifier: MIT
// Failures inside the windows' handlers: each is shown in an error message box with the
// failure's own message, and the program goes on.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <utility>

#include "Espera.h"
#include "FigurasPublicadas.h"
#include "Janelas.h"
#include "MainDeTeste.h"
#include "TextosDasJanelas.h"

namespace {

// Reads the message of an error box and presses its button.
RoteiroModal::Passo LerCaixaDeErro(QString& mensagem)
{
    return [&mensagem](QWidget* modal) {
        auto* caixa = qobject_cast<QMessageBox*>(modal);
        if (caixa == nullptr) {
            mensagem = "<not a message box: " + modal->windowTitle() + ">";
            modal->close();
            return;
        }
        mensagem = caixa->text();
        QCOMPARE(caixa->icon(), QMessageBox::Critical);
        caixa->button(QMessageBox::Ok)->click();
    };
}

// A results window over a scenario of its own, as a click would build it, designated by
// FrmCasas while it lives.
struct JanelaDeCenario {
    std::unique_ptr<TEntrada> entrada = TEntrada::Create();
    TPesos pesos{50, 100};
    TFrmCasas janela;

    JanelaDeCenario()
    {
        entrada->GerarDados();
        janela.Solucao = TSolucao::Create(entrada->Casas);
        janela.Solucao->GerarInicial(*entrada);
        janela.Entrada = entrada.get();
        janela.Pesos = &pesos;
        FrmCasas = &janela;
    }
    ~JanelaDeCenario() { FrmCasas = nullptr; }
};

// An object whose event handler fails, with nothing of its own to catch the failure.
class Falhador : public QObject {
public:
    explicit Falhador(std::function<void()> falhar = [] { throw std::runtime_error("failure in an event handler"); })
        : falhar_(std::move(falhar))
    {
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            falhar_();
        return QObject::event(e);
    }

private:
    std::function<void()> falhar_;
};

} // namespace

class FalhasTest : public QObject {
    Q_OBJECT

private slots:
    void init() { RandomState = 0; }

    void failureInFormShowIsReportedAndTheWindowStillShows()
    {
        JanelaDeCenario cenario;
        cenario.janela.Solucao->Casas[2].Noites[5].Artista = -1;
        QString mensagem;
        bool visivel = false;
        QString legenda;
        RoteiroModal roteiro;
        roteiro.Entao(LerCaixaDeErro(mensagem)).Entao([&](QWidget* modal) {
            visivel = modal == &cenario.janela && modal->isVisible();
            legenda = cenario.janela.Label1->text();
            modal->close();
        });
        cenario.janela.exec();
        QVERIFY(roteiro.Concluido());
        QCOMPARE(mensagem, QString("List index out of bounds (-1)"));
        QVERIFY(visivel);
        QCOMPARE(legenda, QString("Label1")); // the failure came before the label was set
        QCOMPARE(Linha(cenario.janela.StrgGCasas, 0).first(), QString("CASAS"));
    }

    void failureInASearchIsReportedAndTheWindowStaysOpen()
    {
        JanelaDeCenario cenario;
        QString mensagem;
        bool abertaDepois = false;
        RoteiroModal roteiro;
        roteiro
            .Entao([&](QWidget* modal) {
                cenario.janela.Solucao->Casas[0].Noites[0].Artista = 99;
                ClicarEm(cenario.janela.BitBtn1);
                abertaDepois = modal->isVisible();
                modal->close();
            })
            .Entao(LerCaixaDeErro(mensagem));
        cenario.janela.exec();
        QVERIFY(roteiro.Concluido());
        QCOMPARE(mensagem, QString("List index out of bounds (99)"));
        QVERIFY(abertaDepois);
    }

    void aWindowGivenNoScenarioSaysSo()
    {
        TFrmCasas janela;
        QString mensagem;
        RoteiroModal roteiro;
        roteiro.Entao(LerCaixaDeErro(mensagem)).Entao([](QWidget* modal) { modal->close(); });
        janela.exec();
        QVERIFY(roteiro.Concluido());
        QCOMPARE(mensagem, QString("A janela dos resultados não recebeu nenhum cenário para mostrar"));
    }

    // The program's own failure texts are shown in the windows' language; a failure of any other
    // kind says so, in that language too; texts the program does not write stay as they are.
    void aFailuresTextIsShownInTheWindowsLanguage_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("the model's own") << 0 << "não há nenhuma busca em curso";
        QTest::newRow("not an exception") << 1 << "Falha desconhecida";
        QTest::newRow("someone else's") << 2 << "failure in an event handler";
    }

    void aFailuresTextIsShownInTheWindowsLanguage()
    {
        QFETCH(int, tipo);
        QFETCH(QString, esperada);
        InstalarCatalogoDasJanelas(); // as the program does when it starts
        Falhador falhador([tipo] {
            if (tipo == 0)
                throw std::logic_error("no search is running");
            if (tipo == 1)
                throw 42;
            throw std::runtime_error("failure in an event handler");
        });
        QString mensagem;
        RoteiroModal roteiro;
        roteiro.Entao(LerCaixaDeErro(mensagem));
        QCoreApplication::postEvent(&falhador, new QEvent(QEvent::User));
        QTRY_VERIFY_WITH_TIMEOUT(roteiro.Concluido(), kEsperaMs);
        QCOMPARE(mensagem, esperada);
    }

    void aFailureNoHandlerCatchesReachesTheDefaultHandler()
    {
        Falhador falhador;
        QString mensagem;
        RoteiroModal roteiro;
        roteiro.Entao(LerCaixaDeErro(mensagem));
        QCoreApplication::postEvent(&falhador, new QEvent(QEvent::User));
        QTRY_VERIFY_WITH_TIMEOUT(roteiro.Concluido(), kEsperaMs);
        QCOMPARE(mensagem, QString("failure in an event handler"));
    }

    void theProgramGoesOnAfterAFailure()
    {
        {
            JanelaDeCenario cenario;
            cenario.janela.Solucao->Casas[0].Noites[0].Artista = -1;
            QString mensagem;
            RoteiroModal roteiro;
            roteiro.Entao(LerCaixaDeErro(mensagem)).Entao([](QWidget* modal) { modal->close(); });
            cenario.janela.exec();
            QVERIFY(roteiro.Concluido());
        }
        // The next click opens a correct scenario.
        ProgramaIniciado programa;
        RandomState = 0;
        QString legenda;
        RoteiroModal roteiro;
        roteiro.Entao([&](QWidget* modal) {
            legenda = FrmCasas->Label1->text();
            modal->close();
        });
        ClicarEm(Form1->Button1);
        QVERIFY(roteiro.Concluido());
        QCOMPARE(legenda, QString::number(kTotalDoPrimeiroCenario));
    }
};

CASAS_QTEST_MAIN(FalhasTest)
#include "FalhasTest.moc"
