#pragma once
// Small picture files made byte by byte for the tests: a GIF that any reader decodes (its size
// where the GIF header keeps it) and an uncompressed BMP of any size (readers take it from the
// header; with `headerOnly` the pixels are left out, a file that claims a size it does not hold).
#include <string>

namespace tessaly::testing {

inline std::string gifPicture(int w, int h) {
    std::string b = "GIF89a";
    auto le16 = [&b](int v) { b += static_cast<char>(v & 0xFF); b += static_cast<char>((v >> 8) & 0xFF); };
    le16(w); le16(h);
    b += static_cast<char>(0x80);   // a global colour table of two entries
    b += '\0'; b += '\0';
    b += std::string("\x00\x00\x00\xff\xff\xff", 6);
    b += ',';
    le16(0); le16(0); le16(w); le16(h);
    b += '\0';
    b += '\x02';                    // LZW codes start at three bits: clear 4, end 5
    // Every pixel as "clear, colour 0", so the code width never grows; then the end code.
    std::string data;
    unsigned long acc = 0;
    int bits = 0;
    auto put = [&](unsigned code) {
        acc |= static_cast<unsigned long>(code) << bits;
        bits += 3;
        while (bits >= 8) { data += static_cast<char>(acc & 0xFF); acc >>= 8; bits -= 8; }
    };
    for (long i = 0; i < static_cast<long>(w) * h; ++i) { put(4); put(0); }
    put(5);
    if (bits > 0) data += static_cast<char>(acc & 0xFF);
    for (std::size_t i = 0; i < data.size(); i += 255) {
        const std::string chunk = data.substr(i, 255);
        b += static_cast<char>(chunk.size());
        b += chunk;
    }
    b += '\0';
    b += ';';
    return b;
}

inline std::string bitmapPicture(int w, int h, bool headerOnly = false) {
    const int row = (w * 3 + 3) / 4 * 4;
    const long long pixels = static_cast<long long>(row) * h;
    std::string b = "BM";
    auto le32 = [&b](long long v) { for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto le16 = [&b](int v) { b += static_cast<char>(v & 0xFF); b += static_cast<char>((v >> 8) & 0xFF); };
    le32(54 + pixels); le32(0); le32(54);
    le32(40); le32(w); le32(h); le16(1); le16(24); le32(0); le32(pixels); le32(2835); le32(2835); le32(0); le32(0);
    if (!headerOnly) b.append(static_cast<std::size_t>(pixels), '\x40');
    return b;
}

// A file with a JPEG's start and its height and width where a plain JFIF file keeps them (byte
// 163 on): enough for the size reader, no picture for a decoder.
inline std::string jpegSizePlace(int w, int h) {
    std::string b = "\xFF\xD8";
    b.resize(163, '\0');
    b += static_cast<char>((h >> 8) & 0xFF); b += static_cast<char>(h & 0xFF);
    b += static_cast<char>((w >> 8) & 0xFF); b += static_cast<char>(w & 0xFF);
    return b;
}

} // namespace tessaly::testing
