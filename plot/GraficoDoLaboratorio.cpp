// SPDX-License-Identifier: MIT
#include "GraficoDoLaboratorio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "PlanoDoLaboratorio.h"

using namespace plano_do_laboratorio;

namespace {

// In pixels, the same at every text size, unlike the other gaps, which are multiples of the text's
// size.
constexpr double kMargem = 8;
// Between an axis and its labels below: clear of the lowest label of the axis beside.
constexpr double kFolgaDosRotulos = 0.8;

// Called first by both drawing functions, so the arithmetic after it can count on a finite size
// within range. The tests are written as a negated "within range" so that a NaN, which fails every
// comparison, is refused too.
void ValidarForma(const TFormaDoGrafico& f)
{
    if (!(f.tamanho >= kMenorTexto && f.tamanho <= kMaiorTexto))
        throw std::invalid_argument("a laboratory picture's texts are 9 to 16 pixels high");
    // The minima depend on the text's size, so that is checked first. Texts of 12 need 360 by 432
    // pixels, and texts of 16 need 480 by 576.
    if (!(f.largura >= MenorLargura(f.tamanho) && f.altura >= MenorAltura(f.tamanho) && f.largura <= 10000 &&
          f.altura <= 10000))
        throw std::invalid_argument(
            "a laboratory picture with texts " +
            EscreverNumero(f.tamanho, 0, TextosDoLaboratorio(TIdiomaDoGrafico::Ingles)) + " pixels high is " +
            EscreverNumero(MenorLargura(f.tamanho), 0, TextosDoLaboratorio(TIdiomaDoGrafico::Ingles)) +
            " to 10000 pixels wide and " +
            EscreverNumero(MenorAltura(f.tamanho), 0, TextosDoLaboratorio(TIdiomaDoGrafico::Ingles)) +
            " to 10000 high");
}

std::string Numero(double v, const TTextosDoLaboratorio& t)
{
    return EscreverNumero(v, 0, t);
}

// A temperature with as many decimals as show it (none from 100 up).
std::string Temperatura(double v, const TTextosDoLaboratorio& t)
{
    // 250 is written with no decimals, 25 with one and 0.25 with three.
    return EscreverNumero(v, v >= 100 ? 0 : v >= 1 ? 1 : 3, t);
}

// A vertical axis of values on the left of [topo, base], its labels right-aligned at `x`, and
// the grid across [x0, x1].
void EixoVertical(TPlano& p, const TMarcacao& m, double x0, double x1, double topo, double base,
                  const TTextosDoLaboratorio& t)
{
    const double s = p.Tamanho();
    // The pixels between neighbouring values, taking them as evenly spread over the whole height.
    // The lower limit of 1 avoids a division by zero when the axis has a single value.
    const double espaco = (base - topo) / double(std::max<std::size_t>(m.valores.size() - 1, 1));
    // Every label that its neighbour below leaves room for.
    const std::size_t cada = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(p.AlturaDaLinha(s) / espaco)));
    for (std::size_t i = 0; i < m.valores.size(); i += cada) {
        // Pixels grow downwards, so the least value falls on the base and the greatest on the top.
        // The two must differ, or this divides by zero.
        const double y = base - (m.valores[i] - m.menor) / (m.maior - m.menor) * (base - topo);
        p.Traco({{x0, y}, {x1, y}}, kGrade);
        // The text is placed by its baseline; 0.35 of its size lower centres the digits on the
        // grid line.
        p.Texto(x0 - 0.4 * s, y + 0.35 * s, EscreverNumero(m.valores[i], m.decimais, t), s, TAncoraDoTexto::Fim,
                kTinta);
    }
}

// Draws every value it is given, with no thinning as on the vertical axis: the caller must pass
// values whose labels fit side by side. `escala` changes only the number written, not the place of
// the mark.
void EixoHorizontal(TPlano& p, const TMarcacao& m, double x0, double x1, double base, double topoDaGrade,
                    const TTextosDoLaboratorio& t, double escala = 1, const char* sufixo = "")
{
    const double s = p.Tamanho();
    for (double v : m.valores) {
        const double x = x0 + (v - m.menor) / (m.maior - m.menor) * (x1 - x0);
        p.Traco({{x, topoDaGrade}, {x, base}}, kGrade);
        p.Texto(x, base + kFolgaDosRotulos * s + kAscendente * s, EscreverNumero(v * escala, m.decimais, t) + sufixo, s,
                TAncoraDoTexto::Meio, kTinta);
    }
}

