/*
 * Builds the about page once, in the constructor, and changes nothing on it afterwards. The texts
 * and addresses come from static functions that need no widget, while the constructor turns them
 * into labels and link buttons, keeping pointers to them for the accessors. Opening a link is left
 * to the `openUrl` handed in, which each button receives.
 */
#include "settings/AboutSettingsView.h"

#include "AppInfo.generated.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SettingsForm;

namespace {

constexpr int iconSize = 64;

QString webHost() {
    return QString::fromUtf8(appinfo::makerWebHost);
}

QString supportEmail() {
    return QString::fromUtf8(appinfo::supportEmail);
}

// QLabel guesses by default whether its text is rich text; plain format shows a name containing
// markup characters as it stands.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// A value of another type than string counts as missing and gives the fallback; an empty string is
// returned as it is.
QString AboutSettingsView::version(const InfoDictionaries& info) {
    const auto value = info.main.constFind(QStringLiteral("CFBundleShortVersionString"));
    if (value != info.main.constEnd() && value->typeId() == QMetaType::QString)
        return value->toString();
    return QStringLiteral("1.0.0");
}

// Translated anew at each call, so the labels follow the translator installed at that time.
QList<AboutSettingsView::Link> AboutSettingsView::links() {
    const QString site = QStringLiteral("https://") + webHost();
    return {
        {tr("官网：") + webHost(), site + u'/'},
        {tr("联系邮箱：") + supportEmail(), QStringLiteral("mailto:") + supportEmail()},
        {tr("第三方组件与开源许可"), site + QStringLiteral("/thirdparty.html")},
        {tr("隐私政策"), site + QStringLiteral("/privacy/vistrel.html")},
    };
}

QStringList AboutSettingsView::noteTexts() {
    return {
        tr("OCR 在本地完成；选择在线翻译引擎时，仅识别出的文字会发送给对应服务商。"
           "截图本身不会离开你的电脑。"),
        tr("界面使用 Qt（LGPL-3.0）。各组件随发行版软件包以动态库提供，"
           "完整许可文本见 /usr/share/doc/<软件包名>/copyright。"),
        tr("WebP 编码使用 libwebp，遵循 BSD-3-Clause 许可："
           "Copyright (c) 2010, Google Inc. All rights reserved. "
           "完整许可文本见 /usr/share/doc/libwebp7/copyright。"),
        tr("MP3 编码使用 LAME（libmp3lame），遵循 LGPL-2.0 许可，作为独立的动态库 "
           "libmp3lame.so.0 链接，可单独替换；完整许可文本见 /usr/share/doc/libmp3lame0/copyright，"
           "源代码可从 LAME 项目网站 lame.sourceforge.io 获取。"),
        tr("HEIC 编解码使用 libheif（LGPL-3.0）与 x265（GPL-2.0）；录屏使用 FFmpeg 的 libavcodec、"
           "libavformat 等库（LGPL-2.1 或更高版本，含 x264/x265 编码器时为 GPL-2.0 或更高版本）。"),
        tr("文字识别使用 Tesseract（Apache-2.0），人脸检测使用 OpenCV（Apache-2.0），"
           "离线翻译使用 Apertium（GPL-3.0，作为独立程序运行），Key 通过 QtKeychain（BSD-3-Clause）"
           "保存在系统钥匙串。"),
    };
}

AboutSettingsView::AboutSettingsView(UrlOpener openUrl, QWidget* parent,
                                     const InfoDictionaries& info, const QIcon& icon)
    : QWidget(parent) {
    QVBoxLayout* page = makeScrollingPage(*this);
    // The widget inside the scroll area. Labels and buttons take it as parent, so that they scroll
    // with the page.
    QWidget* content = page->parentWidget();

    auto* identity = new QHBoxLayout;
    identity->setSpacing(14);
    identity->setContentsMargins(0, 4, 0, 4);
    // Without an icon from the caller or the application, the picture is left out and the text
    // moves to the left edge.
    const QIcon shown = icon.isNull() ? QApplication::windowIcon() : icon;
    if (!shown.isNull()) {
        auto* image = new QLabel(content);
        image->setPixmap(shown.pixmap(iconSize, iconSize));
        image->setFixedSize(iconSize, iconSize);
        // An icon may deliver a smaller pixmap than asked for; this stretches it to the fixed
        // square.
        image->setScaledContents(true);
        identity->addWidget(image);
    }
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    name_ = plainLabel(appDisplayName(info), content);
    // A copy, changed and set back: a 10 point font becomes a bold 15 point one.
    QFont bold = name_->font();
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    bold.setBold(true);
    name_->setFont(bold);
    column->addWidget(name_);
    version_ = caption(tr("版本 %1").arg(version(info)), content);
    column->addWidget(version_);
    column->addWidget(caption(tr("本地截图、标注与 OCR 工具"), content));
    identity->addLayout(column, 1);
    page->addLayout(identity);

    QVBoxLayout* about = addSection(*page, tr("关于我们"), content);
    for (const Link& link : links()) {
        QPushButton* button = linkButton(link.label, link.address, openUrl, content);
        links_.append(button);
        // Keeps the button as wide as its text instead of the whole page, so empty space beside it
        // is not clickable.
        about->addWidget(button, 0, Qt::AlignLeft);
    }

    auto* notes = new QVBoxLayout;
    notes->setSpacing(6);
    for (const QString& text : noteTexts()) {
        QLabel* note = caption(text, content);
        // Lets the user copy the paths and addresses in the notes.
        note->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notes_.append(note);
        notes->addWidget(note);
    }
    page->addLayout(notes);
    // Takes up spare height, so the content stays together at the top.
    page->addStretch();
}
