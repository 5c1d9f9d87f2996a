# Runs the layering check on a small tree that breaks every rule once and expects each break
# to be reported; run by ctest as `layering_catches_bad_includes`.
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_CURRENT_LIST_DIR}/src -P ${CHECKER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(APPEND out "${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the layering check passed a tree full of bad includes:\n${out}")
endif()
set(expected
  "src/engine/log/GameAware.h: #include \"core/data/A.h\": the engine must not include"
  "src/race/Car.h: #include \"engine/render/gl/GlRenderer.h\": a private engine header"
  "src/race/Car.h: #include \"hub/Hub.h\": only the hub, scenes and the app include hub/"
  "folder cycle: core/data -> idle/economy -> core/data"
  "folder cycle: hub -> race -> hub")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "not reported: ${line}\nthe check said:\n${out}")
  endif()
endforeach()
foreach(fine "toolkit/Fine.h")
  string(FIND "${out}" "${fine}:" at)
  if(NOT at LESS 0)
    message(FATAL_ERROR "a sound include was reported: ${fine}\n${out}")
  endif()
endforeach()
message(STATUS "every bad include was reported")
