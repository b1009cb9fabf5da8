/*
 * Decodes PNG and JPEG data into RGBA bitmaps with premultiplied colours, and encodes such bitmaps
 * as PNG. `decodePicture` does the work on the calling thread and throws on bad data. The two load
 * functions run it on a worker through `decodeOnWorker`, which logs an error and calls back either
 * way.
 */
#include "runtime/assets/Pictures.hpp"

#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Workers.hpp"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace runtime::assets {
namespace {

constexpr unsigned longestSide = 8192;
// Together with the side limit this admits 8192 x 2048, which is exactly this many pixels, but not
// 8192 x 8192. At four bytes a pixel it caps a bitmap at 64 MiB.
constexpr std::size_t mostPixels = 4096 * 4096;

// Called with the size from the picture's header, before memory for the pixels is taken.
core::Bitmap bitmapOfSaneSize(unsigned width, unsigned height) {
    if (width > longestSide || height > longestSide || std::size_t{width} * height > mostPixels)
        throw std::runtime_error("the picture is too large");
    return {static_cast<int>(width), static_cast<int>(height)};
}

void premultiply(core::Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

core::Bitmap decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees the library's state on every way out, exceptions included.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
        throw std::runtime_error(image.message);

    core::Bitmap bitmap = bitmapOfSaneSize(image.width, image.height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means rows without gaps, which is how the bitmap keeps them.
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0)
        throw std::runtime_error(image.message);
    premultiply(bitmap);
    return bitmap;
}

/// The library reports an error by a long jump, so each step that can fail runs inside `attempt`.
class JpegReader {
public:
    JpegReader() {
        info_.err = jpeg_std_error(&errors_);
        // Lets the static `fail` find its way back to this reader.
        info_.client_data = this;
        errors_.error_exit = fail;
        errors_.emit_message = [](j_common_ptr info, int level) {
            if (level < 0) // a warning means that the data is corrupt or cut short
                fail(info);
        };
        jpeg_create_decompress(&info_);
    }
    // `info_` points to `errors_` and to the reader itself, so a copy would refer to the wrong
    // object.
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info_); }

    core::Bitmap read(std::string_view bytes) {
        attempt([&] {
            jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            jpeg_read_header(&info_, TRUE);
        });
        // Made between the two attempts, so no long jump can skip its construction or clean-up,
        // and its size check can throw normally.
        core::Bitmap bitmap = bitmapOfSaneSize(info_.image_width, info_.image_height);
        // Has the library write a fourth byte of 255 for each pixel. The picture is opaque, so it
        // needs no premultiplying.
        info_.out_color_space = JCS_EXT_RGBA;
        attempt([&] {
            jpeg_start_decompress(&info_);
            // `jpeg_read_scanlines` advances `output_scanline`, which also picks the row to fill.
            while (info_.output_scanline < info_.output_height) {
                JSAMPROW row = bitmap.at(0, static_cast<int>(info_.output_scanline));
                jpeg_read_scanlines(&info_, &row, 1);
            }
        });
        return bitmap;
    }

private:
    // The jump runs no destructors on its way, so a step must not own anything that needs one.
    static void fail(j_common_ptr info) { std::longjmp(static_cast<JpegReader*>(info->client_data)->escape_, 1); }

    void attempt(const std::function<void()>& step) {
        // `setjmp` gives 0 at first and 1 when `fail` jumps back. The exception is thrown only
        // then, outside the library's C frames.
        if (setjmp(escape_) == 0)
            return step();
        std::string message(JMSG_LENGTH_MAX, '\0');
        errors_.format_message(reinterpret_cast<j_common_ptr>(&info_), message.data());
        // `c_str` ends the text at its terminator and leaves out the rest of the buffer.
        throw std::runtime_error(message.c_str());
    }

    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf escape_{};
};

void decodeOnWorker(const std::string& name, std::function<core::Bitmap()> decode, core::Callback<core::Bitmap&> done) {
    // Shared by the job, which fills it, and the callback, which passes it on.
    const auto bitmap = std::make_shared<core::Bitmap>();
    auto& workers = core::Workers::current();
    workers.run([bitmap, decode = std::move(decode)] { *bitmap = decode(); },
                {done.lifetime(), [name, bitmap, done](const std::string& error) {
                     if (!error.empty())
                         core::trace("Assets | skipped " + name + ": " + error);
                     // Called after an error too, with the bitmap still empty, so the receiver has
                     // to check for that.
                     done(*bitmap);
                 }});
}

} // namespace

core::Bitmap decodePicture(std::string_view bytes) {
    // Whatever lacks the PNG signature goes to the JPEG reader, which throws if it can't read it.
    return bytes.starts_with("\x89PNG") ? decodePng(bytes) : JpegReader().read(bytes);
}

std::string encodePng(const core::Bitmap& bitmap) {
    // PNG stores colours that aren't premultiplied, so they are divided by alpha in a copy.
    core::Bitmap straight = bitmap;
    for (std::size_t at = 0; at < straight.pixels.size(); at += 4) {
        std::uint8_t* pixel = &straight.pixels[at];
        // 50 at alpha 128 becomes 99. A colour above its alpha is capped: 200 at alpha 100 would
        // give 510 and becomes 255. Alpha 0 is left out, as it would divide by zero.
        for (int channel = 0; channel < 3 && pixel[3] != 0 && pixel[3] != 255; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, pixel[channel] * 255 / pixel[3]));
    }

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. Writing sets `size` to the bytes used, and the rest is cut
    // off below.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.pixels.data(), 0, nullptr) == 0)
        throw std::runtime_error(image.message);
    bytes.resize(size);
    return bytes;
}

void loadPicture(const std::filesystem::path& file, core::Callback<core::Bitmap&> done) {
    // The file is read inside the job as well, so the caller doesn't wait for the disk.
    decodeOnWorker(
        file.filename(), [file] { return decodePicture(core::readFile(file)); }, std::move(done));
}

void loadPictureFromBytes(const std::string& name, std::string bytes, core::Callback<core::Bitmap&> done) {
    // The job owns the bytes, so they last until it has run.
    decodeOnWorker(
        name, [bytes = std::move(bytes)] { return decodePicture(bytes); }, std::move(done));
}

} // namespace runtime::assets
