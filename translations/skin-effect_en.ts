<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Файл параметров (.skin) или занятия (.skin-activity), открываемый при запуске.</source>
        <translation>A parameter file (.skin) or an activity file (.skin-activity) to open at start-up.</translation>
    </message>
</context>
<context>
    <name>skin::ActivityFile</name>
    <message>
        <source>неизвестное поле «%1»</source>
        <translation>unknown field “%1”</translation>
    </message>
    <message>
        <source>нет поля «%1»</source>
        <translation>no field “%1”</translation>
    </message>
    <message>
        <source>поле «%1» должно быть строкой</source>
        <translation>field “%1” must be a string</translation>
    </message>
    <message>
        <source>поле «%1» пусто</source>
        <translation>field “%1” is empty</translation>
    </message>
    <message>
        <source>поле «%1» длиннее %2 знаков</source>
        <translation>field “%1” is longer than %2 characters</translation>
    </message>
    <message>
        <source>поле «%1» должно быть true или false</source>
        <translation>field “%1” must be true or false</translation>
    </message>
    <message>
        <source>поле «%1» должно быть числом от %2 до %3</source>
        <translation>field “%1” must be a number from %2 to %3</translation>
    </message>
    <message>
        <source>поле «%1» должно быть больше нуля</source>
        <translation>field “%1” must be greater than zero</translation>
    </message>
    <message>
        <source>поле «%1» должно быть целым числом</source>
        <translation>field “%1” must be an integer</translation>
    </message>
    <message>
        <source>поле «%1» должно быть объектом</source>
        <translation>field “%1” must be an object</translation>
    </message>
    <message>
        <source>поле «%1» должно быть списком из %2–%3 элементов</source>
        <translation>field “%1” must be a list of %2–%3 items</translation>
    </message>
    <message>
        <source>поле «%1» не называет величину, которую вычисляет программа</source>
        <translation>field “%1” does not name a quantity the program computes</translation>
    </message>
    <message>
        <source>величина «%1» не берёт поля «%2»</source>
        <translation>quantity “%1” does not take field “%2”</translation>
    </message>
    <message>
        <source>поля «%1» и «%2» не могут быть оба нулями</source>
        <translation>fields “%1” and “%2” cannot both be zero</translation>
    </message>
    <message>
        <source>поле «%1» должно быть &quot;number&quot; или &quot;choice&quot;</source>
        <translation>field “%1” must be &quot;number&quot; or &quot;choice&quot;</translation>
    </message>
    <message>
        <source>поле «%1» содержит «%2», а в поле ввода можно набрать только цифры, знаки + и -, букву E и одну запятую</source>
        <translation>field “%1” holds “%2”, but a number in the file may hold only digits, the signs + and -, the letter E and one comma as the decimal separator</translation>
    </message>
    <message>
        <source>поле «%1» должно быть &quot;field&quot;, &quot;amplitude&quot; или &quot;loss&quot;</source>
        <translation>field “%1” must be &quot;field&quot;, &quot;amplitude&quot; or &quot;loss&quot;</translation>
    </message>
    <message>
        <source>поле «%1» называет кадр %2, а прогон кончается раньше</source>
        <translation>field “%1” names frame %2, but the run ends earlier</translation>
    </message>
    <message>
        <source>для входных данных шага «%1» программа не вычисляет ответ (%2)</source>
        <translation>for the inputs of step “%1” the program computes no answer (%2)</translation>
    </message>
    <message>
        <source>это не файл занятия</source>
        <translation>this is not an activity file</translation>
    </message>
    <message>
        <source>поле «version» должно быть числом</source>
        <translation>field “version” must be a number</translation>
    </message>
    <message>
        <source>версия формата %1 не поддерживается, программа знает версию %2</source>
        <translation>format version %1 is not supported; the program knows version %2</translation>
    </message>
    <message>
        <source>поле «%1» стоит в шаге без предсказания</source>
        <translation>field “%1” stands in a step without a prediction</translation>
    </message>
    <message>
        <source>Занятие из файла «%1» не открыто: %2.</source>
        <translation>The activity in file “%1” was not opened: %2.</translation>
    </message>
    <message>
        <source>файл не удалось прочитать (%1)</source>
        <translation>the file could not be read (%1)</translation>
    </message>
    <message>
        <source>поле «%1» должно быть &quot;tube&quot;, &quot;winding&quot; или &quot;switch_on&quot;</source>
        <translation>field “%1” must be &quot;tube&quot;, &quot;winding&quot; or &quot;switch_on&quot;</translation>
    </message>
    <message>
        <source>поле «%1» содержит управляющий символ (допустимы только перевод строки и табуляция)</source>
        <translation>field “%1” holds a control character (only line breaks and tabs are allowed)</translation>
    </message>
    <message>
        <source>поле «%1» должно быть одной строкой</source>
        <translation>field “%1” must be a single line</translation>
    </message>
    <message>
        <source>поле «%1» должно быть списком из %2 элементов</source>
        <translation>field “%1” must be a list of %2 items</translation>
    </message>
</context>
<context>
    <name>skin::ActivityPanel</name>
    <message>
        <source>Занятие</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>&amp;Назад</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Далее</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Ваш п&amp;рогноз:</source>
        <translation>Your p&amp;rediction:</translation>
    </message>
    <message>
        <source>Ваш прогноз</source>
        <translation>Your prediction</translation>
    </message>
    <message>
        <source>&amp;Итоги занятия:</source>
        <translation>&amp;Summary of the activity:</translation>
    </message>
    <message>
        <source>Итоги занятия</source>
        <translation>Summary of the activity</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Сохранить PDF…</source>
        <translation>&amp;Save PDF…</translation>
    </message>
    <message>
        <source>Шаг %1 из %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>&amp;Итоги</source>
        <translation>&amp;Summary</translation>
    </message>
    <message>
        <source>%1 (значение: %2)</source>
        <translation>%1 (value: %2)</translation>
    </message>
    <message>
        <source>%1 (значения: %2 и %3)</source>
        <translation>%1 (values: %2 and %3)</translation>
    </message>
    <message>
        <source>Ваш прогноз: %1. Программа: %2.

%3

%4</source>
        <translation>Your prediction: %1. The program: %2.

%3

