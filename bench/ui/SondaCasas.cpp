// SPDX-License-Identifier: MIT
// The program as it starts: its application object, its windows, its first paint. With
// "clicks N": N scenarios opened with the main window's button, each timed from the click to
// the filled results window on screen. Further words leave one of the program's own additions
// out, so that what each costs a click can be told: "sem-foco" (the focus ring's style),
// "sem-descricoes" (the total given to assistive technology), "sem-teclado" (the application's
// key filter).
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <string_view>

#include "Etapas.h"
#include "Sonda.h"
#include "TAplicacao.h"
#include "TPrograma.h"
#include "Teclado.h"
#include "UFrmCasas.h"
#include "UFrmPrincipal.h"

namespace {
// Leaves out the results window's description of its total, the one step that only describes.
class SemDescricoes : public TVigiaDasEtapas {
public:
    bool Antes(std::string_view etapa) override { return etapa != "FormShow:describe"; }
};
} // namespace

int main(int argc, char** argv)
{
    SemDescricoes semDescricoes;
    TAplicacao aplicacao(argc, argv);
    for (int i = 3; i < argc; ++i) {
        const std::string_view opcao(argv[i]);
        if (opcao == "sem-foco") { // the style the focus ring's style draws over, by itself
            if (const auto* foco = qobject_cast<QProxyStyle*>(QApplication::style()))
                QApplication::setStyle(QStyleFactory::create(foco->baseStyle()->name()));
        } else if (opcao == "sem-descricoes")
            VigiarEtapas(&semDescricoes);
        else if (opcao == "sem-teclado")
            RemoverTecladoDoPrograma();
        else {
            std::fprintf(stderr, "unknown switch: %s\n", argv[i]);
            return 2;
        }
    }
    TPrograma programa;
    return Sondar(Form1, argc, argv, [] { Form1->Button1->click(); });
}
