#pragma once
// What a picture file is without decoding all of it: its natural size, or why it cannot be shown.
#include <string>

namespace platform {

struct PictureInfo {
    enum class Status { Ok, Missing, NotAPicture, TooLarge };
    Status status = Status::Missing;
    int width = 0, height = 0;        // pixels, when Ok
    bool ok() const { return status == Status::Ok; }
};

// Pictures beyond this many pixels are not decoded (a broken or hostile header can claim any
// size); they count as pictures that cannot be shown.
inline constexpr long long MaxPicturePixels = 40LL * 1000 * 1000;

// Reads the header only: Missing when the file cannot be read, NotAPicture when no reader knows
// it or its header is broken, TooLarge past MaxPicturePixels.
PictureInfo probePicture(const std::string& path);

} // namespace platform
