# Read by cpack at its start. Every time in the package (the files, the
# archive members) is the time of the last commit, so that two packages of the
# same commit are byte-identical; outside a git checkout it is the time of
# the changelog's latest entry. A SOURCE_DATE_EPOCH given from outside wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND git -C "${CPACK_ZEMBRA_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE package_time OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE time_result ERROR_QUIET)
  if(NOT time_result EQUAL 0 OR NOT package_time MATCHES "^[0-9]+$")
    execute_process(
      COMMAND dpkg-parsechangelog -l "${CPACK_ZEMBRA_SOURCE_DIR}/packaging/debian/changelog"
              -STimestamp
      OUTPUT_VARIABLE package_time OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE time_result ERROR_QUIET)
  endif()
  if(time_result EQUAL 0 AND package_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${package_time}")
  endif()
endif()
