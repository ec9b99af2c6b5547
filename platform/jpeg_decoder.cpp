#include "platform/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace quorvel {

namespace {

struct JpegErrorManager {
    jpeg_error_mgr standard;
    std::jmp_buf resume;
};

// libjpeg's own handler calls exit(); ours returns to the decoding step that failed.
[[noreturn]] void ResumeAfterError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->resume, 1);
}

// A warning means the data are corrupt (truncated, bad marker): such a picture is refused, not shown grey.
void RefuseWarning(j_common_ptr info, int level)
{
    if (level < 0)
        ResumeAfterError(info);
}

void DiscardMessage(j_common_ptr) { }

struct JpegSession {
    jpeg_decompress_struct info {};
    JpegErrorManager errors {};

    JpegSession()
    {
        info.err = jpeg_std_error(&errors.standard);
        errors.standard.error_exit = ResumeAfterError;
        errors.standard.emit_message = RefuseWarning;
        errors.standard.output_message = DiscardMessage;
    }
    ~JpegSession() { jpeg_destroy_decompress(&info); }
    JpegSession(const JpegSession&) = delete;
    JpegSession& operator=(const JpegSession&) = delete;
};

// setjmp is used only in the next two functions, whose frames hold nothing that needs destroying.
bool StartDecompress(JpegSession& session, const QByteArray& data)
{
    if (setjmp(session.errors.resume))
        return false;
    jpeg_create_decompress(&session.info);
    jpeg_mem_src(&session.info, reinterpret_cast<const unsigned char*>(data.constData()),
        static_cast<unsigned long>(data.size()));
    jpeg_read_header(&session.info, TRUE);
    session.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&session.info);
    return session.info.output_components == 3;
}

bool ReadScanlines(JpegSession& session, QImage& image)
{
    if (setjmp(session.errors.resume))
        return false;
    while (session.info.output_scanline < session.info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(session.info.output_scanline));
        jpeg_read_scanlines(&session.info, &row, 1);
    }
    jpeg_finish_decompress(&session.info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    JpegSession session;
    if (!StartDecompress(session, data))
        return {};
    QImage image(static_cast<int>(session.info.output_width), static_cast<int>(session.info.output_height),
        QImage::Format_RGB888);
    if (image.isNull() || !ReadScanlines(session, image))
        return {};
    return image;
}

} // namespace quorvel
