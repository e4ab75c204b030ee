# include_lines(<out-var> <file>...)
#
# Every #include line of the files, as list entries "<file>|<form>|<header>":
# <form> is "quoted" ("x.h"), "angled" (<x.h>) or "other" (a macro or
# anything else, with the whole line as <header>). The layers' include rules
# classify these entries; the reading of the lines is written once, here.
function(include_lines out)
  set(entries "")
  foreach(file IN LISTS ARGN)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]*)\"")
        list(APPEND entries "${file}|quoted|${CMAKE_MATCH_1}")
      elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]*)>")
        list(APPEND entries "${file}|angled|${CMAKE_MATCH_1}")
      else()
        list(APPEND entries "${file}|other|${line}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# split_include_entry(<entry> <file-var> <form-var> <header-var>)
macro(split_include_entry entry file_var form_var header_var)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" _include_entry "${entry}")
  set(${file_var} "${CMAKE_MATCH_1}")
  set(${form_var} "${CMAKE_MATCH_2}")
  set(${header_var} "${CMAKE_MATCH_3}")
endmacro()

# check_include_rule(<allows> <rule> <file>...)
#
# Fails, naming <rule> and every line refused, when an #include line of the
# files is not allowed: the function <allows>, called as
# <allows>(<out-var> <file> <form> <header>) for each quoted or angled
# line, sets <out-var> to whether the layer's rule allows it; a line of
# another form (a macro) is always refused, since no rule can tell what it
# names. What each layer allows is its own; reading and reporting is here.
function(check_include_rule allows rule)
  # A refused line is shown as written: its header between the form's marks.
  set(opening_quoted "\"")
  set(closing_quoted "\"")
  set(opening_angled "<")
  set(closing_angled ">")
  include_lines(entries ${ARGN})
  set(violations "")
  foreach(entry IN LISTS entries)
    split_include_entry("${entry}" file form header)
    set(allowed FALSE)
    if(form STREQUAL "quoted" OR form STREQUAL "angled")
      cmake_language(CALL ${allows} allowed "${file}" "${form}" "${header}")
    endif()
    if(NOT allowed)
      list(APPEND violations "${file}: ${opening_${form}}${header}${closing_${form}}")
    endif()
  endforeach()
  if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "${rule}:\n  ${text}")
  endif()
endfunction()
