# The browser build of the game, written into SPLOTCHLY_WEB_SITE (build/web): the page of our
# own (index.html), splotchly.js and splotchly.wasm, and splotchly.data with the assets and the
# font preloaded into the page's file system.
set(SPLOTCHLY_WEB_SITE "${SPLOTCHLY_ROOT}/build/web" CACHE PATH "Where the browser build is written")
set(SPLOTCHLY_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
    "The face the browser build ships (fonts-dejavu-core)")
set(web_src "${SPLOTCHLY_ROOT}/src/app/web")

add_executable(splotchly src/app/web/WebMain.cpp)
target_link_libraries(splotchly PRIVATE splotchly_app splotchly_engine_internal)
set_target_properties(splotchly PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SPLOTCHLY_WEB_SITE}"
                      LINK_DEPENDS "${web_src}/pre.js")
target_link_options(splotchly PRIVATE
  "SHELL:--preload-file ${SPLOTCHLY_ROOT}/assets@/assets"
  "SHELL:--preload-file ${SPLOTCHLY_WEB_FONT}@/fonts/DejaVuSans.ttf"
  "SHELL:--pre-js ${web_src}/pre.js"
  -lidbfs.js
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS']")
add_custom_command(TARGET splotchly POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${web_src}/index.html" "${SPLOTCHLY_WEB_SITE}/index.html"
  COMMENT "Copying the page")
