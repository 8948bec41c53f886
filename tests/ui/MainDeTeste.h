// SPDX-License-Identifier: MIT
// A Qt Test entry point that runs on the program's own application object, so that tests see
// its failure handler and font substitution.
#pragma once

#include <QTest>

#include "TAplicacao.h"

#define CASAS_QTEST_MAIN(Classe)                                                                                       \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TAplicacao aplicacao(argc, argv);                                                                              \
        Classe teste;                                                                                                  \
        return QTest::qExec(&teste, argc, argv);                                                                       \
    }
