# The icon: rp16.svg for every size from 32 up, and rp16-16.svg and
# rp16-24.svg drawn on those sizes' pixel grids, without the details that
# would blur there. The PNGs go into the build tree's share/icons as the icon
# theme lays them out: rp16ui builds them in as the window icon (":/icons",
# src/shell/desktop_identity.cpp), and on Linux they are installed for
# desktops that prefer bitmaps at small sizes (dist/CMakeLists.txt).
# Included by the top folder once rp16ui exists, so that every platform's
# build has them, and so that rcc runs in the folder whose rules draw them
# (Make finds no rule for a file another folder makes).
find_program(RP16_RSVG_CONVERT rsvg-convert)
if(NOT RP16_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) draws the program's icons; "
                      "tools/install-deps.sh installs it")
endif()

set(icon_pngs)
foreach(size ${RP16_ICON_SIZES})
  set(svg ${CMAKE_SOURCE_DIR}/dist/rp16-${size}.svg)
  if(NOT EXISTS ${svg})
    set(svg ${CMAKE_SOURCE_DIR}/dist/rp16.svg)
  endif()
  rp16_icon_png(${size} png)
  get_filename_component(dir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RP16_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
    DEPENDS ${svg} VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()
add_custom_target(rp16_icons ALL DEPENDS ${icon_pngs})

foreach(size ${RP16_ICON_SIZES})
  rp16_icon_png(${size} png)
  set_source_files_properties(${png} PROPERTIES QT_RESOURCE_ALIAS rp16-${size}.png)
endforeach()
qt_add_resources(rp16ui rp16_window_icon PREFIX /icons FILES ${icon_pngs})
