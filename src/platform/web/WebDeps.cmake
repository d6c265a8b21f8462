# What the web build takes from Debian instead of find_package: the emscripten toolchain looks
# for packages inside its own system root only, and Debian's header-only libraries live in
# /usr/include beside glibc's headers, which must never reach the web compiler. A folder of
# links holds just those libraries.
set(VO_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${VO_WEB_INCLUDE})
foreach(dir nlohmann CLI stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "The web build needs /usr/include/${dir}: run scripts/setup.sh or "
                        "apt-get install nlohmann-json3-dev libcli11-dev libstb-dev")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${VO_WEB_INCLUDE}/${dir} SYMBOLIC)
endforeach()

# The standard coroutine names over the toolchain's experimental ones.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A finished task hands control straight to the task awaiting it (a coroutine handle returned
# from its final suspend); on WebAssembly that is a tail call, which every current browser and
# node 20 run.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# The game reads its files with a few guarded parsers that catch; catching stays on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The game's page is built for size: the WebAssembly is most of a first visit, and on a phone's
# network every 100 kB is a tenth of a second before the first frame. Two libraries are built
# for speed: the art (-O2, which paints as fast as -O3 in 12 kB less), whose painting of the
# start screen's pictures is most of the work before that frame and takes about twice as long
# built for size, and the web back end (-O3), whose text drawing is as slow built for size and
# which this clang, so built, made draw nothing but the backdrop's colour. (emcc takes -Os over
# a later -O3, so the flag is put on each library that wants it, in src/CMakeLists.txt, rather
# than taken back on the others.)
# The tests and the level editor's core, whose bots want speed, are built for speed.
option(VO_WEB_FOR_SIZE "Build the game's page for size (-Os), but for its art and back end" ON)
if(VO_WEB_FOR_SIZE)
  set(VO_WEB_SIZE_FLAGS -Os)
  set(VO_WEB_ART_FLAGS -O2)
  add_link_options(-Os)
else()
  set(VO_WEB_SIZE_FLAGS "")
  set(VO_WEB_ART_FLAGS "")
endif()

add_library(vo_web_headers INTERFACE)
target_include_directories(vo_web_headers SYSTEM INTERFACE ${VO_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS vo_web_headers)
add_library(CLI11::CLI11 ALIAS vo_web_headers)

# Threads only for the test build, which runs under node (worker threads); the game in a page
# has no threads, since shared memory would need cross-origin isolation on every host it is
# served from.
option(VO_WEB_THREADS "Compile the web build with threads (the tests under node)" OFF)
add_library(vo_web_threads INTERFACE)
if(VO_WEB_THREADS)
  add_compile_options(-pthread)
  # A thread is started synchronously only from the pool's workers made before main(): a run
  # asking for more than the pool holds waits for a worker that never comes. The simulator's
  # tests ask for one thread per core (std::thread::hardware_concurrency(), which node answers
  # with the machine's core count), so the pool is as large as that and never less than eight.
  add_link_options(-pthread "-sPTHREAD_POOL_SIZE=Math.max(8,require('os').cpus().length+2)"
                   -sINITIAL_MEMORY=512MB)
endif()
add_library(Threads::Threads ALIAS vo_web_threads)

if(VO_BUILD_TESTS)
  if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(FATAL_ERROR "The web tests build GoogleTest from its source: apt-get install googletest")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest's own build names its targets GTest::gtest and GTest::gtest_main already.
endif()
