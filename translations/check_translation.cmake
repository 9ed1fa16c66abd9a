# Runs lupdate on a copy of TS_FILE in WORK_DIR and fails when the copy has an
# unfinished, vanished or obsolete message, or when lupdate changed the copy
# otherwise: the file lags the code. The file in the source tree is never
# written.
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(name ${TS_FILE} NAME)
set(copy ${WORK_DIR}/${name})
configure_file(${TS_FILE} ${copy} COPYONLY)
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCE_LIST} -ts ${copy}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

# Each lagging message by its source text's first line.
file(STRINGS ${copy} lines ENCODING UTF-8 REGEX "<source>|<translation")
set(lagging "")
foreach(line IN LISTS lines)
  if(line MATCHES "<source>([^<]*)")
    set(source "${CMAKE_MATCH_1}")
  elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    string(APPEND lagging "  ${CMAKE_MATCH_1}: ${source}\n")
  endif()
endforeach()
if(lagging)
  message(FATAL_ERROR "${name} lags the code; build the update_translations target and "
    "finish the translation in Qt Linguist:\n${lagging}")
endif()
file(READ ${TS_FILE} original)
file(READ ${copy} updated)
if(NOT original STREQUAL updated)
  message(FATAL_ERROR "lupdate changed ${name}; build the update_translations target.\n${output}")
endif()
