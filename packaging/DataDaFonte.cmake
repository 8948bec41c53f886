# SPDX-License-Identifier: MIT
# CASAS_SOURCE_DATE_EPOCH: the one date that the package's files and archives carry. The caller's
# SOURCE_DATE_EPOCH wins; otherwise the last commit's date; outside a checkout, the time of
# configuring (a build that cannot be reproduced, said so).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CASAS_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE CASAS_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT CASAS_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    string(TIMESTAMP CASAS_SOURCE_DATE_EPOCH "%s" UTC)
    message(STATUS "No SOURCE_DATE_EPOCH and no git history: the package will not be reproducible")
  endif()
endif()

# CPack runs later, in its own process: it reads the date from a file written now.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/DataDoPacote.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE}
     CONTENT "set(ENV{SOURCE_DATE_EPOCH} @CASAS_SOURCE_DATE_EPOCH@)\n" @ONLY)