// The callers need this width before they can fix the plot's left or right edge, so the labels are
// measured here ahead of being placed.
double MaisLargo(const TPlano& p, const TMarcacao& m, const TTextosDoLaboratorio& t)
{
    double w = 0;
    for (double v : m.valores)
        w = std::max(w, p.Largura(EscreverNumero(v, m.decimais, t), p.Tamanho()));
    return w;
}

// Subtracts the reference from the cost and words it by what the reference is: a cost of 130
// against an inexact 120 reads as 10 above the lower bound, not above the optimum.
std::string Distancia(std::int64_t custo, const TReferenciaDoOtimo& o, const TTextosDoLaboratorio& t)
{
    return std::string(o.exato ? t.distanciaAoOtimo : t.distanciaAoLimite) + " " + Numero(double(custo - o.custo), t);
}

} // namespace

// Kinds other than annealing keep both temperatures at 0, which DesenharCorrida reads as a run
// with no temperature to plot.
TCorridaParaDesenhar DescreverCorrida(TTipoDeCorrida tipo, const TEsquema& esquema, const TOtimo& otimo,
                                      std::int64_t total)
{
    TCorridaParaDesenhar c{std::string(NomeDoTipo(tipo)), {otimo.Custo, otimo.Exato}, 0, 0};
    if (tipo == TTipoDeCorrida::Recozimento) {
        // The last level's temperature: the first times Alfa once per level after it.
        const TParametrosDaBusca& b = esquema.Busca;
        // Whole levels only, by integer division. With 60 trials, 20 per level, a first
        // temperature of 100 and Alfa 0.5, there are 3 levels and the last is at 100 * 0.5^2 = 25.
        // A run shorter than one level counts 0, and the maximum below keeps the exponent from
        // going negative.
        const double niveis = b.Iteracoes > 0 ? double(total / b.Iteracoes) : 1;
        c.temperaturaInicial = b.TempInicial;
        c.temperaturaFinal = b.TempInicial * std::pow(b.Alfa, std::max(niveis - 1, 0.0));
    }
    return c;
}

std::vector<TColunaDaCorrida> ColunasDaCorrida(const TResumoDaCorrida& resumo, std::int32_t colunas)
{
    const std::vector<TTrechoDaCorrida>& trechos = resumo.Trechos();
    const auto n = static_cast<std::int64_t>(trechos.size());
    // No more columns than stretches, so each column covers at least one. The summary must have a
    // stretch, as clamp needs its upper bound not below its lower.
    colunas = static_cast<std::int32_t>(std::clamp<std::int64_t>(colunas, 1, n));
    std::vector<TColunaDaCorrida> saida;
    for (std::int64_t c = 0; c < colunas; ++c) {
        TColunaDaCorrida col;
        // Neighbouring columns share a bound, so no stretch is skipped or counted twice. Ten
        // stretches in four columns are cut at 0, 2, 5, 7 and 10. The product is taken in 64 bits.
        for (std::int64_t j = c * n / colunas; j < (c + 1) * n / colunas; ++j) {
            const TTrechoDaCorrida& t = trechos[static_cast<std::size_t>(j)];
            // A last trial of 0 marks a stretch that has met no trial yet; its costs must not
            // enter the extremes.
            if (t.ultima == 0)
                continue;
            // The first filled stretch sets the extremes; starting from the fields' zeros would
            // pull the least cost down to 0. This must come before `ultima` is assigned, as that
            // is what tells a column still empty.
            if (col.ultima == 0) {
                col.menorCusto = t.menorCusto;
                col.maiorCusto = t.maiorCusto;
            }
            // The last trial, the best cost and the temperature are those at the column's end, so
            // a later stretch replaces them, while the extremes widen and the worse exchanges add
            // up. This relies on the stretches being in the order of the trials.
            col.ultima = t.ultima;
            col.menorCusto = std::min(col.menorCusto, t.menorCusto);
            col.maiorCusto = std::max(col.maiorCusto, t.maiorCusto);
            col.melhor = t.melhor;
            col.temperatura = t.temperatura;
            col.pioresMantidas += t.pioresMantidas;
        }
        // The result can therefore be shorter than asked, and is empty for a run that has not
        // begun.
        if (col.ultima != 0)
            saida.push_back(col);
    }
    return saida;
}

