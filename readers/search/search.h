#pragma once
// Tsear: the modal search dialog of the list screens. The query is typed on
// the Latin keyboard and built in glyph codes by the GlyphShaper; the search
// hotspot (or Enter) finds the first title of the calling screen's list that
// holds the query, from the start or after the screen's current position,
// and has the screen show it; the dialog stays open for the next hit.

#include "readers/search/glyph_shaper.h"
#include "readers/search/search_client.h"
#include "readers/auto_repeat.h"
#include "shell/kit.h"

class Tsear : public shell::Screen {
 public:
  Tsear();

  tk::Image* Image1 = nullptr;
  tk::Image* Image2 = nullptr;
  tk::Image* Image3 = nullptr;
  tk::Label* Label1 = nullptr;
  tk::Label* Label2 = nullptr;
  tk::Label* Label3 = nullptr;
  tk::Label* Label4 = nullptr;
  tk::RadioButton* rad1 = nullptr;
  tk::RadioButton* rad2 = nullptr;
  tk::Memo* me1 = nullptr;
  tk::Panel* Panel1 = nullptr;
  tk::Label* labe = nullptr;
  tk::Shape* Shp1 = nullptr;
  tk::Timer* Timer2 = nullptr;

  const readers::SearchClient& client() const { return client_; }
  const readers::GlyphShaper& shaper() const { return shaper_; }

  void FormCreate(tk::Component* sender);
  void FormShow(tk::Component* sender);
  void FormClose(tk::Component* sender, tk::CloseAction& action);
  void Label1Click(tk::Component* sender);
  void Label2Click(tk::Component* sender);
  void Label3Click(tk::Component* sender);
  void Label4Click(tk::Component* sender);
  void Label1MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void Label1MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void Label2MouseDown(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void Label2MouseUp(tk::Component* sender, tk::MouseButton button, tk::ShiftState shift, int x, int y);
  void me1KeyDown(tk::Component* sender, int& key, tk::ShiftState shift);
  void me1KeyPress(tk::Component* sender, int& key);
  void me1Change(tk::Component* sender);
  void Timer2Timer(tk::Component* sender);

 private:
  // Left edge of the caret for the part of the query right of it.
  int caretLeft(std::string_view rightPart) const;

  readers::SearchClient client_;
  readers::GlyphShaper shaper_;
  readers::PressPicture searchPressed_, closePressed_;
};

DECLARE_MODAL_SCREEN(Tsear, sear);
