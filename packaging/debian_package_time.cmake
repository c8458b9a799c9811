# Read by cpack at its start. Every time in the package (the files, the
# archive members) is the time of the last commit, so that two packages of the
# same commit are byte-identical; a SOURCE_DATE_EPOCH given from outside wins.
# Outside a git checkout the package carries the time it was made.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND git -C "${CPACK_ZEMBRA_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_result ERROR_QUIET)
  if(git_result EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  endif()
endif()
