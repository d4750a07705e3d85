/*
 * Converts between JPEG bytes and QImage through libjpeg, with codec errors surfacing as
 * EInvalidGraphic. Reading goes through WithDecoder, which sets up the codec, reads the header,
 * rejects implausible sizes and passes the decoder to a callback that either takes the dimensions
 * or decodes the rows. Writing flattens the image and compresses it row by row into a buffer that
 * the library allocates. Scope guards release the codec on both normal and exceptional exits.
 */
#include "platform/graphics/jpeg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QImage>
#include <jpeglib.h>

#include "platform/graphics/dib.h"
#include "platform/graphics/drawing_limits.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphic_error.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

/// Each scan of a progressive file goes over the whole image; real files have about ten.
constexpr int kMaxScans = 200;
/// Every block of 64 pixels takes at least a bit.
constexpr int kMaxPixelsPerByte = 512;
constexpr int kDotsPerInch = 1;

// The file stores densities as 16-bit numbers, so 0.3 becomes 1 and 70000 becomes 65535.
UINT16 Density(double dotsPerInch) {
    return static_cast<UINT16>(std::clamp(std::lround(dotsPerInch), 1L, 65535L));
}

[[noreturn]] void RaiseInvalidJpeg() {
    throw EInvalidGraphic("JPEG图像无效");
}

/// Turns the codec's errors into exceptions, which unwind its frames, and keeps its warnings off the host's output.
jpeg_error_mgr* Raising(jpeg_error_mgr& errors) {
    jpeg_std_error(&errors);
    // The library requires that this handler does not return; its default one ends the process.
    errors.error_exit = [](j_common_ptr) { RaiseInvalidJpeg(); };
    errors.output_message = [](j_common_ptr) {};
    return &errors;
}

// The library calls this repeatedly while it decodes. The cast holds because the monitor is
// installed on decompressors alone.
void LimitScans(j_common_ptr codec) {
    if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMaxScans) {
        RaiseInvalidJpeg();
    }
}

/// Calls `use` with a decoder that has read the header.
template <class Use>
auto WithDecoder(QByteArrayView file, Use use) {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    jpeg_decompress_struct decoder{};
    decoder.err = Raising(errors);
    // Registered before the codec is created, so that a failure during creation is cleaned up as
    // well; destroying the zeroed struct does nothing. The error and progress records are declared
    // earlier and therefore outlive this.
    const TScopeExit destroy([&] { jpeg_destroy_decompress(&decoder); });
    jpeg_create_decompress(&decoder);
    progress.progress_monitor = LimitScans;
    // Must follow jpeg_create_decompress, which clears the struct except for its error handler and
    // client data.
    decoder.progress = &progress;
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&decoder, TRUE);
    // A file of 1000 bytes may claim at most 512000 pixels, so a 1000 by 1000 header is refused
    // before memory is taken for it. The 64-bit product cannot overflow.
    if (std::int64_t{decoder.image_width} * decoder.image_height > file.size() * kMaxPixelsPerByte) {
        RaiseInvalidJpeg();
    }
    return use(decoder);
}

/// Files for print store their inks inverted, so that each channel is the light left by the ink, times that of black.
void InksToColors(QImage& image) {
    uchar* const end = image.bits() + image.sizeInBytes();
    for (uchar* pixel = image.bits(); pixel != end; pixel += 4) {
        // Read before the pixel is overwritten, since the fourth byte turns into alpha. With black
        // 128, a channel of 200 becomes 200 * 128 / 255 = 100; with black 255 it stays as it is.
        const int black = pixel[3];
        *reinterpret_cast<QRgb*>(pixel) =
            qRgb(pixel[0] * black / 0xFF, pixel[1] * black / 0xFF, pixel[2] * black / 0xFF);
    }
}

}  // namespace

QSize JpegSize(QByteArrayView file) {
    return WithDecoder(file, [](const jpeg_decompress_struct& decoder) {
        return QSize(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height));
    });
}

QImage DecodeJpeg(QByteArrayView file, int reduction) {
    return WithDecoder(file, [reduction](jpeg_decompress_struct& decoder) {
        const bool gray = decoder.out_color_space == JCS_GRAYSCALE;
        const bool inks = decoder.out_color_space == JCS_CMYK;
        if (!gray && !inks) {
            // Matches the memory order of Format_RGB32. Unlike the BGRX variant, this one also
            // fills the fourth byte with 0xFF.
            decoder.out_color_space = JCS_EXT_BGRA;
        }
        decoder.scale_num = 1;
        decoder.scale_denom = reduction;
        // Works out the reduced size, rounding up: 1001 pixels at a reduction of 8 become 126. The
        // pixel limit below thus applies to the result and not to the full picture, so a large
        // file may pass when reduced.
        jpeg_calc_output_dimensions(&decoder);
        QImage image;
        if (std::int64_t{decoder.output_width} * decoder.output_height <= kMaxImagePixels) {
            image = QImage(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                           gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        }
        // Covers both a result over the limit and a failed allocation.
        if (image.isNull()) {
            RaiseInvalidJpeg();
        }
        jpeg_start_decompress(&decoder);
        for (int y = 0; y < image.height(); ++y) {
            // Rows go straight into the image. Ink files deliver four bytes per pixel too, so they
            // fit the RGB32 rows until InksToColors rewrites them in place.
            JSAMPROW row = image.scanLine(y);
            jpeg_read_scanlines(&decoder, &row, 1);
        }
        if (inks) {
            InksToColors(image);
        }
        return image;
    });
}

QByteArray EncodeJpeg(const QImage& image, TJpegOptions options) {
    // Gives four bytes per pixel, as the component count and JCS_EXT_BGRX below promise to the
    // encoder.
    const QImage pixels = FlattenOnWhite(image).convertToFormat(QImage::Format_RGB32);
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    encoder.err = Raising(errors);
    const TScopeExit destroy([&] {
        if (encoder.dest) {
            encoder.dest->term_destination(&encoder);  // points `bytes` at the buffer, which may have moved
        }
        jpeg_destroy_compress(&encoder);
        std::free(bytes);
    });
    jpeg_create_compress(&encoder);
    jpeg_mem_dest(&encoder, &bytes, &size);

    // Not checked here: jpeg_start_compress reports empty and oversized images through the error
    // handler.
    encoder.image_width = pixels.width();
    encoder.image_height = pixels.height();
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_BGRX;
    // Needs the input colour space set above, and resets quality, density and colour space, so the
    // options have to come after it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, options.Quality, TRUE);
    encoder.density_unit = kDotsPerInch;
    encoder.X_density = Density(options.DotsPerInch.width());
    encoder.Y_density = Density(options.DotsPerInch.height());
    if (options.Grayscale) {
        jpeg_set_colorspace(&encoder, JCS_GRAYSCALE);
    }
    if (options.Progressive) {
        // The scan script depends on the number of components, so the grey-scale choice must
        // already be made.
        jpeg_simple_progression(&encoder);
    }

    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < pixels.height(); ++y) {
        // The library's signature lacks const, but the compressor just reads the row.
        auto* row = const_cast<JSAMPROW>(pixels.constScanLine(y));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    // Copies the bytes before the guard frees the buffer.
    return {reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)};
}

}  // namespace qv
