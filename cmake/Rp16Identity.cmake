# Who the project is to a desktop and a package manager. Placeholders until
# the project has a domain and addresses of its own: a maintainer sets them
# with -D at configure time, and tools/package.sh passes them through.
set(RP16_APP_ID "org.example.rp16" CACHE STRING
  "Reverse-DNS id: the AppStream component, the desktop entry's file name, the program's desktop file name")
set(RP16_MAINTAINER "rp16 developers <rp16@example.org>" CACHE STRING "Maintainer of the Debian packages")
set(RP16_HOMEPAGE "https://rp16.example.org/" CACHE STRING "The project's home page")
set(RP16_BUG_TRACKER "https://rp16.example.org/issues" CACHE STRING "Where users report bugs")
set(RP16_SCREENSHOT_URL "https://rp16.example.org/screenshots" CACHE STRING
  "Where dist/screenshots/*.png are published, for the AppStream metainfo")

# The sizes the window icon and the icon theme get as PNG, drawn from the SVGs
# in dist/ at build time (dist/icons.cmake) into the build tree's
# share/icons, laid out as they are installed.
set(RP16_ICON_SIZES 16 24 32 48 64 128 256)
set(RP16_ICON_THEME_DIR ${CMAKE_BINARY_DIR}/share/icons/hicolor)
function(rp16_icon_png size out)
  set(${out} ${RP16_ICON_THEME_DIR}/${size}x${size}/apps/rp16.png PARENT_SCOPE)
endfunction()
