# Installs a Node generator's packages from its lock file into WORK, runs it
# (GENERATOR, generate.mjs by default) there with the output file and
# ARGUMENTS (a ;-list), and compares what it writes with the committed file
# COMMITTED. The files are deflated; the comparison is of the inflated bytes,
# which do not depend on the zlib build that Node carries.
find_program(NODE NAMES node nodejs REQUIRED)
find_program(NPM npm REQUIRED)
if(NOT GENERATOR)
    set(GENERATOR generate.mjs)
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The generator with the modules beside it that it may import.
file(GLOB scripts "${SOURCE}/*.mjs")
file(COPY "${SOURCE}/package.json" "${SOURCE}/package-lock.json" ${scripts} DESTINATION "${WORK}")
execute_process(COMMAND "${NPM}" ci --ignore-scripts --no-audit --no-fund
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "npm ci failed: ${result}")
endif()
get_filename_component(name "${COMMITTED}" NAME)
execute_process(COMMAND "${NODE}" ${GENERATOR} "${WORK}/${name}" ${ARGUMENTS}
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
execute_process(COMMAND "${NODE}" -e "
const { readFileSync } = require('node:fs');
const { inflateSync } = require('node:zlib');
const [a, b] = process.argv.slice(1).map((f) => inflateSync(readFileSync(f)));
if (!a.equals(b)) { console.error('the generated file differs from the committed one'); process.exit(1); }
console.log(a.length + ' bytes match');" "${WORK}/${name}" "${COMMITTED}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${COMMITTED} is not what the generator writes")
endif()
