// Texts the `vistrel` command prints both on its quick way, before anything of Qt is loaded,
// and on its full one: marked for translation here, translated where Qt is at hand.
#pragma once

// As Qt defines it, for the quick way, which includes nothing of Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace LauncherText {
inline constexpr char context[] = "EntryPoint";
inline constexpr char interrupted[] = QT_TRANSLATE_NOOP("EntryPoint", "vistrel：已中断。");
inline constexpr char notResponding[] =
    QT_TRANSLATE_NOOP("EntryPoint", "vistrel：正在运行的 Vistrel 没有响应。");
// %1: the loader's reason, which names the library.
inline constexpr char libraryMissing[] =
    QT_TRANSLATE_NOOP("EntryPoint", "vistrel：无法载入程序库，请重新安装 Vistrel：%1");
} // namespace LauncherText
