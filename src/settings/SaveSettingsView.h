// The save page: format and quality, copying on save, the three remembered folders (chosen in
// a folder dialog and stored as paths), and the file-name template with a live preview and
// its tokens. Every control writes its preference at once.
#pragma once

#include "settings/SettingsServices.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QVBoxLayout;

class SaveSettingsView : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    SaveSettingsView(SettingsServices& services, QWidget* parent = nullptr,
                     Clock clock = &QDateTime::currentDateTime);

    [[nodiscard]] QComboBox* formatPicker() const { return format_; }
    [[nodiscard]] QWidget* qualityRow() const { return qualityRow_; }
    [[nodiscard]] QSlider* qualitySlider() const { return quality_; }
    [[nodiscard]] QLabel* qualityPercent() const { return qualityPercent_; }
    [[nodiscard]] QLineEdit* templateField() const { return template_; }
    [[nodiscard]] QPushButton* restoreTemplateButton() const { return restoreTemplate_; }
    [[nodiscard]] QLabel* fileNamePreview() const { return preview_; }
    // Says the template's length limit; shown once typed or pasted text went past it.
    [[nodiscard]] QLabel* templateLimitNote() const { return templateLimit_; }
    // The folder buttons in the order screenshots, screen recordings, sound recordings.
    [[nodiscard]] const QList<QPushButton*>& folderButtons() const { return folders_; }

    // The folder choice for the row of the bookmark key.
    void chooseFolder(int row);

    // The quality as a whole percentage, halves away from zero.
    [[nodiscard]] static int qualityPercentage(double quality);

private:
    void buildSaveSection(QVBoxLayout& page);
    void buildFolderSection(QVBoxLayout& page);
    void buildTemplateSection(QVBoxLayout& page);
    void refresh();
    void refreshFolder(int row);

    SettingsServices& services_;
    Clock clock_;
    QComboBox* format_ = nullptr;
    QWidget* qualityRow_ = nullptr;
    QSlider* quality_ = nullptr;
    QLabel* qualityPercent_ = nullptr;
    QLineEdit* template_ = nullptr;
    QPushButton* restoreTemplate_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* templateLimit_ = nullptr;
    QList<QPushButton*> folders_;
};
