# --version of each program prints "<program> <version of project()>" and
# exits with 0, with no display to open; the widget also answers it behind an
# argument it ignores, and answers --help in the system's language.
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
# The help speaks the system's language: English in the C locale, Japanese
# when the UI languages put Japanese first.
expect_output("tidora --help" "^Usage: [^\n]*tidora \\[options\\]\nA small desktop widget.*--version"
    ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C.UTF-8 ${WIDGET} --help)
expect_output("tidora --help in Japanese" "\n潮に合わせて予定を立てる.*旧暦の日.*--version"
    ${CMAKE_COMMAND} -E env LANGUAGE=ja LC_ALL=ja_JP.UTF-8 ${WIDGET} --help)
