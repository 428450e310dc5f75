# The Run Time Library entries that have a page: those whose three files
# (E.txt, E_Output.txt, E_Description.txt) are all in the content folder.
# The glob is checked again at every build, so a file that lands or goes
# reconfigures the tree.
set(CODALUNE_RTL_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content/Code Examples/Run Time Library (RTL)")

function(codalune_rtl_pages out_var)
    file(GLOB _files CONFIGURE_DEPENDS "${CODALUNE_RTL_CONTENT_DIR}/*.txt")
    set(_pages "")
    foreach(_path ${_files})
        get_filename_component(_file "${_path}" NAME)
        if(_file MATCHES "^(.+)_Description\\.txt$")
            set(_entry "${CMAKE_MATCH_1}")
            if(EXISTS "${CODALUNE_RTL_CONTENT_DIR}/${_entry}.txt"
               AND EXISTS "${CODALUNE_RTL_CONTENT_DIR}/${_entry}_Output.txt")
                list(APPEND _pages "${_entry}")
            endif()
        endif()
    endforeach()
    list(SORT _pages)
    set(${out_var} "${_pages}" PARENT_SCOPE)
endfunction()
