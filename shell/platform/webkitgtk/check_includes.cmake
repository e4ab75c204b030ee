# cmake -DLAYER_DIR=<shell/platform/webkitgtk> -DCORE_INCLUDE_DIR=<shell/core/include> -P check_includes.cmake
#
# Fails when a file of the engine layer includes anything but its own
# headers ("<name>.h" beside it), the core's ("core/<name>.h"), the
# standard library's, GLib's and libsoup's, or when a file other than
# compat.h includes the engine's own header. The toolkit's headers (GTK,
# GDK) are refused, and so are another layer's and any relative path, so
# that the layer builds unchanged against the engine of either GTK.
set(library_headers glib.h glib-unix.h gio/gio.h gio/gsettingsbackend.h libsoup/soup.h)
set(engine_headers webkit2/webkit2.h webkit/webkit.h)

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/include_lines.cmake")

function(engine_layer_allows out file form header)
  get_filename_component(name "${file}" NAME)
  if(form STREQUAL "quoted")
    # The core's, or the layer's own.
    if((header MATCHES "^core/[A-Za-z0-9_]+\\.h$" AND EXISTS "${CORE_INCLUDE_DIR}/${header}")
       OR (header MATCHES "^[A-Za-z0-9_]+\\.h$" AND EXISTS "${LAYER_DIR}/${header}"))
      set(${out} TRUE PARENT_SCOPE)
    endif()
  else()
    list(FIND library_headers "${header}" library)
    list(FIND engine_headers "${header}" engine)
    # A standard library header (no extension), GLib's or libsoup's; the
    # engine in its one place.
    if(header MATCHES "^[a-z_]+$" OR NOT library EQUAL -1 OR (NOT engine EQUAL -1 AND name STREQUAL "compat.h"))
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

file(GLOB files "${LAYER_DIR}/*.h" "${LAYER_DIR}/*.cpp")
check_include_rule(
  engine_layer_allows
  "The engine layer includes what is not its own, the core's, the standard library's, GLib's or libsoup's (the engine only through compat.h)"
  ${files})
