# cmake -DCORE_DIR=<shell/core> -P check_includes.cmake
#
# Fails when a file of the core includes anything but the core's own headers
# ("core/<name>.h", existing under include/core), the standard library's
# headers, the POSIX headers listed below, or Brotli's. GTK, WebKit,
# GLib, a backend's or the app's headers, and any relative path ("../x.h",
# "x.h") are refused, so the core stays buildable for every backend.
# The download folders need the POSIX file-system calls relative to an open
# folder (mkdirat, fstatat, fdopendir) and flock (sys/file.h, a liveness
# mark the kernel drops with the process).
set(posix_headers pthread.h fcntl.h unistd.h limits.h sys/stat.h sys/file.h dirent.h)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/include_lines.cmake")

function(core_allows out file form header)
  if(form STREQUAL "quoted")
    if(header MATCHES "^core/[A-Za-z0-9_]+\\.h$" AND EXISTS "${CORE_DIR}/include/${header}")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  else()
    list(FIND posix_headers "${header}" known)
    # Brotli, a standard library header (no extension) or a listed POSIX one.
    if(header MATCHES "^brotli/[a-z_]+\\.h$" OR header MATCHES "^[a-z_]+$" OR NOT known EQUAL -1)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

file(GLOB_RECURSE files "${CORE_DIR}/include/*" "${CORE_DIR}/src/*")
check_include_rule(core_allows "The core includes what is not the core's, the standard library's or Brotli's" ${files})