// Places the texts from the top down and the caption and axis texts from the foot up, then divides
// what is left between the cost, the strip of worse exchanges and the temperature. Throws
// std::invalid_argument when the shape is out of range or the texts leave the cost panel too
// little room.
TMarcasDoLaboratorio DesenharCorrida(const TResumoDaCorrida& resumo, const TCorridaParaDesenhar& corrida,
                                     const TFormaDoGrafico& forma, const TMedidaDeTexto& medida)
{
    ValidarForma(forma);
    const TTextosDoLaboratorio& t = TextosDoLaboratorio(forma.idioma);
    const double s = forma.tamanho, W = forma.largura, H = forma.altura;
    TPlano p(W, H, s, medida);
    const TPassoDaCorrida& ultimo = resumo.Ultimo();
    const bool recoze = corrida.temperaturaInicial > 0;

    // Title, the figures of the moment, the legend.
    const double st = s * 1.25;
    // The top of the next free line throughout the function. Texts are placed by their baseline,
    // hence the ascent added to it at each call.
    double y = kMargem;
    p.Texto(kMargem, y + kAscendente * st, p.Cortar(t.tituloDaCorrida + corrida.tipo, W - 2 * kMargem, st, true), st,
            TAncoraDoTexto::Inicio, kTinta, true);
    y += p.AlturaDaLinha(st);
    std::vector<TPlano::TItem> estado;
    const auto item = [&](std::string texto) { estado.push_back({std::move(texto), kTinta, false, false}); };
    item(std::string(t.tentativas) + " " + Numero(double(resumo.Tentativas()), t) + " " + t.de + " " +
         Numero(double(resumo.Total()), t));
    item(std::string(t.custoAtual) + " " + Numero(ultimo.custo, t));
    item(std::string(t.melhorCusto) + " " + Numero(ultimo.melhor, t));
    item(Distancia(ultimo.melhor, corrida.otimo, t));
    // Before the first trial there is no trial whose temperature could be told.
    if (recoze && resumo.Tentativas() > 0)
        item(std::string(t.temperatura) + " " + Temperatura(double(ultimo.temperatura), t));
    item(std::string(t.pioresMantidas) + ": " + Numero(double(resumo.PioresMantidas()), t));
    y = p.Legenda(kMargem, y, W - 2 * kMargem, estado);
    // Chosen once, so the legend, the line's label and the spoken text agree on whether this is an
    // optimum or a bound.
    const std::string nomeDoOtimo = corrida.otimo.exato ? t.otimo : t.limiteInferior;
    y = p.Legenda(kMargem, y, W - 2 * kMargem,
                  {{t.custoAtual, kCinzento},
                   {t.melhorCusto, kAzul},
                   {t.pioresMantidas, kVermelho},
                   {nomeDoOtimo, kVerde, true}});

    // The caption at the foot, the trials' axis above it.
    const std::vector<std::string> legenda = p.Quebrar(t.legendaDaCorrida, W - 2 * kMargem, s);
    // From here `pe` is the lowest point still free, and it climbs as each line of the foot is
    // reserved.
    double pe = H - kMargem - double(legenda.size()) * p.AlturaDaLinha(s);
    p.Paragrafo(kMargem, pe, W - 2 * kMargem, t.legendaDaCorrida, s, kTinta);
    pe -= p.AlturaDaLinha(s); // the axis's title
    // The top of the line kept for the axis's title, which is written there near the end of the
    // function.
    const double baseDosRotulos = pe;
    pe -= p.AlturaDaLinha(s) + kFolgaDosRotulos * s; // the ticks' labels

    // The cost's range: the start, every cost met, and the optimum.
    const std::vector<TColunaDaCorrida> todas = ColunasDaCorrida(resumo, TResumoDaCorrida::kTrechos);
    double menor = std::min(resumo.CustoInicial(), corrida.otimo.custo), maior = resumo.CustoInicial();
    for (const TColunaDaCorrida& c : todas) {
        menor = std::min<double>(menor, c.menorCusto);
        maior = std::max<double>(maior, c.maiorCusto);
    }
    y += p.AlturaDaLinha(s); // the cost axis's title
    const double tituloDoCusto = y - kDescendente * s - 0.3 * s;
    const double areaAltura = pe - y;
    // 22 per cent of the room, but never under 2.4 lines: with 300 pixels and lines of 16 it is
    // 66, and with 150 it is 38.4 rather than 33.
    const double alturaDaTemperatura = std::max(2.4 * p.AlturaDaLinha(s), areaAltura * 0.22);
    const double alturaDasPiores = 0.8 * s;
    const double topo = y + 0.5 * s;
    // What is subtracted here is added back below as the strip, its gaps and the temperature
    // panel, so that panel's bottom falls exactly on `pe`, where the trials' labels begin. Change
    // one side and the other must follow.
    const double base = pe - alturaDaTemperatura - alturaDasPiores - s;
    if (base - topo < 3 * p.AlturaDaLinha(s))
        throw std::invalid_argument("the live run's picture is too small for its texts");
    // Asks for marks by height, one for each two text sizes: 200 pixels with texts of 12 give 8.
    const TMarcacao custos = Marcar(menor, maior, static_cast<std::int32_t>((base - topo) / (2 * s)), 1);
    const double x0 = kMargem + std::max(MaisLargo(p, custos, t), p.Largura(t.custo, s)) + 0.6 * s;
    // The last label is centred on the right edge, so half the width of the total is kept free
    // beyond it.
    const double x1 = W - kMargem - p.Largura(Numero(double(resumo.Total()), t), s) / 2;
    // The trials' axis ends at the run's last trial, not at a round number past it.
    TMarcacao eixoX = MarcarAoLongo(0, double(resumo.Total()), x1 - x0, s, 1, p, t);
    // Overriding the ends stretches the scale over the run itself. With a total of 950 and marks
    // up to 1000, the mark at 1000 would now fall outside the frame, so it is erased.
    eixoX.menor = 0;
    eixoX.maior = double(resumo.Total());
    std::erase_if(eixoX.valores, [&](double v) { return v > eixoX.maior; });

    // Divides by the run's total, which must be above zero.
    const auto X = [&](double tentativa) { return x0 + tentativa / double(resumo.Total()) * (x1 - x0); };
    const auto Y = [&](double custo) {
        return base - (custo - custos.menor) / (custos.maior - custos.menor) * (base - topo);
    };
    p.Retangulo(x0, topo, x1 - x0, base - topo, {250, 250, 250, 255}, kCinzento);
    EixoVertical(p, custos, x0, x1, topo, base, t);
    p.Texto(kMargem, tituloDoCusto, t.custo, s, TAncoraDoTexto::Inicio, kTinta, false);

    // The series, reduced to the pixel columns.
    const std::vector<TColunaDaCorrida> colunas =
        ColunasDaCorrida(resumo, static_cast<std::int32_t>(std::max(1.0, std::floor(x1 - x0))));
    // Both lines start at the left edge with the starting cost, so each has a point even before
    // the first trial.
    std::vector<TPontoDaMarca> atual{{x0, Y(resumo.CustoInicial())}}, melhor{{x0, Y(resumo.CustoInicial())}};
    const double topoDasPiores = base + 0.3 * s;
    const double topoDaTemperatura = base + alturaDasPiores + s;
    const double baseDaTemperatura = topoDaTemperatura + alturaDaTemperatura;
    // Alternates the direction of each column. For costs 10 to 20 and then 12 to 18 the line goes
    // 20, 10, 12, 18: it joins the columns by their near ends instead of crossing the whole height
    // between them.
    bool alto = true;
    for (const TColunaDaCorrida& c : colunas) {
        const double x = X(double(c.ultima));
        // The column's whole extent, top then bottom or bottom then top, so one line shows it.
        atual.push_back({x, Y(alto ? c.maiorCusto : c.menorCusto)});
        // A column with one cost adds a single point, not two equal ones.
        if (c.maiorCusto != c.menorCusto)
            atual.push_back({x, Y(alto ? c.menorCusto : c.maiorCusto)});
        alto = !alto;
        melhor.push_back({x, Y(c.melhor)});
        // The mark says that the column kept some worse exchange, not how many; the count is in
        // the figures above.
        if (c.pioresMantidas > 0)
            p.Traco({{x, topoDasPiores}, {x, topoDasPiores + alturaDasPiores}}, kVermelho);
    }
    p.Traco(std::move(atual), kCinzento);
    p.Traco(std::move(melhor), kAzul, 2);
    const double yo = Y(corrida.otimo.custo);
    p.Traco({{x0, yo}, {x1, yo}}, kVerde, 1.5, true);
    p.Texto(x1 - 0.3 * s, yo - 0.35 * s, nomeDoOtimo + " " + Numero(corrida.otimo.custo, t), s, TAncoraDoTexto::Fim,
            kVerde);

    // The temperature, on a scale of powers of ten.
    p.Retangulo(x0, topoDaTemperatura, x1 - x0, alturaDaTemperatura, {250, 250, 250, 255}, kCinzento);
    // A logarithmic scale has no place for 0, so the panel holds a sentence instead of a curve.
    if (!recoze) {
        p.Paragrafo(x0 + 0.4 * s, topoDaTemperatura + 0.3 * s, x1 - x0 - 0.8 * s, t.temperaturaZero, s, kTinta);
    } else {
        // The lower end of the scale. A long cooling can bring the last temperature down to almost
        // 0, whose logarithm would stretch the scale without end, so it stops at 1e-6.
        const double baixa = std::max(std::min(corrida.temperaturaFinal, corrida.temperaturaInicial), 1e-6);
        // Whole powers of ten around the two temperatures: from 100 down to 0.5 the exponents run
        // from -1 to 2. At least one power is kept between the ends, so that equal temperatures
        // such as 1 and 1 do not divide by zero.
        const double l0 = std::floor(std::log10(baixa)),
                     l1 = std::max(std::ceil(std::log10(corrida.temperaturaInicial)), l0 + 1);
        const auto YT = [&](double temp) {
            // The tiny minimum keeps the logarithm finite at 0, and the clamp holds temperatures
            // outside the scale on the panel's edge.
            const double l = std::log10(std::max(temp, 1e-12));
            return baseDaTemperatura - (std::clamp(l, l0, l1) - l0) / (l1 - l0) * alturaDaTemperatura;
        };
        const double espaco = alturaDaTemperatura / (l1 - l0);
        // Powers are passed over when their labels would meet: six of them in 66 pixels are 11
        // apart, so lines of 16 label every second one.
        const auto cada = static_cast<std::int32_t>(std::ceil(p.AlturaDaLinha(s) / espaco));
        for (double l = l0; l <= l1; l += cada) {
            const double yt = YT(std::pow(10.0, l));
            p.Traco({{x0, yt}, {x1, yt}}, kGrade);
            p.Texto(x0 - 0.4 * s, yt + 0.35 * s, Temperatura(std::pow(10.0, l), t), s, TAncoraDoTexto::Fim, kTinta);
        }
        std::vector<TPontoDaMarca> temperatura;
        for (const TColunaDaCorrida& c : colunas)
            temperatura.push_back({X(double(c.ultima)), YT(c.temperatura)});
        p.Traco(std::move(temperatura), kLaranja, 1.5);
        p.Texto(x1 - 0.3 * s, topoDaTemperatura + kAscendente * s + 0.2 * s, t.temperatura, s, TAncoraDoTexto::Fim,
                kLaranja);
    }
    // The grid rises to the top of the cost panel, so one vertical line marks the same trial in
    // both panels.
    EixoHorizontal(p, eixoX, x0, x1, baseDaTemperatura, topo, t);
    p.Texto((x0 + x1) / 2, baseDosRotulos + kAscendente * s, t.tentativas, s, TAncoraDoTexto::Meio, kTinta);

    // The picture told in words, with the same figures as the state line and the same choice of
    // names. Before the first trial it says only that there has been none, since the costs would
    // describe no trial.
    std::string alternativa = t.tituloDaCorrida + corrida.tipo + ". ";
    if (resumo.Tentativas() == 0)
        alternativa += t.nenhumaTentativa;
    else
        alternativa += std::string(t.tentativas) + " " + Numero(double(resumo.Tentativas()), t) + " " + t.de + " " +
                       Numero(double(resumo.Total()), t) + "; " + t.custoAtual + " " + Numero(ultimo.custo, t) + "; " +
                       t.melhorCusto + " " + Numero(ultimo.melhor, t) + "; " + nomeDoOtimo + " " +
                       Numero(corrida.otimo.custo, t) + "; " + Distancia(ultimo.melhor, corrida.otimo, t) + "; " +
                       t.pioresMantidas + ": " + Numero(double(resumo.PioresMantidas()), t) + ".";
    return p.Entregar(t.tituloDaCorrida + corrida.tipo, std::move(alternativa));
}

