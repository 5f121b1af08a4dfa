// VisualWrap: a caption in visual order wrapped onto a second line.
#include "readers/visual_wrap.h"

#include "toolkit/text.h"

namespace readers {

std::string visualWrap(std::string_view caption, int width, const MeasureText& measure) {
  if (measure(caption) <= width) return std::string(caption);
  std::string_view rest = caption;
  size_t moved = 0;  // the moved words are the first `moved` bytes of caption
  do {
    size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) break;
    moved += blank + 1;
    rest.remove_prefix(blank + 1);
  } while (measure(rest) >= width);
  // Even with nothing moved the line break is added: a single word wider
  // than the label stays whole on the first line over an empty second one.
  std::string out;
  out.reserve(caption.size() + 2);
  out.append(rest).append("\r\n").append(caption.substr(0, moved));
  return out;
}

void visualWrap(tk::Label& label) {
  const tk::Font font = label.font();
  auto measure = [&font](std::string_view s) { return tk::TextEngine::instance().textWidth(font, s); };
  std::string wrapped = visualWrap(label.caption(), label.width(), measure);
  if (wrapped != label.caption()) label.setCaption(wrapped);
}

}  // namespace readers
