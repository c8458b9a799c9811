# Writes the seed games anew (GENERATOR, into OUT) and fails unless every
# file written is in the committed corpus (CORPUS) byte for byte: a change
# to a target's input, or to the games, that leaves the seeds stale shows
# here. Run by CTest as fuzz_seeds_current.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${OUT}" RESULT_VARIABLE written_rc OUTPUT_QUIET)
if(NOT written_rc EQUAL 0)
  message(FATAL_ERROR "fuzz_seed_games failed: ${written_rc}")
endif()
file(GLOB_RECURSE written RELATIVE "${OUT}" "${OUT}/*")
if(NOT written)
  message(FATAL_ERROR "fuzz_seed_games wrote no seed")
endif()
foreach(seed IN LISTS written)
  if(NOT EXISTS "${CORPUS}/${seed}")
    message(SEND_ERROR "seed ${seed} is not in fuzz/corpus: write the seeds again")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${seed}" "${CORPUS}/${seed}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(SEND_ERROR "seed ${seed} differs from fuzz/corpus: write the seeds again")
  endif()
endforeach()