%4</translation>
    </message>
    <message>
        <source>Шаг %1: не проверен.</source>
        <translation>Step %1: not checked.</translation>
    </message>
    <message>
        <source>Шаг %1: прогноз %2, программа %3 — %4.</source>
        <translation>Step %1: prediction %2, program %3 — %4.</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Сохранить итоги</source>
        <translation>Save the summary</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>итоги.pdf</source>
        <translation>summary.pdf</translation>
    </message>
    <message>
        <source>Итоги не сохранены в файл «%1»: %2.</source>
        <translation>The summary was not saved to file “%1”: %2.</translation>
    </message>
    <message>
        <source>Пр&amp;оверить</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>П&amp;ечать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Ваше им&amp;я (необязательно):</source>
        <translation>Your &amp;name (optional):</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>«%1» не читается как число. Исправьте прогноз и нажмите «Проверить»: попытка не потрачена.</source>
        <translation>“%1” cannot be read as a number. Correct the prediction and press “Check”: the attempt is not used up.</translation>
    </message>
    <message>
        <source>Программа не вычисляет ответ: %1.</source>
        <translation>The program cannot compute the answer: %1.</translation>
    </message>
    <message>
        <source>Имя: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Верных прогнозов (в пределах допуска): %1 из %2.</source>
        <translation>Right predictions (within the tolerance): %1 of %2.</translation>
    </message>
</context>
<context>
    <name>skin::AuthorsWindow</name>
    <message>
        <source>Фотография руководителя проекта</source>
        <translation>Photograph of the project leader</translation>
    </message>
    <message>
        <source>Фотография программиста</source>
        <translation>Photograph of the programmer</translation>
    </message>
    <message>
        <source>Руководитель проекта</source>
        <translation>Project leader</translation>
    </message>
    <message>
        <source>Программист</source>
        <translation>Programmer</translation>
    </message>
</context>
<context>
    <name>skin::FrequencyPlot</name>
    <message>
        <source>пластина</source>
        <translation>slab</translation>
    </message>
    <message>
        <source>провод</source>
        <translation>wire</translation>
    </message>
    <message>
        <source>f = %1 Гц, R/δ = %2</source>
        <translation>f = %1 Hz, R/δ = %2</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <source>приближения</source>
        <translation>approximations</translation>
    </message>
</context>
<context>
    <name>skin::FrequencyWindow</name>
    <message>
        <source>R или h проводника</source>
        <translation>Conductor R or h</translation>
    </message>
    <message>
        <source>Частота тока</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Проводимость</source>
        <translation>Conductivity</translation>
    </message>
    <message>
        <source>Магнитная проницаемость</source>
        <translation>Relative permeability</translation>
    </message>
    <message>
        <source>в поле «%1» не число</source>
        <translation>field “%1” does not hold a number</translation>
    </message>
    <message>
        <source>число в поле «%1» слишком велико</source>
        <translation>the number in field “%1” is too large</translation>
    </message>
    <message>
        <source>значение в поле «%1» должно быть больше нуля</source>
        <translation>the value in field “%1” must be greater than zero</translation>
    </message>
    <message>
        <source>проводимость и магнитная проницаемость должны быть отличны от нуля и одного знака</source>
        <translation>the conductivity and the permeability must be non-zero and of the same sign</translation>
    </message>
    <message>
        <source>глубина скин-слоя или R/δ вне диапазона чисел</source>
        <translation>the skin depth or R/δ is out of the range of numbers</translation>
    </message>
    <message>
        <source>Кривые не обновлены: %1.</source>
        <translation>Curves not updated: %1.</translation>
    </message>
    <message>
        <source>Кривые не обновлены: начало диапазона R/δ должно быть меньше конца.</source>
        <translation>Curves not updated: the start of the R/δ range must be less than its end.</translation>
    </message>
    <message>
        <source>Кривые не обновлены: значения не помещаются на логарифмических осях.</source>
        <translation>Curves not updated: the values do not fit on logarithmic axes.</translation>
    </message>
    <message>
        <source>Частотные характеристики</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>Начало диапазона R/δ</source>
        <translation>Start of the R/δ range</translation>
    </message>
    <message>
        <source>Конец диапазона R/δ</source>
        <translation>End of the R/δ range</translation>
    </message>
    <message>
        <source>Показать приближения</source>
        <translation>Show the approximations</translation>
    </message>
    <message>
        <source>приближения низких и высоких частот, тонкими точками</source>
        <translation>low- and high-frequency approximations, thin dotted lines</translation>
    </message>
    <message>
        <source>Сохранить график или таблицу</source>
        <translation>Save the plot or the table</translation>
    </message>
    <message>
        <source>рисунок PNG или SVG, таблица CSV</source>
        <translation>PNG or SVG picture, CSV table</translation>
    </message>
    <message>
        <source>График частотных характеристик</source>
        <translation>Plot of the frequency response</translation>
    </message>
    <message>
        <source>Значения у указателя</source>
        <translation>Values at the pointer</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить частотные характеристики</source>
        <translation>Save the frequency response</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: %2.</source>
        <translation>Could not save “%1”: %2.</translation>
    </message>
    <message>
        <source>R/δ &amp;от</source>
        <translation>R/δ &amp;from</translation>
    </message>
    <message>
        <source>&amp;до</source>
        <translation>&amp;to</translation>
    </message>
    <message>
        <source>&amp;Приближения</source>
        <translation>&amp;Approximations</translation>
    </message>
    <message>
        <source>&amp;Сохранить…</source>
        <translation>&amp;Save…</translation>
    </message>
</context>
<context>
    <name>skin::InfoTexts</name>
    <message>
        <source>Руководитель проекта
кандидат физико-математических наук
доцент кафедры физики, университет
Россия, связь через кафедру физики</source>
        <translation>Project leader
Candidate of Sciences (Physics and Mathematics)
Associate Professor, Department of Physics, university
Russia, contact through the Department of Physics</translation>
    </message>
    <message>
        <source>Программист проекта
студент, университет</source>
        <translation>Project programmer
student, university</translation>
    </message>
    <message>
        <source>кафедра физики</source>
        <translation>Department of Physics</translation>
    </message>
    <message>
        <source>Моделирование скин-эффекта</source>
        <translation>Skin Effect Simulation</translation>
    </message>
    <message>
        <source>%1, версия %2

