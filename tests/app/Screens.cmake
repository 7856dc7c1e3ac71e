# Renders the gallery's screens that have a reference in REFS and compares each with it.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB refs RELATIVE "${REFS}" "${REFS}/*.png")
if(NOT refs)
  message(FATAL_ERROR "no reference screens in ${REFS}")
endif()
set(failed "")
foreach(ref IN LISTS refs)
  # NAME-WxH.png
  string(REGEX MATCH "^(.+)-([0-9]+x[0-9]+)\\.png$" parts "${ref}")
  set(name "${CMAKE_MATCH_1}")
  set(size "${CMAKE_MATCH_2}")
  execute_process(COMMAND "${SCREENS}" --app "${APP}" --out "${WORK}" --sizes "${size}" "${name}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "scripts/screens failed for ${name} at ${size}")
  endif()
  execute_process(COMMAND "${DIFF}" "${REFS}/${ref}" "${WORK}/${ref}" "${WORK}/${name}-${size}-diff.png"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND failed "${ref}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "screens differ from their references: ${failed} (new renders in ${WORK}; if the change "
                      "is meant, copy them over tests/app/screens/reference/)")
endif()
