# Everything comes from Debian's packages; cmake/packages.txt lists them.
find_package(Threads REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/TestFonts.cmake)

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsDependencies.cmake)
    return()
endif()

find_package(PkgConfig REQUIRED)

# The engine.
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

# The stand-ins.
pkg_check_modules(qpdf REQUIRED IMPORTED_TARGET libqpdf)
pkg_check_modules(harfbuzz REQUIRED IMPORTED_TARGET harfbuzz harfbuzz-subset)
pkg_check_modules(fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(lcms REQUIRED IMPORTED_TARGET lcms2)
pkg_check_modules(jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)

# The tool and the tests.
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
