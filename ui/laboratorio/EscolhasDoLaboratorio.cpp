// SPDX-License-Identifier: MIT
#include "EscolhasDoLaboratorio.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "TextosDaJanelaDoLaboratorio.h"

namespace {

// Never returns, so the readers below may use a value straight after checking it.
[[noreturn]] void Recusar(const QString& mensagem)
{
    throw ERecusaDoLaboratorio{mensagem};
}

// A decimal number with a point or a comma, as a Portuguese keyboard types it.
double Real(const char* campo, const QString& texto)
{
    QString limpo = texto.trimmed();
    limpo.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale takes the point as decimal whatever the system's language: "0,95" is read as
    // 0.95. Thousands separators are not understood: "1.000,5" becomes "1.000.5" and is refused.
    const double x = QLocale::c().toDouble(limpo, &ok);
    // The conversion accepts "inf" and "nan" as numbers, hence the second test.
    if (!ok || !std::isfinite(x))
        Recusar(TextoDoLaboratorio("%1: type a number, not \"%2\".").arg(TextoDoLaboratorio(campo), texto));
    return x;
}

// Reads in 64 bits and checks the range there, so that the narrower types returned by the callers
// never receive a wrapped value. Text too long even for 64 bits fails the conversion and is
// refused as not a whole number.
std::int64_t Inteiro(const char* campo, const QString& texto, std::int64_t minimo, std::int64_t maximo)
{
    bool ok = false;
    const qlonglong x = texto.trimmed().toLongLong(&ok);
    if (!ok)
        Recusar(TextoDoLaboratorio("%1: type a whole number, not \"%2\".").arg(TextoDoLaboratorio(campo), texto));
    if (x < minimo || x > maximo)
        Recusar(TextoDoLaboratorio("%1 must lie between %2 and %3; it is %4.")
                    .arg(TextoDoLaboratorio(campo))
                    .arg(minimo)
                    .arg(maximo)
                    .arg(x));
    return x;
}

// The cast loses nothing: both bounds are 32-bit, and Inteiro has already held the value between
// them.
std::int32_t Tamanho(const char* campo, const QString& texto, std::int32_t minimo, std::int32_t maximo)
{
    return static_cast<std::int32_t>(Inteiro(campo, texto, minimo, maximo));
}

// Takes the whole unsigned range, 0 to 4294967295; "-1" is refused rather than wrapped to the
// largest seed.
std::uint32_t Semente(const char* campo, const QString& texto)
{
    return static_cast<std::uint32_t>(Inteiro(campo, texto, 0, std::numeric_limits<std::uint32_t>::max()));
}

// What the model checks of a schedule, said field by field; the model's own check comes last,
// so that nothing it refuses can run.
void ValidarEsquema(const TEsquema& e)
{
    const TParametrosDaBusca& b = e.Busca;
    // With the next check this also keeps the start temperature above zero.
    if (!(b.TempInicial > b.TempFinal))
        Recusar(TextoDoLaboratorio("The start temperature must lie above the end temperature."));
    if (b.TempFinal < 0)
        Recusar(TextoDoLaboratorio("The end temperature must not be negative."));
    if (!(b.Alfa > 0 && b.Alfa < 1))
        Recusar(TextoDoLaboratorio("The factor must lie strictly between 0 and 1."));
    try {
        // Called for its checks alone; the count is not used.
        ContarTentativas(e);
    } catch (const std::invalid_argument& falha) {
        // The over-long schedule is told from other refusals by the wording of the exception. If
        // that wording changes, the general sentence below is shown instead.
        if (std::string(falha.what()).find("more than") != std::string::npos)
            Recusar(TextoDoLaboratorio("The schedule would make more than %1 trials: raise the end temperature or "
                                       "lower the factor or the trials per level.")
                        .arg(kMaximoDeTentativas));
        Recusar(TextoDoLaboratorio("The laboratory refused the schedule: %1").arg(QString::fromUtf8(falha.what())));
    }
}

// The schedule's six fields, in the order the companion writes them.
TEsquema LerCamposDoEsquema(const QStringList& v)
{
    TEsquema e;
    // value() gives an empty text for a missing position, which the number readers refuse, so a
    // short list cannot be read out of bounds.
    e.Busca.TempInicial = Real("Start temperature", v.value(0));
    e.Busca.TempFinal = Real("End temperature", v.value(1));
    e.Busca.Alfa = Real("Factor", v.value(2));
    e.Busca.Iteracoes = static_cast<std::int32_t>(Inteiro("Trials per level", v.value(3), 1, kMaximoDeTentativas));
    e.Pesos.PesoEstilo = static_cast<std::int32_t>(Inteiro("Style weight", v.value(4), 0, 1000000));
    e.Pesos.PesoPenalidade = static_cast<std::int32_t>(Inteiro("Penalty weight", v.value(5), 0, 1000000));
    ValidarEsquema(e);
    return e;
}

// A schedule as the companion writes it: its key=value pairs over the program's values, each
// read and checked as its field is.
TEsquema LerTextoDoEsquema(const QString& texto)
{
    // Starts from the program's own values, so a key left out keeps its default: "inicial=500"
    // changes the start temperature alone.
    QStringList valores = CamposDoEsquema(TEsquema{});
    if (texto == QLatin1String("padrao"))
        return LerCamposDoEsquema(valores);
    // A key's position here is the index of its value in `valores`, so this order must match that
    // of CamposDoEsquema and LerCamposDoEsquema.
    static const QStringList kChaves = {QStringLiteral("inicial"), QStringLiteral("final"),
                                        QStringLiteral("alfa"),    QStringLiteral("iteracoes"),
                                        QStringLiteral("estilo"),  QStringLiteral("penalidade")};
    // The comma separates pairs, so a decimal here needs a point: "alfa=0,9" splits into "alfa=0"
    // and "9", and the second is refused for want of an equals sign.
    for (const QString& par : texto.split(QLatin1Char(','))) {
        const qsizetype igual = par.indexOf(QLatin1Char('='));
        if (igual < 0)
            Recusar(TextoDoLaboratorio("\"%1\" is not key=value.").arg(par));
        const qsizetype chave = kChaves.indexOf(par.left(igual).trimmed());
        if (chave < 0)
            Recusar(TextoDoLaboratorio("there is no key \"%1\" (the keys: %2).")
                        .arg(par.left(igual).trimmed(), kChaves.join(QStringLiteral(", "))));
        // A key given twice keeps its last value.
        valores[chave] = par.mid(igual + 1);
    }
    return LerCamposDoEsquema(valores);
}

} // namespace

