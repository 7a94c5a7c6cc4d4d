// Loading qtbase_<language>.qm from Qt's translations folder; the message boxes' titles.
#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orved {

bool installQtTranslations(QCoreApplication& app, const QLocale& locale)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QString boxTitle(BoxTitle title, const QLocale& locale)
{
    // Qt's catalogue has no such bare words (only "Warning:" and the like in its error
    // dialog), so the two titles are translated here.
    const bool russian = locale.language() == QLocale::Russian;
    switch (title) {
        case BoxTitle::Warning:
            return russian ? QStringLiteral("Предупреждение") : QStringLiteral("Warning");
        case BoxTitle::Error:
            break;
    }
    return russian ? QStringLiteral("Ошибка") : QStringLiteral("Error");
}

}  // namespace orved
