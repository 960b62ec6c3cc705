// The about page: the program's icon, name, version and description, links to the maker's
// site, support mail, third-party licences and privacy policy, and notes on privacy and on
// the licences of the libraries the program uses. It writes nothing.
#pragma once

#include "app/AppInfo.h"
#include "settings/SettingsForm.h"

#include <QIcon>
#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

class AboutSettingsView : public QWidget {
    Q_OBJECT
public:
    struct Link {
        QString label;
        QString address;
    };

    AboutSettingsView(SettingsForm::UrlOpener openUrl, QWidget* parent = nullptr,
                      const InfoDictionaries& info = InfoDictionaries::bundled(),
                      const QIcon& icon = QIcon());

    [[nodiscard]] QLabel* nameLabel() const { return name_; }
    [[nodiscard]] QLabel* versionLabel() const { return version_; }
    [[nodiscard]] const QList<QPushButton*>& linkButtons() const { return links_; }
    [[nodiscard]] const QList<QLabel*>& notes() const { return notes_; }

    // The version string of the information keys, "1.0.0" without one.
    [[nodiscard]] static QString version(const InfoDictionaries& info);
    // The links in the order shown.
    [[nodiscard]] static QList<Link> links();
    // The privacy note and the licence notes.
    [[nodiscard]] static QStringList noteTexts();

private:
    QLabel* name_ = nullptr;
    QLabel* version_ = nullptr;
    QList<QPushButton*> links_;
    QList<QLabel*> notes_;
};
