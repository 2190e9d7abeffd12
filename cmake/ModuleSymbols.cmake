# cmake -DNM=nm -DMODULE=module.so -DOUTPUT=file -P ModuleSymbols.cmake
# Writes the linker's dynamic list of every symbol MODULE names, defined or
# not: a program linked with it exports, of all it defines, exactly what the
# module binds to, so that the module uses the program's one copy of each.
# Exporting everything instead would put over a thousand symbols in the
# program's dynamic table, all paged in at start and searched on each look-up.
execute_process(COMMAND ${NM} -D --format=posix ${MODULE}
  OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(list "{\n")
foreach(line IN LISTS lines)
  # "name[@version] type [value size]": the version is the library's.
  string(REGEX MATCH "^[^ @]+" name "${line}")
  string(APPEND list "  ${name};\n")
endforeach()
string(APPEND list "};\n")
file(WRITE ${OUTPUT}.new "${list}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
