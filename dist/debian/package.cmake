# The two Debian packages, one per install component: rp16-cli (rp16-cli and
# rp16-sim on QtCore alone, the translations, presets, udev rule, completion
# and documentation) for scripts and machines without a display, and rp16
# (the desktop program) depending on it.

# Stripped as Debian's dh_strip strips programs: the symbols, and the
# compiler's comment and note sections, which plain strip keeps. This runs
# after the programs are installed (dist/ comes after src/).
foreach(component cli desktop)
  if(component STREQUAL cli)
    set(programs rp16-cli rp16-sim)
  else()
    set(programs rp16)
  endif()
  install(CODE "
    foreach(program ${programs})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()" COMPONENT ${component})
endforeach()

# Each package has its copyright, the changelog and its lintian overrides;
# the README and the User Guide are in rp16-cli's doc folder, registered with
# doc-base (dist/user_guide.cmake).
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog > ${changelog}
  DEPENDS debian/changelog VERBATIM)
add_custom_target(rp16_debian_changelog ALL DEPENDS ${changelog})
foreach(component cli desktop)
  if(component STREQUAL cli)
    set(package rp16-cli)
  else()
    set(package rp16)
  endif()
  install(FILES debian/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
          COMPONENT ${component})
  install(FILES debian/${package}.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME ${package} COMPONENT ${component})
endforeach()

# The package build compiles everything once more with Debian's flags; Qt's
# headers parsed once per library instead of once per file take a fifth off
# its time. Only here: the normal build keeps every file's includes honest.
target_precompile_headers(rp16core PRIVATE <QtCore/QtCore>)
target_precompile_headers(rp16ui PRIVATE <QtWidgets/QtWidgets>)

# The Debian revision; it and the version must match the first entry of
# debian/changelog, whose date tools/package.sh gives every file in the
# packages (SOURCE_DATE_EPOCH), so that two builds of one commit are the
# same byte for byte.
set(RP16_DEBIAN_REVISION 1)
set(RP16_DEBIAN_VERSION ${PROJECT_VERSION}-${RP16_DEBIAN_REVISION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli desktop)
set(CPACK_PACKAGE_NAME rp16)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Each package's summary is the first line of its own description below;
# CPack would put the project's in front of both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGE_CONTACT "${RP16_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RP16_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RP16_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${RP16_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from what the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})

set(udev_note
"The udev rule for programming cables gives the person logged in at the seat
access to every USB serial device built on the chips it names (Prolific
PL2303 and PL2303G, WCH CH340 and CH9102, Silicon Labs CP210x, FTDI FT232R and
FT230X), not only to radio cables, and tells ModemManager to leave them
alone.")

set(CPACK_DEBIAN_CLI_PACKAGE_NAME rp16-cli)
set(CPACK_DEBIAN_CLI_PACKAGE_SECTION hamradio)
set(CPACK_COMPONENT_CLI_DESCRIPTION
"command-line tool for a 16-channel two-way radio, and a virtual radio
rp16-cli reads and writes the memory of a two-way radio with 16 memory
channels over a serial programming cable, shows and sets channels, compares
images, exports and imports channel tables as CSV, from scripts and on
machines without a display; it needs only QtCore. rp16-sim is a virtual
radio on a pseudo-terminal, to try and test without a radio.
.
${udev_note}
.
The desktop program is in the package rp16.")

set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME rp16)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SECTION hamradio)
# The command-line package brings the translations, presets and udev rule;
# the platform plugin that draws the window is loaded at run time, so it is
# named here.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "rp16-cli (= ${RP16_DEBIAN_VERSION}), qt6-qpa-plugins")
# Qt's own dialogs in German and Chinese, and a font for the Chinese texts.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SUGGESTS "fonts-noto-cjk")
set(CPACK_COMPONENT_DESKTOP_DESCRIPTION
"programming tool for a 16-channel two-way radio
rp16 reads the memory of a two-way radio with 16 memory channels over a
serial programming cable, edits the channels, the function settings and two
codes, saves and opens image files, loads preset channel plans (PMR446, FRS,
LPD433), writes the image back to the radio and prints the channel table, in
English, German and Simplified Chinese.
.
This is the desktop program; rp16-cli, on which it depends, brings the
command-line tool, the virtual radio rp16-sim and the udev rule for
programming cables.")
include(CPack)
