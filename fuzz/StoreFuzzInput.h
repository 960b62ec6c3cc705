// The input of the store targets: a manifest, then the bytes that steer the run (which files lie
// beside it, which steps follow), then one byte saying how many steering bytes there are. A seed
// is a manifest as it stands with a few bytes added at its end.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUuid>

#include <algorithm>
#include <cstddef>
#include <cstdint>

class StoreFuzzInput {
public:
    StoreFuzzInput(const std::uint8_t* data, std::size_t size) {
        const auto* bytes = reinterpret_cast<const char*>(data);
        if (size == 0)
            return;
        const std::size_t steering = std::min<std::size_t>(data[size - 1], size - 1);
        manifest_ = QByteArray(bytes, qsizetype(size - 1 - steering));
        steering_ = QByteArray(bytes + size - 1 - steering, qsizetype(steering));
    }

    [[nodiscard]] const QByteArray& manifest() const { return manifest_; }
    [[nodiscard]] bool done() const { return next_ >= steering_.size(); }
    // The next steering byte; 0 once they are used up.
    std::uint8_t next() { return done() ? 0 : std::uint8_t(steering_[next_++]); }
    // An identifier made of the next bytes, so that the fuzzer can repeat one.
    QUuid nextId() {
        QByteArray raw(16, '\0');
        for (char& byte : raw)
            byte = char(next());
        return QUuid::fromRfc4122(raw);
    }

private:
    QByteArray manifest_;
    QByteArray steering_;
    qsizetype next_ = 0;
};

// Writes a file of the store's folder as a store or a killed write would leave it: an image, or
// bytes that are none, written at `modified`.
inline void plantStoreFile(const QString& path, bool image, const QDateTime& modified) {
    static const QByteArray png = [] {
        QImage small(3, 2, QImage::Format_RGB32);
        small.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
        return bytes;
    }();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(image ? png : QByteArray("not an image"));
    // Written out first: a write after the time is set would set it again.
    file.flush();
    file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Time passing for the files of the folder: each was last written `seconds` earlier.
inline void ageStoreFiles(const QString& folder, qint64 seconds) {
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(info.lastModified().addSecs(-seconds),
                             QFileDevice::FileModificationTime);
    }
}

// A small image shaped by a step's detail byte.
inline QImage stepImage(std::uint8_t detail) {
    QImage made(1 + detail % 5, 1 + detail / 64, QImage::Format_RGB32);
    made.fill(QColor::fromRgb(detail, 255 - detail, 128));
    return made;
}

// The application the stores' worker threads report back to.
inline void startStoreApplication(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
}

// What a fuzzed input makes of a store: the files it plants, the first load, then at most a
// couple of dozen steps.
template <typename Run> void runStore(const std::uint8_t* data, std::size_t size) {
    StoreFuzzInput input(data, size);
    Run run;
    run.plant(input);
    run.open();
    for (int steps = 0; steps < 24 && !input.done(); ++steps)
        run.step(input);
}
