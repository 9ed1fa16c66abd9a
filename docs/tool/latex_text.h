#pragma once

#include <QString>

namespace skin::docs {

// A text of the generated values and tables as LaTeX for text mode. `text` is
// in the notation of decimal_text.h (decimal comma, the minus sign U+2212, thin
// spaces U+2009 between digit groups, U+00A0 before a unit, powers of ten as
// "·10<sup>n</sup>") or a text the program shows. The no-break space becomes
// a tie, the thin space \, and a superscript \textsuperscript; TeX's special
// characters, the straight quotes, the backquote and the doubled signs that
// the fonts would join ("--", "<<", ">>", ",,") are written so that they
// print as typed.
QString LatexText(const QString& text);

// A plain text (an activity file's) as LaTeX: every character printed as
// typed, markup such as "<sup>" or "<b>" included, and a line break ("\n")
// a line break (a space in the PDF's metadata).
QString PlainTextLatex(const QString& text);

// LatexText in a box that a line break never parts: numbers with their units.
QString UnbreakableLatex(const QString& text);

// LatexText of a text the program shows, which may break between two words
// but nowhere else: a space with a letter on either side stays a space, any
// other (around "=", before a unit, at either end) becomes a tie.
QString WordBreakingLatex(const QString& text);

}  // namespace skin::docs
