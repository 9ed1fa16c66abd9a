#include "docs/tool/latex_text.h"

#include <QHash>

namespace skin::docs {

namespace {

// A character of a text as LaTeX that prints it as typed.
QString Escaped(QChar c) {
  static const QHash<QChar, QString> kEscapes = {
      {u'\\', QStringLiteral("\\textbackslash{}")},
      {u'{', QStringLiteral("\\{")},
      {u'}', QStringLiteral("\\}")},
      {u'$', QStringLiteral("\\$")},
      {u'&', QStringLiteral("\\&")},
      {u'#', QStringLiteral("\\#")},
      {u'%', QStringLiteral("\\%")},
      {u'_', QStringLiteral("\\_")},
      {u'^', QStringLiteral("\\textasciicircum{}")},
      {u'~', QStringLiteral("\\textasciitilde{}")},
      {u'\'', QStringLiteral("\\textquotesingle{}")},
      {u'"', QStringLiteral("\\textquotedbl{}")},
      {u'`', QStringLiteral("\\textasciigrave{}")},
      {u'\u00a0', QStringLiteral("~")},
      {u'\u2009', QStringLiteral("\\,")},
  };
  return kEscapes.value(c, QString(c));
}

// Whether `c` followed by itself would print as one sign through the fonts'
// TeX ligatures: "--" a dash, "<<" and ">>" guillemets, ",," a low quote.
bool JoinsWithItself(QChar c) { return c == u'-' || c == u'<' || c == u'>' || c == u','; }

// The character at `i` of `text` as LaTeX, kept apart from the next one where
// the two would join.
QString CharacterLatex(const QString& text, qsizetype i) {
  QString latex = Escaped(text[i]);
  if (JoinsWithItself(text[i]) && i + 1 < text.size() && text[i + 1] == text[i]) latex += u"{}";
  return latex;
}

}  // namespace

QString LatexText(const QString& text) {
  static const QString kSupOpen = QStringLiteral("<sup>");
  static const QString kSupClose = QStringLiteral("</sup>");
  QString latex;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.mid(i, kSupOpen.size()) == kSupOpen) {
      latex += QStringLiteral("\\textsuperscript{");
      i += kSupOpen.size() - 1;
    } else if (text.mid(i, kSupClose.size()) == kSupClose) {
      latex += u'}';
      i += kSupClose.size() - 1;
    } else {
      latex += CharacterLatex(text, i);
    }
  }
  return latex;
}

QString PlainTextLatex(const QString& text) {
  QString latex;
  for (qsizetype i = 0; i < text.size(); ++i) {
    latex += text[i] == u'\n' ? QStringLiteral("\\texorpdfstring{\\hfil\\break}{ }")
                              : CharacterLatex(text, i);
  }
  return latex;
}

QString UnbreakableLatex(const QString& text) {
  return QStringLiteral("\\mbox{") + LatexText(text) + u'}';
}

QString WordBreakingLatex(const QString& text) {
  QString tied = text;
  for (qsizetype i = 0; i < tied.size(); ++i) {
    const bool betweenWords =
        i > 0 && i + 1 < tied.size() && tied[i - 1].isLetter() && tied[i + 1].isLetter();
    if (tied[i] == u' ' && !betweenWords) tied[i] = u'\u00a0';
  }
  return LatexText(tied);
}

}  // namespace skin::docs
