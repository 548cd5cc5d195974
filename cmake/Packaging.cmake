# Install rules and the Debian package (CPack's DEB generator): `bash scripts/package.sh`.
# Layout: /usr/bin/zelvo-browser, and /usr/share/zelvo-browser with the shipped pages, the
# tips and an empty database that each user's folder is filled from. The system settings
# file /etc/xdg/Zelvo/Browser.ini is the administrator's own and is never installed.
set(ZELVO_DOC_DEST ${CMAKE_INSTALL_DATADIR}/doc/zelvo-browser)
set(ZELVO_PACKAGE_STAGE ${CMAKE_BINARY_DIR}/package-files)

# The packaged database is made fresh, never the build tree's (which holds a developer's
# log and links).
add_custom_command(OUTPUT ${ZELVO_PACKAGE_STAGE}/Links.mdb
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELVO_PACKAGE_STAGE}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ZELVO_PACKAGE_STAGE}/Links.mdb
  COMMAND zelvo-make-database --if-missing ${ZELVO_PACKAGE_STAGE}
  DEPENDS zelvo-make-database
  VERBATIM)

# The changelog's newest entry must be this version, or the package would contradict it.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog ZELVO_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT ZELVO_CHANGELOG_TOP MATCHES "^zelvo-browser \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}")
endif()
# Debian wants it compressed, reproducibly (no name or time stamp in the gzip header).
foreach(document changelog zelvo-browser.1)
  add_custom_command(OUTPUT ${ZELVO_PACKAGE_STAGE}/${document}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELVO_PACKAGE_STAGE}
    COMMAND sh -c "gzip -n -9 -c \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/packaging/${document}
            ${ZELVO_PACKAGE_STAGE}/${document}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${document}
    VERBATIM)
endforeach()
add_custom_target(zelvo-package-files ALL
  DEPENDS ${ZELVO_PACKAGE_STAGE}/Links.mdb ${ZELVO_PACKAGE_STAGE}/changelog.gz
          ${ZELVO_PACKAGE_STAGE}/zelvo-browser.1.gz)

install(TARGETS zelvo-browser RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/pages/ DESTINATION ${ZELVO_DATA_DEST}/pages)
install(FILES ${PROJECT_SOURCE_DIR}/data/T34.txt ${ZELVO_PACKAGE_STAGE}/Links.mdb
  DESTINATION ${ZELVO_DATA_DEST})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/Browser.ini DESTINATION ${ZELVO_DATA_DEST}/examples)
# The central log's server side, for the administrator who sets the server up.
install(FILES ${PROJECT_SOURCE_DIR}/sql/central.sql DESTINATION ${ZELVO_DATA_DEST}/sql)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zelvo-browser.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zelvo-browser.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ZELVO_PACKAGE_STAGE}/zelvo-browser.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${ZELVO_PACKAGE_STAGE}/changelog.gz
  ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${ZELVO_DOC_DEST})

# Packaging installs what scripts/package.sh built, without building tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvo-browser)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelvo Browser developers")
set(CPACK_PACKAGE_CONTACT "Zelvo Browser developers <maintainers@zelvo-browser.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "web browser that an administrator restricts")
set(CPACK_PACKAGE_DESCRIPTION
  "Zelvo Browser is a web browser that an administrator configures and\n\
restricts before handing it to its users: a family computer, a classroom\n\
or a public kiosk. It shows only the allowed sites, can forbid typed\n\
addresses, logs every visit and can limit the daily browsing time.\n\
Settings can be locked for every user of a machine.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelvo-browser.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# What the program loads at run time, which dpkg-shlibdeps cannot see in the binary: the
# SQLite and PostgreSQL drivers of Qt SQL, the xcb platform plugin and the public suffix
# list; the speech voice is wanted but the program runs without it.
set(ZELVO_RUNTIME_DEPENDS libqt6sql6-sqlite libqt6sql6-psql qt6-qpa-plugins publicsuffix)
list(JOIN ZELVO_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-speech-flite-plugin)
include(CPack)
