# SPDX-License-Identifier: MIT
# Debian's hardening, as dpkg-buildflags gives it to every package: fortified C library calls,
# strong stack protection, stack clash and control-flow protection, full RELRO with immediate
# binding, and position-independent executables. Only the hardening flags are taken: the build
# type keeps its own optimisation and debug settings, and no path of the build enters a binary.
# Fortification needs the optimiser, so a build without it (Debug, or a type of no optimisation)
# is left as it is, rather than announce flags that do nothing there.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS OR CASAS_FUZZ)
  return()
endif()
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  message(STATUS "Debian's hardening: left out, since the build type '${CMAKE_BUILD_TYPE}' does not optimise")
  return()
endif()

function(casas_flags_de tipo saida)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${tipo}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags INCLUDE REGEX "^(-D_FORTIFY_SOURCE|-fstack-|-fcf-protection|-Wl,)")
  set(${saida} ${flags} PARENT_SCOPE)
endfunction()

casas_flags_de(CPPFLAGS cppflags)
casas_flags_de(CXXFLAGS cxxflags)
# Stack clash protection: newer dpkg gives it with hardening=+all. (Control-flow protection is
# left out: Debian 12's C start-up files carry no IBT/SHSTK mark, so no program linked here can
# have it, whatever it is compiled with.)
list(APPEND cxxflags -fstack-clash-protection)
list(REMOVE_DUPLICATES cxxflags)
casas_flags_de(LDFLAGS ldflags)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
include(CheckPIESupported)
check_pie_supported()
message(STATUS "Debian's hardening: ${cppflags} ${cxxflags} ${ldflags}")