// Takes its own copy because it sorts it; the caller's runs keep their order.
TCaixaDosCustos ResumirCustos(std::vector<std::int32_t> custos)
{
    if (custos.empty())
        throw std::invalid_argument("a row to compare has at least one run");
    std::sort(custos.begin(), custos.end());
    const auto quantil = [&](double q) {
        // The quantile's place among the sorted costs, usually between two of them. For 10, 20,
        // 30, 50 the first quartile is at 0.75, giving 10 + 0.75 * 10 = 17.5; the median is 25 and
        // the third quartile 35.
        const double pos = q * double(custos.size() - 1);
        const auto i = static_cast<std::size_t>(std::floor(pos));
        // The last cost has no neighbour above and stands in for it. With a single run all five
        // numbers are that run's cost.
        const std::size_t j = std::min(i + 1, custos.size() - 1);
        return custos[i] + (pos - double(i)) * (custos[j] - custos[i]);
    };
    return {double(custos.front()), quantil(0.25), quantil(0.5), quantil(0.75), double(custos.back())};
}

namespace {

// The comparison laid out with a mean-cost panel `alturaDaMedia` high; returns the height used.
double LaborarComparacao(TPlano& p, const TComparacaoParaDesenhar& c, double W, double alturaDaMedia,
                         const TTextosDoLaboratorio& t)
{
    const double s = p.Tamanho(), st = s * 1.25;
    const double lh = p.AlturaDaLinha(s);
    double y = kMargem;
    p.Texto(kMargem, y + kAscendente * st, p.Cortar(t.tituloDaComparacao, W - 2 * kMargem, st, true), st,
            TAncoraDoTexto::Inicio, kTinta, true);
    y += p.AlturaDaLinha(st);
    y = p.Paragrafo(kMargem, y, W - 2 * kMargem, t.legendaDaDispersao, s, kTinta);

    // Rows whose weights differ have optima of their own, each drawn in its row (and none for all).
    const auto otimoDe = [&](const TLinhaParaComparar& l) { return l.otimo.value_or(c.otimo); };
    // One row with a different optimum is enough to turn off the shared line, and then even the
    // rows that keep the comparison's optimum get a line of their own.
    const bool comum = std::none_of(c.linhas.begin(), c.linhas.end(),
                                    [&](const TLinhaParaComparar& l) { return l.otimo && *l.otimo != c.otimo; });

    // The spread of final costs, one row each.
    std::vector<TCaixaDosCustos> caixas;
    // The range takes in each row's optimum as well as its final costs, so the optimum lines stay
    // within the axis.
    double menor = c.otimo.custo, maior = c.otimo.custo, rotulos = 0;
    for (const TLinhaParaComparar& l : c.linhas) {
        menor = std::min<double>(menor, otimoDe(l).custo);
        maior = std::max<double>(maior, otimoDe(l).custo);
        // Kept in the order of the rows: the drawing loop below pairs box and row by index.
        caixas.push_back(ResumirCustos(l.melhoresCustos));
        menor = std::min(menor, caixas.back().menor);
        maior = std::max(maior, caixas.back().maior);
        rotulos = std::max(rotulos, p.Largura(l.rotulo, s));
    }
    // Long labels may take at most 35 per cent of the usable width, 274 of 800 pixels; past that
    // they are cut when written.
    const double largura = std::min(rotulos, 0.35 * (W - 2 * kMargem));
    const double x0 = kMargem + largura + 0.6 * s;
    // A rough marking, made only to measure a label. The right edge depends on the labels' width,
    // and the real marks depend on the right edge, so one of them has to be estimated first.
    const TMarcacao prova = Marcar(menor, maior, 2, 1);
    const double x1 = W - kMargem - MaisLargo(p, prova, t) / 2 - s;
    const TMarcacao eixo = MarcarAoLongo(menor, maior, x1 - x0, s, 1, p, t);
    const auto X = [&](double custo) { return x0 + (custo - eixo.menor) / (eixo.maior - eixo.menor) * (x1 - x0); };
    const std::string nomeDoOtimo = c.otimo.exato ? t.otimo : t.limiteInferior;
    const std::string rotuloDoOtimo =
        p.Cortar(comum ? nomeDoOtimo + " " + Numero(c.otimo.custo, t) : t.otimosDasLinhas, W - 2 * kMargem, s);
    const double larguraDoOtimo = p.Largura(rotuloDoOtimo, s);
    const double xo = X(c.otimo.custo);
    // Centred over the optimum's place but pushed inwards near the edges. The label was cut to the
    // usable width above, which keeps the clamp's lower bound from passing its upper one.
    p.Texto(std::clamp(xo, kMargem + larguraDoOtimo / 2, W - kMargem - larguraDoOtimo / 2), y + kAscendente * s,
            rotuloDoOtimo, s, TAncoraDoTexto::Meio, kVerde);
    y += lh;
    // The height follows the number of rows and not the picture's; this is what can make the
    // comparison taller than asked.
    const double rh = 1.8 * s, topo = y, base = y + rh * double(c.linhas.size());
    p.Retangulo(x0, topo, x1 - x0, base - topo, {250, 250, 250, 255}, kCinzento);
    EixoHorizontal(p, eixo, x0, x1, base, topo, t);
    for (std::size_t i = 0; i < c.linhas.size(); ++i) {
        const TCaixaDosCustos& k = caixas[i];
        const double yc = topo + (double(i) + 0.5) * rh;
        // The legend and the mean-cost curves take their colour from the same index, which is what
        // ties a row here to its curve below.
        const TCorDaMarca cor = CorDaLinha(i);
        p.Texto(x0 - 0.6 * s, yc + 0.35 * s, p.Cortar(c.linhas[i].rotulo, largura, s), s, TAncoraDoTexto::Fim, kTinta);
        p.Traco({{X(k.menor), yc}, {X(k.maior), yc}}, cor, 1.5);
        for (double v : {k.menor, k.maior})
            p.Traco({{X(v), yc - 0.3 * s}, {X(v), yc + 0.3 * s}}, cor, 1.5);
        // Equal quartiles would give a box of no width, so it is at least one pixel wide.
        p.Retangulo(X(k.primeiroQuartil), yc - 0.45 * s, std::max(X(k.terceiroQuartil) - X(k.primeiroQuartil), 1.0),
                    0.9 * s, {cor.r, cor.g, cor.b, 70}, cor);
        p.Traco({{X(k.mediana), yc - 0.45 * s}, {X(k.mediana), yc + 0.45 * s}}, kTinta, 2.5);
        if (!comum) {
            const double x = X(otimoDe(c.linhas[i]).custo);
            // 1.6 text sizes high in a row of 1.8, so the lines of neighbouring rows do not join.
            p.Traco({{x, yc - 0.8 * s}, {x, yc + 0.8 * s}}, kVerde, 1.5, true);
        }
    }
    if (comum)
        p.Traco({{xo, topo}, {xo, base}}, kVerde, 1.5, true);
    y = base + kFolgaDosRotulos * s + lh;
    p.Texto((x0 + x1) / 2, y + kAscendente * s, t.custo, s, TAncoraDoTexto::Meio, kTinta);
    y += lh + s;

    // The mean best cost at each tenth of the trials.
    y = p.Paragrafo(kMargem, y, W - 2 * kMargem, t.legendaDaMedia, s, kTinta);
    std::vector<TPlano::TItem> itens;
    // Starts and optima count along with the means, because the curves begin at the first and the
    // dashed lines lie on the second.
    double menorM = std::min<double>(c.otimo.custo, c.custoInicial), maiorM = c.custoInicial;
    for (std::size_t i = 0; i < c.linhas.size(); ++i) {
        itens.push_back({c.linhas[i].rotulo, CorDaLinha(i)});
        menorM = std::min<double>(menorM, otimoDe(c.linhas[i]).custo);
        maiorM = std::max<double>(maiorM, c.linhas[i].custoInicial.value_or(c.custoInicial));
        for (double v : c.linhas[i].melhorMedioNosMarcos) {
            menorM = std::min(menorM, v);
            maiorM = std::max(maiorM, v);
        }
    }
    // Grey when the rows differ, because each optimum line then takes its row's colour and no
    // single one would be right in the legend.
    itens.push_back({comum ? nomeDoOtimo : std::string(t.otimoDeCadaLinha), comum ? kVerde : kCinzento, true});
    y = p.Legenda(kMargem, y, W - 2 * kMargem, itens);
    const double topoM = y + 0.5 * s, baseM = topoM + alturaDaMedia;
    const TMarcacao custos = Marcar(menorM, maiorM, static_cast<std::int32_t>(alturaDaMedia / (2 * s)), 1);
    const double m0 = kMargem + MaisLargo(p, custos, t) + 0.6 * s;
    const double m1 = W - kMargem - p.Largura("100%", s) / 2;
    const auto XM = [&](double fracao) { return m0 + fracao * (m1 - m0); };
    const auto YM = [&](double custo) {
        return baseM - (custo - custos.menor) / (custos.maior - custos.menor) * alturaDaMedia;
    };
    p.Retangulo(m0, topoM, m1 - m0, alturaDaMedia, {250, 250, 250, 255}, kCinzento);
    EixoVertical(p, custos, m0, m1, topoM, baseM, t);
    TMarcacao decimos = MarcarAoLongo(0, 100, m1 - m0, s, 10, p, t);
    EixoHorizontal(p, decimos, m0, m1, baseM, topoM, t, 1, "%");
    for (std::size_t i = 0; i < c.linhas.size(); ++i) {
        const std::vector<double>& marcos = c.linhas[i].melhorMedioNosMarcos;
        // The curve begins at fraction 0 with the row's own start, or the comparison's if it has
        // none. Mark k is reached after k + 1 parts: with ten marks the first is at 0.1 and the
        // last on the right edge.
        std::vector<TPontoDaMarca> pontos{{XM(0), YM(c.linhas[i].custoInicial.value_or(c.custoInicial))}};
        for (std::size_t k = 0; k < marcos.size(); ++k)
            pontos.push_back({XM(double(k + 1) / double(marcos.size())), YM(marcos[k])});
        p.Traco(std::move(pontos), CorDaLinha(i), 2);
    }
    if (comum)
        p.Traco({{m0, YM(c.otimo.custo)}, {m1, YM(c.otimo.custo)}}, kVerde, 1.5, true);
    else
        for (std::size_t i = 0; i < c.linhas.size(); ++i) {
            const double yo = YM(otimoDe(c.linhas[i]).custo);
            p.Traco({{m0, yo}, {m1, yo}}, CorDaLinha(i), 1.5, true);
        }
    y = baseM + kFolgaDosRotulos * s + lh;
    p.Texto((m0 + m1) / 2, y + kAscendente * s, t.fracaoDasTentativas, s, TAncoraDoTexto::Meio, kTinta);
    // The bottom of the last text and its margin. DesenharComparacao measures with it on the first
    // pass and sizes the picture with it on the second.
    return y + lh + kMargem;
}

} // namespace

