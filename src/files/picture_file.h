// The .ovp picture file: 2048 bytes, X of point i at byte i and Y at byte 1024 + i; the
// other bytes are not interpreted and are carried through as read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "io/io_error.h"
#include "model/editor_state.h"

namespace orved {

class SafeFile;

inline constexpr int kFileYOffset = 1024;

// The content of a picture file.
using FileContent = std::array<uint8_t, kFileSize>;

// Puts the points into bytes 0..255 and 1024..1279 of image; its other bytes stay.
void putPoints(FileImageBytes& image, const Points& x, const Points& y);

// Takes the points from bytes 0..255 and 1024..1279 of image.
void takePoints(const FileImageBytes& image, Points& x, Points& y);

// A file of this name exists. A folder does not count as a file.
bool pictureFileExists(const std::string& path);

// Reads the first 2048 bytes of the file. A shorter file fails with kIoReadBeyondEnd.
// content is written only when the whole picture was read.
IoResult readPictureFile(const std::string& path, FileContent& content);

// Reads up to 2048 bytes from where the open file stands into content, fewer only at its
// end; got says how many. Fails only when the read itself fails.
IoResult readFileStart(SafeFile& file, FileContent& content, size_t& got);

// The whole picture from those bytes: fails with kIoReadBeyondEnd when fewer than 2048 came.
IoResult wholePicture(size_t got);

// The same for a file that belongs to this program alone (an autosave): read only when it is
// a regular file of this user with no other name, opened without following a link; anything
// else fails with kIoNotOwnFile and is not read.
IoResult readOwnPictureFile(const std::string& path, FileContent& content);

// Writes bytes 0..2047 of image as the file, replacing it whole or not at all.
IoResult writePictureFile(const std::string& path, const FileImageBytes& image);

}  // namespace orved
