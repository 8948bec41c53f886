// SPDX-License-Identifier: MIT
// A strict JSON reader for tests (RFC 8259: no trailing commas, no raw control characters in
// strings, UTF-8 only, nothing after the value), so that a test can read back what the program
// wrote and compare values, not bytes. It throws std::runtime_error, with the offset, where the
// text is not JSON.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Parses a JSON text by recursive descent into a tree whose nodes all share one struct. Ler runs a
// reader over a view of the text; Valor chooses what to parse from the next character and calls
// itself for members and elements, while the helpers move one shared byte offset forward. The
// first violation throws, so a caller gets either the whole tree or none.
struct TValorJson {
    // Says which of the fields below carries the value; the others keep their defaults.
    enum class TTipo { Nulo, Logico, Numero, Texto, Lista, Objeto } tipo = TTipo::Nulo;
    bool logico = false;
    // Comparisons on this are textual, so 1 and 1.0 differ.
    std::string numero; // as written
    std::string texto;  // decoded, in UTF-8
    std::vector<TValorJson> lista;
    // A list of pairs, not a map, so repeated keys survive as well.
    std::vector<std::pair<std::string, TValorJson>> objeto; // in the order written

    // The member named `chave`; throws where there is none.
    const TValorJson& operator[](std::string_view chave) const
    {
        // With a repeated key the first one wins: {"a":1,"a":2} yields 1. A value that is not an
        // object has no members, so every lookup on it throws.
        for (const auto& [nome, valor] : objeto)
            if (nome == chave)
                return valor;
        throw std::runtime_error("no key " + std::string(chave));
    }
    // True for a member whose value is null too, which tells a null from an absent key.
    bool Tem(std::string_view chave) const
    {
        for (const auto& membro : objeto)
            if (membro.first == chave)
                return true;
        return false;
    }
    // Order and repeats are kept, so comparing two results also compares key order.
    std::vector<std::string> Chaves() const
    {
        std::vector<std::string> chaves;
        for (const auto& membro : objeto)
            chaves.push_back(membro.first);
        return chaves;
    }
};

class TLeitorJson {
public:
    static TValorJson Ler(std::string_view texto)
    {
        TLeitorJson l(texto);
        l.Espacos();
        TValorJson v = l.Valor();
        l.Espacos();
        // For "{} x" the reader stands at byte 3 of 4 here, and the call throws.
        if (l.i_ != texto.size())
            l.Falha("text after the value");
        return v;
    }

private:
    explicit TLeitorJson(std::string_view t) : t_(t) {}

    // The offset reported is where the reader stands, which can be just past the offending
    // character.
    [[noreturn]] void Falha(const std::string& porque) const
    {
        throw std::runtime_error("not JSON at byte " + std::to_string(i_) + ": " + porque);
    }
    // Yields NUL at the end instead of reading past it, so callers can compare without a bounds
    // check. NUL matches nothing they look for.
    char Ver() const { return i_ < t_.size() ? t_[i_] : '\0'; }
    void Esperar(char c)
    {
        if (Ver() != c)
            Falha(std::string("expected '") + c + "'");
        ++i_;
    }
    void Espacos()
    {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r'))
            ++i_;
    }
    // Compares only a prefix: "truex" passes here, and the x is refused by whatever is expected
    // next.
    void Palavra(std::string_view p)
    {
        if (t_.substr(i_, p.size()) != p)
            Falha("expected " + std::string(p));
        i_ += p.size();
    }

    // Expects the offset on the value's first character and leaves it just after the last; blanks
    // around the value are the caller's to skip.
    TValorJson Valor()
    {
        TValorJson v;
        const char c = Ver();
        if (c == '{') {
            v.tipo = TValorJson::TTipo::Objeto;
            ++i_;
            Espacos();
            // The empty object is settled before the loop, because the loop demands a key each
            // time round. That is also what refuses a comma before the closing brace.
            if (Ver() == '}') {
                ++i_;
                return v;
            }
            for (;;) {
                Espacos();
                std::string chave = Texto();
                Espacos();
                Esperar(':');
                Espacos();
                // The key is fully read by now, and the nested call finishes before the pair is
                // built.
                v.objeto.emplace_back(std::move(chave), Valor());
                Espacos();
                if (Ver() == ',') {
                    ++i_;
                    continue;
                }
                Esperar('}');
                return v;
            }
        }
        if (c == '[') {
            v.tipo = TValorJson::TTipo::Lista;
            ++i_;
            Espacos();
            if (Ver() == ']') {
                ++i_;
                return v;
            }
            for (;;) {
                Espacos();
                v.lista.push_back(Valor());
                Espacos();
                // After a comma another value is required, so "[1,]" ends in Numero, which fails
                // on the bracket.
                if (Ver() == ',') {
                    ++i_;
                    continue;
                }
                Esperar(']');
                return v;
            }
        }
        if (c == '"') {
            v.tipo = TValorJson::TTipo::Texto;
            v.texto = Texto();
        } else if (c == 't' || c == 'f') {
            v.tipo = TValorJson::TTipo::Logico;
            v.logico = c == 't';
            Palavra(c == 't' ? "true" : "false");
        } else if (c == 'n') {
            // The type stays at its default, Nulo.
            Palavra("null");
        } else {
            // Any other character lands here, the end of the text included, and fails for want of
            // a digit.
            v.tipo = TValorJson::TTipo::Numero;
            v.numero = Numero();
        }
        return v;
    }

