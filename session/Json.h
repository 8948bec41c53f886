// SPDX-License-Identifier: MIT
// The one way the program writes JSON (the companion's views, the laboratory's comparison, the
// page's picture): every text quoted and escaped alike, so that whatever it holds (quotes,
// backslashes, control characters, any UTF-8, even bytes that are not UTF-8) the result parses,
// and reads back as the text itself. The writer puts the commas and colons where they belong;
// its spacing is ", " and ": " for what a person may read, or none for a compact file.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// `texto` as a JSON string, quotes included: '"' and '\' escaped, a line feed as \n, every other
// control character as \u00XX, and each byte that is not part of valid UTF-8 as \ufffd (the
// replacement character), since JSON is UTF-8 throughout.
std::string TextoJson(std::string_view texto);

class TJson {
public:
    enum class TEspacamento { Legivel, Compacto };

    explicit TJson(TEspacamento espacamento = TEspacamento::Legivel) : espacamento_(espacamento) {}

    TJson& AbrirObjeto();
    TJson& FecharObjeto();
    TJson& AbrirLista();
    TJson& FecharLista();
    TJson& Chave(std::string_view chave); // the next value's key, inside an object
    TJson& Cadeia(std::string_view texto);
    TJson& Inteiro(std::integral auto valor) { return Valor(std::to_string(valor)); }
    TJson& Inteiro(bool) = delete; // a truth value is Logico's
    // A number already written in decimal ("12", "-3.50"): refused (std::invalid_argument) unless
    // it reads as a JSON number.
    TJson& Decimal(std::string_view numero);
    TJson& Logico(bool valor);
    TJson& Nulo();

    // What has been written: whole once every object and list opened is closed.
    const std::string& Escrito() const { return texto_; }

private:
    TJson& Valor(std::string_view escrito);
    void AntesDoValor();
    TJson& Abrir(char c);
    TJson& Fechar(char c);

    TEspacamento espacamento_;
    std::string texto_;
    std::vector<bool> primeiro_; // for each object or list open, whether nothing is in it yet
    bool depoisDaChave_ = false;
};
