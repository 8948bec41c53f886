// SPDX-License-Identifier: MIT
// A window handler written as its steps, in order, each named: the one place where the handlers'
// work can be watched. With no watcher every step runs. A test's watcher may throw before any
// step, to show what the handler does when that step fails (the error box, nothing leaked,
// nothing released twice, a program that goes on); a benchmark's may leave out a step that only
// describes, to tell what it costs.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

struct TEtapa {
    std::string_view nome;
    std::function<void()> fazer;
    // The step only describes (to assistive technology): the steps after it read nothing it does,
    // so a watcher may leave it out.
    bool soDescreve = false;
};

class TVigiaDasEtapas {
public:
    virtual ~TVigiaDasEtapas() = default;
    // Called before each step, named "handler:step"; may throw, as the step could. Returns
    // whether a step that only describes is done.
    virtual bool Antes(std::string_view etapa) = 0;
};

// Installs the watcher (null removes it) and returns the one it replaces. The watcher stays the
// caller's.
TVigiaDasEtapas* VigiarEtapas(TVigiaDasEtapas* vigia);

// Does the steps of the handler `manipulador` in order, each shown to the watcher first.
void CumprirEtapas(std::string_view manipulador, std::initializer_list<TEtapa> etapas);
