#pragma once

// Installs Qt's own Russian catalogue, so that what Qt itself writes (the
// text boxes' right-click menu, among others) is in Russian, as the rest of
// the interface is in every locale. Call once, after the application
// object exists. Returns false, leaving Qt's texts in English, when the
// catalogue is not installed.
bool InstallQtRussianTexts();
