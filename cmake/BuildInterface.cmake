# Builds the interface with npm:  cmake -DUI_DIR=<ui> -DNPM=<npm> -DSTAMP=<file> -P BuildInterface.cmake
# A fresh checkout has no node_modules yet; `npm ci` installs exactly the locked versions
# (optional packages included: Vite's native binding is one).
foreach(var UI_DIR NPM STAMP)
  if(NOT ${var})
    message(FATAL_ERROR "BuildInterface.cmake needs ${var}")
  endif()
endforeach()

if(NOT EXISTS "${UI_DIR}/node_modules")
  message(STATUS "Installing the interface's npm packages")
  execute_process(COMMAND "${NPM}" ci --no-audit --no-fund
                  WORKING_DIRECTORY "${UI_DIR}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm ci failed in ${UI_DIR}")
  endif()
endif()

execute_process(COMMAND "${NPM}" run build WORKING_DIRECTORY "${UI_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "npm run build failed in ${UI_DIR}")
endif()
if(NOT EXISTS "${UI_DIR}/dist/index.html")
  message(FATAL_ERROR "the interface build left no ${UI_DIR}/dist/index.html")
endif()
file(TOUCH "${STAMP}")
