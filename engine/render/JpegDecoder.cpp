#include "engine/render/JpegDecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace Engine::JpegDecoder {
namespace {

// The library reports a fatal error by calling error_exit, which must not return: it jumps back
// to Run. Nothing with a destructor lives in the frames it jumps over.
struct ErrorHandler {
    jpeg_error_mgr Base{};
    std::jmp_buf Jump{};
    char Message[JMSG_LENGTH_MAX] = {};
};

void OnFatalError(j_common_ptr info)
{
    auto* handler = reinterpret_cast<ErrorHandler*>(info->err);
    (*info->err->format_message)(info, handler->Message);
    std::longjmp(handler->Jump, 1);
}

// Warnings about recoverable damage are not printed to stderr; the picture decodes as it can.
void OnMessage(j_common_ptr, int) {}

// Reads the header and, unless sizeOnly, the pixels into result. Only plain data lives in this
// frame across the jump; result and the library's state belong to the caller.
bool Run(jpeg_decompress_struct& info, ErrorHandler& handler, std::span<const std::uint8_t> bytes, bool sizeOnly,
         Result& result)
{
    if (setjmp(handler.Jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    result.Width = static_cast<int>(info.image_width);
    result.Height = static_cast<int>(info.image_height);
    if (!sizeOnly) {
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
        result.Rgba.resize(stride * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = result.Rgba.data() + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

Result Read(std::span<const std::uint8_t> bytes, bool sizeOnly)
{
    Result result;
    jpeg_decompress_struct info{};
    ErrorHandler handler;
    info.err = jpeg_std_error(&handler.Base);
    handler.Base.error_exit = OnFatalError;
    handler.Base.emit_message = OnMessage;
    result.Succeeded = Run(info, handler, bytes, sizeOnly, result);
    if (!result.Succeeded) {
        result.Rgba.clear();
        result.Error = handler.Message;
    }
    return result;
}

} // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
}

Result ReadSize(std::span<const std::uint8_t> bytes)
{
    return Read(bytes, true);
}

Result Decode(std::span<const std::uint8_t> bytes)
{
    return Read(bytes, false);
}

} // namespace Engine::JpegDecoder
