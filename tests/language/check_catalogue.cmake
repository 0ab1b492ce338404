# For each catalogue: runs lupdate over the sources into a copy of the
# committed file and fails when the copy differs from it (a text of the
# sources missing from the catalogue, or one the sources no longer have), or
# when a text that needs a translation has none:
# - in the English catalogue (en), every text;
# - in any other (ja), the texts written in English: those whose source has
#   Latin letters and no Japanese character (kana, kanji, the CJK symbols and
#   the full-width forms). A text written in Japanese is shown as written.
# Usage: cmake -DLUPDATE=… -DSOURCE_DIR=… -DFOLDERS=a;b -DOPTIONS=…
#        -DTS_FILES=x.ts;y.ts -DLANGUAGES=en;ja -DSOURCE_LANGUAGES=ja;en -DWORK=…
#        -P check_catalogue.cmake

# Whether `text`, as UTF-8, holds a character of U+3000–U+9FFF (lead bytes
# E3 to E9), U+F900–U+FAFF or U+FF00–U+FFFF (EF A4 to EF AB, EF BC to EF BF).
# The pattern reads the hexadecimal digits in pairs from the start, so that
# it only meets whole bytes.
function(has_japanese text result)
    string(HEX "${text}" hex)
    if(hex MATCHES "^(..)*(e[3-9]|ef(a[4-9ab]|b[c-f]))")
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(ts language source_language IN ZIP_LISTS TS_FILES LANGUAGES SOURCE_LANGUAGES)
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(COMMAND ${LUPDATE} ${FOLDERS} ${OPTIONS} -source-language ${source_language}
            -target-language ${language} -ts ${copy}
        WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
    endif()
    file(READ ${ts} committed)
    file(READ ${copy} updated)
    if(NOT committed STREQUAL updated)
        execute_process(COMMAND diff -u ${ts} ${copy} OUTPUT_VARIABLE difference)
        string(APPEND failures "${name} is not up to date with the sources; run "
            "`cmake --build build --target update_translations` and translate:\n${difference}\n")
        continue()
    endif()

    # One item per message: the list separator in the text is set apart
    # first, as the messages' own semicolons would split them.
    string(REPLACE ";" "&#59;" text "${updated}")
    string(REPLACE "</message>" ";" messages "${text}")
    set(missing "")
    foreach(message IN LISTS messages)
        if(NOT message MATCHES "<source>([^<]*)</source>")
            continue()
        endif()
        set(source "${CMAKE_MATCH_1}")
        set(shown "${CMAKE_MATCH_1}")
        if(NOT message MATCHES "<translation type=\"unfinished\"" AND
           NOT message MATCHES "<translation>[ \t\r\n]*(<numerusform></numerusform>[ \t\r\n]*)*</translation>")
            continue()
        endif()
        if(NOT language STREQUAL "en")
            foreach(entity IN ITEMS "&lt;" "&gt;" "&amp;" "&apos;" "&quot;" "&#59;")
                string(REPLACE "${entity}" " " source "${source}")
            endforeach()
            has_japanese("${source}" japanese)
            if(japanese OR NOT source MATCHES "[A-Za-z]")
                continue()
            endif()
        endif()
        string(APPEND missing "  ${shown}\n")
    endforeach()
    if(missing)
        string(REPLACE "&#59;" ";" missing "${missing}")
        string(APPEND failures "${name}: texts without a translation:\n${missing}")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
