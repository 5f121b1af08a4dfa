// The shape.
#include "toolkit/controls/shape.h"

#include <algorithm>

#include "toolkit/kind.h"

namespace tk {

Shape::Shape(Form* owner, std::string name) : Control(owner, std::move(name)) {}

void Shape::setShape(ShapeType s) { shape_ = s; invalidate(); }
void Shape::setPenColor(Color c) { penColor_ = c; invalidate(); }
void Shape::setPenWidth(int w) { penWidth_ = w; invalidate(); }
void Shape::setBrushColor(Color c) { brushColor_ = c; invalidate(); }
void Shape::setBrushStyle(BrushStyle s) { brushStyle_ = s; invalidate(); }

void Shape::paint(Painter& p) {
  Rect r{0, 0, width(), height()};
  // A negative pen width paints as no pen.
  int pen = std::max(0, penWidth_);
  if (shape_ == ShapeType::RoundRect) {
    // A rounded rectangle: corners of a quarter of the smaller side cut off.
    int rad = std::max(1, std::min(r.width, r.height) / 4);
    for (int y = 0; y < r.height; ++y) {
      int inset = 0;
      // dy counts rows into the top or bottom corner, from rad at the outermost row down to 1, and
      // is 0 in between. With rad 5, row 0 and the last row both give 5.
      int dy = y < rad ? rad - y : (y >= r.height - rad ? y - (r.height - rad - 1) : 0);
      if (dy > 0) {
        while (inset < rad && (rad - inset) * (rad - inset) + dy * dy > rad * rad) ++inset;
      }
      Color c = brushStyle_ == BrushStyle::Solid ? brushColor_ : penColor_;
      // The top and bottom pen-width rows are drawn in full pen colour.
      bool edge = y < pen || y >= r.height - pen;
      if (brushStyle_ == BrushStyle::Solid || edge)
        p.fill({inset, y, r.width - 2 * inset, 1}, edge ? penColor_ : c);
      else if (pen > 0) {
        p.fill({inset, y, pen, 1}, penColor_);
        p.fill({r.width - inset - pen, y, pen, 1}, penColor_);
      }
    }
    return;
  }
  // A plain rectangle is filled with the brush first, and the frame is drawn over it so the pen
  // stays on top.
  if (brushStyle_ == BrushStyle::Solid) p.fill(r, brushColor_);
  if (pen > 0) p.frame(r, penColor_, pen);
}

void Shape::registerKind() {
  Kind<Shape>("shape", "control")
      .choice<ShapeType>("shape", &Shape::setShape, {{"rectangle", ShapeType::Rectangle}, {"roundrect", ShapeType::RoundRect}})
      .colour("pencolor", &Shape::setPenColor)
      .integer("penwidth", &Shape::setPenWidth)
      .colour("brushcolor", &Shape::setBrushColor)
      .choice<BrushStyle>("brushstyle", &Shape::setBrushStyle, {{"solid", BrushStyle::Solid}, {"clear", BrushStyle::Clear}});
}

}  // namespace tk