// Reads the fields in a fixed order and stops at the first refusal, so the caller never sees
// choices half filled. For the built-in instance the size fields are not read at all: the
// description keeps its default name and sizes.
TEscolhasDoLaboratorio LerEscolhas(const TCamposDoLaboratorio& c)
{
    TEscolhasDoLaboratorio e;
    e.instancia.Semente = Semente("Instance seed", c.sementeDaInstancia);
    if (c.gerada) {
        e.instancia.Nome = std::string(kInstanciaGerada);
        e.instancia.Casas = Tamanho("Houses", c.casas, 2, kMaximoDeCasas);
        e.instancia.Noites = Tamanho("Nights", c.noites, 1, kMaximoDeNoites);
        e.instancia.Artistas = Tamanho("Artists", c.artistas, 1, kMaximoDeArtistas);
        e.instancia.Estilos = Tamanho("Styles", c.estilos, 1, kMaximoDeEstilos);
    }
    e.regra = c.regra;
    e.esquema = LerCamposDoEsquema({c.inicial, c.final, c.alfa, c.iteracoes, c.pesoEstilo, c.pesoPenalidade});
    e.tipo = c.tipo;
    e.semente = Semente("Run seed", c.sementeDaCorrida);
    return e;
}

std::vector<TEsquema> LerEsquemas(const QStringList& linhas)
{
    std::vector<TEsquema> esquemas;
    int numero = 0;
    for (const QString& linha : linhas) {
        // Blank lines are counted before they are skipped, so the number in a refusal is that of
        // the line as the user sees it in the list.
        ++numero;
        if (linha.trimmed().isEmpty())
            continue;
        try {
            esquemas.push_back(LerTextoDoEsquema(linha.trimmed()));
        } catch (const ERecusaDoLaboratorio& recusa) {
            // The inner refusal's sentence is kept and prefixed with its line; no schedule is
            // returned, not even those read before it.
            Recusar(TextoDoLaboratorio("Schedule on line %1: %2").arg(numero).arg(recusa.mensagem));
        }
    }
    if (esquemas.empty())
        Recusar(TextoDoLaboratorio("Give at least one schedule to compare, one per line (\"padrao\" is the "
                                   "program's own)."));
    return esquemas;
}

std::uint32_t LerSementes(const QString& texto)
{
    return static_cast<std::uint32_t>(Inteiro("Seeds", texto, 1, kMaximoDeSementes));
}

QStringList CamposDoEsquema(const TEsquema& esquema)
{
    // The companion's own writing of each value, read back from its text.
    const QString texto = QString::fromStdString(EscreverEsquema(esquema));
    QStringList valores;
    // Takes what follows the first equals sign of each pair: "inicial=1000,final=1" gives "1000"
    // and "1".
    for (const QString& par : texto.split(QLatin1Char(',')))
        valores.append(par.section(QLatin1Char('='), 1));
    return valores;
}
