// SVG text of the path; coordinates are pixel centres, so a point at c lies on pixel c.
#include "files/picture_svg.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace orved {

std::string pictureSvg(const Points& x, const Points& y, int scale)
{
    scale = std::max(scale, 1);
    const int side = kPointCount * scale;
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
      << "\" viewBox=\"0 0 256 256\">\n"
      << "<rect x=\"0\" y=\"0\" width=\"256\" height=\"256\" fill=\"#000000\"/>\n"
      << "<path fill=\"none\" stroke=\"#00ff00\" stroke-width=\"" << pictureLineWidth(scale) / scale
      << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\"";
    for (int i = 0; i < kPointCount; ++i)
        s << (i == 0 ? "M" : " L") << x[i] + 0.5 << ' ' << y[i] + 0.5;
    s << " Z\"/>\n</svg>\n";
    return s.str();
}

}  // namespace orved
