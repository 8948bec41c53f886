// SPDX-License-Identifier: MIT
#include "LeitorDeAcoes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "Palavras.h"

namespace {

constexpr std::string_view kMarcaDeOrdem = "\xEF\xBB\xBF"; // UTF-8's byte-order mark, as some editors write it

bool EhBranco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The system's read, going on after a signal.
TLeitorDeAcoes::TFonte DoDescritor(int descritor)
{
    return [descritor](char* destino, std::size_t maximo) {
        ssize_t lidos = 0;
        do
            lidos = ::read(descritor, destino, maximo);
        while (lidos < 0 && errno == EINTR);
        if (lidos < 0)
            throw EErroDeLeitura{std::strerror(errno)};
        return static_cast<std::size_t>(lidos);
    };
}

// The bytes a regular file holds from the descriptor's place on; 0 for anything else.
std::uint64_t TamanhoRestante(int descritor)
{
    struct stat dados {};
    if (::fstat(descritor, &dados) != 0 || !S_ISREG(dados.st_mode))
        return 0;
    const off_t lugar = ::lseek(descritor, 0, SEEK_CUR);
    if (lugar < 0 || lugar >= dados.st_size)
        return 0;
    return static_cast<std::uint64_t>(dados.st_size - lugar);
}

} // namespace

TLeitorDeAcoes::TLeitorDeAcoes(const TPedido& pedido) : daLinha_(pedido.acoes)
{
    if (!pedido.arquivoDeAcoes)
        return;
    if (*pedido.arquivoDeAcoes == kPadrao) {
        nome_ = "standard input";
        fonte_ = DoDescritor(STDIN_FILENO);
        tamanho_ = TamanhoRestante(STDIN_FILENO);
        return;
    }
    nome_ = *pedido.arquivoDeAcoes;
    descritor_ = ::open(nome_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descritor_ < 0)
        throw EErroDeLeitura{std::strerror(errno)};
    fonte_ = DoDescritor(descritor_);
    tamanho_ = TamanhoRestante(descritor_);
}

TLeitorDeAcoes::TLeitorDeAcoes(TFonte fonte, std::string nome) : fonte_(std::move(fonte)), nome_(std::move(nome)) {}

TLeitorDeAcoes::~TLeitorDeAcoes()
{
    if (descritor_ >= 0)
        ::close(descritor_);
}

bool TLeitorDeAcoes::Encher()
{
    if (inicio_ < fim_)
        return true;
    if (acabou_)
        return false;
    inicio_ = 0;
    fim_ = fonte_(buffer_.data(), buffer_.size());
    lidos_ += fim_;
    acabou_ = fim_ == 0;
    return !acabou_;
}

std::optional<std::string> TLeitorDeAcoes::ProximaPalavra()
{
    std::string palavra;
    bool cortada = false;
    bool marcaPossivel = noInicio_;
    while (Encher()) {
        noInicio_ = false;
        const char c = buffer_[inicio_];
        if (emComentario_ || (palavra.empty() && !cortada && EhBranco(c))) {
            // Blanks and comments are passed over a buffer at a time, never kept.
            const char* comeco = buffer_.data() + inicio_;
            const char* final = buffer_.data() + fim_;
            const char* para =
                emComentario_ ? std::find(comeco, final, '\n') : std::find_if_not(comeco, final, EhBranco);
            linha_ += static_cast<std::size_t>(std::count(comeco, para, '\n'));
            inicio_ = static_cast<std::size_t>(para - buffer_.data());
            if (emComentario_ && para != final)
                emComentario_ = false; // the line end itself is counted as a blank
            marcaPossivel = false;
            continue;
        }
        if (c == '#' || EhBranco(c)) {
            // A word ends here: acted on at once, whatever the stream does next.
            emComentario_ = c == '#';
            if (!palavra.empty() || cortada)
                break;
            continue;
        }
        ++inicio_;
        if (palavra.size() < kPalavraMostrada)
            palavra.push_back(c);
        else
            cortada = true;
        if (marcaPossivel && palavra == kMarcaDeOrdem) {
            palavra.clear();
            marcaPossivel = false;
        }
        if (palavra.size() >= kMarcaDeOrdem.size())
            marcaPossivel = false;
        // A word longer than any action is refused as soon as that is certain: there is no need
        // to read the rest of it, which may not end.
        if (cortada)
            throw EAcaoInvalida{linha_, AcaoDesconhecida(palavra + "…")};
    }
    if (palavra.empty())
        return std::nullopt;
    return palavra;
}

std::optional<double> TLeitorDeAcoes::Fracao() const
{
    if (!fonte_)
        return daLinha_.empty() ? 1.0 : static_cast<double>(proxima_) / static_cast<double>(daLinha_.size());
    if (tamanho_ == 0)
        return std::nullopt;
    // What the words taken so far came to: the bytes read, less those still in the buffer.
    const std::uint64_t usados = lidos_ - (fim_ - inicio_);
    return std::min(1.0, static_cast<double>(usados) / static_cast<double>(tamanho_));
}

std::optional<TAcao> TLeitorDeAcoes::Proxima()
{
    if (!fonte_) {
        if (proxima_ < daLinha_.size())
            return daLinha_[proxima_++];
        return std::nullopt;
    }
    const std::optional<std::string> palavra = ProximaPalavra();
    if (!palavra)
        return std::nullopt;
    const std::optional<TAcao> acao = AcaoDaPalavra(*palavra);
    if (!acao)
        throw EAcaoInvalida{linha_, AcaoDesconhecida(*palavra)};
    if (*acao == TAcao::Busca && !houveCenario_)
        throw EAcaoInvalida{linha_, std::string(kBuscaSemCenario)};
    houveCenario_ = true;
    return acao;
}