// Refuses a shape out of range or a comparison without rows by throwing std::invalid_argument; a
// row without runs is refused later, by ResumirCustos.
TMarcasDoLaboratorio DesenharComparacao(const TComparacaoParaDesenhar& c, const TFormaDoGrafico& forma,
                                        const TMedidaDeTexto& medida)
{
    ValidarForma(forma);
    if (c.linhas.empty())
        throw std::invalid_argument("a comparison to draw has at least one row");
    const TTextosDoLaboratorio& t = TextosDoLaboratorio(forma.idioma);
    const double s = forma.tamanho, W = forma.largura;
    // Laid out once to learn the height the rest takes; the mean-cost panel gets what is left.
    TPlano prova(W, forma.altura, s, medida);
    const double menorPainel = 10 * s;
    // The trial plan is discarded. Only the mean-cost panel's height changes between the passes,
    // so its extra pixels pass straight into the total: if 500 of 560 are used with a panel of
    // 130, the second pass gets 190 and fills 560. If 700 are used, the panel stays at its least
    // and the picture grows to 700.
    const double usada = LaborarComparacao(prova, c, W, menorPainel, t);
    TPlano p(W, forma.altura, s, medida);
    const double altura = LaborarComparacao(p, c, W, menorPainel + std::max(0.0, forma.altura - usada), t);
    p.DefinirAltura(std::ceil(altura));

    std::string alternativa = std::string(t.tituloDaComparacao) + ". ";
    for (std::size_t i = 0; i < c.linhas.size(); ++i) {
        // The median has one decimal because an even number of runs can put it halfway: 10 and 11
        // give 10.5.
        const TCaixaDosCustos k = ResumirCustos(c.linhas[i].melhoresCustos);
        alternativa += c.linhas[i].rotulo + ": " + Numero(k.menor, t) + " - " + Numero(k.maior, t) + " (" +
                       EscreverNumero(k.mediana, 1, t) + ")";
        // Only rows whose optimum differs name it; the comparison's own closes the text.
        if (const std::optional<TReferenciaDoOtimo>& o = c.linhas[i].otimo; o && *o != c.otimo)
            alternativa += "; " + std::string(o->exato ? t.otimo : t.limiteInferior) + " " + Numero(o->custo, t);
        alternativa += ". ";
    }
    alternativa += std::string(c.otimo.exato ? t.otimo : t.limiteInferior) + " " + Numero(c.otimo.custo, t) + ".";
    return p.Entregar(t.tituloDaComparacao, std::move(alternativa));
}
