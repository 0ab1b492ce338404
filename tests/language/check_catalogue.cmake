# Runs lupdate over the sources into a copy of the committed catalogue and
# fails when the copy differs from it (a text of the sources missing from
# the catalogue, or one the sources no longer have) or when any text lacks
# its translation.
# Usage: cmake -DLUPDATE=… -DSOURCE_DIR=… -DFOLDERS=a;b -DOPTIONS=… -DTS=… -DWORK=… -P check_catalogue.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} ${FOLDERS} ${OPTIONS} -ts ${copy}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
file(READ ${TS} committed)
file(READ ${copy} updated)
if(NOT committed STREQUAL updated)
    execute_process(COMMAND diff -u ${TS} ${copy} OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "${name} is not up to date with the sources; run "
        "`cmake --build build --target update_translations` and translate:\n${difference}")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" missing "${updated}")
if(missing)
    list(LENGTH missing count)
    message(FATAL_ERROR "${name}: ${count} texts without a translation:\n${missing}")
endif()
