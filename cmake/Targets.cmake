include(GoogleTest)

function(vorn_subdirectories)
    foreach(folder IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# Sets `out` to the sources in and below the current folder.
function(vorn_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vorn_library(<name> <dependency>...): the current folder as a static library.
function(vorn_library name)
    vorn_sources(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC vorn_headers ${ARGN})
endfunction()

# vorn_install_as(<target> <file name> <folder>): puts a shared library where the product has it.
function(vorn_install_as target name folder)
    set_target_properties(${target} PROPERTIES
        PREFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${folder} RUNTIME_OUTPUT_DIRECTORY ${folder})
    if(NOT WIN32 AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()

# vorn_tests(<name> <dependency>...): the current folder as a test program. Each test runs in a process of its own.
function(vorn_tests name)
    vorn_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} vorn_test_support GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# vorn_tests_in_code_page(<name> <code page> <test>...): under Wine, those tests of the program once more where the
# system's code page is the one given, as a reader's in another country may be. Each test checks that it is.
function(vorn_tests_in_code_page name code_page)
    if(WIN32)
        list(JOIN ARGN ":" filter)
        gtest_discover_tests(${name} TEST_FILTER ${filter} TEST_SUFFIX ".InCodePage${code_page}"
            DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600 ENVIRONMENT VORN_CODE_PAGE=${code_page})
    endif()
endfunction()