Учебная программа: вытеснение переменного тока
к поверхности проводника. По радиусу, частоте,
проводимости и проницаемости рассчитывает
глубину скин-слоя и показывает в движении
распределение поля Ez/EzMax по сечению
плоского и цилиндрического проводников.
</source>
        <translation>%1, version %2

A teaching program on the crowding of alternating
current towards the surface of a conductor. From
the radius, frequency, conductivity and permeability
it computes the skin depth and animates the
distribution of the field Ez/EzMax over the cross-
section of flat and cylindrical conductors.
</translation>
    </message>
    <message>
        <source>Версия 1.0  авторский коллектив кафедры физики
Версия 1.1  авторский коллектив кафедры физики
            для DOS              
Версия 2.0  авторский коллектив кафедры физики
          для WINDOWS XP         
Зарегистрирована в Реестре программ для ЭВМ
Версия 2.1  авторский коллектив кафедры физики
          для WINDOWS XP-10       
Зарегистрирована в Реестре программ для ЭВМ
 только плоская геометрия  
Версия %1  %2, %3 г.
  для Linux и Windows, обе геометрии и сравнение
</source>
        <translation>Version 1.0  the Department of Physics authors&apos; team
Version 1.1  the Department of Physics authors&apos; team
            for DOS              
Version 2.0  the Department of Physics authors&apos; team
          for WINDOWS XP         
Registered in the Register of Computer Programs
Version 2.1  the Department of Physics authors&apos; team
          for WINDOWS XP-10       
Registered in the Register of Computer Programs
 flat geometry only  
Version %1  %2, %3
  for Linux and Windows, both geometries and comparison
</translation>
    </message>
</context>
<context>
    <name>skin::InterfaceLanguage</name>
    <message>
        <source>,</source>
        <extracomment>The decimal separator of the numbers in the interface: one character.</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>skin::JsonFile</name>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл больше %1 КБ</source>
        <translation>the file is larger than %1 KB</translation>
    </message>
    <message>
        <source>поле «%1» встречается в файле дважды</source>
        <translation>field “%1” occurs twice in the file</translation>
    </message>
    <message>
        <source>скобки вложены слишком глубоко (строка %1, столбец %2), программа читает не больше %3 уровней</source>
        <translation>the brackets are nested too deeply (line %1, column %2); the program reads at most %3 levels</translation>
    </message>
    <message>
        <source>это не JSON (ошибка в строке %1, столбце %2)</source>
        <translation>it is not JSON (error at line %1, column %2)</translation>
    </message>
</context>
<context>
    <name>skin::MainWindow</name>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Включение тока</source>
        <translation>Switch the current on</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Приостановка процесса</source>
        <translation>Pause the process</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Выключение тока</source>
        <translation>Switch the current off</translation>
    </message>
    <message>
        <source>окно параметров</source>
        <translation>parameters window</translation>
    </message>
    <message>
        <source>видимость окна параметров</source>
        <translation>show or hide the parameters window</translation>
    </message>
    <message>
        <source>Цепь с генератором и график поля</source>
        <translation>Circuit with the generator and the field plot</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 (&amp;%3)</source>
        <translation>%1 %2 (&amp;%3)</translation>
    </message>
    <message>
        <source>&amp;Открыть занятие…</source>
        <translation>&amp;Open activity…</translation>
    </message>
    <message>
        <source>&amp;Листок задания (PDF)</source>
        <translation>Task &amp;sheet (PDF)</translation>
    </message>
    <message>
        <source>&amp;Закончить занятие</source>
        <translation>&amp;End activity</translation>
    </message>
    <message>
        <source>Открыть занятие</source>
        <translation>Open activity</translation>
    </message>
    <message>
        <source>Занятия (*.%1)</source>
        <translation>Activities (*.%1)</translation>
    </message>
    <message>
        <source>Занятие</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>&amp;Частотные характеристики…</source>
        <translation>&amp;Frequency response…</translation>
    </message>
    <message>
        <source>&amp;Полый проводник…</source>
        <translation>&amp;Hollow conductor…</translation>
    </message>
    <message>
        <source>&amp;Обмотка (эффект близости)…</source>
        <translation>&amp;Winding (proximity effect)…</translation>
    </message>
    <message>
        <source>&amp;Включение тока…</source>
        <translation>&amp;Switch-on…</translation>
    </message>
    <message>
        <source>&amp;Открыть параметры…</source>
        <translation>&amp;Open parameters…</translation>
    </message>
    <message>
        <source>&amp;Сохранить параметры…</source>
        <translation>&amp;Save parameters…</translation>
    </message>
    <message>
        <source>Сохранить &amp;рисунок…</source>
        <translation>Save &amp;picture…</translation>
    </message>
    <message>
        <source>Сохранить про&amp;филь…</source>
        <translation>Save pro&amp;file…</translation>
    </message>
    <message>
        <source>&amp;Копировать результаты</source>
        <translation>&amp;Copy results</translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation>P&amp;rint…</translation>
    </message>
    <message>
        <source>Открыть параметры</source>
        <translation>Open parameters</translation>
    </message>
    <message>
        <source>Параметры скин-эффекта (*.%1)</source>
        <translation>Skin effect parameters (*.%1)</translation>
    </message>
    <message>
        <source>Параметры не сохранены: выберите геометрию проводника из списка.</source>
        <translation>Parameters not saved: choose the conductor geometry from the list.</translation>
    </message>
    <message>
        <source>Сохранить параметры</source>
        <translation>Save parameters</translation>
    </message>
    <message>
        <source>параметры.%1</source>
        <translation>parameters.%1</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>рисунок.png</source>
        <translation>picture.png</translation>
    </message>
    <message>
        <source>Рисунок не сохранён в файл «%1»: %2.</source>
        <translation>The picture was not saved to file “%1”: %2.</translation>
    </message>
    <message>
        <source>Профиль не сохранён: при отрицательном радиусе в таблице нет ни одной строки.</source>
        <translation>Profile not saved: with a negative radius the table has no rows.</translation>
    </message>
    <message>
        <source>Сохранить профиль</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>профиль.csv</source>
        <translation>profile.csv</translation>
    </message>
    <message>
        <source>Профиль не сохранён в файл «%1»: %2.</source>
        <translation>The profile was not saved to file “%1”: %2.</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>сравнение двух геометрий</source>
        <translation>comparison of the two geometries</translation>
    </message>
    <message>
        <source>по умолчанию</source>
        <translation>default</translation>
    </message>
    <message>
        <source>%1-геометрия %2</source>
        <translation>geometry %1: %2</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>L&amp;anguage</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Язык интерфейса сменится при следующем запуске программы.</source>
        <translation>The interface language will change the next time the program starts.</translation>
    </message>
    <message>
        <source>σ = %1 См/м, μ = %2 (при 20 °C)</source>
        <translation>σ = %1 S/m, μ = %2 (at 20 °C)</translation>
    </message>
    <message>
        <source>%1
