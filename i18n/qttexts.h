#pragma once

#include "i18n/interfacelanguage.h"

namespace velkaris {

// Installs Qt's own catalogue for the language, so that what Qt itself
// writes (the text boxes' right-click menu, the buttons of message boxes)
// speaks the language of the rest of the interface: qtbase_ru in Russian,
// qtbase_en in English, in place of any catalogue installed before. Call
// after the application object exists. Returns false when the catalogue is
// not installed; Qt's texts are then in English, the language of its source.
bool InstallQtTexts(InterfaceLanguage language);

} // namespace velkaris
