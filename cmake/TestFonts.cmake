# The fonts that the tests see: those of the font packages in packages.txt, whatever else the machine has installed or
# the user has configured, so that a verdict is the same on any machine. The build writes a fontconfig configuration
# of them into fonts/, with its cache beside it, and ctest gives it to every test and to what a test starts; wine.sh
# gives the Windows build's to Wine.
set(font_folder ${PROJECT_BINARY_DIR}/fonts)
set(font_config ${font_folder}/fonts.conf)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/packages.txt ${CMAKE_CURRENT_LIST_DIR}/test-fonts.conf.in /var/lib/dpkg/status)

# vorn_font_files(<files> <missing> <group>): the font files of the group's packages in packages.txt, and the packages
# whose fonts are not all there. The tests would fail for those, or pass with a face standing in.
function(vorn_font_files out missing group)
    file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/packages.txt lines REGEX "^${group} ")
    string(REGEX MATCHALL "fonts-[^ ;]+" packages "${lines}")
    set(found)
    set(absent)
    foreach(package IN LISTS packages)
        execute_process(COMMAND dpkg-query -L ${package} OUTPUT_VARIABLE listed RESULT_VARIABLE failed ERROR_QUIET)
        string(REPLACE "\n" ";" files "${listed}")
        list(FILTER files INCLUDE REGEX "\\.([oOtT][tT][fFcC])$")
        set(present)
        foreach(file IN LISTS files)
            if(EXISTS ${file})
                list(APPEND present ${file})
            endif()
        endforeach()
        if(failed OR NOT present OR NOT present STREQUAL files)
            list(APPEND absent ${package})
        endif()
        list(APPEND found ${present})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
    set(${missing} ${absent} PARENT_SCOPE)
endfunction()

# The product needs the build group's fonts; only the tests need the test group's, so a missing one stops them alone.
vorn_font_files(font_files missing build)
if(missing)
    message(FATAL_ERROR "The fonts of ${missing} are not installed as a whole: `./run` or `./test` installs them.")
endif()
vorn_font_files(test_font_files missing_test_fonts test)
list(APPEND font_files ${test_font_files})
if(missing_test_fonts)
    message(WARNING "The tests will not run: the fonts of ${missing_test_fonts} are not installed as a whole, "
        "which `./test` installs.")
endif()

set(font_dirs)
set(font_globs)
foreach(file IN LISTS font_files)
    get_filename_component(dir ${file} DIRECTORY)
    list(APPEND font_dirs "  <dir>${dir}</dir>")
    list(APPEND font_globs "      <glob>${file}</glob>")
endforeach()
list(REMOVE_DUPLICATES font_dirs)
list(JOIN font_dirs "\n" font_dirs)
list(JOIN font_globs "\n" font_globs)
set(font_cache ${font_folder}/cache)
configure_file(${CMAKE_CURRENT_LIST_DIR}/test-fonts.conf.in ${font_config} @ONLY)

# Fontconfig must see each of them, and only them. Building the cache here also spares the first tests doing it at once.
set(with_fonts ${CMAKE_COMMAND} -E env --unset=FONTCONFIG_SYSROOT FONTCONFIG_FILE=${font_config})
execute_process(COMMAND ${with_fonts} fc-cache COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${with_fonts} fc-list --format "%{file}\n" OUTPUT_VARIABLE seen COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" seen "${seen}")
list(REMOVE_DUPLICATES seen)
list(SORT seen)
list(SORT font_files)
if(NOT seen STREQUAL font_files)
    message(FATAL_ERROR "Fontconfig sees other fonts through ${font_config} than the packages hold:\n${seen}")
endif()

set(environment "set(ENV{FONTCONFIG_FILE} \"${font_config}\")\nunset(ENV{FONTCONFIG_SYSROOT})\n")
if(missing_test_fonts)
    set(environment "message(FATAL_ERROR \"The fonts of ${missing_test_fonts} are missing: ./test installs them.\")\n")
endif()
file(WRITE ${font_folder}/environment.cmake "${environment}")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${font_folder}/environment.cmake)
