/*
 * Reads and writes PNG files through libpng's simplified interface and JPEG files through libjpeg,
 * with rows going straight into or out of a picture's RGBA pixels. The extension picks the format,
 * and whatever is not JPEG counts as PNG. The libpng calls return a status that is tested on the
 * spot, while libjpeg reports through a callback that the session installs. Both ways lead to the
 * same exception with the file's name.
 */
#include "art/picture/Files.hpp"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include <jpeglib.h>
#include <png.h>

namespace art::picture {
namespace {

using std::filesystem::path;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void fail(const path& file, const std::string& reason) {
    throw std::runtime_error(file.string() + ": " + reason);
}

void createFolderOf(const path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
}

File open(const path& file, const char* mode) {
    // A unique_ptr does not call its deleter on null, so a failed open never reaches fclose.
    File stream(std::fopen(file.c_str(), mode), std::fclose);
    if (!stream)
        fail(file, "cannot be opened");
    return stream;
}

bool isJpeg(const path& file) {
    return file.extension() == ".jpg" || file.extension() == ".jpeg";
}

/// Owns a libjpeg coder or decoder, and turns its errors into exceptions.
template <typename Info>
struct JpegSession {
    explicit JpegSession(path file) : name(std::move(file)) {
        // The handler must be in place before the coder is created, since creating it can already
        // fail. Creation clears the rest of `info` but keeps these two fields.
        info.err = jpeg_std_error(&errors);
        info.client_data = &name;
        // libjpeg expects this callback not to return, and its default one ends the process. A
        // lambda without captures is needed for a C function pointer, so the file's name travels
        // in `client_data`.
        errors.error_exit = [](j_common_ptr common) {
            char message[JMSG_LENGTH_MAX];
            common->err->format_message(common, message);
            fail(*static_cast<path*>(common->client_data), message);
        };
    }
    // `info` points at the members beside it, so a copy would still refer to the first object.
    JpegSession(const JpegSession&) = delete;
    ~JpegSession() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&info)); }

    path name;
    jpeg_error_mgr errors{};
    Info info{};
};

} // namespace

Picture readPng(const path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        fail(file, image.message);
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means tightly packed rows, which is how a picture stores them.
    if (!png_image_finish_read(&image, nullptr, picture.pixels().data(), 0, nullptr))
        fail(file, image.message);
    return picture;
}

void writePng(const Picture& picture, const path& file) {
    createFolderOf(file);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width();
    image.height = picture.height();
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, picture.pixels().data(), 0, nullptr))
        fail(file, image.message);
}

Picture readJpeg(const path& file) {
    // Declared before the session so that it is closed after the decoder is destroyed, also when
    // an error is thrown.
    const File stream = open(file, "rb");
    JpegSession<jpeg_decompress_struct> session(file);
    auto& info = session.info;
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, stream.get());
    jpeg_read_header(&info, TRUE);
    // Reading the header chooses a default output format, so this must come after it and before
    // decompression starts. The alpha bytes are filled with 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    Picture picture(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    for (int y = 0; y < picture.height(); ++y) {
        JSAMPROW row = &picture.at(0, y).r;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return picture;
}

void writeJpeg(const Picture& picture, const path& file, int quality) {
    createFolderOf(file);
    const File stream = open(file, "wb");
    JpegSession<jpeg_compress_struct> session(file);
    auto& info = session.info;
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, stream.get());
    info.image_width = picture.width();
    info.image_height = picture.height();
    info.input_components = sizeof(Pixel);
    // Four bytes a pixel, of which the last is ignored.
    info.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space and overwrite the other settings, so it is set
    // before this call, and quality and coding after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < picture.height(); ++y) {
        // libjpeg's row type is not const, but compression only reads the row.
        JSAMPROW row = const_cast<JSAMPROW>(&picture.at(0, y).r);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
}

Picture read(const path& file) {
    return isJpeg(file) ? readJpeg(file) : readPng(file);
}

void write(const Picture& picture, const path& file) {
    if (isJpeg(file))
        writeJpeg(picture, file);
    else
        writePng(picture, file);
}

} // namespace art::picture
