// SPDX-License-Identifier: MIT
// The picture in the windows' language while it is drawn: its catalogue is installed for the
// drawing only, so a picture drawn elsewhere in the process (the companion's) stays English.
#pragma once

class QTranslator;

class TImagemEmPortugues {
public:
    TImagemEmPortugues();
    ~TImagemEmPortugues();
    TImagemEmPortugues(const TImagemEmPortugues&) = delete;
    TImagemEmPortugues& operator=(const TImagemEmPortugues&) = delete;

private:
    QTranslator* catalogo_ = nullptr;
};
