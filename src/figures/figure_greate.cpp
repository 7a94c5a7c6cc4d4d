// Figure dispatch.
#include "figures/figure_greate.h"

#include "figures/greate_corner.h"
#include "figures/greate_cucle.h"
#include "figures/made_half.h"
#include "figures/simple_figures.h"
#include "model/undo.h"

namespace orved {

void FigureGreate(Editor& ed)
{
    // The snapshot comes before the generator, so undo restores the picture from before this
    // figure.
    ToUndo(ed);
    ed.LabelStatus.assign(1, ' ');  // one space
    switch (ed.FigureType) {
        case FigureKind::Circle:
            GreateCucle(ed);
            break;
        case FigureKind::Polygon:
            GreateCorner(ed);
            break;
        case FigureKind::HLine:
            GreateLines(ed);
            break;
        case FigureKind::Star:
            GreateStars(ed);
            break;
        case FigureKind::VLine:
            GreateLinesV(ed);
            break;
        case FigureKind::Centre:
            GreatePoints(ed);
            break;
        case FigureKind::None:
            break;
    }
    // With no figure, the completion and the redraw are skipped and the points stay untouched.
    if (ed.FigureType == FigureKind::None)
        return;
    // The completion comes first, so the polygon's expansion overwrites it.
    MadeHalf(ed);
    // ArrayLines sets Expand64 and Made64 clears it, so after a polygon the flag is consumed here
    // at once.
    if (ed.Expand64)
        Made64(ed);
    ed.FullReturn(Redraw::Restore);
}

}  // namespace orved
