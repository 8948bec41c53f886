# SPDX-License-Identifier: MIT
# Run by CPack after it has written the packages. The -dbgsym package that CPack 3.25 writes
# lists its files in md5sums by their absolute paths in the build tree (so dpkg cannot verify
# them, and the bytes depend on where the build ran) and has no documentation folder. This
# rebuilds it as Debian's own tools make one: md5sums by package path, and its doc folder a link
# to the main package's, which it depends on at the same version.
foreach(paquete IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paquete MATCHES "-dbgsym_[^/]*\\.ddeb$")
    continue()
  endif()
  set(arvore ${CPACK_TOPLEVEL_DIRECTORY}/dbgsym-acertado)
  file(REMOVE_RECURSE ${arvore})
  execute_process(COMMAND dpkg-deb -R ${paquete} ${arvore} COMMAND_ERROR_IS_FATAL ANY)

  file(GLOB_RECURSE arquivos RELATIVE ${arvore} ${arvore}/usr/*)
  list(SORT arquivos)
  set(somas "")
  foreach(arquivo IN LISTS arquivos)
    file(MD5 ${arvore}/${arquivo} soma)
    string(APPEND somas "${soma}  ${arquivo}\n")
  endforeach()
  file(WRITE ${arvore}/DEBIAN/md5sums "${somas}")

  file(MAKE_DIRECTORY ${arvore}/usr/share/doc)
  file(CREATE_LINK ${CPACK_PACKAGE_NAME} ${arvore}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym SYMBOLIC)
  file(READ ${arvore}/DEBIAN/control controle)
  string(REGEX REPLACE "\nPackage: ([^\n]*)\n" "\nPackage: \\1\nSource: ${CPACK_PACKAGE_NAME}\n" controle
                       "\n${controle}")
  string(REGEX REPLACE "^\n" "" controle "${controle}")
  file(WRITE ${arvore}/DEBIAN/control "${controle}")

  # dpkg-deb takes every time stamp from SOURCE_DATE_EPOCH, which CPack's project file set.
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b ${arvore} ${paquete}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${arvore})
endforeach()
