// SPDX-License-Identifier: MIT
// The words that name actions, on the command line and in an actions file alike, and the one
// wording of what is wrong with a word: shown safely, however odd the bytes a user gave.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Acao.h"

// The action a word names, if it names one.
std::optional<TAcao> AcaoDaPalavra(std::string_view palavra);

// Why a word is not an action.
std::string AcaoDesconhecida(std::string_view palavra);
inline constexpr std::string_view kBuscaSemCenario = "'search' needs a scenario first: start with 'scenario'";

// A user's text as it may be shown on a terminal: control bytes and bytes that are not UTF-8
// escaped (\x01), and anything past a few dozen characters cut off with "…".
std::string Legivel(std::string_view texto);
