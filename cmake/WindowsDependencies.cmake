# The dependencies of the Windows build, under the target names that the native build finds them by.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/windows-libraries.sh
    OUTPUT_VARIABLE libraries OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/windows-libraries.sh ${libraries}/complete)

# vorn_import(<target> [ARCHIVE <name>] [LINKS <dependency>...] [DEFINITIONS <definition>...])
function(vorn_import target)
    cmake_parse_arguments(PARSE_ARGV 1 import "" ARCHIVE "LINKS;DEFINITIONS")
    if(import_ARCHIVE)
        add_library(${target} STATIC IMPORTED)
        set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${libraries}/lib/lib${import_ARCHIVE}.a)
    else()
        add_library(${target} INTERFACE IMPORTED)
    endif()
    target_include_directories(${target} INTERFACE ${libraries}/include)
    target_link_libraries(${target} INTERFACE ${import_LINKS})
    target_compile_definitions(${target} INTERFACE ${import_DEFINITIONS})
endfunction()

# The engine.
vorn_import(fmt::fmt-header-only DEFINITIONS FMT_HEADER_ONLY)
vorn_import(spdlog::spdlog_header_only LINKS fmt::fmt-header-only Threads::Threads DEFINITIONS SPDLOG_FMT_EXTERNAL)

# The stand-ins.
vorn_import(PkgConfig::zlib LINKS z)
vorn_import(PkgConfig::jpeg ARCHIVE jpeg)
vorn_import(PkgConfig::lcms ARCHIVE lcms2)
vorn_import(PkgConfig::harfbuzz ARCHIVE harfbuzz
    LINKS ${libraries}/lib/libharfbuzz-subset.a ${libraries}/lib/libharfbuzz.a)
target_include_directories(PkgConfig::harfbuzz INTERFACE ${libraries}/include/harfbuzz)
vorn_import(PkgConfig::qpdf ARCHIVE qpdf LINKS PkgConfig::jpeg PkgConfig::zlib advapi32)

# The tool and the tests.
vorn_import(CLI11::CLI11)
vorn_import(nlohmann_json::nlohmann_json)
vorn_import(GTest::gtest ARCHIVE gtest)
vorn_import(GTest::gtest_main ARCHIVE gtest_main LINKS GTest::gtest)
vorn_import(GTest::gmock ARCHIVE gmock LINKS GTest::gtest)