Источник: %2</source>
        <translation>%1
Source: %2</translation>
    </message>
    <message>
        <source>%1. Источник: %2</source>
        <translation>%1. Source: %2</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Теория</source>
        <translation>&amp;Theory</translation>
    </message>
    <message>
        <source>&amp;Плоская геометрия</source>
        <translation>&amp;Flat geometry</translation>
    </message>
    <message>
        <source>&amp;Цилиндрическая геометрия</source>
        <translation>&amp;Cylindrical geometry</translation>
    </message>
    <message>
        <source>часть &amp;1</source>
        <translation>part &amp;1</translation>
    </message>
    <message>
        <source>часть &amp;2</source>
        <translation>part &amp;2</translation>
    </message>
    <message>
        <source>часть &amp;3</source>
        <translation>part &amp;3</translation>
    </message>
    <message>
        <source>&amp;Эффект близости в обмотках</source>
        <translation>&amp;Proximity effect in windings</translation>
    </message>
    <message>
        <source>&amp;Включение тока: диффузия поля</source>
        <translation>&amp;Switch-on: diffusion of the field</translation>
    </message>
    <message>
        <source>Спр&amp;авка</source>
        <translation>Refere&amp;nce</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Материал</source>
        <translation>&amp;Material</translation>
    </message>
    <message>
        <source>&amp;Анализ</source>
        <translation>A&amp;nalysis</translation>
    </message>
    <message>
        <source>&amp;Занятия</source>
        <translation>Ac&amp;tivities</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Управление</source>
        <translation>&amp;User guide</translation>
    </message>
    <message>
        <source>&amp;Авторы</source>
        <translation>Au&amp;thors</translation>
    </message>
    <message>
        <source>&amp;Руководитель проекта</source>
        <translation>Project &amp;leader</translation>
    </message>
    <message>
        <source>&amp;Программист</source>
        <translation>&amp;Programmer</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;История версий</source>
        <translation>&amp;Version history</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>История версий</source>
        <translation>Version history</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Вы действительно хотите выйти из программы ?</source>
        <translation>Do you really want to quit the program?</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Процесс не идёт.</source>
        <translation>The process is not running.</translation>
    </message>
    <message>
        <source>Процесс идёт.</source>
        <translation>The process is running.</translation>
    </message>
    <message>
        <source>Процесс приостановлен.</source>
        <translation>The process is paused.</translation>
    </message>
    <message>
        <source>обе кривые</source>
        <translation>both curves</translation>
    </message>
    <message>
        <source>График пуст.</source>
        <translation>The plot is empty.</translation>
    </message>
    <message>
        <source>Кривые Ez/EzMax меняются со временем.</source>
        <translation>The curves Ez/EzMax change with time.</translation>
    </message>
    <message>
        <source>Кривые Ez/EzMax в момент %1, %2.</source>
        <translation>The curves Ez/EzMax at instant %1, %2.</translation>
    </message>
    <message>
        <source>%1 Геометрия: %2. %3</source>
        <translation>%1 Geometry: %2. %3</translation>
    </message>
    <message>
        <source>&amp;Огибающая</source>
        <translation>&amp;Envelope</translation>
    </message>
    <message>
        <source>&amp;Легенда и время</source>
        <translation>&amp;Legend and time</translation>
    </message>
    <message>
        <source>&amp;Следующий кадр</source>
        <translation>&amp;Next frame</translation>
    </message>
    <message>
        <source>&amp;Предыдущий кадр</source>
        <translation>&amp;Previous frame</translation>
    </message>
    <message>
        <source>Се&amp;чение проводника…</source>
        <translation>Cross-&amp;section…</translation>
    </message>
    <message>
        <source>Листок задания есть только у встроенных занятий: листки набираются вместе с документами программы.</source>
        <translation>Only the built-in activities have task sheets: the sheets are typeset together with the program’s documents.</translation>
    </message>
    <message>
        <source>П&amp;олый проводник</source>
        <translation>&amp;Hollow conductor</translation>
    </message>
    <message>
        <source>&amp;Для проектора</source>
        <translation>Lecture-&amp;hall mode</translation>
    </message>
    <message>
        <source>АБВГДЕЖИКМНП</source>
        <comment>access keys of the tenth activity and on</comment>
        <translation>ABCDFGHIJKLM</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Поле будет показано после «Проверить».</source>
        <translation>The field is shown after “Check”.</translation>
    </message>
    <message>
        <source>Листок задания «%1» не открыт: нет программы для просмотра PDF или нет самого файла (листки набираются вместе с документами программы).</source>
        <translation>The task sheet “%1” was not opened: there is no PDF viewer, or the file itself is missing (the sheets are typeset with the program&apos;s documents).</translation>
    </message>
