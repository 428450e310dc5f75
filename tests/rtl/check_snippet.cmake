# Compiles one RTL snippet with Free Pascal in Delphi mode, warnings counting
# as errors, runs it and compares what it prints with the expected output.
# Only line ends are normalised. Everything is written under WORK_DIR.
if(NOT FPC)
    message(FATAL_ERROR "fpc was not found; scripts/install-deps installs it")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(program "${WORK_DIR}/snippet")

execute_process(
    COMMAND "${FPC}" -Mdelphi -Sew "-FE${WORK_DIR}" "-FU${WORK_DIR}" "-o${program}" "${SNIPPET}"
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SNIPPET} does not compile:\n${log}")
endif()

execute_process(COMMAND "${program}" WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The snippet ended with ${result}:\n${errors}")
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
