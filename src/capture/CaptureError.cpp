/*
 * Turns each kind of failure into the translated sentence for the user; only captureFailed works
 * the stored message into its text.
 */
#include "capture/CaptureError.h"

#include <QCoreApplication>

QString CaptureError::errorDescription() const {
    switch (kind_) {
    case Kind::captureFailed:
        return QCoreApplication::translate("CaptureError", "截图失败：%1").arg(message_);
    case Kind::permissionDenied:
        return QCoreApplication::translate(
            "CaptureError", "当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，"
                            "或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。");
    case Kind::displayNotFound:
        return QCoreApplication::translate("CaptureError", "找不到对应的显示器。");
    case Kind::windowNotFound:
        return QCoreApplication::translate("CaptureError", "没有找到可截取的窗口。");
    case Kind::timeout:
        return QCoreApplication::translate("CaptureError", "截图超时，请检查屏幕录制权限后重试。");
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // about an unhandled Kind.
    return {};
}
