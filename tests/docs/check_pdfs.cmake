# Checks the teaching documents that the build set into FILES_DIR:
# each PDF has pages; its metadata (title with its heading, the program's
# authors, name and version as the author, subject, keywords) and the
# language ("ru", "en" for the English user guide); an outline with its sections; links to the other documents,
# some to a named place in them; body text with a word of its own
# and a number computed by the model (none on an activity's task sheet, which
# the documents' tests check for answers); no LaTeX source left in the text; no
# ligature characters and code-like text found as typed; no text line drawn
# again at the top of the next page; every font embedded.
#
#   cmake -DFILES_DIR=... -DVERSION=major.minor -P check_pdfs.cmake

cmake_minimum_required(VERSION 3.25)

set(PROGRAM_NAME "Моделирование скин-эффекта")
set(PDF_AUTHOR "Кафедра физики, ${PROGRAM_NAME}, версия ${VERSION}")
# The English user guide: its language and the program's English name.
set(LANGUAGE_uprav_en en)
set(AUTHOR_uprav_en "Department of Physics, Skin Effect Simulation, version ${VERSION}")

# name | heading | a section in the outline | word of the body | number from the model
set(DOCUMENTS
  "t_p_1|Плоский проводник. Часть 1|Уравнение диффузии|квазистационарным|0,2953"
  "t_p_2|Плоский проводник. Часть 2|Смысл глубины скин-слоя|огибающие|66,03"
  "t_p_3|Плоский проводник. Часть 3|Предельные случаи|индуктивность|3,387"
  "t_c_1|Цилиндрический проводник. Часть 1|Функции Кельвина|Кельвина|4,789"
  "t_c_2|Цилиндрический проводник. Часть 2|Мгновенное поле|асимптотическое|5,489"
  "t_c_3|Цилиндрический проводник. Часть 3|Сравнение с пластиной|литцендратом|5,259"
  "spravka|Справка|Свойства материалов|нихром|1,2566370614"
  "uprav|Управление программой|Сообщения об ошибках|Продолжить|0,2953"
  "uprav_en|User guide|Error messages and limits|Resume|3.387"
  "t_tube|Полый проводник|Почему проводники делают полыми|коаксиальной|5,006"
  "t_wind|Эффект близости в обмотках|Оптимальная толщина|литцендрат|0,958"
  "t_step|Включение тока: диффузия поля|Связь с глубиной скин-слоя|изображений|28,46"
  "zan_1|Толщина скин-слоя и частота|Шаг 1|прогноз|"
  "zan_2|Три режима скин-эффекта|Шаг 3|отметьте|"
  "zan_3|Пластина и провод при одном R/δ|Шаг 2|прогноз|"
  "zan_4|Мгновенное поле и огибающая|Шаг 2|прогноз|"
  "zan_5|Куда уходит тепло|Шаг 1|прогноз|"
  "zan_6|Сопротивление и частота|Шаг 1|прогноз|"
  "zan_7|Материалы: медь, алюминий, сталь|Шаг 1|прогноз|"
  "zan_8|Внутренняя индуктивность|Шаг 1|прогноз|"
  "zan_9|Полый проводник|Шаг 1|прогноз|"
  "zan_10|Обмотка: эффект близости|Шаг 1|прогноз|"
  "zan_11|Включение тока|Шаг 1|прогноз|"
  "zan_answers|Ответы к занятиям|Толщина скин-слоя и частота|допуск|9,338")

# A document that each one links to (a link that opens the other file).
set(LINK_t_p_1 t_p_3)
set(LINK_t_p_2 t_p_1)
set(LINK_t_p_3 t_p_2)
set(LINK_t_c_1 t_c_3)
set(LINK_t_c_2 t_c_1)
set(LINK_t_c_3 t_c_2)
set(LINK_uprav spravka)
set(LINK_uprav_en spravka)
set(LINK_t_tube t_c_3)
set(LINK_t_wind t_p_3)
set(LINK_t_step t_p_1)

# Links that open a named place of another document: document|target|place.
# The target must define the place.
set(PLACE_LINKS
  "t_c_3|uprav|results"
  "t_p_1|spravka|copper"
  "t_p_1|t_p_3|power")

# Text that must be found as typed: code-like text, set without ligatures.
set(CODE_TEXT_uprav "skin-effect-cli" "--frequency" "t_p_1.pdf" "--envelope" "skin-effect-parameters")
set(CODE_TEXT_uprav_en "skin-effect-cli" "--frequency" "uprav_en.pdf" "--envelope")

set(failures)

