# The app finds its resources beside its real file, so the two share a folder and bin/ gets a link.

include(GNUInstallDirs)

set(home ${CMAKE_INSTALL_LIBEXECDIR}/rimfall)
install(TARGETS rimfall RUNTIME DESTINATION ${home})
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resources DESTINATION ${home})

set(staging ${PROJECT_BINARY_DIR}/install)
file(MAKE_DIRECTORY ${staging})
file(RELATIVE_PATH program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/rimfall/rimfall)
file(CREATE_LINK ${program} ${staging}/rimfall SYMBOLIC)
install(FILES ${staging}/rimfall TYPE BIN)

install(FILES app/rimfall.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/Images/art/app_icon.svg RENAME rimfall.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