</context>
<context>
    <name>skin::Materials</name>
    <message>
        <source>Медь (отожжённая, 100 % IACS)</source>
        <translation>Copper (annealed, 100% IACS)</translation>
    </message>
    <message>
        <source>Международный стандарт отожжённой меди (IACS): 100 % IACS = 58,0 МСм/м (IEC 60028)</source>
        <translation>International Annealed Copper Standard (IACS): 100% IACS = 58.0 MS/m (IEC 60028)</translation>
    </message>
    <message>
        <source>Алюминий (электротехнический, 61 % IACS)</source>
        <translation>Aluminium (electrical grade, 61% IACS)</translation>
    </message>
    <message>
        <source>61 % IACS (электротехнический алюминий, сплав 1350)</source>
        <translation>61% IACS (electrical-grade aluminium, alloy 1350)</translation>
    </message>
    <message>
        <source>Серебро</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>ρ ≈ 1,59·10⁻⁸ Ом·м (CRC Handbook of Chemistry and Physics)</source>
        <translation>ρ ≈ 1.59·10⁻⁸ Ω·m (CRC Handbook of Chemistry and Physics)</translation>
    </message>
    <message>
        <source>Золото</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>ρ ≈ 2,44·10⁻⁸ Ом·м (CRC Handbook of Chemistry and Physics)</source>
        <translation>ρ ≈ 2.44·10⁻⁸ Ω·m (CRC Handbook of Chemistry and Physics)</translation>
    </message>
    <message>
        <source>Латунь</source>
        <translation>Brass</translation>
    </message>
    <message>
        <source>≈ 28 % IACS</source>
        <translation>≈ 28% IACS</translation>
    </message>
    <message>
        <source>Бронза фосфористая</source>
        <translation>Phosphor bronze</translation>
    </message>
    <message>
        <source>≈ 15 % IACS</source>
        <translation>≈ 15% IACS</translation>
    </message>
    <message>
        <source>Сталь малоуглеродистая</source>
        <translation>Low-carbon steel</translation>
    </message>
    <message>
        <source>ρ ≈ 1,43·10⁻⁷ Ом·м (AISI 1010)</source>
        <translation>ρ ≈ 1.43·10⁻⁷ Ω·m (AISI 1010)</translation>
    </message>
    <message>
        <source>μ = 100 — учебное значение для слабого поля: магнитная проницаемость стали зависит от поля и падает с ростом частоты</source>
        <translation>μ = 100 is a teaching value for a weak field: the permeability of steel depends on the field and falls as the frequency rises</translation>
    </message>
    <message>
        <source>Сталь нержавеющая (аустенитная)</source>
        <translation>Stainless steel (austenitic)</translation>
    </message>
    <message>
        <source>ρ ≈ 6,9·10⁻⁷ Ом·м (AISI 304)</source>
        <translation>ρ ≈ 6.9·10⁻⁷ Ω·m (AISI 304)</translation>
    </message>
    <message>
        <source>Нихром</source>
        <translation>Nichrome</translation>
    </message>
    <message>
        <source>ρ ≈ 1,10·10⁻⁶ Ом·м (сплав Х20Н80)</source>
        <translation>ρ ≈ 1.10·10⁻⁶ Ω·m (alloy NiCr 80/20)</translation>
    </message>
</context>
<context>
    <name>skin::ModelError</name>
    <message>
        <source>переполнение при вычислениях с плавающей точкой</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>деление на ноль при вычислениях с плавающей точкой</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>недопустимая операция с плавающей точкой</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>внутренний радиус должен быть не меньше 0 и меньше внешнего</source>
        <translation>The inner radius must be at least 0 and less than the outer radius</translation>
    </message>
    <message>
        <source>внутренний радиус внешнего проводника коаксиальной линии должен быть не меньше 0,001 его внешнего радиуса</source>
        <translation>The inner radius of a coaxial line&apos;s outer conductor must be at least 0.001 of its outer radius</translation>
    </message>
    <message>
        <source>«%1» не является числом</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
</context>
<context>
    <name>skin::NumberField</name>
    <message>
        <source>Поле %1 пусто; остаётся %1 = %2.</source>
        <translation>The field %1 is empty; %1 = %2 is kept.</translation>
    </message>
    <message>
        <source>«%1» не число; остаётся %2 = %3.</source>
        <translation>“%1” is not a number; %2 = %3 is kept.</translation>
    </message>
    <message>
        <source>число вне диапазона чисел</source>
        <translation>the number is beyond the range of numbers</translation>
    </message>
    <message>
        <source>«%1» не принято: %2; остаётся %3 = %4.</source>
        <translation>“%1” is refused: %2; %3 = %4 is kept.</translation>
    </message>
</context>
<context>
    <name>skin::ParameterFile</name>
    <message>
        <source>это не файл параметров скин-эффекта</source>
        <translation>this is not a skin effect parameter file</translation>
    </message>
    <message>
        <source>поле «version» должно быть числом</source>
        <translation>field “version” must be a number</translation>
    </message>
    <message>
        <source>версия формата %1 не поддерживается, программа знает версию %2</source>
        <translation>format version %1 is not supported; the program knows version %2</translation>
    </message>
    <message>
        <source>неизвестное поле «%1»</source>
        <translation>unknown field “%1”</translation>
    </message>
    <message>
        <source>нет поля «%1»</source>
        <translation>no field “%1”</translation>
    </message>
    <message>
        <source>поле «%1» должно быть строкой</source>
        <translation>field “%1” must be a string</translation>
    </message>
    <message>
        <source>поле «%1» содержит нулевой символ</source>
        <translation>field “%1” contains a null character</translation>
    </message>
    <message>
        <source>нет поля «geometry»</source>
        <translation>no field “geometry”</translation>
    </message>
    <message>
        <source>поле «geometry» должно быть числом 0, 1 или 2</source>
        <translation>field “geometry” must be the number 0, 1 or 2</translation>
    </message>
    <message>
        <source>Параметры из файла «%1» не открыты: %2.</source>
        <translation>The parameters in file “%1” were not opened: %2.</translation>
    </message>
    <message>
        <source>файл не удалось прочитать (%1)</source>
        <translation>the file could not be read (%1)</translation>
    </message>
    <message>
        <source>Параметры не сохранены в файл «%1»: %2.</source>
        <translation>The parameters were not saved to file “%1”: %2.</translation>
    </message>
    <message>
        <source>поле «%1» содержит «%2», а в поле ввода можно набрать только цифры, знаки + и -, букву E и одну запятую</source>
        <translation>field “%1” holds “%2”, but a number in the file may hold only digits, the signs + and -, the letter E and one comma as the decimal separator</translation>
    </message>
