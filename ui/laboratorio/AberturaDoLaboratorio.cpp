// SPDX-License-Identifier: MIT
#include "AberturaDoLaboratorio.h"

#include <optional>
#include <stdexcept>

#include "JanelaDoLaboratorio.h"
#include "ProblemaDoCenario.h"

TJanelaDoLaboratorio* AbrirLaboratorio(QWidget* dono, const TEntrada* entrada, const TSolucao* solucao)
{
    auto* janela = dono->findChild<TJanelaDoLaboratorio*>(QString(), Qt::FindDirectChildrenOnly);
    if (janela == nullptr) {
        std::optional<TProblema> doCenario;
        if (entrada != nullptr && solucao != nullptr) {
            try {
                // The rule is the laboratory's choice; the placement is the scenario's.
                doCenario = ProblemaDoCenario(*entrada, *solucao, TRegra::Nenhuma);
            } catch (const std::invalid_argument&) {
                // A placement the built-in instance cannot hold: the laboratory starts from its own.
            }
        }
        janela = new TJanelaDoLaboratorio(dono, std::move(doCenario));
        janela->setAttribute(Qt::WA_DeleteOnClose);
    }
    janela->show();
    janela->raise();
    janela->activateWindow();
    return janela;
}
