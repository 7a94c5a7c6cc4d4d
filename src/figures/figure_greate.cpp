// Figure dispatch.
#include "figures/figure_greate.h"

#include "figures/greate_corner.h"
#include "figures/greate_cucle.h"
#include "figures/made_half.h"
#include "figures/simple_figures.h"
#include "files/undo.h"

namespace orved {

void FigureGreate(Editor& ed)
{
    ToUndo(ed);
    ed.LabelStatus.assign(1, ' ');  // one space
    switch (ed.FigureType) {
        case 1:
            GreateCucle(ed);
            break;
        case 2:
            GreateCorner(ed);
            break;
        case 3:
            GreateLines(ed);
            break;
        case 4:
            GreateStars(ed);
            break;
        case 5:
            GreateLinesV(ed);
            break;
        case 6:
            GreatePoints(ed);
            break;
        default:
            break;
    }
    if (ed.FigureType == 0)
        return;
    // The completion comes first, so the polygon's expansion overwrites it.
    MadeHalf(ed);
    if (ed.Expand64)
        Made64(ed);
    ed.FullReturn(1);
}

}  // namespace orved
