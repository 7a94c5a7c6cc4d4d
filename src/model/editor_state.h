// The editor's whole state: the picture, the undo snapshot, the file image, the modes and
// the states of the controls that the editing logic reads or writes. Plain data, no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orved {

inline constexpr int kPointCount = 256;
inline constexpr int kFileImageSize = 4096;
inline constexpr int kFileSize = 2048;
inline constexpr int kNoHitPoint = 1000;     // HitPoint: no point under the cursor
inline constexpr int kNoCurrentPoint = 500;  // CurrentPoint: no point chosen yet

using Points = std::array<uint8_t, kPointCount>;
using FileImageBytes = std::array<uint8_t, kFileImageSize>;

// Cursors of the drawing surface, named after the looks the editor asks for.
enum class Cursor { crDefault, crDrag, crArrow, crSizeAll };

// Mouse buttons as the surface's handlers see them.
enum class MouseButton { Left, Right, Middle };

// Buttons of the exclusive figure group; exactly one is down.
enum class FigureButton { OffMade, Cucle, Treug, Lines, LinesVert, Points, Stars };

// A horizontal scroll bar's range and position. Changing Position through the figure
// controls runs the bar's change handler; plain assignment here does not.
struct ScrollBarState {
    int Min = 0;
    int Max = 100;
    int Position = 0;
    int SmallChange = 1;
    int LargeChange = 1;
};

struct EditorState {
    // The picture: point i is (PointX[i], PointY[i]).
    Points PointX{};
    Points PointY{};
    Points UndoX{};
    Points UndoY{};
    Points ShownX{};  // picture as of the last change-triggered redraw
    Points ShownY{};
    Points AreaSelected{};  // 0 or 1 per point
    std::array<uint8_t, 24> CornerX{};
    std::array<uint8_t, 24> CornerY{};
    FileImageBytes FileImage{};

    int32_t DragMode = 0;  // 0 none, 1 left drag, 2 right rubber band
    int32_t HitPoint = kNoHitPoint;
    int32_t CurrentPoint = kNoCurrentPoint;
    int32_t FigureType = 0;  // 0 none, 1 circle, 2 polygon, 3 hline, 4 star, 5 vline, 6 centre
    bool Expand64 = false;
    bool AreaMode = false;
    int32_t AreaLeft = 127;
    int32_t AreaTop = 127;
    int32_t AreaRight = 127;
    int32_t AreaBottom = 127;
    int32_t AnchorX = 127;
    int32_t AnchorY = 127;

    // Caption parts (UTF-8); the caption is their concatenation.
    std::string TitleText;
    std::string TitleFile;
    std::string TitlePicture;

    // Control states that the logic reads as model state.
    bool SpeedButton128Down = false;
    bool SpeedButtonMirrGorDown = false;
    bool SpeedButtonmirrVertDown = false;
    FigureButton FigureButtonDown = FigureButton::OffMade;
    bool SpeedButtonWebDown = true;
    bool SpeedButtonPicVisibleDown = false;
    bool ImageDrawVisible = false;
    bool SpeedButtonUndoEnabled = true;
    bool CheckBoxDirChecked = true;
    bool CheckBoxSizeTogezeChecked = true;

    ScrollBarState ScrollBarGorzFigura{20, 250, 200, 1, 20};
    ScrollBarState ScrollBarVertFigura{20, 250, 200, 1, 20};
    ScrollBarState ScrollBarOption{1, 254, 120, 1, 10};
    ScrollBarState ScrollBarMode{1, 12, 5, 1, 10};
    ScrollBarState ScrollBarSizeIn{1, 200, 10, 1, 1};
    ScrollBarState ScrollBarHalf128{-10, 10, 0, 1, 1};

    // Label captions written by the logic.
    std::string LabelPoint = "LabelPoint";
    std::string LabelPosX = "LabelPosX";
    std::string LabelPosY = "LabelPosY";
    std::string LabelInsdel = "no";
    std::string LabelStatus = "LabelStatus";
    std::string LabelSizeX = "200";
    std::string LabelSizeY = "200";
    std::string LabelOption = "120";
    std::string LabelMode = "5";
    std::string LabelSizeIn = "200";

    Cursor SurfaceCursor = Cursor::crDefault;

    // File name the save dialog proposes (and the save writes to).
    std::string SaveDialogFileName = "Pic001";

    std::string caption() const { return TitleText + TitleFile + TitlePicture; }

    // State of the figure controls.

    // State of the mouse editing.

    // State of the file commands.
    // The points as last opened or saved, the start picture until then: closing asks to
    // save whenever the picture differs from them.
    Points SavedX = [] {
        Points p{};
        p.fill(127);
        return p;
    }();
    Points SavedY = SavedX;
    // An autosave error box is open; ticks inside its modal loop show no second one.
    bool AvtoSaveErrorShowing = false;
    // The last autosave failed and was reported; the next failures stay quiet.
    bool AvtoSaveFailing = false;

    // State of the tracing picture.
};

// What the logic asks of the window it runs in.
class EditorHost {
public:
    virtual ~EditorHost() = default;
    // Redraw the drawing surface and the preview and recompose the caption:
    // 1 restores the backgrounds first, 0 draws over what is shown.
    virtual void FullReturn(int mode) = 0;
};

// The one editor state of a run, together with the window that shows it.
struct Editor : EditorState {
    EditorHost* host = nullptr;

    void FullReturn(int mode)
    {
        if (host)
            host->FullReturn(mode);
    }
};

}  // namespace orved
