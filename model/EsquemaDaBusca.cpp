// SPDX-License-Identifier: MIT
#include "EsquemaDaBusca.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

// Decimal text to a double in the C locale whatever the program's locale is (a window may have
// set one with a decimal comma); the whole text must be the number.
std::optional<double> Real(std::string_view texto)
{
    std::istringstream entrada{std::string(texto)};
    entrada.imbue(std::locale::classic());
    double x = 0;
    // Skipping of blanks is off, so " 1" fails to read; the peek below then refuses anything after
    // the number, as in "1.5x".
    entrada >> std::noskipws >> x;
    if (!entrada || entrada.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    return x;
}

double LerReal(std::string_view chave, std::string_view valor)
{
    const std::optional<double> x = Real(valor);
    // A number too large for a double, such as 1e999, already fails inside Real and gets the same
    // message as text that is no number.
    if (!x || !std::isfinite(*x))
        throw std::invalid_argument("schedule's " + std::string(chave) + " must be a finite number, got '" +
                                    std::string(valor) + "'");
    return *x;
}

std::int32_t LerInteiro(std::string_view chave, std::string_view valor)
{
    std::int32_t x = 0;
    const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), x);
    // from_chars stops at the first character that doesn't fit, so "100x" yields 100 with fim at
    // the x; comparing fim with the end refuses it. Empty text and values beyond 32 bits come back
    // as an error code.
    if (erro != std::errc() || fim != valor.data() + valor.size())
        throw std::invalid_argument("schedule's " + std::string(chave) + " must be a whole number, got '" +
                                    std::string(valor) + "'");
    return x;
}

void LerPar(TEsquema& e, std::string_view par)
{
    // The first '=' splits the pair, so a second one lands in the value, where the number readers
    // refuse it. An empty pair, from empty text or a stray comma, has no '=' and is refused here.
    const std::size_t igual = par.find('=');
    if (igual == std::string_view::npos)
        throw std::invalid_argument("schedule's '" + std::string(par) + "' is not key=value");
    const std::string_view chave = par.substr(0, igual);
    const std::string_view valor = par.substr(igual + 1);
    // Only the named field changes and the others keep what they held, so a key given twice takes
    // its last value.
    if (chave == "inicial")
        e.Busca.TempInicial = LerReal(chave, valor);
    else if (chave == "final")
        e.Busca.TempFinal = LerReal(chave, valor);
    else if (chave == "alfa")
        e.Busca.Alfa = LerReal(chave, valor);
    else if (chave == "iteracoes")
        e.Busca.Iteracoes = LerInteiro(chave, valor);
    else if (chave == "estilo")
        e.Pesos.PesoEstilo = LerInteiro(chave, valor);
    else if (chave == "penalidade")
        e.Pesos.PesoPenalidade = LerInteiro(chave, valor);
    else
        throw std::invalid_argument("schedule has no key '" + std::string(chave) +
                                    "' (keys: inicial, final, alfa, iteracoes, estilo, penalidade)");
}

// The shortest text that reads back to the same double: "0.0975", not "0.097500000000000003";
// 10000000, not 1e+07.
std::string Curto(double x)
{
    std::string texto;
    // Tries one significant digit more each time until the text reads back equal: 0.0975 gives 0.1
    // at one digit, which differs, and 0.0975 at three. Seventeen digits are enough for any finite
    // double, so the loop needs no fallback.
    for (int digitos = 1; digitos <= 17; ++digitos) {
        std::ostringstream saida;
        saida.imbue(std::locale::classic());
        // Whole numbers below 1e15 are exact in a double and are written in full on the first
        // pass. Without this branch 10000000 would come out as 1e+07, which reads back equal and
        // would be taken.
        if (x == std::trunc(x) && std::fabs(x) < 1e15)
            saida << std::fixed << std::setprecision(0);
        else
            saida << std::setprecision(digitos);
        saida << x;
        texto = saida.str();
        if (Real(texto) == x)
            break;
    }
    return texto;
}

} // namespace

std::int64_t ContarTentativas(const TEsquema& esquema)
{
    const TParametrosDaBusca& p = esquema.Busca;
    if (!std::isfinite(p.TempInicial) || !std::isfinite(p.TempFinal) || !std::isfinite(p.Alfa))
        throw std::invalid_argument("schedule's temperatures and factor must be finite numbers");
    if (!(p.TempInicial > p.TempFinal))
        throw std::invalid_argument("schedule's start temperature must lie above its end temperature");
    recozimento_detalhe::ValidarParametros(p, 2);
    // Must come before the division by Iteracoes below, which a zero would break.
    if (p.Iteracoes < 1)
        throw std::invalid_argument("schedule needs at least one trial per level, got " + std::to_string(p.Iteracoes));
    if (esquema.Pesos.PesoEstilo < 0 || esquema.Pesos.PesoPenalidade < 0)
        throw std::invalid_argument("schedule's weights must not be negative");
    // The levels are counted by the loop's own cooling, which is the only way to get its count
    // to the bit; a cap stops the count where the trials would pass the limit.
    std::int64_t niveis = 0;
    // Rounded down, so the product returned never passes the limit: 300 trials a level allow
    // 333333 levels, or 99999900 trials, and one more level would pass it. With more trials a
    // level than the whole limit the cap is 0, and the first level is refused.
    const std::int64_t maximoDeNiveis = kMaximoDeTentativas / p.Iteracoes;
    for (TEsfriamento esfriamento(p.TempInicial, p.TempFinal, p.Alfa); esfriamento.HaNivel(); esfriamento.Esfriar())
        if (++niveis > maximoDeNiveis)
            throw std::invalid_argument("schedule would make more than " + std::to_string(kMaximoDeTentativas) +
                                        " trials");
    return niveis * p.Iteracoes;
}

TEsquema LerEsquema(std::string_view texto)
{
    TEsquema e;
    if (texto != "padrao") {
        while (true) {
            const std::size_t virgula = texto.find(',');
            // Without a comma left, virgula is npos and substr takes the whole rest, which makes
            // this the last pair. A comma at the end leaves an empty pair for LerPar to refuse.
            LerPar(e, texto.substr(0, virgula));
            if (virgula == std::string_view::npos)
                break;
            texto.remove_prefix(virgula + 1);
        }
    }
    // Called for its checks alone; the count is dropped. It runs after the last pair because some
    // checks compare fields, so "inicial" and "final" may come in either order.
    ContarTentativas(e);
    return e;
}

std::string EscreverEsquema(const TEsquema& e)
{
    // All six keys are written even at their defaults, so the text means the same schedule if the
    // defaults change. Curto's fixed locale keeps decimal commas out, which LerEsquema would take
    // for separators.
    return "inicial=" + Curto(e.Busca.TempInicial) + ",final=" + Curto(e.Busca.TempFinal) +
           ",alfa=" + Curto(e.Busca.Alfa) + ",iteracoes=" + std::to_string(e.Busca.Iteracoes) +
           ",estilo=" + std::to_string(e.Pesos.PesoEstilo) + ",penalidade=" + std::to_string(e.Pesos.PesoPenalidade);
}
