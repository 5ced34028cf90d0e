// TEMP until the widget and autosave branches merge.
#include "Source/Game/stages/bg_etc.h"
#include "Source/Game/screen_effects/pending_widgets.h"
MESSAGE_DATA Message_Data[4];
