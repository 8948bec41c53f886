// SPDX-License-Identifier: MIT
#include "Etapas.h"

#include <string>
#include <utility>

namespace {
TVigiaDasEtapas*& Vigia()
{
    static TVigiaDasEtapas* vigia = nullptr;
    return vigia;
}
} // namespace

TVigiaDasEtapas* VigiarEtapas(TVigiaDasEtapas* vigia)
{
    return std::exchange(Vigia(), vigia);
}

void CumprirEtapas(std::string_view manipulador, std::initializer_list<TEtapa> etapas)
{
    for (const TEtapa& etapa : etapas) {
        // The name is put together only for a watcher: the program's handlers pay nothing for it.
        if (TVigiaDasEtapas* vigia = Vigia()) {
            std::string nome(manipulador);
            nome += ':';
            nome += etapa.nome;
            if (!vigia->Antes(nome) && etapa.soDescreve)
                continue;
        }
        etapa.fazer();
    }
}
