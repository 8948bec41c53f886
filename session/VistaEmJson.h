// SPDX-License-Identifier: MIT
// What the results window shows as a JSON object for programs. Every object of a run has the
// same keys: "stats" is on all of them when summaries are asked for (null on a scenario's,
// which ran no search), and on none otherwise. Each house's keys are the results window's own
// column names (casa, nome, diferentes, noites, objetivo); every other key is English.
#pragma once

#include <string>

#include "Sessao.h"

std::string ComoJson(const TFoto& foto, const TResumoDaBusca* resumo, bool comResumos);
