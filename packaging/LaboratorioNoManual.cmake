# SPDX-License-Identifier: MIT
# The laboratory's own help, as the manual page's section of its own: casas-cli's --help only
# points to it. Run with -DCLI=casas-cli -DSAIDA=file.h2m.
execute_process(COMMAND ${CLI} lab --help OUTPUT_VARIABLE texto RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "casas-cli lab --help failed: ${resultado}")
endif()
# Taken as it is written (roff's no-fill), with its backslashes and leading dots kept literal.
string(REPLACE "\\" "\\e" texto "${texto}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" texto "${texto}")
file(WRITE ${SAIDA}.tmp "[THE LABORATORY]\n.B casas\\-cli lab\nhas options of its own; it says:\n.PP\n.nf\n${texto}.fi\n")
file(COPY_FILE ${SAIDA}.tmp ${SAIDA} ONLY_IF_DIFFERENT)
