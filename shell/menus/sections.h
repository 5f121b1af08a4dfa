/*
 * Declares the nine section menu classes, each adding only a constructor that passes its own table
 * and hover flag to SectionMenu, and registers each one under its class name so that a main menu
 * tile's string opens it through openScreen.
 */
#pragma once
// The nine section menus, each the SectionMenu kind with its own hotspot
// table (in sections.cpp) and stored form.

#include "shell/menus/sectionmenu.h"
#include "shell/screens.h"

class Tfrm01 : public shell::SectionMenu { public: Tfrm01(); };
class Tfrm11 : public shell::SectionMenu { public: Tfrm11(); };
class Tfrm21 : public shell::SectionMenu { public: Tfrm21(); };
class Tfrm31 : public shell::SectionMenu { public: Tfrm31(); };
class Tfrm41 : public shell::SectionMenu { public: Tfrm41(); };
class Tfrm51 : public shell::SectionMenu { public: Tfrm51(); };
class Tfrm61 : public shell::SectionMenu { public: Tfrm61(); };
class Tfrm71 : public shell::SectionMenu { public: Tfrm71(); };
class Tfrm81 : public shell::SectionMenu { public: Tfrm81(); };

// Every menu is registered as modeless, so it opens over the main menu without the opener waiting.
DECLARE_SCREEN(Tfrm01, frm01);
DECLARE_SCREEN(Tfrm11, frm11);
DECLARE_SCREEN(Tfrm21, frm21);
DECLARE_SCREEN(Tfrm31, frm31);
DECLARE_SCREEN(Tfrm41, frm41);
DECLARE_SCREEN(Tfrm51, frm51);
DECLARE_SCREEN(Tfrm61, frm61);
DECLARE_SCREEN(Tfrm71, frm71);
DECLARE_SCREEN(Tfrm81, frm81);