</context>
<context>
    <name>skin::ParameterPanel</name>
    <message>
        <source>R или h проводника,мм </source>
        <translation>Conductor R or h, mm </translation>
    </message>
    <message>
        <source>радиус или полуширина проводника</source>
        <translation>radius or half-thickness of the conductor</translation>
    </message>
    <message>
        <source>Частота тока, Гц </source>
        <translation>Frequency, Hz </translation>
    </message>
    <message>
        <source>больше 0</source>
        <translation>greater than 0</translation>
    </message>
    <message>
        <source>Проводимость, См/м </source>
        <translation>Conductivity, S/m </translation>
    </message>
    <message>
        <source>Магнитная проницаемость </source>
        <translation>Relative permeability </translation>
    </message>
    <message>
        <source>Время процесса, с </source>
        <translation>Observation time, s </translation>
    </message>
    <message>
        <source>Время наблюдения за процессом</source>
        <translation>Observation time of the process</translation>
    </message>
    <message>
        <source>время наблюдения за процессом</source>
        <translation>observation time of the process</translation>
    </message>
    <message>
        <source>плоская</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>цилиндрическая</source>
        <translation>cylindrical</translation>
    </message>
    <message>
        <source>сравнение</source>
        <translation>comparison</translation>
    </message>
    <message>
        <source>геометрия проводника</source>
        <translation>conductor geometry</translation>
    </message>
    <message>
        <source>Геометрия проводника</source>
        <translation>Conductor geometry</translation>
    </message>
    <message>
        <source>Расчетные величины</source>
        <translation>Computed quantities</translation>
    </message>
    <message>
        <source>по расчёту для:</source>
        <translation>as computed for:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Геометрия проводника: %1</source>
        <translation>Conductor geometry: %1</translation>
    </message>
</context>
<context>
    <name>skin::Picture</name>
    <message>
        <source>отставание фазы, °</source>
        <translation>phase lag, °</translation>
    </message>
    <message>
        <source>плоский проводник</source>
        <translation>flat conductor</translation>
    </message>
    <message>
        <source>цилиндрический проводник</source>
        <translation>cylindrical conductor</translation>
    </message>
    <message>
        <source>t = %1 с</source>
        <translation>t = %1 s</translation>
    </message>
    <message>
        <source>кадр %1</source>
        <translation>frame %1</translation>
    </message>
    <message>
        <source>|J|/|J(R)|: амплитуда плотности тока</source>
        <translation>|J|/|J(R)|: current density amplitude</translation>
    </message>
    <message>
        <source>|J|²/|J(R)|²: плотность потерь</source>
        <translation>|J|²/|J(R)|²: loss density</translation>
    </message>
    <message>
        <source>плоский</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>цилиндрический</source>
        <translation>cylindrical</translation>
    </message>
</context>
<context>
    <name>skin::PictureSizeDialog</name>
    <message>
        <source>Размер рисунка</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>Ширина, пикселей</source>
        <translation>Width, pixels</translation>
    </message>
    <message>
        <source>Высота, пикселей</source>
        <translation>Height, pixels</translation>
    </message>
</context>
<context>
    <name>skin::Quantities</name>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>skin::Results</name>
    <message>
        <source>Глубина скин-слоя d= %1 мм</source>
        <translation>Skin depth d= %1 mm</translation>
    </message>
    <message>
        <source>Отношение d/R= %1</source>
        <translation>Ratio d/R= %1</translation>
    </message>
    <message>
        <source> R/d= %1</source>
        <translation> R/d= %1</translation>
    </message>
    <message>
        <source> EzMax_p= %1 В/м</source>
        <translation> EzMax_p= %1 V/m</translation>
    </message>
    <message>
        <source> EzMax_c= %1 В/м</source>
        <translation> EzMax_c= %1 V/m</translation>
    </message>
</context>
<context>
    <name>skin::SectionWindow</name>
    <message>
        <source>Сечение проводника</source>
        <translation>Conductor cross-section</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Амплитуда и отставание фазы по радиусу</source>
        <translation>Amplitude and phase lag along the radius</translation>
    </message>
    <message>
        <source>Амплитуда |E|/|E(R)| сплошными линиями и отставание фазы в градусах штриховыми линиями в зависимости от r/R</source>
        <translation>Amplitude |E|/|E(R)| as solid lines and phase lag in degrees as dashed lines against r/R</translation>
    </message>
    <message>
        <source>мгновенная плотность тока Jz/Jmax</source>
        <translation>instantaneous current density Jz/Jmax</translation>
    </message>
    <message>
        <source>амплитуда плотности тока |J|/|J(R)|</source>
        <translation>current density amplitude |J|/|J(R)|</translation>
    </message>
    <message>
        <source>плотность потерь |J|²/|J(R)|²</source>
        <translation>loss density |J|²/|J(R)|²</translation>
    </message>
    <message>
        <source>&amp;Режим:</source>
        <translation>&amp;Mode:</translation>
    </message>
</context>
<context>
    <name>skin::SwitchOnPlot</name>
    <message>
        <source>пластина</source>
        <translation>slab</translation>
    </message>
    <message>
        <source>провод</source>
        <translation>wire</translation>
    </message>
    <message>
        <source>амплитуда переменного тока при δ = √(t/μ₀μσ)</source>
        <translation>AC amplitude with δ = √(t/μ₀μσ)</translation>
    </message>
    <message>
        <source>E/E₌ на поверхности</source>
        <translation>E/E₌ at the surface</translation>
    </message>
