# Runs the app for a screenshot in a fresh directory and checks that a PNG came out.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${APP}" --data-dir "${WORK}/data" --seed 1 --screenshot "${WORK}/first-screen.png"
                        --after 1
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the app exited with ${rc}")
endif()
file(READ "${WORK}/first-screen.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "no PNG written (${signature})")
endif()
file(GLOB saves "${WORK}/data/*.dat")
if(NOT saves)
  message(FATAL_ERROR "the game wrote no save file into --data-dir")
endif()
