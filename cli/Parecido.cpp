// SPDX-License-Identifier: MIT
#include "Parecido.h"

#include <algorithm>
#include <vector>

std::size_t Distancia(std::string_view a, std::string_view b)
{
    // Three rows of the edit table are enough: a swap looks two rows back.
    const std::size_t n = b.size();
    std::vector<std::size_t> anterior2(n + 1), anterior(n + 1), atual(n + 1);
    for (std::size_t j = 0; j <= n; ++j)
        anterior[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        atual[0] = i;
        for (std::size_t j = 1; j <= n; ++j) {
            const std::size_t troca = a[i - 1] == b[j - 1] ? 0 : 1;
            atual[j] = std::min({anterior[j] + 1, atual[j - 1] + 1, anterior[j - 1] + troca});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                atual[j] = std::min(atual[j], anterior2[j - 2] + 1);
        }
        std::swap(anterior2, anterior);
        std::swap(anterior, atual);
    }
    return anterior[n];
}

std::optional<std::string_view> MaisParecido(std::string_view palavra, std::span<const std::string_view> conhecidos)
{
    // The table costs the word's length times a known word's, and the reader cuts a word short
    // after a few dozen bytes: nothing here needs a bound of its own.
    std::optional<std::string_view> melhor;
    std::size_t menor = 0;
    for (const std::string_view conhecido : conhecidos) {
        // A third of the word's letters may be wrong, one at least and three at most: "scenaro"
        // is 'scenario', but "--plot" is not "--help".
        const std::string_view letras = conhecido.substr(std::min(conhecido.find_first_not_of('-'), conhecido.size()));
        const std::size_t permitida = std::clamp<std::size_t>(letras.size() / 3, 1, 3);
        const std::size_t d = Distancia(palavra, conhecido);
        if (d <= permitida && (!melhor || d < menor)) {
            melhor = conhecido;
            menor = d;
        }
    }
    return melhor;
}

std::string VoceQuisDizer(std::string_view palavra, std::span<const std::string_view> conhecidos)
{
    const std::optional<std::string_view> parecido = MaisParecido(palavra, conhecidos);
    return parecido ? " (did you mean '" + std::string(*parecido) + "'?)" : std::string();
}