    // Checks the grammar but converts nothing: "-1.50e+3" comes back exactly so, with no rounding
    // or overflow.
    std::string Numero()
    {
        const std::size_t inicio = i_;
        const auto digitos = [&] {
            const std::size_t de = i_;
            while (Ver() >= '0' && Ver() <= '9')
                ++i_;
            if (i_ == de)
                Falha("expected a digit");
            return i_ - de;
        };
        if (Ver() == '-')
            ++i_;
        const bool zero = Ver() == '0';
        // digitos() must stay the first operand, since it is what consumes the integer part. "0"
        // and "0.5" pass with a count of 1; "01" counts 2 and fails.
        if (digitos() > 1 && zero)
            Falha("a leading zero");
        if (Ver() == '.') {
            ++i_;
            digitos();
        }
        if (Ver() == 'e' || Ver() == 'E') {
            ++i_;
            if (Ver() == '+' || Ver() == '-')
                ++i_;
            digitos();
        }
        return std::string(t_.substr(inicio, i_ - inicio));
    }

    static void Utf8(std::string& s, std::uint32_t ponto)
    {
        if (ponto < 0x80) {
            s += static_cast<char>(ponto);
        } else if (ponto < 0x800) {
            s += static_cast<char>(0xC0 | (ponto >> 6));
            s += static_cast<char>(0x80 | (ponto & 0x3F));
        } else if (ponto < 0x10000) {
            s += static_cast<char>(0xE0 | (ponto >> 12));
            s += static_cast<char>(0x80 | ((ponto >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (ponto & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (ponto >> 18));
            s += static_cast<char>(0x80 | ((ponto >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((ponto >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (ponto & 0x3F));
        }
    }

    std::uint32_t Hex4()
    {
        // Checking the length once allows the plain indexing in the loop.
        if (i_ + 4 > t_.size())
            Falha("a \\u escape cut short");
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = t_[i_++];
            v <<= 4;
            if (h >= '0' && h <= '9')
                v |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
                v |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                v |= static_cast<std::uint32_t>(h - 'A' + 10);
            else
                Falha("a bad \\u escape");
        }
        return v;
    }

    // A raw UTF-8 sequence, checked as strictly as JSON asks (no overlong form, no surrogate).
    void SequenciaCrua(std::string& s)
    {
        const auto c = static_cast<unsigned char>(t_[i_]);
        // A continuation byte (80 to BF) cannot start a sequence and gets 0; leads above F4 would
        // pass U+10FFFF.
        const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (n == 0 || c > 0xF4 || i_ + n > t_.size())
            Falha("not UTF-8");
        // Keeps the lead byte's payload bits: mask 1F for two bytes, 0F for three, 07 for four.
        std::uint32_t ponto = c & (0x7Fu >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(t_[i_ + k]);
            if ((d & 0xC0) != 0x80)
                Falha("not UTF-8");
            ponto = (ponto << 6) | (d & 0x3Fu);
        }
        // The smallest code point that needs n bytes. C0 80 decodes to 0, below 80, and is refused
        // as overlong.
        const std::uint32_t menor = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
        if (ponto < menor || ponto > 0x10FFFF || (ponto >= 0xD800 && ponto <= 0xDFFF))
            Falha("not UTF-8");
        s.append(t_.substr(i_, n));
        i_ += n;
    }

    // Reads from the opening quote past the closing one and returns the decoded text; object keys
    // come through here too.
    std::string Texto()
    {
        Esperar('"');
        std::string s;
        for (;;) {
            if (i_ >= t_.size())
                Falha("a string not closed");
            // Unsigned, because a signed char would make bytes from 80 up negative and fail them
            // as control characters.
            const auto c = static_cast<unsigned char>(t_[i_]);
            if (c == '"') {
                ++i_;
                return s;
            }
            if (c < 0x20)
                Falha("a raw control character in a string");
            if (c >= 0x80) {
                SequenciaCrua(s);
                continue;
            }
            ++i_;
            if (c != '\\') {
                s += static_cast<char>(c);
                continue;
            }
            // At the end of the text this is NUL, which falls to the default case and throws.
            const char e = Ver();
            ++i_;
            switch (e) {
            case '"':
                s += '"';
                break;
            case '\\':
                s += '\\';
                break;
            case '/':
                s += '/';
                break;
            case 'b':
                s += '\b';
                break;
            case 'f':
                s += '\f';
                break;
            case 'n':
                s += '\n';
                break;
            case 'r':
                s += '\r';
                break;
            case 't':
                s += '\t';
                break;
            case 'u': {
                std::uint32_t ponto = Hex4();
                if (ponto >= 0xD800 && ponto <= 0xDBFF) {
                    // A high surrogate must be followed at once by a second escape holding the low
                    // half.
                    Palavra("\\u");
                    const std::uint32_t baixo = Hex4();
                    if (baixo < 0xDC00 || baixo > 0xDFFF)
                        Falha("a lone surrogate");
                    // Each half carries ten bits: D83D and DE00 give 10000 + F400 + 200 = 1F600,
                    // all in hex.
                    ponto = 0x10000 + ((ponto - 0xD800) << 10) + (baixo - 0xDC00);
                } else if (ponto >= 0xDC00 && ponto <= 0xDFFF) {
                    Falha("a lone surrogate");
                }
                Utf8(s, ponto);
                break;
            }
            default:
                Falha("a bad escape");
            }
        }
    }

    // A view only: the text has to outlive the reader, which exists just for the call to Ler. The
    // tree holds copies.
    std::string_view t_;
    std::size_t i_ = 0;
};
