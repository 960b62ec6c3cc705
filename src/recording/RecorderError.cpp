#include "recording/RecorderError.h"

#include <QCoreApplication>

QString RecorderError::description() const {
    // The context lupdate gives the texts below, which it files under this class.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("RecorderError", text);
    };
    switch (kind) {
    case Kind::writerFailed:
    case Kind::captureFailed:
        // The alert that shows it is headed "录制失败" already.
        return message;
    case Kind::alreadyRunning:
        return tr("录制已在进行中。");
    case Kind::noFrames:
        return tr("没有采集到画面，录制未生成文件。");
    }
    return {};
}
