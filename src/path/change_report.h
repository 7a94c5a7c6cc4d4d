// What making a picture changed in the drawing it came from (an ILDA frame, an SVG drawing,
// a line of text), so that the user can be told: the picture is one lit loop without colour
// in 256 points, and its source need not be.
#pragma once

#include <string>

namespace orved {

struct ChangeReport {
    // Dark moves of the source that the picture draws as lit joins, and the joins' length as
    // a share of the picture's whole path (0..1).
    int darkMovesJoined = 0;
    double joinShare = 0;
    // The source's lit points had more than one colour.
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

// The words that name what a picture was made from in the report of what it changed: the
// report's heading, the joins (Russian forms for 1, 2..4, 5..20; English for 1 and more),
// and whether the source's colours are worth a line.
struct ChangeReportWords {
    const char* headingRu;
    const char* joinRu[3];
    const char* joinEn[2];
    bool coloursCount;
};

// What was changed, one line per change; empty when nothing was.
std::string changeReportRu(const ChangeReport& report, const ChangeReportWords& words);
std::string changeReportEn(const ChangeReport& report, const ChangeReportWords& words);

}  // namespace orved
