#pragma once
// Every control kind (one file pair each under toolkit/controls/): label,
// image, panel, shape, memo, list box, combo box, radio button.

#include "toolkit/controls/combobox.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/line_break.h"
#include "toolkit/controls/listbox.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/radio.h"
#include "toolkit/controls/shape.h"
