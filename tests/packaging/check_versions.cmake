# --version of each program prints "<program> <version of project()>" and
# exits with 0, with no display to open; the widget also answers it behind an
# argument it ignores, and answers --help in the language chosen or the
# system's.
# Arguments: -DPROGRAMS=<paths> -DVERSION=<version> -DWIDGET=<path>
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    --unset=QT_QPA_PLATFORM)

function(expect_output what expected)
    execute_process(COMMAND ${no_display} ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT out MATCHES "${expected}")
        message(FATAL_ERROR "${what}: status ${status}\nstdout: ${out}\nstderr: ${err}")
    endif()
endfunction()

string(REPLACE "." "\\." version_pattern "${VERSION}")
foreach(program IN LISTS PROGRAMS)
    get_filename_component(name ${program} NAME)
    expect_output("${name} --version" "^${name} ${version_pattern}\n$" ${program} --version)
endforeach()
expect_output("tidora --no-such-option --version" "^tidora ${version_pattern}\n$"
    ${WIDGET} --no-such-option --version)
# The help speaks the language chosen in the widget's menu, as the settings
# file beside a copy of the widget keeps it, else the system's: English in
# the C locale, Japanese when the UI languages put Japanese first. The file
# is only read.
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/widget-help")
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")
file(COPY "${WIDGET}" DESTINATION "${scratch}")
get_filename_component(widget_name "${WIDGET}" NAME)
set(widget "${scratch}/${widget_name}")
set(english "^Usage: [^\n]*tidora \\[options\\]\nA small desktop widget.*--version")
set(japanese "\n潮に合わせて予定を立てる.*旧暦の日.*--version")
set(in_c ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C.UTF-8)
set(in_japanese ${CMAKE_COMMAND} -E env LANGUAGE=ja LC_ALL=ja_JP.UTF-8)
expect_output("tidora --help" "${english}" ${in_c} ${widget} --help)
expect_output("tidora --help in Japanese" "${japanese}" ${in_japanese} ${widget} --help)
foreach(case IN ITEMS "en|in_japanese|english" "ja|in_c|japanese" "auto|in_japanese|japanese")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 choice)
    list(GET parts 1 system)
    list(GET parts 2 expected)
    set(settings "[Language]\r\nLanguage=${choice}\r\n")
    file(WRITE "${scratch}/Tidora.ini" "${settings}")
    file(SHA256 "${scratch}/Tidora.ini" before)
    expect_output("tidora --help with Language=${choice} (${system})" "${${expected}}"
        ${${system}} ${widget} --help)
    file(SHA256 "${scratch}/Tidora.ini" after)
    file(GLOB files RELATIVE "${scratch}" "${scratch}/*")
    list(SORT files)
    if(NOT after STREQUAL before OR NOT files STREQUAL "Tidora.ini;${widget_name}")
        message(FATAL_ERROR "tidora --help with Language=${choice} wrote to its folder: ${files}")
    endif()
endforeach()
file(REMOVE_RECURSE "${scratch}")
