#include "capture/CaptureError.h"

#include <QCoreApplication>

QString CaptureError::errorDescription() const {
    switch (kind_) {
    case Kind::captureFailed:
        return QCoreApplication::translate("CaptureError", "截图失败：%1").arg(message_);
    case Kind::permissionDenied:
        return QCoreApplication::translate(
            "CaptureError", "需要“屏幕录制”权限。请到 系统设置 → 隐私与安全性 → 屏幕录制 "
                            "中允许 Vistrel，然后重新启动 App。");
    case Kind::displayNotFound:
        return QCoreApplication::translate("CaptureError", "找不到对应的显示器。");
    case Kind::windowNotFound:
        return QCoreApplication::translate("CaptureError", "没有找到可截取的窗口。");
    case Kind::timeout:
        return QCoreApplication::translate("CaptureError", "截图超时，请检查屏幕录制权限后重试。");
    }
    return {};
}
