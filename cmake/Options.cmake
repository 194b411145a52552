set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(VORN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VORN_FUZZ "Build the targets in fuzz/ with libFuzzer; needs clang" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A library with a "unique" symbol can never be unloaded.
    add_compile_options(-fno-gnu-unique)
endif()

if(WIN32)
    # Office's process has no MinGW runtime, so each module carries its own, and exports none of it. Exceptions cross
    # modules all the same; only std::uncaught_exceptions, which each runtime counts for itself, must not be relied on.
    add_link_options(-static LINKER:--exclude-libs,ALL)
    add_compile_options(-Wa,-mbig-obj)
else()
    # As in a DLL, a library's calls to its own functions are final. They can be inlined, and loading resolves none.
    add_compile_options("$<$<CONFIG:Release>:-fno-semantic-interposition;-fvisibility-inlines-hidden>")
    add_link_options($<$<CONFIG:Release>:LINKER:-Bsymbolic-functions>)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 17)
    # Each library has its own copy of a class's table, so a cast must not go by its address. And std::stable_sort of
    # libstdc++ 12 calls a function that it has deprecated itself.
    add_compile_options(-fno-assume-unique-vtables -Wno-deprecated-declarations)
endif()

if(VORN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(VORN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The build tree is laid out as an installed product.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(VORN_SUITE_DIR ${PROJECT_BINARY_DIR}/Lumbrel/x64)
set(VORN_OFFICE_DIR ${PROJECT_BINARY_DIR}/Folvane/Office/x64)
