# Configures and builds the consumer project with the program's compiler and build type, then
# runs it; any failure fails the test. Run with cmake -P and the -D definitions below.
#   SOURCE_DIR, BINARY_DIR: the consumer project and its build folder
#   KELVARO_SOURCE_DIR, KELVARO_BINARY_DIR: the program and where the consumer builds it
#   GENERATOR, BUILD_TYPE, C_COMPILER, CXX_COMPILER, LAUNCHER, ASAN: as the program's build has them
#   BUILD_LC_ALL: the locale the program's build runs in, empty for none

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed: ${result}")
    endif()
endfunction()

if(BUILD_LC_ALL)
    set(ENV{LC_ALL} ${BUILD_LC_ALL})
else()
    unset(ENV{LC_ALL})
endif()
run("Configuring the consumer" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR}
    -DKELVARO_SOURCE_DIR=${KELVARO_SOURCE_DIR} -DKELVARO_BINARY_DIR=${KELVARO_BINARY_DIR}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_C_COMPILER=${C_COMPILER}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_C_COMPILER_LAUNCHER=${LAUNCHER}
    -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER} -DKELVARO_ASAN=${ASAN})
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
run("Building the consumer" ${CMAKE_COMMAND} --build ${BINARY_DIR} --target consumer --parallel ${jobs})
run("Loading an icon in the consumer" ${BINARY_DIR}/consumer -platform minimal)
