# `cpack -G DEB` in a build folder makes a Debian package of the installed tree.
# Its dependencies are the runtime packages dpkg-shlibdeps finds for the program.
set(CPACK_PACKAGE_NAME nodra)
set(CPACK_PACKAGE_VENDOR "The Nodra developers")
set(CPACK_PACKAGE_CONTACT "The Nodra developers <desarrollo@nodra.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for network problems of operations research")
set(CPACK_PACKAGE_DESCRIPTION
  "Nodra is a desktop teaching tool for four network problems of operations\n\
research: assignment, transportation, distance in networks (shortest routes,\n\
minimum spanning tree, travelling-salesman tour) and maximum flow. A student\n\
types a problem into a grid, calculates it and reads the solution, its value\n\
and a report. Problems can be saved, opened again and exported as text. The\n\
interface, its reports and its help are in Spanish.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://nodra.org/")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Qt finds its Spanish texts and the platform plugin at run time, and Nodra
# loads Graphviz when it lays out its first diagram.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, ${NODRA_GRAPHVIZ_PACKAGE}")
set(CPACK_GENERATOR DEB)
include(CPack)
