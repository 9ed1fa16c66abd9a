#pragma once

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

namespace skin::docs {

// Page breaks that the layout of Qt's rich text does not make by itself.
class PageBreaks {
 public:
  PageBreaks(QTextDocument& document, double pageHeight);

  // Moves to the next page every heading or table caption left at the foot of
  // a page apart from what it introduces, every paragraph with a line cut by
  // the page's edge, and every displayed formula (a one-row table) cut by it.
  // Each move shifts what follows, so the first problem is fixed and the
  // document laid out again, until none is left.
  void Fix();

 private:
  int PageOf(double y) const;
  double TopOf(const QTextBlock& block) const;
  bool CutByPageEdge(double top, double bottom) const;
  bool LineCut(const QTextBlock& block) const;
  void BreakBefore(QTextBlock block);
  bool MoveFirstProblem();

  QTextDocument& document_;
  QAbstractTextDocumentLayout& layout_;
  double pageHeight_;
};

}  // namespace skin::docs
