/*
 * Declares the shape control: a plain or rounded rectangle whose outline uses a pen colour and
 * width, and whose interior uses a brush colour and a solid or clear style. Each setter stores its
 * value and repaints. registerKind maps stored description names onto these setters.
 */
#pragma once
// The shape: a rectangle or rounded rectangle with a pen and a brush.

#include <string>

#include "toolkit/control.h"

namespace tk {

enum class ShapeType { Rectangle, RoundRect };
enum class BrushStyle { Solid, Clear };

class Shape : public Control {
 public:
  Shape(Form* owner, std::string name = {});
  const char* kind() const override { return "shape"; }
  static void registerKind();

  ShapeType shape() const { return shape_; }
  void setShape(ShapeType s);
  Color penColor() const { return penColor_; }
  void setPenColor(Color c);
  int penWidth() const { return penWidth_; }
  void setPenWidth(int w);
  Color brushColor() const { return brushColor_; }
  void setBrushColor(Color c);
  BrushStyle brushStyle() const { return brushStyle_; }
  void setBrushStyle(BrushStyle s);

  void paint(Painter& p) override;

 private:
  ShapeType shape_ = ShapeType::Rectangle;
  Color penColor_ = colors::black;
  int penWidth_ = 1;
  Color brushColor_ = colors::white;
  // By default, a shape is a rectangle with a one-wide black pen and a solid white brush.
  BrushStyle brushStyle_ = BrushStyle::Solid;
};

}  // namespace tk
