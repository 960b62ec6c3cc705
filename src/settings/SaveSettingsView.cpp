/*
 * Builds the save page in three sections and keeps its derived parts in step with the stored
 * preferences. A control's handler writes to the settings first and then calls refresh, which
 * reads the settings back, not the widgets, to redraw the quality row, the percentage and the
 * file-name preview. Because refresh touches widgets from the first and the last section, it may
 * run only after both are built. The folder buttons are redrawn separately, one row at a time.
 */
#include "settings/SaveSettingsView.h"

#include "app/AppSettings.h"
#include "app/FileNames.h"
#include "app/SaveDirectories.h"
#include "settings/PreferenceControls.h"
#include "settings/SettingsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

using namespace SettingsForm;

namespace {

// The slider counts steps of 0.05 from 0.1 to 1.0.
constexpr double qualityStep = 0.05;
// 2 * 0.05 = 0.1 and 20 * 0.05 = 1.0; a change of the step size needs both bounds changed with it.
constexpr int qualityMinimumStep = 2;
constexpr int qualityMaximumStep = 20;

// One folder button: its untranslated title, the key that holds the chosen path and the key that
// holds that path's last component.
struct FolderRow {
    const char* title;
    const char* bookmarkKey;
    const char* nameKey;
};

// The position here is the row number passed to chooseFolder and refreshFolder and the index into
// folders_, so the order must stay that of the buttons. The titles are only marked for
// translation; tr looks them up when the page is built, under the same context name.
constexpr std::array folderRows{
    FolderRow{QT_TRANSLATE_NOOP("SaveSettingsView", "截图保存目录"),
              SettingKeys::saveDirectoryBookmark, SettingKeys::saveDirectoryName},
    FolderRow{QT_TRANSLATE_NOOP("SaveSettingsView", "录屏保存目录"),
              SettingKeys::videoSaveDirectoryBookmark, SettingKeys::videoSaveDirectoryName},
    FolderRow{QT_TRANSLATE_NOOP("SaveSettingsView", "录音保存目录"),
              SettingKeys::audioSaveDirectoryBookmark, SettingKeys::audioSaveDirectoryName},
};

struct Token {
    const char* token;
    const char* description;
};

// These rows only feed the list of variables on the page; adding one does not make the file-name
// code understand it. Case matters: ${MM} is the month, ${mm} the minute.
constexpr std::array tokens{
    Token{"${APPNAME}", QT_TRANSLATE_NOOP("SaveSettingsView", "应用名")},
    Token{"${suffix}", QT_TRANSLATE_NOOP("SaveSettingsView", "文件扩展名")},
    Token{"${YYYY-MM-DD}", QT_TRANSLATE_NOOP("SaveSettingsView", "日期（年-月-日）")},
    Token{"${HHMMSS}", QT_TRANSLATE_NOOP("SaveSettingsView", "时间（时分秒）")},
    Token{"${YYYY}", QT_TRANSLATE_NOOP("SaveSettingsView", "四位年份")},
    Token{"${MM}", QT_TRANSLATE_NOOP("SaveSettingsView", "两位月份")},
    Token{"${DD}", QT_TRANSLATE_NOOP("SaveSettingsView", "两位日期")},
    Token{"${HH}", QT_TRANSLATE_NOOP("SaveSettingsView", "小时（00–23）")},
    Token{"${mm}", QT_TRANSLATE_NOOP("SaveSettingsView", "两位分钟")},
    Token{"${ss}", QT_TRANSLATE_NOOP("SaveSettingsView", "两位秒钟")},
    Token{"${HH-mm-ss}", QT_TRANSLATE_NOOP("SaveSettingsView", "带分隔符的时间（时-分-秒）")},
};

// Works on a copy and replaces only the family, so a caption keeps its reduced size. The style
// hint picks a fixed-width fallback where no family of that name exists.
QFont monospaced(QFont font) {
    font.setFamilies({QStringLiteral("monospace")});
    font.setStyleHint(QFont::Monospace);
    return font;
}

// A stored string that names no format counts as PNG.
SaveFormat storedFormat(const AppSettings& settings) {
    return settings.saveFormat();
}

} // namespace

// Rounds because the product can fall just below a whole number: 0.29 * 100 is slightly under 29
// and would be cut to 28.
int SaveSettingsView::qualityPercentage(double quality) {
    return static_cast<int>(std::round(quality * 100));
}

