# SPDX-License-Identifier: MIT
# The web build's compiler: Debian's emscripten, with its cache in the build tree (EM_CACHE, set
# by the web preset), so that whoever builds, root or not, can write to it. The cache starts as a
# tree of links to Debian's prebuilt libraries; anything emscripten still needs it builds there.
# Debian's configuration freezes the cache; the preset thaws it with an empty EM_FROZEN_CACHE
# (emscripten reads any other value, "0" included, as true).
if(NOT DEFINED ENV{EM_CACHE})
  message(FATAL_ERROR "EM_CACHE must name a writable emscripten cache: configure with `cmake --preset web`")
endif()
set(casas_em_cache $ENV{EM_CACHE})
if(NOT EXISTS ${casas_em_cache}/cache.lock)
  file(MAKE_DIRECTORY ${casas_em_cache})
  execute_process(COMMAND cp -rs /usr/share/emscripten/cache/. ${casas_em_cache}/ COMMAND_ERROR_IS_FATAL ANY)
  # The files emscripten writes to, rather than reads, are the cache's own.
  foreach(arquivo cache.lock sysroot_install.stamp)
    file(REMOVE ${casas_em_cache}/${arquivo})
    file(COPY /usr/share/emscripten/cache/${arquivo} DESTINATION ${casas_em_cache})
  endforeach()
endif()

include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Debian's node 20 runs the node build of emscripten 3.1.6 only without its experimental fetch.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch)

# Without these at compile and link time every throw aborts; without the long double printf,
# "%Lg" prints through a double.
# (CMake reads a toolchain file more than once: the flags are added once.)
if(NOT CMAKE_CXX_FLAGS_INIT MATCHES "-fwasm-exceptions")
  string(APPEND CMAKE_CXX_FLAGS_INIT " -fwasm-exceptions")
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -fwasm-exceptions -sPRINTF_LONG_DOUBLE=1 -sALLOW_MEMORY_GROWTH=1")
endif()
