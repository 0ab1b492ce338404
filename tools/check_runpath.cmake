# Fails when a binary's RUNPATH or RPATH has an empty entry. The dynamic
# loader reads an empty entry as the current folder, so such a program would
# load a library planted wherever it is started from.
#
#   cmake -DREADELF=<readelf> -DBINARIES=<file;file;...> -P check_runpath.cmake
foreach(binary IN LISTS BINARIES)
    execute_process(COMMAND ${READELF} -d ${binary}
        OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${READELF} -d ${binary} failed")
    endif()
    string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" path "${entry}")
        # Empty: nothing at all, a leading or trailing colon, or two in a row.
        if(path STREQUAL "" OR path MATCHES "^:|:$|::")
            message(SEND_ERROR "${binary}: empty search-path entry in [${path}]")
        endif()
    endforeach()
endforeach()