</context>
<context>
    <name>skin::SwitchOnWindow</name>
    <message>
        <source>Включение тока</source>
        <translation>Switch-on</translation>
    </message>
    <message>
        <source>&amp;Пуск</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>П&amp;ауза</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Стоп</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>&amp;Время:</source>
        <translation>&amp;Time:</translation>
    </message>
    <message>
        <source>Время после включения, от 0,0001 τ до τ</source>
        <translation>Time after switch-on, from 0.0001 τ to τ</translation>
    </message>
    <message>
        <source>&amp;Огибающая переменного тока</source>
        <translation>AC &amp;envelope</translation>
    </message>
    <message>
        <source>Показать огибающую переменного тока</source>
        <translation>Show the envelope of the alternating current</translation>
    </message>
    <message>
        <source>амплитуда установившегося тока той частоты, при которой глубина скин-слоя равна длине диффузии</source>
        <translation>amplitude of the steady alternating current at the frequency whose skin depth equals the diffusion length</translation>
    </message>
    <message>
        <source>Распределение тока и поле на поверхности</source>
        <translation>Current distribution and field at the surface</translation>
    </message>
    <message>
        <source>Время и длина диффузии</source>
        <translation>Time and diffusion length</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>τ = μ₀μσR² вне диапазона чисел</source>
        <translation>τ = μ₀μσR² is out of the range of numbers</translation>
    </message>
    <message>
        <source>Время не пересчитано: %1.</source>
        <translation>Time not recomputed: %1.</translation>
    </message>
    <message>
        <source>пластина %1 %, провод %2 %</source>
        <translation>slab %1 %, wire %2 %</translation>
    </message>
    <message>
        <source>t = %1 с = %2 τ (τ = %3 с); в слое √(t/μ₀μσ) = %4 мм = %5 R: %6</source>
        <translation>t = %1 s = %2 τ (τ = %3 s); share of the current in the surface layer √(t/μ₀μσ) = %4 mm = %5 R: %6</translation>
    </message>
    <message>
        <source>; огибающая при f = %1 Гц</source>
        <translation>; envelope at f = %1 Hz</translation>
    </message>
    <message>
        <source>t = %1 τ; в слое √(t/μ₀μσ) = %2 R: %3</source>
        <translation>t = %1 τ; share of the current in the surface layer √(t/μ₀μσ) = %2 R: %3</translation>
    </message>
    <message>
        <source>t = %1 с = %2 τ</source>
        <translation>t = %1 s = %2 τ</translation>
    </message>
    <message>
        <source>t = %1 τ</source>
        <translation>t = %1 τ</translation>
    </message>
    <message>
        <source>Сохранить рисунок или таблицу</source>
        <translation>Save the picture or the table</translation>
    </message>
    <message>
        <source>Сохранить включение тока</source>
        <translation>Save the switch-on</translation>
    </message>
</context>
<context>
    <name>skin::SystemError</name>
    <message>
        <source>на диске нет свободного места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файл больше, чем система разрешает записать</source>
        <translation>the file is larger than the system allows to write</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>операция не разрешена</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>в пути слишком много символических ссылок</source>
        <translation>too many symbolic links in the path</translation>
    </message>
    <message>
        <source>слишком много ссылок</source>
        <translation>too many links</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>нет такого файла или папки</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>файл или устройство занято</source>
        <translation>the file or device is busy</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>в системе открыто слишком много файлов</source>
        <translation>too many files open in the system</translation>
    </message>
    <message>
        <source>устройство не подключено или канал никто не читает</source>
        <translation>the device is not connected or nobody reads the pipe</translation>
    </message>
    <message>
        <source>читающая сторона закрыла канал</source>
        <translation>the reading end closed the pipe</translation>
    </message>
    <message>
        <source>файл нельзя переместить на другую файловую систему</source>
        <translation>the file cannot be moved to another file system</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>недопустимая операция для этого файла</source>
        <translation>invalid operation for this file</translation>
    </message>
    <message>
        <source>это не обычный файл, а канал, устройство или сокет</source>
        <translation>this is not a regular file but a pipe, a device or a socket</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>skin::TubePicture</name>
    <message>
        <source>|J|/|J(%1)|: амплитуда плотности тока</source>
        <translation>|J|/|J(%1)|: current density amplitude</translation>
    </message>
    <message>
        <source>|J|²/|J(%1)|²: плотность потерь</source>
        <translation>|J|²/|J(%1)|²: loss density</translation>
    </message>
    <message>
        <source>E в момент t</source>
        <translation>E at time t</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <source>R~ / R= сплошного провода</source>
        <translation>R~ / R= of the solid wire</translation>
    </message>
    <message>
        <source>сплошной провод</source>
        <translation>solid wire</translation>
    </message>
    <message>
        <source>одиночная труба</source>
        <translation>isolated tube</translation>
    </message>
    <message>
        <source>внешний проводник коаксиальной линии</source>
        <translation>outer conductor of a coaxial line</translation>
    </message>
</context>
<context>
    <name>skin::TubeWindow</name>
    <message>
        <source>Полый проводник</source>
        <translation>Hollow conductor</translation>
    </message>
    <message>
        <source>Отношение внутреннего радиуса к внешнему a/R</source>
        <translation>Ratio of the inner radius to the outer one, a/R</translation>
    </message>
    <message>
        <source>&amp;Отверстие a/R:</source>
        <translation>&amp;Bore a/R:</translation>
    </message>
    <message>
        <source>Обратный ток</source>
        <translation>Return current</translation>
    </message>
    <message>
        <source>снаружи: одиночная труба</source>
        <translation>outside: an isolated tube</translation>
    </message>
    <message>
        <source>внутри: внешний проводник коаксиальной линии</source>
        <translation>inside: the outer conductor of a coaxial line</translation>
    </message>
    <message>
        <source>Обратный &amp;ток:</source>
        <translation>Return &amp;current:</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>мгновенная плотность тока</source>
        <translation>instantaneous current density</translation>
    </message>
    <message>
        <source>амплитуда плотности тока</source>
        <translation>current density amplitude</translation>
    </message>
    <message>
        <source>плотность потерь</source>
        <translation>loss density</translation>
    </message>
    <message>
        <source>&amp;Режим:</source>
        <translation>&amp;Mode:</translation>
    </message>
    <message>
        <source>Сечение трубы</source>
        <translation>Cross-section of the tube</translation>
    </message>
    <message>
        <source>Поле в стенке трубы</source>
        <translation>Field in the tube wall</translation>
    </message>
    <message>
        <source>Мгновенное значение E и огибающая ±|E| в зависимости от r/R от a/R до 1</source>
        <translation>Instantaneous E and the envelope ±|E| against r/R from a/R to 1</translation>
    </message>
    <message>
        <source>Сопротивление трубы и провода в зависимости от частоты</source>
        <translation>Resistance of the tube and the wire against frequency</translation>
    </message>
    <message>
        <source>R~ сплошного провода, одиночной трубы и внешнего проводника коаксиальной линии над R= сплошного провода того же внешнего радиуса, в логарифмическом масштабе</source>
        <translation>Rac of a solid wire, an isolated tube and the outer conductor of a coaxial line over Rdc of a solid wire of the same outer radius, on a logarithmic scale</translation>
    </message>
    <message>
        <source>Значения при текущей частоте</source>
        <translation>Values at the operating frequency</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Кривые не обновлены: R/δ вне диапазона чисел.</source>
        <translation>Curves not updated: R/δ is out of the range of numbers.</translation>
    </message>
    <message>
        <source>f = %1 Гц, R/δ = %2, (R − a)/δ = %3. R~ над R= сплошного провода: провод %4, одиночная труба %5, внешний проводник коаксиальной линии %6.</source>
        <translation>f = %1 Hz, R/δ = %2, (R − a)/δ = %3. Rac over Rdc of the solid wire: wire %4, isolated tube %5, outer conductor of a coaxial line %6.</translation>
    </message>
    <message>
        <source>f = %1 Гц, R/δ = %2, (R − a)/δ = %3. R~ над R= сплошного провода: провод %4, одиночная труба %5.</source>
        <translation>f = %1 Hz, R/δ = %2, (R − a)/δ = %3. Rac over Rdc of the solid wire: wire %4, isolated tube %5.</translation>
    </message>
    <message>
        <source>Металл при тех же потерях: (R~·S) трубы / (R~·S) провода = %1.</source>
        <translation>Metal for the same losses: (Rac·S) of the tube / (Rac·S) of the wire = %1.</translation>
    </message>
    <message>
        <source>у внешнего проводника коаксиальной линии a/R должно быть от 0,001 и меньше 1</source>
        <translation>the outer conductor of a coaxial line needs a/R from 0.001 to below 1</translation>
    </message>
    <message>
        <source>a/R должно быть от 0 и меньше 1</source>
        <translation>a/R must be from 0 to below 1</translation>
    </message>
    <message>
        <source>Сохранить рисунки или таблицу</source>
        <translation>Save the pictures or the table</translation>
    </message>
    <message>
        <source>Сохранить полый проводник</source>
        <translation>Save the hollow conductor</translation>
    </message>
