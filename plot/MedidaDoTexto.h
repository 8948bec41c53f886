// SPDX-License-Identifier: MIT
// How wide a line of text is: the layout's one question to the place it is drawn in. The
// windows and the companion answer with Qt's own metrics of the font they draw with; the page,
// which has no Qt, with a table of that font's advances (DejaVu Sans, regular and bold), which
// it then draws with: the same widths, so the page's labels fall where the windows' do.
#pragma once

#include <functional>
#include <string_view>

using TMedidaDoTexto = std::function<double(std::string_view texto, double pixels, bool negrito)>;

// The width of `texto` (UTF-8) in DejaVu Sans at `pixels`, from the font's advance table: exact
// for the letters a picture writes (Latin-1, superscript digits, the minus and the ellipsis),
// and a wide letter's width for any other, so that an unknown text is never measured short.
double MedidaDeTabela(std::string_view texto, double pixels, bool negrito);
