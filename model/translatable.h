#pragma once

// Marks a text of the Qt-free layers as one the interface translates. The
// layers themselves keep the Russian text (the command line prints it as it
// is); Qt's lupdate reads SKIN_TRANSLATE_NOOP as QT_TRANSLATE_NOOP, and the
// windows translate the text, with the context given here, where they show it.
#define SKIN_TRANSLATE_NOOP(context, text) text
