# What a host program needs: the shared library (versioned, exporting LGO
# alone), its header, the command-line host, a CMake package giving
# korva::korva and a pkg-config file. The static core and the tests stay in
# the build tree.
include(CMakePackageConfigHelpers)

install(TARGETS korva EXPORT korvaTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS korva_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The verification suite that korva --verify runs (its inputs and reference
# records, and the reference code that computed them); the command's code
# that runs it (runner/) is built into the command, not carried.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/verification/ DESTINATION ${CMAKE_INSTALL_DATADIR}/korva/verification
        PATTERN "__pycache__" EXCLUDE PATTERN "runner" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/include/korva/lgo.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/korva)
# The host library (results writer for in-process hosts) beside libkorva.
install(TARGETS korva_host LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${CMAKE_SOURCE_DIR}/include/korva/korva_host.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/korva)

set(KORVA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/korva)
install(EXPORT korvaTargets NAMESPACE korva:: DESTINATION ${KORVA_CMAKE_DIR})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/korvaConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/korvaConfig.cmake
                              INSTALL_DESTINATION ${KORVA_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/korvaConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/korvaConfig.cmake ${CMAKE_BINARY_DIR}/korvaConfigVersion.cmake
        DESTINATION ${KORVA_CMAKE_DIR})

# The pkg-config file finds its prefix from where it lies, so the installed
# tree works under any --prefix given at install time.
file(RELATIVE_PATH KORVA_PC_TO_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
string(REGEX REPLACE "/$" "" KORVA_PC_TO_PREFIX "${KORVA_PC_TO_PREFIX}")
configure_file(${CMAKE_SOURCE_DIR}/cmake/korva.pc.in ${CMAKE_BINARY_DIR}/korva.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/korva.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
