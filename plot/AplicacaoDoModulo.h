// SPDX-License-Identifier: MIT
// What every entry point of the picture's library shares: a program with no Qt of its own gets an
// application object on Qt's offscreen platform for the drawing, so no display is needed or
// opened; Qt's own remarks are kept from the caller's standard error, which gets one message of
// the caller's instead (a fatal one's words among them).
#pragma once

#include <QByteArray>
#include <functional>
#include <string>

// The bytes `desenhar` makes, into *bytes (true), or its failure's words into *erro (false).
bool DesenharNoModulo(const std::function<QByteArray()>& desenhar, std::string* bytes, std::string* erro);
