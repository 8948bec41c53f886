// SPDX-License-Identifier: MIT
// A failure of the model crosses into JavaScript as an Error with the program's message, which
// the page shows.
#pragma once

#include <emscripten/val.h>

#include <exception>
#include <string>

template <class F> auto Tratando(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const std::exception& e) {
        emscripten::val::global("Error").new_(std::string(e.what())).throw_();
    }
}
