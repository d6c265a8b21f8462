# The level editor (editor.html): its page and a WebAssembly core that paints the game's pictures,
# checks a level with the level tool's checker and plays bot runs of it with the simulator.
#
# The core is built in a tree of its own (the web-editor preset): the lookahead bot plays its
# copies of a run on a second thread, so the core is compiled with threads, and threads need every
# library of the tree compiled with them. The game's page stays without them. A page with
# threads needs cross-origin isolation (the COOP and COEP headers tests/web/serve.mjs sends).
option(VO_WEB_EDITOR "Build the level editor's core and page (the web-editor preset)" OFF)
if(NOT VO_WEB_EDITOR)
  return()
endif()
if(NOT VO_WEB_THREADS)
  message(FATAL_ERROR "The level editor's core runs the lookahead's copies on a thread: "
                      "configure it with -DVO_WEB_THREADS=ON (the web-editor preset does)")
endif()
set(VO_EDITOR_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the editor's page is written")
set(VO_EDITOR_PAGE ${PROJECT_SOURCE_DIR}/src/app/web/editor)

add_executable(velvet-editor-core ${PROJECT_SOURCE_DIR}/src/app/web/EditorCore.cpp)
target_link_libraries(velvet-editor-core PRIVATE velvet_tools velvet_sim)
set_target_properties(velvet-editor-core PROPERTIES
  OUTPUT_NAME editor-core RUNTIME_OUTPUT_DIRECTORY ${VO_EDITOR_SITE} SUFFIX ".js")
# It runs in a web worker of the page; a run is played on a thread and the lookahead's copies on
# another, from a pool made before the first run. The settings after the tree's threads flags
# replace its test-sized memory and pool.
target_link_options(velvet-editor-core PRIVATE
  -sENVIRONMENT=web,worker -sMODULARIZE=1 -sEXPORT_NAME=EditorCore -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=128MB -sPTHREAD_POOL_SIZE=4 -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=['_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','stringToUTF8','lengthBytesUTF8','HEAPU8']")

# The page's own files go beside the core on every build.
file(GLOB VO_EDITOR_FILES CONFIGURE_DEPENDS ${VO_EDITOR_PAGE}/*)
add_custom_target(velvet-editor-page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VO_EDITOR_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VO_EDITOR_FILES} ${VO_EDITOR_SITE}/
  VERBATIM)
add_dependencies(velvet-editor-core velvet-editor-page)
