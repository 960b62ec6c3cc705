#include "support/RecorderComparison.h"

#include "recording/RecordingGeometry.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

void everyRecordingCase(benchmark::internal::Benchmark* benchmark) {
    for (int i = 0; i < int(std::size(recordingCases)); ++i)
        benchmark->Arg(i);
}

QByteArray number(std::int64_t value) {
    return QByteArray::number(qlonglong(value));
}

std::vector<QByteArray> ffmpegEncoderArguments(const RecordingCase& c) {
    const bool hevc = c.codec == RecordingCodec::hevc;
    std::vector<QByteArray> arguments = {"-vf",
                                         "scale=out_color_matrix=bt709:out_range=tv,format=yuv420p",
                                         "-c:v",
                                         hevc ? "libx265" : "libx264",
                                         "-preset",
                                         "veryfast",
                                         "-b:v",
                                         number(recording::videoBitRate(c.codec, c.size)),
                                         "-g",
                                         "60",
                                         "-colorspace",
                                         "bt709",
                                         "-color_primaries",
                                         "bt709",
                                         "-color_trc",
                                         "bt709"};
    if (hevc) {
        arguments.insert(arguments.end(), {"-x265-params", "log-level=error", "-tag:v", "hvc1"});
    } else {
        arguments.insert(arguments.end(), {"-profile:v", "high"});
    }
    return arguments;
}

std::vector<QByteArray> rawVideoInput(QSize size) {
    return {"-f",         "rawvideo",    "-pix_fmt",
            "bgra",       "-video_size", number(size.width()) + 'x' + number(size.height()),
            "-framerate", "30"};
}

int countFrames(const QString& movie) {
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-count_packets",
                            "-show_entries", "stream=nb_read_packets", "-of", "csv=p=0", movie});
    probe.waitForFinished(120000);
    return probe.readAllStandardOutput().trimmed().toInt();
}

std::optional<Quality> compareWithReference(const QString& movie, const QString& raw, QSize size) {
    QStringList arguments = {"-v", "info", "-nostdin", "-i", movie};
    for (const QByteArray& argument : rawVideoInput(size))
        arguments << QString::fromLatin1(argument);
    arguments << "-i" << raw << "-lavfi"
              << "[0:v]format=yuv420p,split[a1][a2];"
                 "[1:v]scale=out_color_matrix=bt709:out_range=tv,format=yuv420p,split[b1][b2];"
                 "[a1][b1]ssim;[a2][b2]psnr"
              << "-f"
              << "null"
              << "-";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments);
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0)
        return std::nullopt;
    const QString log = QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    const auto ssim = QRegularExpression(R"(SSIM .*All:([0-9.]+))").match(log);
    const auto psnr =
        QRegularExpression(R"(PSNR y:([0-9.]+) u:([0-9.]+) v:([0-9.]+) average:([0-9.]+))")
            .match(log);
    if (!ssim.hasMatch() || !psnr.hasMatch())
        return std::nullopt;
    return Quality{ssim.captured(1).toDouble(), psnr.captured(4).toDouble(),
                   psnr.captured(1).toDouble(),
                   std::min(psnr.captured(2).toDouble(), psnr.captured(3).toDouble())};
}
