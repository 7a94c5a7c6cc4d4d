// A cleared editor for the figure tests, and a host that keeps every picture it was asked
// to draw.
#pragma once

#include <vector>

#include "model/editor_state.h"
#include "model/picture.h"
#include "model/undo.h"

namespace orved::testing {

inline Picture pictureOf(const EditorState& s)
{
    return {s.PointX, s.PointY};
}

// Records the picture at each redraw, then lets the real window (if any) draw it.
class DrawRecorder : public EditorHost {
public:
    DrawRecorder(const EditorState& state, EditorHost* inner = nullptr) : m_state(state), m_inner(inner) {}
    void FullReturn(Redraw mode) override
    {
        drawn.push_back(pictureOf(m_state));
        if (m_inner)
            m_inner->FullReturn(mode);
    }
    std::vector<Picture> drawn;

private:
    const EditorState& m_state;
    EditorHost* m_inner;
};

// The editor as it is after start: every point at (127, 127), the snapshot taken.
inline void clearEditor(Editor& ed)
{
    ClearPicture(ed);
}

}  // namespace orved::testing
