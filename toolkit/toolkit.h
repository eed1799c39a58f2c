#pragma once

// The window toolkit: application object, windows with hooks, seven kinds of controls, surfaces,
// the clipboard, message boxes. Texts are Windows-1252 throughout.
#include "toolkit/application.h"
#include "toolkit/attention.h"
#include "toolkit/clipboard.h"
#include "toolkit/controls.h"
#include "toolkit/keys.h"
#include "toolkit/message_box.h"
#include "toolkit/style.h"
#include "toolkit/surface.h"
#include "toolkit/window.h"
