#pragma once

// Menus and items that carry their object names, and their captions' access
// keys: the letter after «&» is underlined and opens the menu or the item
// with Alt (in a menu that is open, without it); "&&" stands for "&".
#include <QAction>
#include <QMenu>
#include <QString>

namespace skin {

inline QMenu* AddMenu(QWidget* parent, const char* name, const QString& caption) {
  auto* menu = new QMenu(caption, parent);
  menu->setObjectName(QLatin1String(name));
  menu->menuAction()->setObjectName(QLatin1String(name));
  return menu;
}

inline QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  return action;
}

inline void AddSeparator(QMenu* menu, const char* name) {
  menu->addSeparator()->setObjectName(QLatin1String(name));
}

// A caption as it reads, without the «&» that marks its access key: the text
// that screen readers announce and that the user guide quotes.
inline QString PlainCaption(const QString& caption) {
  QString plain;
  plain.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && ++i == caption.size()) break;
    plain += caption[i];
  }
  return plain;
}

// The caption with an access key that none of `taken` (lower case) holds:
// the first such letter that starts a word, else the first such letter; the
// key chosen joins `taken`. A caption without a free letter stays as it is.
inline QString WithFreeAccessKey(const QString& caption, QString& taken) {
  const auto free = [&](qsizetype i) {
    return caption[i].isLetterOrNumber() && !taken.contains(caption[i].toLower());
  };
  qsizetype key = -1;
  for (qsizetype i = 0; i < caption.size() && key < 0; ++i) {
    if ((i == 0 || caption[i - 1].isSpace()) && free(i)) key = i;
  }
  for (qsizetype i = 0; i < caption.size() && key < 0; ++i) {
    if (free(i)) key = i;
  }
  if (key < 0) return caption;
  taken += caption[key].toLower();
  return caption.left(key) + u'&' + caption.mid(key);
}

}  // namespace skin
