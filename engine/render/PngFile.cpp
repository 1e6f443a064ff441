/*
 * Turns ARGB words into an RGBA PNG through libpng, one row at a time. Each failure goes through
 * one helper that logs the path with a reason and yields false, and the file closes itself on
 * every return.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Quoted.h"

namespace Engine {

bool PngFile::Write(const std::string& path, const std::uint32_t* argb, int width, int height, int pitch) {
    const auto fail = [&path](const std::string& why) {
        Debug::LogError("Cannot save the screenshot " + Quoted(path) + ": " + why);
        return false;
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return fail("the file cannot be opened for writing");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return fail("libpng cannot start");
    }
    // One output row, reused for the whole picture and built before the setjmp below, so a jump
    // does not pass over its construction.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
    // libpng reports errors by jumping back here; nothing below owns memory the jump would leak.
    if (setjmp(png_jmpbuf(png))) {
        // Neither png nor info is assigned after setjmp, so both still hold their values after the
        // jump.
        png_destroy_write_struct(&png, &info);
        return fail("libpng failed while writing");
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* source = argb + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = source[x];
            png_byte* out = &row[static_cast<std::size_t>(x) * 4];
            // The shifts pick channels by value, not by memory order: 0x80FF4020 is written as the
            // bytes FF 40 20 80.
            out[0] = static_cast<png_byte>(pixel >> 16);
            out[1] = static_cast<png_byte>(pixel >> 8);
            out[2] = static_cast<png_byte>(pixel);
            out[3] = static_cast<png_byte>(pixel >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only here, so a full disk can first show at this flush.
    if (std::fflush(file.get()) != 0) return fail("the file cannot be written");
    return true;
}

}  // namespace Engine
