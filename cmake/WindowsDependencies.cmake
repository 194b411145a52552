# The dependencies of the Windows build, under the target names that the native build finds them by.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/windows-libraries.sh
    OUTPUT_VARIABLE libraries OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/windows-libraries.sh ${libraries}/complete)

# vorn_import(<target> [ARCHIVES <name>...] [LINKS <dependency>...] [DEFINITIONS <definition>...])
function(vorn_import target)
    cmake_parse_arguments(PARSE_ARGV 1 import "" "" "ARCHIVES;LINKS;DEFINITIONS")
    list(TRANSFORM import_ARCHIVES REPLACE ".+" "${libraries}/lib/lib\\0.a")
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${libraries}/include)
    target_link_libraries(${target} INTERFACE ${import_ARCHIVES} ${import_LINKS})
    target_compile_definitions(${target} INTERFACE ${import_DEFINITIONS})
endfunction()

# The engine.
vorn_import(fmt::fmt-header-only DEFINITIONS FMT_HEADER_ONLY)
vorn_import(spdlog::spdlog_header_only LINKS fmt::fmt-header-only Threads::Threads DEFINITIONS SPDLOG_FMT_EXTERNAL)

# The stand-ins.
vorn_import(PkgConfig::zlib LINKS z)
vorn_import(PkgConfig::jpeg ARCHIVES jpeg)
vorn_import(PkgConfig::lcms ARCHIVES lcms2)
vorn_import(PkgConfig::harfbuzz ARCHIVES harfbuzz harfbuzz-subset harfbuzz)
target_include_directories(PkgConfig::harfbuzz INTERFACE ${libraries}/include/harfbuzz)
vorn_import(PkgConfig::qpdf ARCHIVES qpdf LINKS PkgConfig::jpeg PkgConfig::zlib advapi32)

# The tool and the tests.
vorn_import(CLI11::CLI11)
vorn_import(nlohmann_json::nlohmann_json)
vorn_import(GTest::gtest ARCHIVES gtest)
vorn_import(GTest::gtest_main ARCHIVES gtest_main LINKS GTest::gtest)
vorn_import(GTest::gmock ARCHIVES gmock LINKS GTest::gtest)
