// The offscreen application for fonts, quiet about the drawings' unsupported details.
#include "font_session.h"

#include <QLoggingCategory>

namespace ovptool {

FontSession::FontSession() : m_app(m_argc, m_argv)
{
    // Qt Svg warns on stderr about every feature it skips; the picture is what matters.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg*=false"));
}

}  // namespace ovptool
