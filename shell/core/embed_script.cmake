# cmake -DINPUT=<file.js> -DNAME=<identifier> -DHEADER=<core/x.h> -DOUTPUT=<file.cpp> -P embed_script.cmake
#
# Writes a C++ file that defines `const char* const NAME` (declared in
# HEADER) as the text of the script INPUT, byte for byte, so that a script
# the app injects is kept as JavaScript, where the linter and the formatter
# read it.
set(delimiter "orvalis_js")
file(READ "${INPUT}" script)
string(FIND "${script}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the end marker of the string it is embedded as: )${delimiter}\"")
endif()
file(WRITE "${OUTPUT}"
     "// Made by embed_script.cmake from ${NAME}'s script in the sources.\n"
     "#include \"${HEADER}\"\n\n"
     "namespace orvalis {\n\n"
     "const char* const ${NAME} = R\"${delimiter}(${script})${delimiter}\";\n\n"
     "}  // namespace orvalis\n")
