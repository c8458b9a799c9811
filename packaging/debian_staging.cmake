# Run by cpack on the staged files, before they are packed. CPACK_STRIP_FILES
# has stripped the program of its symbols; strip keeps the .comment section
# (the compiler's version) and the .note section, which Debian's packages
# drop as well.
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/games/*")
foreach(program IN LISTS programs)
  execute_process(
    COMMAND "${CPACK_ZEMBRA_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