// The sections must all exist before the closing refresh, which dereferences their widgets. The
// clock is a parameter so that a caller can fix the time shown in the preview.
SaveSettingsView::SaveSettingsView(SettingsServices& services, QWidget* parent, Clock clock)
    : QWidget(parent)
    , services_(services)
    , clock_(std::move(clock)) {
    QVBoxLayout* page = makeScrollingPage(*this);
    buildSaveSection(*page);
    buildFolderSection(*page);
    buildTemplateSection(*page);
    page->addStretch();
    refresh();
}

void SaveSettingsView::buildSaveSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("保存"), parent);
    QList<QPair<QString, QString>> options;
    for (const SaveFormat format : allCases<SaveFormat>())
        options.append({toRaw(format), displayName(format)});
    format_ = makeChoicePicker(services_.settings.defaults(),
                               QLatin1StringView(SettingKeys::saveFormat.name),
                               toRaw(SettingKeys::saveFormat.fallback), options, parent);
    addLabelledRow(*section, tr("保存格式"), format_);
    // refresh takes the format from the settings, so the picker's own write has to come first;
    // slots run in the order they were connected, which is why this one is added after the picker
    // is made.
    connect(format_, &QComboBox::activated, this, &SaveSettingsView::refresh);

    qualityRow_ = new QWidget(parent);
    auto* qualityLayout = new QHBoxLayout(qualityRow_);
    qualityLayout->setContentsMargins(0, 0, 0, 0);
    quality_ = new QSlider(Qt::Horizontal, qualityRow_);
    quality_->setRange(qualityMinimumStep, qualityMaximumStep);
    // Set before the signal is connected, so opening the page neither writes the preference nor
    // calls refresh too early. Rounding guards against quotients such as 0.15 / 0.05 landing just
    // below 3. A stored 0.72 gives 14.4 and puts the handle on step 14, while the label still says
    // 72% until the slider is moved.
    quality_->setValue(
        static_cast<int>(std::round(services_.settings.imageQuality() / qualityStep)));
    qualityPercent_ = new QLabel(qualityRow_);
    qualityPercent_->setFont(monospaced(qualityPercent_->font()));
    // A fixed width keeps the slider from changing length as the text goes from 10% to 100%.
    qualityPercent_->setFixedWidth(42);
    qualityPercent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    qualityPercent_->setForegroundRole(QPalette::PlaceholderText);
    qualityLayout->addWidget(new QLabel(tr("图片质量"), qualityRow_));
    qualityLayout->addWidget(quality_, 1);
    qualityLayout->addWidget(qualityPercent_);
    section->addWidget(qualityRow_);
    connect(quality_, &QSlider::valueChanged, this, [this](int steps) {
        // Step 16 is stored as 0.8; the write precedes refresh, which reads the value back for the
        // label.
        services_.settings.defaults().setValue(QLatin1StringView(SettingKeys::imageQuality.name),
                                               steps * qualityStep);
        refresh();
    });

    section->addWidget(makeBoolSwitch(services_.settings, SettingKeys::alsoCopyOnSave,
                                      tr("保存到文件时同时复制到剪贴板"), parent));
    section->addWidget(caption(tr("保存格式会用于截图保存、编辑器保存以及 Pin 窗口的“保存…”命令。"
                                  "录屏与录音默认仍保存到“文稿”，可分别在下方修改。"),
                               parent));
}

void SaveSettingsView::buildFolderSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("保存目录"), parent);
    for (int row = 0; row < static_cast<int>(folderRows.size()); ++row) {
        // A button that looks like one, apart from its title: the path is what a click changes.
        auto* button = new QPushButton(parent);
        button->setIcon(QIcon::fromTheme(QStringLiteral("folder-open")));
        button->setCursor(Qt::PointingHandCursor);
        addLabelledRow(*section, tr(folderRows[static_cast<std::size_t>(row)].title), button);
        // The button must be in the list before refreshFolder looks it up by row.
        folders_.append(button);
        connect(button, &QPushButton::clicked, this, [this, row] { chooseFolder(row); });
        refreshFolder(row);
    }
}

