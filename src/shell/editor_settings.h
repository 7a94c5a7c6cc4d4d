// What the editor remembers between runs in the user's settings: the projector view's
// settings and place, and the text dialog's font and margin. The settings file is outside
// input (it may be edited by hand), so every value read back is checked.
#pragma once

#include <QByteArray>
#include <QFont>
#include <optional>

class QSettings;

namespace orved {

struct ProjectorSettings {
    bool shown = false;
    bool detached = false;      // a window of its own rather than beside the controls
    int rate = 0;               // points per second; 0: the program's default
    int rating = 0;             // the scanners' rated points per second; 0: the default
    int zoom = 0;               // 0: the default
    QByteArray windowGeometry;  // the detached window's place (QWidget::saveGeometry)
};

ProjectorSettings readProjectorSettings(const QSettings& settings);
void writeProjectorSettings(QSettings& settings, const ProjectorSettings& projector);

// The text dialog's font and margin, each nullopt when none was kept.
struct TextSettings {
    std::optional<QFont> font;
    std::optional<int> margin;
};

TextSettings readTextSettings(const QSettings& settings);
void writeTextSettings(QSettings& settings, const QFont& font, int margin);

}  // namespace orved
