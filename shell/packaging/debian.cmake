# The Debian package: one binary package "orvalis" holding the `app`
# component, installed under /usr, with the executable stripped.
#
# Depends is written out by hand rather than computed at packaging time, so
# the package never picks up whatever happens to be on the build machine;
# tests/packaging checks it against dpkg-shlibdeps on the built executable.

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "orvalis")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Orvalis")
set(CPACK_PACKAGE_CONTACT "Orvalis Maintainers <maintainers@orvalis.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Local-only desktop investing simulation app")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvalis is a local-only investing simulation command center for individual\n"
    "investors who rehearse a rule-based, small-account plan. It works offline:\n"
    "the whole interface is built into the program, nothing is fetched from a\n"
    "network, no telemetry is sent, no brokerage credentials are stored and no\n"
    "trade is placed. The only files it writes are the CSV exports you ask for.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# The control file's Description: the summary line, then this text.
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES TRUE)
# Only the application's own install rules, whatever else the tree installs.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};app;/")

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvalis.io/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# Debian 12 runtime libraries the executable links against directly
# (objdump -p's NEEDED, each file's package from dpkg -S): the toolkit's
# own, one list per ORVALIS_TOOLKIT, then those both builds link.
set(ORVALIS_DEB_DEPENDS_gtk3
    "libwebkit2gtk-4.1-0 (>= 2.40.0)"
    "libjavascriptcoregtk-4.1-0 (>= 2.40.0)"
    "libgtk-3-0 (>= 3.24.0)"
    "libgdk-pixbuf-2.0-0 (>= 2.40.0)")
set(ORVALIS_DEB_DEPENDS_gtk4
    "libwebkitgtk-6.0-4 (>= 2.40.0)"
    "libjavascriptcoregtk-6.0-1 (>= 2.40.0)"
    "libgtk-4-1 (>= 4.8.0)"
    "libx11-6 (>= 2:1.7.0)")
set(ORVALIS_DEB_DEPENDS_common
    "libsoup-3.0-0 (>= 3.0.0)"
    "libglib2.0-0 (>= 2.74.0)"
    "libbrotli1 (>= 1.0.9)"
    "libstdc++6 (>= 12)"
    "libgcc-s1 (>= 3.0)"
    "libc6 (>= 2.34)")
set(ORVALIS_DEB_DEPENDS ${ORVALIS_DEB_DEPENDS_${ORVALIS_TOOLKIT}} ${ORVALIS_DEB_DEPENDS_common})
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${ORVALIS_DEB_DEPENDS})
# The icon theme's triggers refresh the icon cache on install and removal;
# Inter is the page's first font, and without it the sidebar's longer labels
# wrap in the fallback sans-serif.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, fonts-inter")

include(CPack)