# The lines of page `page` of `pdf` that are not blank.
function(page_lines pdf page out)
  execute_process(COMMAND pdftotext -enc UTF-8 -f ${page} -l ${page} ${pdf} -
    OUTPUT_VARIABLE text RESULT_VARIABLE status)
  string(ASCII 12 form_feed)
  string(REPLACE ";" "," text "${text}")
  string(REGEX REPLACE "\n[ \t${form_feed}]*" "\n" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(FILTER lines EXCLUDE REGEX "^[ \t${form_feed}]*$")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

foreach(entry ${DOCUMENTS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 heading)
  list(GET fields 2 section)
  list(GET fields 3 word)
  list(GET fields 4 number)
  set(pdf ${FILES_DIR}/${name}.pdf)
  if(NOT EXISTS ${pdf})
    list(APPEND failures "${name}: ${pdf} does not exist")
    continue()
  endif()

  execute_process(COMMAND pdfinfo -enc UTF-8 ${pdf} OUTPUT_VARIABLE info RESULT_VARIABLE status)
  string(REGEX MATCH "Pages: +([0-9]+)" match "${info}")
  set(pages "${CMAKE_MATCH_1}")
  if(NOT status EQUAL 0 OR NOT pages GREATER 0)
    list(APPEND failures "${name}: pdfinfo finds no pages")
    continue()
  endif()
  foreach(key Title Author Subject Keywords)
    string(REGEX MATCH "\n${key}: +([^\n]*)" match "\n${info}")
    set(${key} "${CMAKE_MATCH_1}")
    if("${CMAKE_MATCH_1}" STREQUAL "")
      list(APPEND failures "${name}: the PDF has no ${key}")
    endif()
  endforeach()
  string(FIND "${Title}" "${heading}" at)
  if(at LESS 0)
    list(APPEND failures "${name}: the PDF title '${Title}' lacks '${heading}'")
  endif()
  set(author "${PDF_AUTHOR}")
  if(DEFINED AUTHOR_${name})
    set(author "${AUTHOR_${name}}")
  endif()
  if(NOT Author STREQUAL author)
    list(APPEND failures "${name}: the PDF author is '${Author}', not '${author}'")
  endif()
  set(expected_language ru)
  if(DEFINED LANGUAGE_${name})
    set(expected_language ${LANGUAGE_${name}})
  endif()
  file(STRINGS ${pdf} language REGEX "/Lang *\\(${expected_language}\\)")
  if(NOT language)
    list(APPEND failures "${name}: the PDF does not give its language as ${expected_language}")
  endif()

  if(DEFINED LINK_${name})
    file(STRINGS ${pdf} link REGEX "/F *\\(${LINK_${name}}\\.pdf\\) */S */GoToR")
    if(NOT link)
      list(APPEND failures "${name}: no link to ${LINK_${name}}.pdf")
    endif()
  endif()

  execute_process(COMMAND pdftohtml -xml -stdout -i -q ${pdf} OUTPUT_VARIABLE xml RESULT_VARIABLE status)
  string(REGEX MATCH "<outline>.*</outline>" outline "${xml}")
  string(FIND "${outline}" "${section}</item>" at)
  if(NOT status EQUAL 0 OR at LESS 0)
    list(APPEND failures "${name}: the outline lacks the section '${section}'")
  endif()

  execute_process(COMMAND pdftotext -enc UTF-8 ${pdf} - OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND failures "${name}: pdftotext failed")
  endif()
  foreach(expected "${heading}" "${word}" "${number}" ${CODE_TEXT_${name}})
    string(FIND "${text}" "${expected}" at)
    if(at LESS 0)
      list(APPEND failures "${name}: the text lacks '${expected}'")
    endif()
  endforeach()
  # LaTeX source left in the text, and ligatures, which search and copying miss.
  foreach(forbidden "\\val" "\\ref" "\\frac" "\\skin" "??" "ﬀ" "ﬁ" "ﬂ" "ﬃ" "ﬄ")
    string(FIND "${text}" "${forbidden}" at)
    if(at GREATER_EQUAL 0)
      list(APPEND failures "${name}: '${forbidden}' is in the text")
    endif()
  endforeach()

  # The running head and the page number stand on every page; any other line
  # of text (not a short label of a figure) that ends one page must not start
  # the next.
  page_lines(${pdf} 1 previous)
  set(next_pages)
  if(pages GREATER 1)
    set(next_pages RANGE 2 ${pages})
  endif()
  foreach(page ${next_pages})
    page_lines(${pdf} ${page} current)
    list(LENGTH previous count)
    if(count GREATER 2)
      math(EXPR last "${count} - 2")
      list(GET previous ${last} last_line)
      list(FIND current "${last_line}" at)
      string(LENGTH "${last_line}" length)
      if(length GREATER 8 AND at GREATER_EQUAL 0 AND at LESS 4)
        list(APPEND failures "${name}: the line '${last_line}' of page ${page} - 1 is drawn again on page ${page}")
      endif()
    endif()
    set(previous "${current}")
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

foreach(entry ${PLACE_LINKS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 target)
  list(GET fields 2 place)
  file(STRINGS ${FILES_DIR}/${name}.pdf link REGEX "/F *\\(${target}\\.pdf\\) */S */GoToR */D *\\(${place}\\)")
  if(NOT link)
    list(APPEND failures "${name}: no link to the place '${place}' of ${target}.pdf")
  endif()
  file(STRINGS ${FILES_DIR}/${target}.pdf destination REGEX "\\(${place}\\) *[0-9]+ +[0-9]+ +R")
  if(NOT destination)
    list(APPEND failures "${target}: no named place '${place}'")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}")
endif()
