# Configures and builds the consumer project with the program's compiler and build type, then
# runs it; any failure fails the test. Run with cmake -P and the -D definitions below.
#   SOURCE_DIR, BINARY_DIR: the consumer project and its build folder
#   KELVARO_SOURCE_DIR, KELVARO_BUILD_DIR: the program's checkout and its build folder
#   GENERATOR, BUILD_TYPE, C_COMPILER, CXX_COMPILER, ASAN: as the program's build has them
#   JOBS: the compilers the build runs at a time
#   BUILD_LC_ALL: the locale the program's build runs in, empty for none
#
# The consumer builds the program again inside its build folder, and still hands most of the
# work to the compiler cache: the cache keys on paths relative to the checkout, so the
# consumer builds from a mirror of the checkout, a folder of links to its entries, with the
# program's build folder at the place the program's own has in the checkout. Every path a
# compiler sees then reads as it does in the program's own build.

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed: ${result}")
    endif()
endfunction()

set(mirror ${BINARY_DIR}/checkout)
cmake_path(IS_PREFIX KELVARO_SOURCE_DIR ${KELVARO_BUILD_DIR} NORMALIZE build_in_checkout)
if(build_in_checkout)
    file(RELATIVE_PATH build_place ${KELVARO_SOURCE_DIR} ${KELVARO_BUILD_DIR})
else()
    set(build_place build)
endif()
string(REGEX REPLACE "/.*" "" build_entry ${build_place})
file(MAKE_DIRECTORY ${mirror})
file(GLOB entries RELATIVE ${KELVARO_SOURCE_DIR} ${KELVARO_SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
    if(NOT entry STREQUAL build_entry AND NOT entry STREQUAL ".git" AND NOT EXISTS ${mirror}/${entry})
        file(CREATE_LINK ${KELVARO_SOURCE_DIR}/${entry} ${mirror}/${entry} SYMBOLIC)
    endif()
endforeach()

if(BUILD_LC_ALL)
    set(ENV{LC_ALL} ${BUILD_LC_ALL})
else()
    unset(ENV{LC_ALL})
endif()
run("Configuring the consumer" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR}/build -G ${GENERATOR}
    -DKELVARO_SOURCE_DIR=${mirror} -DKELVARO_BINARY_DIR=${mirror}/${build_place}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_C_COMPILER=${C_COMPILER}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DKELVARO_ASAN=${ASAN})
run("Building the consumer" ${CMAKE_COMMAND} --build ${BINARY_DIR}/build --target consumer --parallel ${JOBS})
run("Loading an icon in the consumer" ${BINARY_DIR}/build/consumer -platform minimal)
