# Runs the layering check, with the rank table of CONVENTIONS.md, on a small tree that breaks
# every rule once and expects each break to be reported; run by ctest as `layering_catches_bad_includes`.
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_CURRENT_LIST_DIR}/src -P ${CHECKER}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(APPEND out "${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the layering check passed a tree full of bad includes:\n${out}")
endif()
set(expected
  "src/engine/log/GameAware.h: #include \"core/data/A.h\": engine/ (engine, rank 0) includes core/ (data, rank 2)"
  "src/race/Car.h: #include \"engine/render/gl/GlRenderer.h\": a private engine header"
  "src/race/Car.h: #include \"engine/platform/android/Jni.h\": a private engine header"
  "src/race/Car.h: #include \"hub/Hub.h\": race/ (race, idle, rank 5) includes hub/ (hub, rank 6): a folder includes only lower ranks (reach the hub through a port"
  "src/core/data/A.h: #include \"idle/economy/B.h\": core/ (data, rank 2) includes idle/economy/"
  "src/screens/Menu.h: #include \"race/Car.h\": screens/ (screens, rank 4) includes race/ (race, idle, rank 5)"
  "src/idle/screens/Shop.h: #include \"race/Car.h\": idle/ (race, idle, rank 5) includes race/ (race, idle, rank 5)"
  "src/extras/Odd.h: extras/ is in no layer"
  "folder cycle: core/data -> idle/economy -> core/data"
  "folder cycle: hub -> race -> hub")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "not reported: ${line}\nthe check said:\n${out}")
  endif()
endforeach()
foreach(fine "toolkit/Fine.h" "src/idle/screens/Shop.h: #include \"idle/numbers/Big.h\"")
  string(FIND "${out}" "${fine}" at)
  if(NOT at LESS 0)
    message(FATAL_ERROR "a sound include was reported: ${fine}\n${out}")
  endif()
endforeach()
message(STATUS "every bad include was reported")
