// QCommandLineParser over the program's arguments.
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace orved {

namespace {

// Set before parsing, so --version and the help text use this name and version.
void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("orved"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVED_VERSION));
}

// Qt's own options (-platform, -style, -display, ...) are for the window's application,
// which reads them later from the same arguments; here they only have to pass. --help-all
// lists them.
struct QtOption {
    const char* name;
    const char* value;  // null for a flag
    const char* description;
};

// Entries with a value name take an argument, as in -platform offscreen; those with a null value
// are plain flags.
constexpr QtOption kQtOptions[] = {
    {"platform", "платформа", "Оконная система Qt (xcb, wayland, offscreen…)."},
    {"platformpluginpath", "путь", "Папка модулей оконных систем Qt."},
    {"platformtheme", "тема", "Тема оформления платформы."},
    {"plugin", "модуль", "Дополнительный модуль ввода Qt."},
    {"display", "дисплей", "Дисплей X11, на котором открыть окно."},
    {"geometry", "геометрия", "Размер и место главного окна."},
    {"qwindowgeometry", "геометрия", "Размер и место главного окна."},
    {"qwindowicon", "значок", "Значок главного окна."},
    {"qwindowtitle", "заголовок", "Заголовок главного окна."},
    {"style", "стиль", "Стиль элементов Qt."},
    {"stylesheet", "файл", "Таблица стилей Qt."},
    {"session", "сеанс", "Восстановить сеанс менеджера сеансов."},
    {"reverse", nullptr, "Расположение справа налево."},
    {"widgetcount", nullptr, "Сообщить при выходе, сколько элементов осталось."},
    {"nograb", nullptr, "Не захватывать мышь и клавиатуру."},
    {"dograb", nullptr, "Захватывать мышь и клавиатуру и под отладчиком."},
    {"sync", nullptr, "Синхронный режим X11 (для отладки)."},
};

void addOptions(QCommandLineParser& parser, bool showQtOptions)
{
    parser.setApplicationDescription(QStringLiteral("Редактор картинок для лазера"));
    parser.addPositionalArgument(QStringLiteral("файл"),
                                 QStringLiteral("Картинка .ovp (или файл ILDA), которую открыть при запуске."),
                                 QStringLiteral("[файл]"));
    // Single-dash words are read as long options, so -platform xcb is taken like --platform xcb
    // rather than as the letters p, l, a and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QtOption& o : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name), QString::fromUtf8(o.description));
        if (o.value)
            option.setValueName(QString::fromUtf8(o.value));
        // Hidden from --help only; --help-all builds a second parser that lists them.
        if (!showQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    setIdentity();
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    addOptions(parser, false);
    CommandLine result;
    // Exit code 2, with the error text followed by the full help; the lambda returns a copy of
    // result.
    const auto mistake = [&](const QString& text) {
        result.exitNow = true;
        result.exitCode = 2;
        result.output = QStringLiteral("orved: %1\n").arg(text) + parser.helpText();
        return result;
    };
    // A parse failure, such as an unknown option, ends here before any flag is checked.
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    // Qt adds --help-all beside --help and lists it; it prints the help with Qt's options.
    if (parser.isSet(QStringLiteral("help-all"))) {
        // This parser is never run on the arguments; it only supplies the help text with Qt's
        // options listed.
        QCommandLineParser all;
        all.addHelpOption();
        all.addVersionOption();
        addOptions(all, true);
        result.exitNow = true;
        result.output = all.helpText();
        return result;
    }
    // Checked after --help-all and before --version, so --help --version prints only the help;
    // exitCode stays 0.
    if (parser.isSet(help)) {
        result.exitNow = true;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitNow = true;
        result.output = QStringLiteral("orved %1\n").arg(QCoreApplication::applicationVersion());
        return result;
    }
    const QStringList files = parser.positionalArguments();
    // Two files, such as a.ovp b.ovp, are a mistake; with none, file stays empty.
    if (files.size() > 1)
        return mistake(QStringLiteral("открыть можно только один файл"));
    if (!files.isEmpty())
        result.file = files.first();
    return result;
}

CommandLine readCommandLine(int argc, char* argv[])
{
    // A copy of argc, since QCoreApplication keeps a reference to the count it is given.
    int count = argc;
    // The probe ends with this function, so it is gone before main makes the window's application;
    // arguments() needs a live instance.
    const QCoreApplication probe(count, argv);
    CommandLine result = parseCommandLine(QCoreApplication::arguments());
    if (result.exitNow) {
        const QByteArray text = result.output.toLocal8Bit();
        // Help and version go to stdout, mistakes to stderr, as text in the local 8-bit encoding.
        std::fputs(text.constData(), result.exitCode == 0 ? stdout : stderr);
        // Only stdout is flushed, since stderr is unbuffered.
        std::fflush(stdout);
    }
    return result;
}

}  // namespace orved
