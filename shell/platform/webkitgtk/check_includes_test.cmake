# cmake -DCHECK=<check_includes.cmake> -DCORE_INCLUDE_DIR=<shell/core/include> -DWORK_DIR=<dir> -P check_includes_test.cmake
#
# The engine layer's include rule, case by case: a folder holding compat.h
# and one file with one include line is checked, and the check must pass
# or fail as the case says.
set(cases
    "x.cpp|#include <string>|pass"
    "x.cpp|#include <glib.h>|pass"
    "x.cpp|#include <libsoup/soup.h>|pass"
    "x.cpp|#include \"compat.h\"|pass"
    "x.cpp|#include \"core/result.h\"|pass"
    "compat.h|#include <webkit2/webkit2.h>|pass"
    "compat.h|#include <webkit/webkit.h>|pass"
    "x.cpp|#include <webkit2/webkit2.h>|fail"
    "x.h|#include <webkit/webkit.h>|fail"
    "x.cpp|#include <gtk/gtk.h>|fail"
    "x.h|#include <gdk/gdk.h>|fail"
    "x.cpp|#include <gdk-pixbuf/gdk-pixbuf.h>|fail"
    "x.cpp|#include \"gtk3/window.h\"|fail"
    "x.cpp|#include \"../gtk3/window.h\"|fail"
    "x.cpp|#include \"core/no_such_header.h\"|fail"
    "x.cpp|#include \"no_such_header.h\"|fail"
    "x.cpp|#include GTK_HEADER|fail")
set(failures "")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  set(dir "${WORK_DIR}/layer")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${dir}/compat.h" "#pragma once\n")
  file(APPEND "${dir}/${file}" "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DLAYER_DIR=${dir} -DCORE_INCLUDE_DIR=${CORE_INCLUDE_DIR} -P ${CHECK}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(outcome pass)
  else()
    set(outcome fail)
  endif()
  if(NOT outcome STREQUAL expected)
    list(APPEND failures "${file}: ${line}: expected to ${expected}, did ${outcome}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}/layer")
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The engine layer's include rule:\n  ${text}")
endif()
message(STATUS "The engine layer's include rule: every case as expected")
