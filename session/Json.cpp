// SPDX-License-Identifier: MIT
#include "Json.h"

#include <cstdio>
#include <stdexcept>

namespace {

// The length of the UTF-8 sequence that starts at `i`, or 0 where the bytes there are not one
// (a stray continuation byte, a sequence cut short, an overlong form, a surrogate, or a code
// point past U+10FFFF).
std::size_t SequenciaUtf8(std::string_view t, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = byte(i);
    std::size_t n = 0;
    char32_t ponto = 0, menor = 0;
    // The lead byte fixes the length. 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could
    // only begin overlong forms, and anything above 0xF4 would pass U+10FFFF, so all of these fall
    // to the last branch.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2, ponto = c & 0x1Fu, menor = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3, ponto = c & 0x0Fu, menor = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4, ponto = c & 0x07u, menor = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop, which reads up to n - 1 bytes past the lead without testing the end
    // again.
    if (i + n > t.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: for C3 A9, 0x03 shifted by six is 0xC0, and with
        // 0x29 it makes U+00E9.
        ponto = (ponto << 6) | (byte(i + k) & 0x3Fu);
    }
    // The lead byte alone does not settle these cases: E0 80 80 decodes to 0, below the 0x800 that
    // three bytes are for, and ED A0 80 decodes to the surrogate 0xD800.
    if (ponto < menor || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

std::string TextoJson(std::string_view texto)
{
    std::string j = "\"";
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 0x80) {
            const std::size_t n = SequenciaUtf8(texto, i);
            j += n > 0 ? texto.substr(i, n) : "\\ufffd";
            i += n > 0 ? n : 1;
            continue;
        }
        if (c == '"' || c == '\\') {
            j += '\\';
            j += static_cast<char>(c);
        } else if (c == '\n') {
            j += "\\n";
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            j += escape;
        } else {
            j += static_cast<char>(c);
        }
        ++i;
    }
    return j + "\"";
}

// Runs before every key and value and decides whether a comma is due. The top of primeiro_ speaks
// for the innermost open object or list; with none open, nothing is written.
void TJson::AntesDoValor()
{
    // The comma, if one was due, went before the key, so its value takes none.
    if (depoisDaChave_) {
        depoisDaChave_ = false;
        return;
    }
    if (primeiro_.empty())
        return;
    if (!primeiro_.back())
        texto_ += espacamento_ == TEspacamento::Legivel ? ", " : ",";
    primeiro_.back() = false;
}

// Appends the text as it stands, with no escaping, so callers pass finished JSON.
TJson& TJson::Valor(std::string_view escrito)
{
    AntesDoValor();
    texto_ += escrito;
    return *this;
}

TJson& TJson::Abrir(char c)
{
    // The comma belongs to the enclosing level, so it is settled before the new level is pushed.
    // This also marks the enclosing level as no longer empty, and a sibling written after the
    // close gets its comma.
    AntesDoValor();
    texto_ += c;
    primeiro_.push_back(true);
    return *this;
}

TJson& TJson::Fechar(char c)
{
    // Only the depth is tracked, not which bracket opened it, so callers pair the object and list
    // calls themselves.
    if (primeiro_.empty() || depoisDaChave_)
        throw std::logic_error("JSON closed where nothing is open, or after a key");
    primeiro_.pop_back();
    texto_ += c;
    return *this;
}

TJson& TJson::AbrirObjeto()
{
    return Abrir('{');
}

TJson& TJson::FecharObjeto()
{
    return Fechar('}');
}

TJson& TJson::AbrirLista()
{
    return Abrir('[');
}

TJson& TJson::FecharLista()
{
    return Fechar(']');
}

TJson& TJson::Chave(std::string_view chave)
{
    AntesDoValor();
    texto_ += TextoJson(chave);
    texto_ += espacamento_ == TEspacamento::Legivel ? ": " : ":";
    depoisDaChave_ = true;
    return *this;
}

TJson& TJson::Cadeia(std::string_view texto)
{
    return Valor(TextoJson(texto));
}

TJson& TJson::Decimal(std::string_view numero)
{
    // -?digits(.digits)?, as every decimal the program writes is.
    std::size_t i = numero.starts_with('-') ? 1 : 0;
    const auto digitos = [&] {
        const std::size_t inicio = i;
        while (i < numero.size() && numero[i] >= '0' && numero[i] <= '9')
            ++i;
        return i > inicio;
    };
    const std::size_t inteiro = i;
    // digitos() runs first, so numero[inteiro] is read only when a digit is there. "0.5" passes
    // because the whole part is one digit long; "007" is refused because it starts with 0 and runs
    // on.
    bool valido = digitos() && (numero[inteiro] != '0' || i == inteiro + 1); // no leading zero
    if (valido && i < numero.size() && numero[i] == '.') {
        ++i;
        valido = digitos();
    }
    // Leftover characters refuse the text, as in "12a" or "1e5"; "5." already failed for want of a
    // digit after the point.
    if (!valido || i != numero.size())
        throw std::invalid_argument("not a decimal number: " + std::string(numero));
    return Valor(numero);
}

TJson& TJson::Logico(bool valor)
{
    return Valor(valor ? "true" : "false");
}

TJson& TJson::Nulo()
{
    return Valor("null");
}
