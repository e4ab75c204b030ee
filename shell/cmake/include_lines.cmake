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
