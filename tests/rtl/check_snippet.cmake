# Compiles one RTL snippet with Free Pascal in Delphi mode, warnings counting
# as errors, runs it and compares what it prints with the expected output.
# Only line ends are normalised. Everything is written under WORK_DIR.
# INPUT, if that file exists, is the program's standard input; EXIT_CODE, if
# set, the code it must end with (0 otherwise).
# Include files a snippet names ({$I Name.inc}) come from include/ beside this
# script; the snippet must quote each of their lines, so a pupil can make them.
if(NOT FPC)
    message(FATAL_ERROR "fpc was not found; scripts/install-deps installs it")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(program "${WORK_DIR}/snippet")

set(include_dir "${CMAKE_CURRENT_LIST_DIR}/include")
file(READ "${SNIPPET}" source)
string(REGEX MATCHALL "{\\$(I|INCLUDE) +[A-Za-z0-9_]+\\.inc}" includes "${source}")
foreach(directive ${includes})
    string(REGEX REPLACE "^{\\$[A-Z]+ +(.*)}$" "\\1" name "${directive}")
    if(NOT EXISTS "${include_dir}/${name}")
        message(FATAL_ERROR "${SNIPPET} includes ${name}, which tests/rtl/include lacks")
    endif()
    file(STRINGS "${include_dir}/${name}" lines)
    foreach(line ${lines})
        string(FIND "${source}" "${line}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${SNIPPET} does not quote this line of ${name}:\n${line}")
        endif()
    endforeach()
endforeach()

execute_process(
    COMMAND "${FPC}" -Mdelphi -Sew "-Fi${include_dir}" "-FE${WORK_DIR}" "-FU${WORK_DIR}"
            "-o${program}" "${SNIPPET}"
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SNIPPET} does not compile:\n${log}")
endif()

# A program that reads gets its entry's input file on standard input; one
# that ends with another exit code on purpose names it in EXIT_CODE.
set(input_file /dev/null)
if(EXISTS "${INPUT}")
    set(input_file "${INPUT}")
endif()
if(NOT EXIT_CODE)
    set(EXIT_CODE 0)
endif()
execute_process(COMMAND "${program}" WORKING_DIRECTORY "${WORK_DIR}" INPUT_FILE "${input_file}"
    RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE errors)
if(NOT result EQUAL EXIT_CODE)
    message(FATAL_ERROR "The snippet ended with ${result} instead of ${EXIT_CODE}:\n${errors}")
endif()

file(READ "${EXPECTED}" expected)
if(expected STREQUAL "")
    message(FATAL_ERROR "${EXPECTED} is empty")
endif()
foreach(text expected printed)
    string(REPLACE "\r\n" "\n" ${text} "${${text}}")
    string(REPLACE "\r" "\n" ${text} "${${text}}")
endforeach()
if(NOT printed STREQUAL expected)
    message(FATAL_ERROR "The snippet prints\n${printed}\ninstead of\n${expected}")
endif()