</context>
<context>
    <name>skin::WindingPicture</name>
    <message>
        <source>H/H₁ в этот момент</source>
        <translation>H/H₁ at this instant</translation>
    </message>
    <message>
        <source>|H|/H₁, амплитуда</source>
        <translation>|H|/H₁, amplitude</translation>
    </message>
    <message>
        <source>ср.</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>потери слоя / потери при постоянном токе; обмотка (среднее): R~/R= = %1</source>
        <translation>layer loss / DC loss; winding (mean): R~/R= = %1</translation>
    </message>
    <message>
        <source>слой</source>
        <translation>layer</translation>
    </message>
    <message>
        <source>J/Jmax: ωt = %1, кадр %2</source>
        <translation>J/Jmax: ωt = %1, frame %2</translation>
    </message>
    <message>
        <source>|J|/Jmax, амплитуда</source>
        <translation>|J|/Jmax, amplitude</translation>
    </message>
    <message>
        <source>R~/R= обмотки</source>
        <translation>R~/R= of the winding</translation>
    </message>
    <message>
        <source>наименьшее R~/Δ: Δ = %1</source>
        <translation>minimum of R~/Δ: Δ = %1</translation>
    </message>
</context>
<context>
    <name>skin::WindingWindow</name>
    <message>
        <source>мгновенная плотность тока и поле</source>
        <translation>instantaneous current density and field</translation>
    </message>
    <message>
        <source>амплитуда плотности тока и поля</source>
        <translation>current density and field amplitude</translation>
    </message>
    <message>
        <source>Обмотка (эффект близости)</source>
        <translation>Winding (proximity effect)</translation>
    </message>
    <message>
        <source>Число слоёв обмотки</source>
        <translation>Number of winding layers</translation>
    </message>
    <message>
        <source>Толщина слоя в миллиметрах (фольга или эквивалентная фольга)</source>
        <translation>Layer thickness in millimetres (foil or equivalent foil)</translation>
    </message>
    <message>
        <source>толщина фольги; для круглого провода диаметра D — (√π/2)·D</source>
        <translation>foil thickness; for a round wire of diameter D, (√π/2)·D</translation>
    </message>
    <message>
        <source>Коэффициент заполнения слоя</source>
        <translation>Layer fill factor</translation>
    </message>
    <message>
        <source>доля ширины окна, занятая проводником; 1 для фольги</source>
        <translation>share of the window width taken by the conductor; 1 for foil</translation>
    </message>
    <message>
        <source>Показ</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Слои обмотки, поле и потери</source>
        <translation>Winding layers, field and losses</translation>
    </message>
    <message>
        <source>Коэффициент Дауэлла в зависимости от Δ</source>
        <translation>Dowell factor against Δ</translation>
    </message>
    <message>
        <source>R~/R= обмотки для m = 1 … выбранного m в логарифмическом масштабе; отмечены текущая точка и толщина наименьших потерь</source>
        <translation>Rac/Rdc of the winding for m = 1 … the chosen m on a logarithmic scale; the current point and the thickness of least loss are marked</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>&amp;Слоёв m:</source>
        <translation>&amp;Layers m:</translation>
    </message>
    <message>
        <source>&amp;Толщина d, мм:</source>
        <translation>&amp;Thickness d, mm:</translation>
    </message>
    <message>
        <source>&amp;Заполнение η:</source>
        <translation>&amp;Fill factor η:</translation>
    </message>
    <message>
        <source>&amp;Показ:</source>
        <translation>&amp;View:</translation>
    </message>
    <message>
        <source>Нет глубины скин-слоя: %1.</source>
        <translation>No skin depth: %1.</translation>
    </message>
    <message>
        <source>δ = %1 мм, Δ = %2; R~/R= обмотки %3, внешнего слоя %4; наименьшие потери при Δ = %5, d = %6 мм</source>
        <translation>δ = %1 mm, Δ = %2; Rac/Rdc of the winding %3, of the outer layer %4; least loss at Δ = %5, d = %6 mm</translation>
    </message>
    <message>
        <source>m должно быть целым числом от 1 до %1</source>
        <translation>m must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>d должна быть больше 0</source>
        <translation>d must be above 0</translation>
    </message>
    <message>
        <source>η должно быть больше 0 и не больше 1</source>
        <translation>η must be above 0 and at most 1</translation>
    </message>
    <message>
        <source>Δ = √η·d/δ вне диапазона чисел.</source>
        <translation>Δ = √η·d/δ is beyond the range of numbers.</translation>
    </message>
    <message>
        <source>Сохранить рисунки или таблицу</source>
        <translation>Save the pictures or the table</translation>
    </message>
    <message>
        <source>Сохранить обмотку</source>
        <translation>Save the winding</translation>
    </message>
</context>
</TS>
