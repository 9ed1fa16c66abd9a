# Writes the eight teaching documents with the document tool into OUTPUT_DIR
# and checks each PDF: it has pages, its PDF title and its heading, Cyrillic
# body text with a word of its own and, where given, a number computed by the
# model; no markup of the sources is left in it; every font is embedded.
#
#   cmake -DTOOL=... -DSOURCE_DIR=... -DOUTPUT_DIR=... -P check_pdfs.cmake

# name | heading | word of the body | number from the model (may be empty)
set(DOCUMENTS
  "t_p_1|Плоский проводник. Часть 1|квазистационарным|0,2953"
  "t_p_2|Плоский проводник. Часть 2|огибающие|66,03"
  "t_p_3|Плоский проводник. Часть 3|индуктивность|3,387"
  "t_c_1|Цилиндрический проводник. Часть 1|Кельвина|4,789"
  "t_c_2|Цилиндрический проводник. Часть 2|асимптотическое|5,489"
  "t_c_3|Цилиндрический проводник. Часть 3|литцендратом|5,259"
  "spravka|Справка|нихром|1,2566370614"
  "uprav|Управление программой|Продолжить|0,2953")

set(names)
foreach(entry ${DOCUMENTS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(APPEND names ${name})
endforeach()

file(REMOVE_RECURSE ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${OUTPUT_DIR})
execute_process(COMMAND ${TOOL} ${SOURCE_DIR} ${OUTPUT_DIR} ${names}
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the document tool failed (${status}): ${errors}")
endif()

set(failures)
foreach(entry ${DOCUMENTS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 heading)
  list(GET fields 2 word)
  list(LENGTH fields count)
  set(number "")
  if(count GREATER 3)
    list(GET fields 3 number)
  endif()
  set(pdf ${OUTPUT_DIR}/${name}.pdf)

  execute_process(COMMAND pdfinfo ${pdf} OUTPUT_VARIABLE info RESULT_VARIABLE status)
  string(REGEX MATCH "Pages: +([0-9]+)" pages "${info}")
  if(NOT status EQUAL 0 OR NOT CMAKE_MATCH_1 GREATER 0)
    list(APPEND failures "${name}: pdfinfo finds no pages")
  endif()
  string(REGEX MATCH "Title: +([^\n]*)" title "${info}")
  string(FIND "${CMAKE_MATCH_1}" "${heading}" at)
  if(at LESS 0)
    list(APPEND failures "${name}: the PDF title '${CMAKE_MATCH_1}' lacks '${heading}'")
  endif()

  execute_process(COMMAND pdftotext -enc UTF-8 ${pdf} - OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND failures "${name}: pdftotext failed")
  endif()
  foreach(expected "${heading}" "${word}" "${number}")
    if(NOT expected STREQUAL "")
      string(FIND "${text}" "${expected}" at)
      if(at LESS 0)
        list(APPEND failures "${name}: the text lacks '${expected}'")
      endif()
    endif()
  endforeach()
  foreach(markup "{{" "}}" "\\frac" "\\sqrt" "<formula" "<figure")
    string(FIND "${text}" "${markup}" at)
    if(at GREATER_EQUAL 0)
      list(APPEND failures "${name}: source markup '${markup}' left in the text")
    endif()
  endforeach()

  execute_process(COMMAND pdffonts ${pdf} OUTPUT_VARIABLE fonts RESULT_VARIABLE status)
  string(FIND "${fonts}" "DejaVu" at)
  if(NOT status EQUAL 0 OR at LESS 0)
    list(APPEND failures "${name}: no DejaVu font in the PDF")
  endif()
  string(REGEX MATCHALL "[^\n]+ (yes|no) +(yes|no) +(yes|no) +[0-9]+ +[0-9]+" rows "${fonts}")
  foreach(row ${rows})
    if(row MATCHES " no +(yes|no) +(yes|no) +[0-9]+ +[0-9]+$")
      list(APPEND failures "${name}: font not embedded: ${row}")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}")
endif()
