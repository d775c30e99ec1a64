# The README is the user's manual: installed as it stands, and rendered to
# HTML as the User Guide beside it. The Debian packages keep it compressed, as
# Debian compresses documentation above 4 KB.
# Made where an installed copy has it, so that rp16's Help → User Guide finds
# it from the build tree too (build/bin/../share/doc/rp16).
set(user_guide ${CMAKE_BINARY_DIR}/share/doc/rp16/user-guide.html)
find_program(RP16_CMARK_GFM cmark-gfm)
if(RP16_CMARK_GFM)
  add_custom_command(OUTPUT ${user_guide}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${RP16_CMARK_GFM} -DREADME=${CMAKE_SOURCE_DIR}/README.md -DOUT=${user_guide}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/render_user_guide.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/README.md render_user_guide.cmake VERBATIM)
  add_custom_target(rp16_user_guide ALL DEPENDS ${user_guide})
elseif(RP16_DEB_LAYOUT)
  message(FATAL_ERROR "cmark-gfm (Debian package cmark-gfm) renders the User Guide; tools/install-deps.sh installs it")
else()
  message(STATUS "No cmark-gfm: the User Guide (README.md as HTML) is not built")
  unset(user_guide)
endif()

if(RP16_DEB_LAYOUT)
  # In the package every program comes with: rp16-cli, where doc-base lists
  # the User Guide for documentation browsers.
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/rp16-cli)
  install(FILES debian/rp16-cli.doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
          RENAME rp16-cli.rp16-user-guide)
  set(readme ${CMAKE_CURRENT_BINARY_DIR}/README.md.gz)
  add_custom_command(OUTPUT ${readme}
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/README.md > ${readme}
    DEPENDS ${CMAKE_SOURCE_DIR}/README.md VERBATIM)
  add_custom_target(rp16_readme ALL DEPENDS ${readme})
else()
  set(doc_dir ${CMAKE_INSTALL_DOCDIR})
  set(readme ${CMAKE_SOURCE_DIR}/README.md)
endif()
install(FILES ${readme} ${user_guide} DESTINATION ${doc_dir})
