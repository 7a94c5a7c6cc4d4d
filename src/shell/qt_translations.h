// Qt's own texts (the buttons of message boxes, the file dialogs) in the user's language.
// The program's own texts are Russian and stay as they are.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace orved {

// Installs Qt's translation for locale into app; false when Qt has none for it (English
// then stays). The translator lives as long as app.
bool installQtTranslations(QCoreApplication& app, const QLocale& locale);

// The titles of the toolkit's message boxes. They read as the toolkit's own words, so they
// follow the user's language like the boxes' buttons: Russian under a Russian locale,
// English ("Warning", "Error") otherwise.
enum class BoxTitle { Warning, Error };
QString boxTitle(BoxTitle title, const QLocale& locale = QLocale());

}  // namespace orved
