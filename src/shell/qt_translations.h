// Qt's own texts (the buttons of message boxes, the file dialogs) in the user's language.
// The program's own texts are Russian and stay as they are.
#pragma once

class QCoreApplication;
class QLocale;

namespace orved {

// Installs Qt's translation for locale into app; false when Qt has none for it (English
// then stays). The translator lives as long as app.
bool installQtTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace orved
