# The user's program folder, outside the build tree: `cmake --install` puts the program, the
# engine and kelvane-call there side by side, replaces the guide with this version's, seeds the
# shipped data only where a file is not there yet (results, sweeps, members and settings are the
# user's), registers the engine it put there and, with the program, puts it into the desktop's menu.
# A staged install (DESTDIR set, as a packager runs it) only fills the stage: nothing there runs
# yet and nothing of the user's is touched, so it registers nothing (the program takes the engine
# that stands beside it) and its one menu entry goes into the stage's share/applications.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local/share/pitchlog" CACHE PATH "The program folder" FORCE)
endif()

install(TARGETS kelvane kelvane-call LIBRARY DESTINATION . RUNTIME DESTINATION .)
if(PITCHLOG_BUILD_APP)
  install(TARGETS pitchlog RUNTIME DESTINATION .)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Help/ DESTINATION Help)
install(CODE "
  set(pitchlog_stage \"\$ENV{DESTDIR}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -DSOURCE=${PROJECT_SOURCE_DIR}/data
                          \"-DDEST=\${pitchlog_stage}\${CMAKE_INSTALL_PREFIX}\" -P ${PROJECT_SOURCE_DIR}/cmake/seed_data.cmake
                  COMMAND_ERROR_IS_FATAL ANY)
  if(pitchlog_stage STREQUAL \"\")
    execute_process(COMMAND \"\${CMAKE_INSTALL_PREFIX}/kelvane-call\" --register \"\${CMAKE_INSTALL_PREFIX}/libkelvane.so\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  message(STATUS \"Program folder: \${pitchlog_stage}\${CMAKE_INSTALL_PREFIX}\")")
if(PITCHLOG_BUILD_APP)
  install(CODE "
  execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DPROGRAM_FOLDER=\${CMAKE_INSTALL_PREFIX}\" \"-DSTAGE=\$ENV{DESTDIR}\"
                          -DICON=${PROJECT_SOURCE_DIR}/desktop/pitchlog.svg -P ${PROJECT_SOURCE_DIR}/cmake/desktop_entry.cmake
                  COMMAND_ERROR_IS_FATAL ANY)")
endif()
