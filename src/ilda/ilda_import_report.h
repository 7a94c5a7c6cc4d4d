// What an import changed in the drawing of a frame, so that the user can be told: the
// picture is one lit loop without colour in 256 points, and a frame need not be.
#pragma once

namespace orved {

struct IldaImportReport {
    // Dark moves of the frame that the picture draws as lit joins, and the joins' length as
    // a share of the picture's whole path (0..1).
    int darkMovesJoined = 0;
    double joinShare = 0;
    // The lit points had more than one colour.
    bool coloursDropped = false;
    // Corners and stroke ends that did not fit in 256 points.
    int cornersLeftOut = 0;
    // A drawing's corners given up to simplify it as a whole, so that every shape fits.
    int cornersSimplified = 0;
    // A drawing's clips and masks that could not be followed: their shapes are drawn whole.
    int clipsIgnored = 0;

    bool changed() const
    {
        return darkMovesJoined > 0 || coloursDropped || cornersLeftOut > 0 || cornersSimplified > 0 || clipsIgnored > 0;
    }
};

}  // namespace orved