void SaveSettingsView::buildTemplateSection(QVBoxLayout& page) {
    QWidget* parent = page.parentWidget();
    QVBoxLayout* section = addSection(page, tr("文件名格式"), parent);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    template_ = new QLineEdit(parent);
    template_->setMaxLength(SettingKeys::maxFileNameTemplateLength);
    // Text longer than the limit is cut in the field only; the stored template stays as it is
    // until the user edits or restores it.
    template_->setText(services_.settings.fileNameTemplate());
    restoreTemplate_ = new QPushButton(tr("恢复默认"), parent);
    row->addWidget(template_, 1);
    row->addWidget(restoreTemplate_);
    section->addLayout(row);
    templateLimit_ = caption(tr("文件名格式最多 %1 个字符，多出的部分未被接受。")
                                 .arg(SettingKeys::maxFileNameTemplateLength),
                             parent);
    setTextColour(*templateLimit_, failureColour);
    templateLimit_->hide();
    section->addWidget(templateLimit_);
    const QString key = QLatin1StringView(SettingKeys::fileNameTemplate);
    connect(template_, &QLineEdit::inputRejected, templateLimit_, &QWidget::show);
    // textEdited reports the user's typing but not setText, so filling the field from code does
    // not write the preference.
    connect(template_, &QLineEdit::textEdited, this, [this, key](const QString& text) {
        services_.settings.defaults().setValue(key, text);
        refresh();
    });
    connect(restoreTemplate_, &QPushButton::clicked, this, [this, key] {
        const QString standard = QLatin1StringView(SettingKeys::defaultFileNameTemplate);
        // Written here explicitly, since the setText below does not reach the textEdited handler.
        services_.settings.defaults().setValue(key, standard);
        template_->setText(standard);
        refresh();
    });

    preview_ = caption(QString(), parent);
    preview_->setFont(monospaced(preview_->font()));
    // A name without break points cannot wrap: it is cut at the page's edge instead of
    // widening the page past the window.
    preview_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    section->addWidget(preview_);
    section->addWidget(caption(tr("可用变量"), parent));
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(8);
    table->setVerticalSpacing(4);
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        QLabel* token = caption(QString::fromLatin1(tokens[i].token), parent);
        token->setFont(monospaced(token->font()));
        token->setMinimumWidth(100);
        table->addWidget(token, i, 0);
        table->addWidget(caption(tr(tokens[i].description), parent), i, 1);
    }
    table->setColumnStretch(1, 1);
    section->addLayout(table);
}

// Stores nothing, so it can be called after any change. The preview uses the time of this call and
// does not advance by itself.
void SaveSettingsView::refresh() {
    const SaveFormat format = storedFormat(services_.settings);
    qualityRow_->setVisible(supportsQuality(format));
    qualityPercent_->setText(
        QStringLiteral("%1%").arg(qualityPercentage(services_.settings.imageQuality())));
    preview_->setText(makeFileName(services_.settings, toRaw(format), clock_()));
}

// Opens the picker at the folder now in use. A missing picker function counts as a cancelled
// choice, and both leave the preferences untouched.
void SaveSettingsView::chooseFolder(int row) {
    const FolderRow& folder = folderRows[static_cast<std::size_t>(row)];
    const QString bookmarkKey = QLatin1StringView(folder.bookmarkKey);
    const QString current = resolveSaveDirectory(services_.settings.defaults(), bookmarkKey);
    const QString chosen =
        services_.chooseFolder ? services_.chooseFolder(this, current) : QString();
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // A file, a folder that no longer exists or a relative path is not stored; the button then
    // shows the old folder again.
    if (info.isDir() && info.isAbsolute()) {
        // Cleaning drops a trailing slash, without which the name below would be empty:
        // "/data/clips/" becomes "/data/clips" and the name "clips". The root folder still has an
        // empty name.
        const QString path = QDir::cleanPath(info.absoluteFilePath());
        services_.settings.defaults().setValue(bookmarkKey, path);
        services_.settings.defaults().setValue(QLatin1StringView(folder.nameKey),
                                               QFileInfo(path).fileName());
    }
    refreshFolder(row);
}

void SaveSettingsView::refreshFolder(int row) {
    const FolderRow& folder = folderRows[static_cast<std::size_t>(row)];
    const QString path = saveDirectoryDisplayPath(services_.settings.defaults(),
                                                  QLatin1StringView(folder.bookmarkKey));
    QPushButton* button = folders_[row];
    // Cutting in the middle keeps both the start of the path and its last folder readable within
    // 260 pixels; the tooltip carries the whole path.
    const QString shown = fontMetrics().elidedText(path, Qt::ElideMiddle, 260);
    button->setText(shown);
    button->setToolTip(path);
}
