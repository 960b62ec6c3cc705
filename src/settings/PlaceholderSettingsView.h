// A page whose settings this build does not offer yet.
#pragma once

#include <QWidget>

class PlaceholderSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderSettingsView(const QString& title, QWidget* parent = nullptr);
};
