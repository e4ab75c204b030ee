# orvalis_include_rule(<target> FILES <file>... ARGS <-Dname=value>... COMMENT <text>)
#
# A layer's include rule as a build step: the check_includes.cmake beside
# the calling CMakeLists.txt runs over FILES (with ARGS) before <target>
# compiles, and again whenever one of them or the check changes; a
# violation fails the build. Other targets built from the layer's files
# wait for it through the custom target <target>_includes.
function(orvalis_include_rule target)
  cmake_parse_arguments(PARSE_ARGV 1 rule "" "COMMENT" "FILES;ARGS")
  set(check "${CMAKE_CURRENT_SOURCE_DIR}/check_includes.cmake")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.checked")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} ${rule_ARGS} -P "${check}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${rule_FILES} "${check}" "${PROJECT_SOURCE_DIR}/cmake/include_lines.cmake"
    COMMENT "${rule_COMMENT}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_includes)
endfunction()
