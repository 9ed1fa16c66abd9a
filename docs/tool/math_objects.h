#pragma once

#include <QFont>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <vector>

namespace skin::docs {

// Two-dimensional pieces of a formula that HTML cannot set: a built-up
// fraction, a square root with its bar, and parentheses or brackets that grow
// with what they enclose. Their parts are HTML again (and may hold further
// math objects); they stand in the text as <img src="math:N" align="middle">,
// so that the layout centres them on the middle of the lower-case letters.
enum class MathKind { Fraction, Root, Parentheses, Brackets };

struct MathObject {
  MathKind kind;
  QString first;   // numerator, radicand or the enclosed expression
  QString second;  // denominator; empty for the other kinds
};

class MathObjects {
 public:
  // Stores the object and returns the markup that places it in the text.
  QString Add(MathObject object);
  // The object an image name "math:N" refers to, or nullptr for other names.
  const MathObject* Find(const QString& imageName) const;

 private:
  std::vector<MathObject> objects_;
};

// Lays out HTML in a font, as a document of its own that can be measured and drawn.
using DocumentFactory = std::function<std::unique_ptr<QTextDocument>(const QString& html, const QFont& font)>;

// A math object laid out in one font: its size and how to draw it, in the
// units of the paint device that the factory's documents are laid out for.
class MathLayout {
 public:
  MathLayout(const MathObject& object, const QFont& font, double xHeight, const DocumentFactory& factory);
  QSizeF Size() const { return size_; }
  void Draw(QPainter& painter, const QPointF& topLeft) const;

 private:
  MathKind kind_;
  std::unique_ptr<QTextDocument> first_;
  std::unique_ptr<QTextDocument> second_;
  double unit_;  // the x-height of the font: every gap and line is a fraction of it
  QSizeF size_;
};

}  // namespace skin::docs
