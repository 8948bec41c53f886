// SPDX-License-Identifier: MIT
// A failure injected into a window handler: the watcher of the handlers' steps throws once,
// before the step named "handler:step", as long as it is installed.
#pragma once

#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Etapas.h"

// Throws once, before the named step of a handler.
class FalhaUnica : public TVigiaDasEtapas {
public:
    explicit FalhaUnica(const QString& etapa) : alvo_(etapa.toStdString()) { anterior_ = VigiarEtapas(this); }
    ~FalhaUnica() override { VigiarEtapas(anterior_); }
    FalhaUnica(const FalhaUnica&) = delete;
    FalhaUnica& operator=(const FalhaUnica&) = delete;
    bool Disparada() const { return disparada_; }

    bool Antes(std::string_view etapa) override
    {
        if (!disparada_ && etapa == alvo_) {
            disparada_ = true;
            throw std::runtime_error("injected at " + alvo_);
        }
        return true;
    }

private:
    std::string alvo_;
    TVigiaDasEtapas* anterior_ = nullptr;
    bool disparada_ = false;
};
