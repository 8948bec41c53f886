// SPDX-License-Identifier: MIT
#include "LaboratorioDaPagina.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "ComparacaoDoLaboratorio.h"
#include "GraficoDaComparacao.h"
#include "PedidoDoLaboratorio.h"
#include "SaidaDoLaboratorio.h"

namespace {

// The page's names for the companion's options. The choices go through the companion's own
// reading of its command line, so the page and the companion check them alike.
struct TEscolhaConhecida {
    std::string_view nome;
    std::string_view opcao;
};
constexpr TEscolhaConhecida kEscolhas[] = {
    {"instancia", "--instance"}, {"casas", "--houses"},     {"noites", "--nights"},
    {"artistas", "--artists"},   {"estilos", "--styles"},   {"sementeDaInstancia", "--instance-seed"},
    {"regra", "--rule"},         {"esquema", "--schedule"}, {"tipo", "--run"},
    {"sementes", "--seeds"},
};

std::string_view OpcaoDaEscolha(const std::string& nome)
{
    for (const TEscolhaConhecida& e : kEscolhas)
        if (e.nome == nome)
            return e.opcao;
    std::string validas;
    for (const TEscolhaConhecida& e : kEscolhas)
        validas += (validas.empty() ? "" : ", ") + std::string(e.nome);
    throw std::invalid_argument("unknown choice '" + nome + "' (choose " + validas + ")");
}

// The choices read as the companion reads its options, with `mais` after them.
TPedidoDoLaboratorio LerEscolhas(const std::vector<TEscolhaDoLaboratorio>& escolhas,
                                 std::initializer_list<std::string> mais)
{
    std::vector<std::string> argumentos;
    for (const TEscolhaDoLaboratorio& e : escolhas) {
        argumentos.emplace_back(OpcaoDaEscolha(e.nome));
        argumentos.push_back(e.valor);
    }
    argumentos.insert(argumentos.end(), mais);
    try {
        return LerPedidoDoLaboratorio(argumentos);
    } catch (const EPedidoInvalido& e) {
        throw std::invalid_argument(e.mensagem);
    }
}

TFormaDoGrafico FormaNaPagina(double largura, double altura, double tamanho)
{
    // A canvas narrower than the layout's least gets the least, which the page scales down.
    if (!(tamanho >= kMenorTexto && tamanho <= kMaiorTexto))
        throw std::invalid_argument("the picture's texts are 9 to 16 pixels high");
    return {std::clamp(largura, MenorLargura(tamanho), 4000.0), std::clamp(altura, MenorAltura(tamanho), 4000.0),
            tamanho, TIdiomaDoGrafico::Portugues};
}

} // namespace

std::string CompararNaPagina(const std::vector<TEscolhaDoLaboratorio>& escolhas)
{
    const TPedidoDoLaboratorio pedido = LerEscolhas(escolhas, {"--format", "csv"});
    // The page has one thread; the bytes are the same on any number of them.
    return EscreverComparacao(Comparar(pedido, 1), pedido);
}

TComparacaoDaPagina CompararNaPaginaComGrafico(const std::vector<TEscolhaDoLaboratorio>& escolhas, double largura,
                                               double altura, double tamanho)
{
    const TFormaDoGrafico forma = FormaNaPagina(largura, altura, tamanho);
    const TPedidoDoLaboratorio pedido = LerEscolhas(escolhas, {"--format", "csv"});
    const TComparacao comparacao = Comparar(pedido, 1);
    const TMedidaEstimada medida;
    return {EscreverComparacao(comparacao, pedido), DesenharComparacao(ParaDesenhar(comparacao), forma, medida)};
}

namespace {

std::uint32_t LerSemente(const std::string& texto)
{
    std::uint32_t semente = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), semente);
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size())
        throw std::invalid_argument("semente needs a whole number from 0 to 4294967295, got '" + texto + "'");
    return semente;
}

// The run's choices apart from its seed, which the companion counts from 0 for each row.
struct TEscolhasDaCorrida {
    std::vector<TEscolhaDoLaboratorio> doCompanheiro;
    std::uint32_t semente = 0;
};

TEscolhasDaCorrida SepararSemente(const std::vector<TEscolhaDoLaboratorio>& escolhas)
{
    TEscolhasDaCorrida r;
    for (const TEscolhaDoLaboratorio& e : escolhas)
        if (e.nome == "semente")
            r.semente = LerSemente(e.valor);
        else if (e.nome == "sementes")
            throw std::invalid_argument("a live run has one seed: 'semente', not 'sementes'");
        else
            r.doCompanheiro.push_back(e);
    return r;
}

} // namespace

TCorridaDaPagina::TCorridaDaPagina(const std::vector<TEscolhaDoLaboratorio>& escolhas) : resumo_(1, 0)
{
    const TEscolhasDaCorrida separadas = SepararSemente(escolhas);
    const TPedidoDoLaboratorio pedido = LerEscolhas(separadas.doCompanheiro, {"--seeds", "1"});
    if (pedido.esquemas.size() != 1 || pedido.tipos.size() != 1)
        throw std::invalid_argument("a live run has one schedule and one kind of run");
    problema_ = CriarProblema(pedido.instancia, pedido.regra);
    esquema_ = pedido.esquemas.front();
    tipo_ = pedido.tipos.front();
    otimo_ = CalcularOtimo(problema_, esquema_.Pesos);
    corrida_ = std::make_unique<TCorridaEmPassos>(problema_, tipo_, esquema_, separadas.semente);
    resumo_ = TResumoDaCorrida(std::max<std::int64_t>(corrida_->Total(), 1), corrida_->Ultimo().custo);
}

std::int64_t TCorridaDaPagina::Avancar(std::int64_t n)
{
    std::int64_t feitas = 0;
    // One trial at a time, so the summary sees each; a restart's first placement comes with it.
    while (feitas < n && !corrida_->Terminada()) {
        if (corrida_->Avancar(1) == 0)
            break;
        ++feitas;
        resumo_.Anotar(corrida_->Ultimo());
    }
    return feitas;
}

TMarcasDoLaboratorio TCorridaDaPagina::Marcas(double largura, double altura, double tamanho) const
{
    const TMedidaEstimada medida;
    return DesenharCorrida(resumo_, DescreverCorrida(tipo_, esquema_, otimo_, corrida_->Total()),
                           FormaNaPagina(largura, altura, tamanho), medida);
}
