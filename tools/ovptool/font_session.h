// Fonts need a Qt GUI application, even without a window: text, and SVG drawings that hold
// text. ovptool starts one on the offscreen platform only for the commands that need it.
#pragma once

#include <QGuiApplication>

namespace ovptool {

class FontSession {
public:
    FontSession();

private:
    // The application keeps references to its arguments for its whole life.
    char m_name[8] = "ovptool";
    char m_platformOption[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_name, m_platformOption, m_platform, nullptr};
    int m_argc = 3;
    QGuiApplication m_app;
};

}  // namespace ovptool
