// The building blocks the settings pages share: titled groups, caption notes, labelled rows.
#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

#include <functional>

class QGroupBox;
class QPushButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace SettingsForm {

// A titled group whose rows go into the returned layout.
[[nodiscard]] QVBoxLayout* addSection(QVBoxLayout& page, const QString& title, QWidget* parent);
// A small secondary note that wraps.
[[nodiscard]] QLabel* caption(const QString& text, QWidget* parent);
// A row with the label at the leading edge and the control at the trailing edge.
QHBoxLayout* addLabelledRow(QVBoxLayout& section, const QString& label, QWidget* control);
// The page's column inside a scroll area that fills the view.
[[nodiscard]] QVBoxLayout* makeScrollingPage(QWidget& view);

// The colours of state texts: all is well, needs attention, failed.
inline const QColor goodColour(0x2e, 0x9e, 0x44);
inline const QColor warningColour(0xe6, 0x7e, 0x22);
inline const QColor failureColour(0xd0, 0x30, 0x30);
void setTextColour(QWidget& widget, const QColor& colour);

// Hands the address to the desktop's handler and tells `done` later whether it opened.
using UrlOpener = std::function<void(const QUrl&, std::function<void(bool opened)> done)>;
// Hands the address to the opener; an address that is no valid absolute URL does nothing and
// gives false (`done` is then not called).
bool openLink(const QString& address, const UrlOpener& opener,
              std::function<void(bool opened)> done);
// A flat button that looks like a link and opens the address.
[[nodiscard]] QPushButton* linkButton(const QString& text, const QString& address,
                                      const UrlOpener& opener, QWidget* parent);

} // namespace SettingsForm
