#include "platform/SystemErrorText.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SystemErrorText)
};

std::optional<QString> ownText(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Texts::tr("磁盘空间不足");
    case EROFS:
        return Texts::tr("磁盘是只读的");
    case EACCES:
    case EPERM:
        return Texts::tr("没有权限");
    case ENOENT:
        return Texts::tr("文件或文件夹不存在");
    case ENAMETOOLONG:
        return Texts::tr("文件名太长");
    case ENOTDIR:
        return Texts::tr("路径中有一项不是文件夹");
    case EISDIR:
        return Texts::tr("这是一个文件夹");
    case EEXIST:
        return Texts::tr("文件已存在");
    case EFBIG:
        return Texts::tr("文件太大");
    case EIO:
        return Texts::tr("读写磁盘时出错");
    case EMFILE:
    case ENFILE:
        return Texts::tr("打开的文件太多");
    case ENOMEM:
        return Texts::tr("内存不足");
    case EBUSY:
    case ETXTBSY:
        return Texts::tr("文件正被使用");
    default:
        return std::nullopt;
    }
}

// The errno values with texts of their own.
constexpr std::array ownTextErrors{ENOSPC,       EDQUOT,  EROFS,  EACCES, EPERM,  ENOENT,
                                   ENAMETOOLONG, ENOTDIR, EISDIR, EEXIST, EFBIG,  EIO,
                                   EMFILE,       ENFILE,  ENOMEM, EBUSY,  ETXTBSY};

} // namespace

QString systemErrorText(int error) {
    if (auto text = ownText(error))
        return *text;
    return QString::fromLocal8Bit(std::strerror(error));
}

QString fileErrorText(const QString& qtText) {
    // Qt refuses to open a folder with a text of its own, in English or in its translation.
    static constexpr const char* openedFolder = "file to open is a directory";
    if (qtText == QLatin1StringView(openedFolder) ||
        qtText == QCoreApplication::translate("QIODevice", openedFolder))
        return systemErrorText(EISDIR);
    for (const int error : ownTextErrors) {
        // Qt takes the C library's text in the system's language, or for a few values its own
        // English one, which is the C library's untranslated text.
        if (qtText == QString::fromLocal8Bit(std::strerror(error)) ||
            qtText == QLatin1StringView(strerrordesc_np(error)))
            return systemErrorText(error);
    }
    return qtText;
}
