# The layers of src/, read from the one place they are written: the rank table in
# CONVENTIONS.md (between its "layer ranks" markers). Included by CMakeLists.txt (the game's
# folders, the private engine headers) and by CheckLayers.cmake (the rule itself).
#
# splotchly_read_layers(<CONVENTIONS.md>) sets, in the caller's scope:
#   LAYER_PREFIXES          every folder of the table ("engine/", "idle/numbers/", "race/", ...)
#   LAYER_RANK_<prefix>     its rank (0 = lowest) and LAYER_NAME_<prefix> its layer's name
#   SPLOTCHLY_GAME_FOLDERS  the top-level folders of the game (every one but engine and app)
# SPLOTCHLY_PRIVATE_ENGINE_HEADERS is the pattern of the engine's private headers: the game
# library's include root leaves them out and the check reports them outside engine/ and app/.
set(SPLOTCHLY_PRIVATE_ENGINE_HEADERS
    "^engine/([^/]+/)*detail/|^engine/render/gl/|^engine/platform/(desktop|android|web)/")

function(splotchly_read_layers conventions)
  if(NOT EXISTS "${conventions}")
    message(FATAL_ERROR "layers: no rank table at ${conventions}")
  endif()
  file(STRINGS "${conventions}" lines)
  set(inside FALSE)
  set(prefixes "")
  set(games "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<!-- layer ranks")
      set(inside TRUE)
      continue()
    elseif(line MATCHES "<!-- end of layer ranks")
      break()
    endif()
    # A row: | rank | layer | `folder/`, `folder/` | what it may include |
    if(NOT inside OR NOT line MATCHES "^\\| *([0-9]+) *\\| *([^|]+[^ |]) *\\| *([^|]+)\\|")
      continue()
    endif()
    set(rank "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    string(REGEX MATCHALL "`[a-z/]+/`" folders "${CMAKE_MATCH_3}")
    foreach(folder IN LISTS folders)
      string(REPLACE "`" "" folder "${folder}")
      list(APPEND prefixes "${folder}")
      set(LAYER_RANK_${folder} "${rank}" PARENT_SCOPE)
      set(LAYER_NAME_${folder} "${name}" PARENT_SCOPE)
      string(REGEX MATCH "^[^/]+" top "${folder}")
      if(NOT top STREQUAL "engine" AND NOT top STREQUAL "app")
        list(APPEND games "${top}")
      endif()
    endforeach()
  endforeach()
  if(NOT prefixes)
    message(FATAL_ERROR "layers: ${conventions} holds no rank table between its markers")
  endif()
  list(REMOVE_DUPLICATES games)
  set(LAYER_PREFIXES "${prefixes}" PARENT_SCOPE)
  set(SPLOTCHLY_GAME_FOLDERS "${games}" PARENT_SCOPE)
endfunction()

# The table's folder that holds `path` (the longest prefix), or "" outside every one.
function(splotchly_layer_of path out)
  set(best "")
  string(LENGTH "" best_length)
  foreach(prefix IN LISTS LAYER_PREFIXES)
    string(LENGTH "${prefix}" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL prefix AND length GREATER best_length)
      set(best "${prefix}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()
