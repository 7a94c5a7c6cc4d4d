// Tracing-picture files made by the tests: the same three-colour picture in every format
// (top half red, bottom-left green, bottom-right blue), written by libjpeg, Qt's writers or
// by hand as metafile records, GIF blocks or SVG text, plus the points of the 512 x 512 surface where each colour
// shows.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

namespace orved::testing {

inline constexpr QRgb kTopColour = 0xFF0000;
inline constexpr QRgb kLeftColour = 0x00FF00;
inline constexpr QRgb kRightColour = 0x0000FF;
// Where the three parts show once the picture is stretched to 512 x 512, away from the
// frame, the grid's centre lines and the start markers of a fresh picture.
inline const QPoint kTopPoint{300, 90};
inline const QPoint kLeftPoint{128, 390};
inline const QPoint kRightPoint{390, 390};
// Outside the metafiles' ellipse, where they draw nothing.
inline const QPoint kOutsideEllipse{6, 506};

// The three-colour picture at the given size (colour) or its grey version (levels 40, 220, 130).
QImage threeColourImage(QSize size);
QImage threeGreyImage(QSize size);
inline constexpr int kTopGrey = 40;
inline constexpr int kLeftGrey = 220;
inline constexpr int kRightGrey = 130;

// JPEG written by libjpeg: greyscale for Format_Grayscale8 images, colour otherwise.
QByteArray jpegBytes(const QImage& image, int quality = 95);
// BMP or ICO written by Qt's image writers.
QByteArray qtImageBytes(const QImage& image, const char* format);
// A GIF of the picture, written here (Qt has no GIF writer). Its colours must be among the
// three of threeColourImage and black; frames > 1 adds frames of plain black after it.
QByteArray gifBytes(const QImage& image, int frames = 1);
// The three-colour drawing as SVG whose own size is size: three rectangles.
QByteArray svgBytes(QSize size);
// A GIF header claiming width x height, with no image after it.
QByteArray gifClaiming(int width, int height);
// An enhanced metafile with a 100 x 100 frame: the top half a red rectangle, a green
// ellipse in the bottom-left quarter and a blue rectangle in the bottom-right quarter.
QByteArray emfBytes();
// An enhanced metafile of one path with that many line records (16 bytes each).
QByteArray emfWithLines(int lines);
// The same drawing as a metafile, with or without the placeable header.
QByteArray wmfBytes(bool placeable);

// A metafile that deletes its selected brush or font and creates a pen in the freed slot,
// then draws with the stale selection.
enum class StaleObject { Brush, Font };
QByteArray wmfStaleObjectBytes(StaleObject kind);

// A JPEG whose frame header claims width x height (the scan data stays that of a small image).
QByteArray jpegClaiming(int width, int height);
// A BMP header claiming width x height pixels of 24 bits, with a few bytes of data.
QByteArray bmpClaiming(int width, int height);

// True when the two colours differ by at most tolerance in each channel.
bool near(QRgb a, QRgb b, int tolerance);

}  // namespace orved::testing
