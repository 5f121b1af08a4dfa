// The catalogue of the kinds the stored descriptions can name: each kind's
// registration, with its properties and events, is in the kind's own file.
#include "toolkit/controls.h"
#include "toolkit/dde.h"
#include "toolkit/kind.h"
#include "toolkit/media.h"
#include "toolkit/timer.h"

namespace tk {

void registerKinds() {
  static bool done = false;
  if (done) return;
  done = true;
  // Bases first: a kind takes the properties of the kind it builds on.
  Component::registerKind();
  Control::registerKind();
  Form::registerKind();
  Timer::registerKind();
  MediaPlayer::registerKind();
  DdeClientConv::registerKind();
  Label::registerKind();
  Image::registerKind();
  Panel::registerKind();
  Shape::registerKind();
  Memo::registerKind();
  ListBox::registerKind();
  ComboBox::registerKind();
  RadioButton::registerKind();
}

}  // namespace tk
