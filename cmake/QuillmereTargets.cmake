# Helpers every folder uses to declare its targets, so that warnings,
# sanitizers and the layering rules are set in one place.
#
# Layering: each library lists the lower targets it may use in DEPENDS.
# A target never names a higher one, so an include of a higher layer's
# header fails to build: src/platform knows nothing of the system, the
# optimizers know no window.

# Where the corpus tests and benchmarks look for the shared web site (read,
# never written) unless the environment variable QUILLMERE_CORPUS names
# another place.
set(QUILLMERE_CORPUS_DIR "${PROJECT_SOURCE_DIR}/../shared/corpus/web-folder")

add_library(quillmere_build_flags INTERFACE)
target_compile_options(quillmere_build_flags INTERFACE -Wall -Wextra)
# GCC 12 optimizing for release warns of overlapping copies and of
# uninitialized bytes inside std::string that cannot happen (known false
# positives of its inlining, gone in GCC 13).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(quillmere_build_flags INTERFACE $<$<CONFIG:Release>:-Wno-restrict -Wno-maybe-uninitialized>)
endif()
if(QUILLMERE_WARNINGS_AS_ERRORS)
  target_compile_options(quillmere_build_flags INTERFACE -Werror)
endif()
if(QUILLMERE_SANITIZE)
  target_compile_options(quillmere_build_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quillmere_build_flags INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(quillmere_build_flags INTERFACE QUILLMERE_SANITIZE=1)
endif()

# quillmere_add_library(<name> SOURCES <files...> [DEPENDS <targets...>])
# Declares the static library qm_<name> whose headers are reached from
# src/ ("platform/text/Strings.h").
function(quillmere_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(qm_${name} STATIC ${ARG_SOURCES})
  target_include_directories(qm_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qm_${name} PUBLIC ${ARG_DEPENDS} PRIVATE quillmere_build_flags)
endfunction()

# quillmere_add_test(<name> SOURCES <files...> [DEPENDS <targets...>])
# One GoogleTest executable, run headless through the shared test main. A
# test may take up to 15 minutes: the corpus checks run many times slower on
# a small, shared machine than here, and only a hang should end one.
function(quillmere_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE quillmere_test_main ${ARG_DEPENDS} quillmere_build_flags)
  target_compile_definitions(${name} PRIVATE QUILLMERE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()

# quillmere_add_benchmark(<name> SOURCES <files...> [DEPENDS <targets...>])
function(quillmere_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark_main ${ARG_DEPENDS} quillmere_build_flags)
endfunction()
