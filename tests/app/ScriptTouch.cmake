# The app's script mode with a finger: touch, scrollto and hold on the drawn controls, then a
# step on a control the open sheet covers, which must stop the script with the reason; then a
# script with --play, after which the game must go on in real time and keep saving.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{QT_QPA_PLATFORM} offscreen)
file(WRITE "${WORK}/play.txt" "touch startPanelScript.newGameB
touch ekranyScript.upg
touch upgradePanelScript.upgrButt[0]
touch upgradePanelScript.upgrOptB[0]
read upgradeOptionsScript.odIluT
hold upgradeOptionsScript.ButtonPlus 1
read upgradeOptionsScript.odIluT
touch upgradeOptionsScript.okButt
scrollto upgradePanelScript.upgrButt[7]
touch upgradePanelScript.upgrButt[7]
read upgradePanelScript.upgrPiecPowerLvlT[0]
")
execute_process(COMMAND "${APP}" --data-dir "${WORK}/data" --seed 1 --size 720x1280 --script "${WORK}/play.txt"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the script stopped (${rc}): ${err}")
endif()
string(REGEX MATCHALL "\"text\": \"[^\"]*\"" texts "${out}")
list(LENGTH texts n)
if(NOT n EQUAL 3)
  message(FATAL_ERROR "expected three texts read, got: ${out}")
endif()
list(GET texts 0 before)
list(GET texts 1 after)
list(GET texts 2 level)
if(before STREQUAL after)
  message(FATAL_ERROR "holding + did not move the threshold: ${before}")
endif()
if(NOT level STREQUAL "\"text\": \"LVL. 1\"")
  message(FATAL_ERROR "the plant's power was not bought: ${level}")
endif()

file(WRITE "${WORK}/covered.txt" "touch startPanelScript.newGameB
touch zarzadFakturamiScript.fakturyB
touch ekranyScript.market
")
execute_process(COMMAND "${APP}" --data-dir "${WORK}/data2" --seed 1 --size 720x1280 --script "${WORK}/covered.txt"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "line 3: ekranyScript.market is covered: ")
  message(FATAL_ERROR "a touch under the invoice sheet was not refused (${rc}): ${err}")
endif()

file(WRITE "${WORK}/play-on.txt" "touch startPanelScript.newGameB
")
execute_process(COMMAND "${APP}" --data-dir "${WORK}/data3" --seed 1 --size 720x1280 --script "${WORK}/play-on.txt" --play
                TIMEOUT 5 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR rc MATCHES "^[0-9]+$")
  message(FATAL_ERROR "with --play the game did not go on after its script (${rc}): ${err}")
endif()
file(WRITE "${WORK}/clock.txt" "wait 0.02
get statsScript.gameTime
")
execute_process(COMMAND "${SIM}" --data-dir "${WORK}/data3" --storage memory INPUT_FILE "${WORK}/clock.txt"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"value\": ([0-9]+)")
  message(FATAL_ERROR "the game's clock was not read (${rc}): ${out}${err}")
endif()
if(CMAKE_MATCH_1 LESS 2)
  message(FATAL_ERROR "the game's clock stood still after the script: ${out}")
endif()
