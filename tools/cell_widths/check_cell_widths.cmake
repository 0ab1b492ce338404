# Writes the cell width table anew and compares it with the committed one.
# -DGENERATOR=<tidora-make-cell-widths> -DCOMMITTED=<cli/cell_widths.inc>
# -DOUTPUT=<file to write>
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${COMMITTED} is not what the generator writes; "
                        "`cmake --build <dir> --target regenerate-cell-widths` writes it anew")
endif()
