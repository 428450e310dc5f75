# Installed layout, relocatable: the executable in bin/, the browser plugin in
# the library folder, the content in share/codalune (ContentRoot finds it from
# the executable). On Windows everything stays beside the executable.
include(GNUInstallDirs)
if(WIN32)
    set(CODALUNE_INSTALL_CONTENTDIR ${CMAKE_INSTALL_BINDIR})
    set(CODALUNE_INSTALL_PLUGINDIR ${CMAKE_INSTALL_BINDIR})
else()
    set(CODALUNE_INSTALL_CONTENTDIR ${CMAKE_INSTALL_DATADIR}/codalune)
    set(CODALUNE_INSTALL_PLUGINDIR ${CMAKE_INSTALL_LIBDIR}/codalune)
endif()
# The web display looks for the plugin here, relative to the executable.
file(RELATIVE_PATH CODALUNE_WEBVIEW_DIR_FROM_EXECUTABLE
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${CODALUNE_INSTALL_PLUGINDIR})
if(CODALUNE_WEBVIEW_DIR_FROM_EXECUTABLE STREQUAL "")
    set(CODALUNE_WEBVIEW_DIR_FROM_EXECUTABLE ".")
endif()

# codalune_install_content(<file> <folder relative to ContentRoot>): for content
# the build makes; the content folder of the sources is installed whole.
function(codalune_install_content file folder)
    install(FILES "${file}" DESTINATION "${CODALUNE_INSTALL_CONTENTDIR}/${folder}")
endfunction()

# Rules that need the targets; called once they exist.
function(codalune_install_rules)
    install(TARGETS codalune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(TARGETS codalune_webview LIBRARY DESTINATION ${CODALUNE_INSTALL_PLUGINDIR})
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CODALUNE_INSTALL_CONTENTDIR})
    if(NOT WIN32)
        set(_id example.codalune.Codalune)
        install(FILES ${CMAKE_SOURCE_DIR}/dist/${_id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        install(FILES ${CMAKE_SOURCE_DIR}/dist/${_id}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
        install(FILES ${CMAKE_SOURCE_DIR}/dist/${_id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
        install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/codalune)
    endif()
endfunction()
