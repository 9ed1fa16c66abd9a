#include "ui/info_texts.h"

#include <QCoreApplication>

namespace skin {

QString LeaderText() {
  return QCoreApplication::translate("skin::InfoTexts",
                                     "Руководитель проекта\n"
                                     "кандидат физико-математических наук\n"
                                     "доцент кафедры физики, университет\n"
                                     "Россия, связь через кафедру физики");
}

QString ProgrammerText() {
  return QCoreApplication::translate("skin::InfoTexts",
                                     "Программист проекта\n"
                                     "студент, университет");
}

QString DepartmentText() {
  return QCoreApplication::translate("skin::InfoTexts", "кафедра физики");
}

QString ProgramName() {
  return QCoreApplication::translate("skin::InfoTexts", "Моделирование скин-эффекта");
}

QString AboutText() {
  return QCoreApplication::translate("skin::InfoTexts",
                                     "%1, версия %2\n"
                                     "\n"
                                     "Учебная программа: вытеснение переменного тока\n"
                                     "к поверхности проводника. По радиусу, частоте,\n"
                                     "проводимости и проницаемости рассчитывает\n"
                                     "глубину скин-слоя и показывает в движении\n"
                                     "распределение поля Ez/EzMax по сечению\n"
                                     "плоского и цилиндрического проводников.\n")
      .arg(ProgramName(), QCoreApplication::applicationVersion());
}

QString VersionHistoryText() {
  return QCoreApplication::translate("skin::InfoTexts",
                                     "Версия 1.0  авторский коллектив кафедры физики\n"
                                     "Версия 1.1  авторский коллектив кафедры физики\n"
                                     "            для DOS              \n"
                                     "Версия 2.0  авторский коллектив кафедры физики\n"
                                     "          для WINDOWS XP         \n"
                                     "Зарегистрирована в Реестре программ для ЭВМ\n"
                                     "Версия 2.1  авторский коллектив кафедры физики\n"
                                     "          для WINDOWS XP-10       \n"
                                     "Зарегистрирована в Реестре программ для ЭВМ\n"
                                     " только плоская геометрия  \n"
                                     "Версия %1  %2, %3 г.\n"
                                     "  для Linux и Windows, обе геометрии и сравнение\n")
      .arg(QCoreApplication::applicationVersion(), DepartmentText(), QStringLiteral("2026"));
}

}  // namespace skin
